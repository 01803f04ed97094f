// TN_EN_LEXICON: the built-in lexicon's entries where English is read.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

TEST(TN_EN_LEXICON, BuiltInEntries) {
  expect_cases({
      {"TN_EN_LEXICON", 1, "7-11", "seven-eleven"},
      {"TN_EN_LEXICON", 1, "７－１１", "seven-eleven"},
      {"TN_EN_LEXICON", 1, "3M", "three M"},
      {"TN_EN_LEXICON", 1, "no entry", "no entry"},  // copied
      {"TN_EN_LEXICON", 1, "", ""},
  });
}
