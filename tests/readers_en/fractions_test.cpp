// TN_EN_FRACTION: fractions in English.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// The numerator sets singular or plural: 1/4 is "one quarter", 3/4 is "three quarters".
// Denominators 2 and 4 have words of their own, and the others shown use ordinals. A denominator
// of 1 falls back to "over".
TEST(TN_EN_FRACTION, Shares) {
  expect_cases({
      {"TN_EN_FRACTION", 1, "1/2", "one half "},
      {"TN_EN_FRACTION", 1, "3/2", "three halves "},
      {"TN_EN_FRACTION", 1, "1/4", "one quarter "},
      {"TN_EN_FRACTION", 1, "3/4", "three quarters "},
      {"TN_EN_FRACTION", 1, "1/3", "one third "},
      {"TN_EN_FRACTION", 1, "2/3", "two thirds "},
      {"TN_EN_FRACTION", 1, "5/8", "five eighths "},
      {"TN_EN_FRACTION", 1, "1/9", "one ninth "},  // not the English family's "nineth"
      {"TN_EN_FRACTION", 1, "2/29", "two twenty-ninths "},
      {"TN_EN_FRACTION", 1, "1/12", "one twelfth "},
      {"TN_EN_FRACTION", 1, "1/16", "one sixteenth "},
      {"TN_EN_FRACTION", 1, "31/32", "thirty-one thirty-seconds "},
      {"TN_EN_FRACTION", 1, "1/100", "one one hundredth "},
      {"TN_EN_FRACTION", 1, "5/1", "five over one "},
      {"TN_EN_FRACTION", 1, "１/２", "one half "},
  });
}

// After a whole number a numerator of 1 becomes "a", so "2 1/2" ends in "a half", while the 3 of
// "4 3/4" is kept. Ordinal letters after the denominator are dropped in either case.
TEST(TN_EN_FRACTION, MixedNumbersSignsAndOrdinalLetters) {
  expect_cases({
      {"TN_EN_FRACTION", 1, "2 1/2", "two and a half "},
      {"TN_EN_FRACTION", 1, "1 1/4", "one and a quarter "},
      {"TN_EN_FRACTION", 1, "4 3/4", "four and three quarters "},
      {"TN_EN_FRACTION", 1, "3 5/2", "three and five halves "},
      {"TN_EN_FRACTION", 1, "-1/3", "minus one third "},
      {"TN_EN_FRACTION", 1, "+1/3", "plus one third "},
      {"TN_EN_FRACTION", 1, "1/4th", "one quarter "},
      {"TN_EN_FRACTION", 1, "1/3RD", "one third "},
  });
}

// Variant 2 puts "over" between two plain numbers; variant 3 puts no word there.
TEST(TN_EN_FRACTION, PairsAndNumbersInARow) {
  expect_cases({
      {"TN_EN_FRACTION", 2, "130/85", "one hundred thirty over eighty-five "},
      {"TN_EN_FRACTION", 3, "24/7", "twenty-four seven "},
      {"TN_EN_FRACTION", 0, "3/4", "three quarters "},  // any other variant: a share
  });
}

// When the whole text is no fraction, the numbers are still read but the slash is copied. A
// decimal numerator or a trailing letter is enough for that.
TEST(TN_EN_FRACTION, OtherTextReadsItsNumbers) {
  expect_cases({
      {"TN_EN_FRACTION", 1, "", ""},
      {"TN_EN_FRACTION", 1, "12", "twelve "},
      {"TN_EN_FRACTION", 1, "1.5/2", "one point five / two "},
      {"TN_EN_FRACTION", 1, "1/2x", "one / two x"},
  });
}
