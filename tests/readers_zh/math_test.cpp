// TN_ZH_MATH: expressions in Mandarin; TN_ZH_PAIR: two numbers over a slash as a pair.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

TEST(TN_ZH_MATH, SignsOfRelation) {
  expect_cases({
      {"TN_ZH_MATH", 1, "2 ≤ 4", "二小於等於四"},
      {"TN_ZH_MATH", 1, "2<=4", "二小於等於四"},
      {"TN_ZH_MATH", 1, "2 ≥ 1", "二大於等於一"},
      {"TN_ZH_MATH", 1, "2>=1", "二大於等於一"},
      {"TN_ZH_MATH", 1, "2≠3", "二不等於三"},
      {"TN_ZH_MATH", 1, "π≈3.14", "派約等於三點一四"},
      {"TN_ZH_MATH", 1, "2<3", "二小於三"},
      {"TN_ZH_MATH", 1, "3>2", "三大於二"},
      {"TN_ZH_MATH", 1, "5±2", "五正負二"},
      {"TN_ZH_MATH", 1, "1+∞", "一加無限大"},
  });
}

TEST(TN_ZH_MATH, SignsVariablesPowers) {
  expect_cases({
      {"TN_ZH_MATH", 1, "±2", "正負二"},
      {"TN_ZH_MATH", 1, "≥100", "大於等於一百"},  // a sign of relation before the first term
      {"TN_ZH_MATH", 1, "-1+2", "負一加二"},
      {"TN_ZH_MATH", 1, "+1", "加一"},  // a +1 alone, as in a chat
      {"TN_ZH_MATH", 1, "3×+2", "三乘正二"},
      {"TN_ZH_MATH", 1, "-1/3", "負三分之一"},
      {"TN_ZH_MATH", 1, "3x+5=11", "三x加五等於十一"},  // the x is a variable, not 乘
      {"TN_ZH_MATH", 1, "2x3=6", "二乘三等於六"},
      {"TN_ZH_MATH", 1, "x^2+1", "x的平方加一"},
      {"TN_ZH_MATH", 1, "10^-3", "十的負三次方"},
  });
}

// Where the arithmetic rule reads an expression, this reads it the same.
TEST(TN_ZH_MATH, AsTheArithmeticRuleReads) {
  for (const char* span : {"3+4=7", "1+2+3", "2 = 1 + 1", "6÷3=2", "2000+2", "2.5×2", "1/2+1/3=5/6", "10-3"})
    EXPECT_EQ(run_rule("TN_ZH_MATH", span), run_rule("CMFSFW", span)) << span;
  for (const char* span : {"3^2", "2^3", "10^-3", "x^2"})
    EXPECT_EQ(run_rule("TN_ZH_MATH", span), run_rule("HSAESF", span)) << span;
}

TEST(TN_ZH_MATH, OtherTextReadsItsNumbers) {
  expect_cases({
      {"TN_ZH_MATH", 1, "", ""},
      {"TN_ZH_MATH", 1, "12", "十二"},
      {"TN_ZH_MATH", 1, "1+", "一+"},
  });
}

TEST(TN_ZH_PAIR, TwoNumbersAsAPair) {
  expect_cases({
      {"TN_ZH_PAIR", 1, "130/85", "一百三十、八十五"},
      {"TN_ZH_PAIR", 1, "120／80", "一百二十、八十"},
      {"TN_ZH_PAIR", 1, "", ""},
      {"TN_ZH_PAIR", 1, "130", "一百三十"},
      {"TN_ZH_PAIR", 1, "130/85/1", "一百三十/八十五/一"},
  });
}
