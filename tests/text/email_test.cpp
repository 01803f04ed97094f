// EMAILN: e-mail addresses with their punctuation spoken.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// Feeds e-mail text through EMAILN and compares the whole output, under each variant. Marks become
// English words with a space on both sides, so a..b shows two spaces between the dots; the
// underscore is the exception, read 底線 without spaces. Digits are read singly in Mandarin even
// under variants 0 and 2.
TEST(EMAILN, SpeaksAddressPunctuationAndDigits) {
  expect_cases({
      {"EMAILN", 1, "", ""},
      {"EMAILN", 1, "a_b@c.d", "a底線b at c dot d"},
      {"EMAILN", 1, "x2024", "x二零二四"},
      {"EMAILN", 1, "x２０", "x二零"},
      {"EMAILN", 1, "A+b", "A+b"},
      {"EMAILN", 1, "a＠b", "a at b"},
      {"EMAILN", 1, "a﹫b", "a at b"},
      {"EMAILN", 1, "a..b", "a dot  dot b"},
      {"EMAILN", 1, "a．b‧c", "a dot b dot c"},
      {"EMAILN", 1, "a-b－c—d", "a dash b dash c dash d"},
      {"EMAILN", 1, "a＿bˍc", "a底線b底線c"},
      {"EMAILN", 1, "陳%41/x?y", "陳%四一/x?y"},
      {"EMAILN", 0, "No.1@tw", "No dot 一 at tw"},
      {"EMAILN", 2, "j-3@x", "j dash 三 at x"},
      {"EMAILN", 1, "a–b─c−d", "a dash b dash c dash d"},
      {"EMAILN", 1, "x#~中", "x#~中"},
      {"EMAILN", 1,
       "a\x80"
       "b",
       "a\x80"
       "b"},
  });
}

TEST(EMAILN, AppendsToWhatTheOutputHolds) { EXPECT_EQ(run_rule("EMAILN", "a@b", 1, "前"), "前a at b"); }
