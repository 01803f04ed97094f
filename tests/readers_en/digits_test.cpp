// TN_EN_DIGITS: digits read one by one in English, everything else copied.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

TEST(TN_EN_DIGITS, ReadsEveryDigitAndCopiesTheRest) {
  expect_cases({
      {"TN_EN_DIGITS", 1, "", ""},
      {"TN_EN_DIGITS", 1, "911", "nine one one "},
      {"TN_EN_DIGITS", 1, "0", "zero "},
      {"TN_EN_DIGITS", 1, "1234567890", "one two three four five six seven eight nine zero "},
      {"TN_EN_DIGITS", 1, "１１９", "one one nine "},  // full-width
      {"TN_EN_DIGITS", 1, "4５6", "four five six "},   // the widths mixed in one run
      {"TN_EN_DIGITS", 1, "dial 911 now", "dial nine one one  now"},
      {"TN_EN_DIGITS", 1, "555-1234", "five five five -one two three four "},
      {"TN_EN_DIGITS", 1, "1.5", "one .five "},
      {"TN_EN_DIGITS", 1, "撥打119", "撥打one one nine "},
      {"TN_EN_DIGITS", 1, "no digits", "no digits"},
      {"TN_EN_DIGITS", 1, "٣", "٣"},  // digits of other scripts are not read
  });
}

TEST(TN_EN_DIGITS, IgnoresTheVariant) {
  for (int variant : {2, 0, 3, -1, 1000})
    expect_cases({{"TN_EN_DIGITS", variant, "0800 A1", "zero eight zero zero  Aone "}});
}

TEST(TN_EN_DIGITS, LongSpansReadInFull) {
  const std::string span = tnrules_test::repeat("12 ", 2000);
  const std::string reading = tnrules_test::repeat("one two  ", 2000);
  EXPECT_EQ(tnrules_test::run_rule("TN_EN_DIGITS", span), reading);
}
