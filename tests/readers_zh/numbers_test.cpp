// TN_ZH_SCORE, TN_ZH_RANGE_TWO, TN_ZH_ROC_YEAR and TN_ZH_CODE.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

TEST(TN_ZH_SCORE, NumbersJoinedBy比) {
  expect_cases({
      {"TN_ZH_SCORE", 1, "5-3", "五比三"},
      {"TN_ZH_SCORE", 1, "21:19", "二十一比十九"},
      {"TN_ZH_SCORE", 1, "2:1", "二比一"},  // 二, as a score is said
      {"TN_ZH_SCORE", 1, "110-102", "一百一十比一百零二"},
      {"TN_ZH_SCORE", 1, "９：３", "九比三"},
  });
}

// Only a two standing alone changes: in 2-20個 the first end is 兩 but the other stays 二十. A single
// "2" is no range and is copied.
TEST(TN_ZH_RANGE_TWO, ALoneTwoSaid兩) {
  expect_cases({
      {"TN_ZH_RANGE_TWO", 1, "2-3人", "兩到三人"},
      {"TN_ZH_RANGE_TWO", 1, "2~3天", "兩到三天"},
      {"TN_ZH_RANGE_TWO", 1, "2-20個", "兩到二十個"},
      {"TN_ZH_RANGE_TWO", 1, "2", "2"},
  });
}

// 113 is said 一百一十三, not digit by digit, and 2年 keeps 二. With no number before 年 the text is
// copied.
TEST(TN_ZH_ROC_YEAR, TheYearACardinal) {
  expect_cases({
      {"TN_ZH_ROC_YEAR", 1, "113年", "一百一十三年"},
      {"TN_ZH_ROC_YEAR", 1, "80年", "八十年"},
      {"TN_ZH_ROC_YEAR", 1, "2年", "二年"},
      {"TN_ZH_ROC_YEAR", 1, "113年1月5日", "一百一十三年一月五日"},
      {"TN_ZH_ROC_YEAR", 1, "年", "年"},
  });
}

// Two digits make a number, as 54 in A54, but a leading zero forces digits, as 07 does. 1080 and
// 13700 go digit by digit.
TEST(TN_ZH_CODE, ShortRunsAsNumbersLongOnesDigitByDigit) {
  expect_cases({
      {"TN_ZH_CODE", 1, "5G", "五G"},
      {"TN_ZH_CODE", 1, "PS4", "PS四"},
      {"TN_ZH_CODE", 1, "A54", "A五十四"},
      {"TN_ZH_CODE", 1, "2B", "二B"},
      {"TN_ZH_CODE", 1, "24H2", "二十四H二"},
      {"TN_ZH_CODE", 1, "1080p", "一零八零p"},
      {"TN_ZH_CODE", 1, "i7-13700K", "i七-一三七零零K"},
      {"TN_ZH_CODE", 1, "A07", "A零七"},
      {"TN_ZH_CODE", 1, "PM2.5", "PM二點五"},
  });
}
