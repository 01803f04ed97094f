// TN_ZH_LEXICON: the built-in lexicon's entries where Mandarin is read.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

TEST(TN_ZH_LEXICON, BuiltInEntries) {
  expect_cases({
      {"TN_ZH_LEXICON", 1, "台北101", "台北一零一"},
      {"TN_ZH_LEXICON", 1, "臺北101", "臺北一零一"},
      {"TN_ZH_LEXICON", 1, "7-11", "seven-eleven"},
      {"TN_ZH_LEXICON", 1, "85度C", "八五度C"},
      {"TN_ZH_LEXICON", 1, "台北102", "台北102"},  // no entry: copied
  });
}
