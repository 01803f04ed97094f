// TN_EN_MATH: expressions in English; TN_EN_LETTERS: capitals joined by an ampersand.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// An x between two numbers is "times", with or without spaces. A slash between whole numbers makes
// a fraction, so 1/2 is "one half", but the decimal in 1.5/3 turns it into "divided by". The
// two-character <= reads the same as ≤.
TEST(TN_EN_MATH, OperatorsAndRelations) {
  expect_cases({
      {"TN_EN_MATH", 1, "20 - 8", "twenty minus eight "},
      {"TN_EN_MATH", 1, "3+4=7", "three plus four equals seven "},
      {"TN_EN_MATH", 1, "2×3", "two times three "},
      {"TN_EN_MATH", 1, "2x3", "two times three "},
      {"TN_EN_MATH", 1, "2 x 3", "two times three "},
      {"TN_EN_MATH", 1, "2*3", "two times three "},
      {"TN_EN_MATH", 1, "6÷3=2", "six divided by three equals two "},
      {"TN_EN_MATH", 1, "1.5/3", "one point five divided by three "},
      {"TN_EN_MATH", 1, "1/2+1/3=5/6", "one half plus one third equals five sixths "},
      {"TN_EN_MATH", 1, "2 ≤ 4", "two is less than or equal to four "},
      {"TN_EN_MATH", 1, "2<=4", "two is less than or equal to four "},
      {"TN_EN_MATH", 1, "4 ≥ 2", "four is greater than or equal to two "},
      {"TN_EN_MATH", 1, "2 < 3", "two is less than three "},
      {"TN_EN_MATH", 1, "3 > 2", "three is greater than two "},
      {"TN_EN_MATH", 1, "5 ≠ 3", "five does not equal three "},
      {"TN_EN_MATH", 1, "π ≈ 3.14", "pi is approximately three point one four "},
      {"TN_EN_MATH", 1, "1 + ∞", "one plus infinity "},
      {"TN_EN_MATH", 1, "5 ± 2", "five plus or minus two "},
  });
}

// Here x is a variable, because no number follows it: 3x is "three x". A relation with no left
// side loses its "is", as in ≥100. Exponents 2 and 3 have words of their own; others, including
// the negative one, take "to the power of", and braces around an exponent are not read.
TEST(TN_EN_MATH, SignsVariablesPowers) {
  expect_cases({
      {"TN_EN_MATH", 1, "-1+2", "minus one plus two "},
      {"TN_EN_MATH", 1, "+1", "plus one "},
      {"TN_EN_MATH", 1, "±2", "plus or minus two "},
      {"TN_EN_MATH", 1, "≥100", "greater than or equal to one hundred "},
      {"TN_EN_MATH", 1, "3x+5=11", "three x plus five equals eleven "},
      {"TN_EN_MATH", 1, "y=x +1", "y equals x plus one "},
      {"TN_EN_MATH", 1, "2π", "two pi "},
      {"TN_EN_MATH", 1, "3^2", "three squared "},
      {"TN_EN_MATH", 1, "2^3", "two cubed "},
      {"TN_EN_MATH", 1, "2^10", "two to the power of ten "},
      {"TN_EN_MATH", 1, "10^-3", "ten to the power of minus three "},
      {"TN_EN_MATH", 1, "10^{-3}", "ten to the power of minus three "},
      {"TN_EN_MATH", 1, "x^n", "x to the power of n "},
      {"TN_EN_MATH", 1, "x^2+1", "x squared plus one "},
  });
}

// In this fallback the operator is copied as a character, not said as "plus", and words such as
// "max" stay as written.
TEST(TN_EN_MATH, OtherTextReadsItsNumbers) {
  expect_cases({
      {"TN_EN_MATH", 1, "", ""},
      {"TN_EN_MATH", 1, "12", "twelve "},
      {"TN_EN_MATH", 1, "1+", "one +"},  // the walk ends at its last term; the rest reads its numbers
      {"TN_EN_MATH", 1, "max 3", "max three "},
  });
}

// The capitals come out in lower case with spaces between them, and the full-width ampersand reads
// like the ASCII one.
TEST(TN_EN_LETTERS, LetterByLetterWithAnd) {
  expect_cases({
      {"TN_EN_LETTERS", 1, "Q&A", "q and a "},
      {"TN_EN_LETTERS", 1, "R&D", "r and d "},
      {"TN_EN_LETTERS", 1, "P＆G", "p and g "},
      {"TN_EN_LETTERS", 1, "", ""},
  });
}
