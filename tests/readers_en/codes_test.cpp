// TN_EN_URL, TN_EN_EMAIL, TN_EN_CODE and TN_EN_RATIO.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// Each mark becomes its own word and a run of letters stays whole. Digits are read singly whatever
// the length of the run: 192 gives "one nine two", not a number in the hundreds. The "://" gives
// three words, "colon slash slash".
TEST(TN_EN_URL, EveryMarkInEnglish) {
  expect_cases({
      {"TN_EN_URL", 1, "https://www.nvidia.com/dgx-basepod",
       "https colon slash slash www dot nvidia dot com slash dgx dash basepod "},
      {"TN_EN_URL", 1, "www.example.com/123-sm", "www dot example dot com slash one two three dash sm "},
      {"TN_EN_URL", 1, "example.com/a_b?q=1&r=2#top",
       "example dot com slash a underscore b question mark q equals one ampersand r equals two hash top "},
      {"TN_EN_URL", 1, "192.168.0.1", "one nine two dot one six eight dot zero dot one "},
  });
}

// The hyphen is said as "dash" on both sides of the at sign, unlike in TN_EN_CODE, where it stays
// in the text.
TEST(TN_EN_EMAIL, EveryMarkInEnglish) {
  expect_cases({
      {"TN_EN_EMAIL", 1, "asdf123@abc.com", "asdf one two three at abc dot com "},
      {"TN_EN_EMAIL", 1, "a-1.b3_c&-d@gma4i-l.com",
       "a dash one dot b three underscore c ampersand dash d at gma four i dash l dot com "},
  });
}

// The length of a digit run and its neighbours choose the reading. Two digits make one number, so
// 22 is "twenty-two", while 1080 splits into 10 and 80.
TEST(TN_EN_CODE, LettersKeptDigitsInEnglish) {
  expect_cases({
      {"TN_EN_CODE", 1, "2Q22", "two Q twenty-two "},
      {"TN_EN_CODE", 1, "24H2", "twenty-four H two "},
      {"TN_EN_CODE", 1, "4K", "four K "},
      {"TN_EN_CODE", 1, "MP3", "MP three "},
      {"TN_EN_CODE", 1, "B2A23C", "B two A twenty-three C "},
      {"TN_EN_CODE", 1, "25d08A", "twenty-five d zero eight A "},  // a leading zero: digit by digit
      {"TN_EN_CODE", 1, "i7-13700K", "i seven-one three seven zero zero K "},  // five digits
      {"TN_EN_CODE", 1, "RTX4090", "RTX forty ninety "},                       // four digits in pairs
      {"TN_EN_CODE", 1, "A380", "A three eighty "},                            // three against a letter
      {"TN_EN_CODE", 1, "1080p", "ten eighty p "},
      {"TN_EN_CODE", 1, "PM2.5", "PM two point five "},
      {"TN_EN_CODE", 1, "t-0t25d12-f", "t-zero t twenty-five d twelve-f "},
  });
}

// The space that ends a number's reading is dropped before a hyphen. Three digits next to a hyphen
// are a full number, so 133 is "one hundred thirty-three", where the 380 of A380 is "three
// eighty".
TEST(TN_EN_CODE, AHyphenIsKeptTight) {
  expect_cases({
      {"TN_EN_CODE", 1, "100-meter", "one hundred-meter "},
      {"TN_EN_CODE", 1, "30-year-old", "thirty-year-old "},
      {"TN_EN_CODE", 1, "5-star", "five-star "},
      {"TN_EN_CODE", 1, "133-ABC", "one hundred thirty-three-ABC "},
  });
}

// 747 shows the difference: variant 1 reads the full number, variant 3 splits it into 7 and 47.
// Variant 2 goes digit by digit.
TEST(TN_EN_CODE, VariantsTwoAndThree) {
  expect_cases({
      {"TN_EN_CODE", 2, "ab9453", "ab nine four five three "},
      {"TN_EN_CODE", 3, "747", "seven forty-seven "},
      {"TN_EN_CODE", 1, "747", "seven hundred forty-seven "},
      {"TN_EN_CODE", 3, "9001", "nine thousand one "},
  });
}

// Colon and hyphen both give "to", and a chain may hold more than two numbers.
TEST(TN_EN_RATIO, NumbersJoinedByTo) {
  expect_cases({
      {"TN_EN_RATIO", 1, "16:9", "sixteen to nine "},
      {"TN_EN_RATIO", 1, "1.5:1", "one point five to one "},
      {"TN_EN_RATIO", 1, "3:2:1", "three to two to one "},
      {"TN_EN_RATIO", 1, "110-102", "one hundred ten to one hundred two "},
      {"TN_EN_RATIO", 1, "", ""},
  });
}

// The 0 in 802 is "oh" and the letters are spelled apart, "a c", where variant 1 keeps a run such
// as MP together.
TEST(TN_EN_CODE, AStandardAtVariantFour) {
  expect_cases({
      {"TN_EN_CODE", 4, "802.11", "eight oh two dot eleven "},
      {"TN_EN_CODE", 4, "802.11ac", "eight oh two dot eleven a c "},
  });
}

// Single numeral characters and Latin capitals both count: XIV is 10 + (5 - 1) = 14.
TEST(TN_EN_ROMAN, NumeralsAsNumbers) {
  expect_cases({
      {"TN_EN_ROMAN", 1, "Ⅻ", "twelve "},
      {"TN_EN_ROMAN", 1, "ⅲ", "three "},
      {"TN_EN_ROMAN", 1, "XIV", "fourteen "},
      {"TN_EN_ROMAN", 1, "abc", "abc"},  // no numeral: copied
      {"TN_EN_ROMAN", 1, "", ""},
  });
}
