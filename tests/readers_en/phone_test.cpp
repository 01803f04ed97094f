// TN_EN_PHONE: telephone numbers digit by digit in their groups, a comma between groups.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// Spaces, dots, hyphens and brackets only mark where groups end and are not said themselves. The
// comma follows the last digit word directly, and the final group has none. A leading plus is said
// without a comma after it.
TEST(TN_EN_PHONE, GroupByGroup) {
  expect_cases({
      {"TN_EN_PHONE", 1, "555-1234", "five five five, one two three four "},
      {"TN_EN_PHONE", 1, "123-123-5678", "one two three, one two three, five six seven eight "},
      {"TN_EN_PHONE", 1, "(02) 2345-6789", "zero two, two three four five, six seven eight nine "},
      {"TN_EN_PHONE", 1, "+886 2 2345 6789",
       "plus eight eight six, two, two three four five, six seven eight nine "},
      {"TN_EN_PHONE", 1, "555.555.5555", "five five five, five five five, five five five five "},
      {"TN_EN_PHONE", 1, "０９１２－３４５－６７８", "zero nine one two, three four five, six seven eight "},
  });
}

// 800 is said as "eight hundred", while 555 and 0199 go digit by digit. Groups of letters are
// joined by spaces, not commas. Both "ext." and a bare x give "extension".
TEST(TN_EN_PHONE, TollFreeLettersAndExtensions) {
  expect_cases({
      {"TN_EN_PHONE", 1, "1-800-555-0199", "one, eight hundred, five five five, zero one nine nine "},
      {"TN_EN_PHONE", 1, "+1 800 555 0199", "plus one, eight hundred, five five five, zero one nine nine "},
      {"TN_EN_PHONE", 1, "1-800-GO-U-HAUL", "one, eight hundred, GO U HAUL "},
      {"TN_EN_PHONE", 1, "555-1234 ext. 12", "five five five, one two three four, extension one two "},
      {"TN_EN_PHONE", 1, "555-1234 x12", "five five five, one two three four, extension one two "},
      {"TN_EN_PHONE", 1, "", ""},
  });
}
