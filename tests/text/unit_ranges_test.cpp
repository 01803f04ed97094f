// TADSRB: two numbers with units joined by a dash, a tilde, 到 or 至.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

TEST(TADSRB, DashMeansToOrMinus) {
  expect_cases({
      {"TADSRB", 1, "3-5樓", "三到五樓"},
      {"TADSRB", 1, "5-3", "五減三"},
      {"TADSRB", 1, "5-5", "五減五"},
      {"TADSRB", 1, "5~3", "五到三"},
      {"TADSRB", 1, "5~10公斤", "五到十公斤"},
      {"TADSRB", 1, "３－５樓", "三到五樓"},
      {"TADSRB", 1, "5—3", "五減三"},
      {"TADSRB", 1, "5-3μm", "五到三μm"},
      {"TADSRB", 1, "5樓-3樓", "五樓減三樓"},
      {"TADSRB", 1, "5月-3日", "五月到三日"},
      {"TADSRB", 1, "1.5-2.5公尺", "一點五到二點五公尺"},
      {"TADSRB", 1, "2000.5-2001", "兩千點五到兩千零一"},
      {"TADSRB", 1, "100-200年", "一百到兩百年"},
      {"TADSRB", 1, "2-5個", "二到五個"},
      {"TADSRB", 0, "3 - 5", "三到五"},
      {"TADSRB", 1, "5–3", "五減三"},
      {"TADSRB", 1, "5─3", "五減三"},
      {"TADSRB", 1, "5−3", "五減三"},
      {"TADSRB", 1, "3～5", "三到五"},
      {"TADSRB", 1, "5~3μm", "五到三μm"},
      // The micro sign is not the letter mu.
      {"TADSRB", 1, "5-3µm", "五減三µm"},
      {"TADSRB", 1, "0-5", "零到五"},
      {"TADSRB", 1, "05-10", "五到十"},
      {"TADSRB", 1, "3-12", "三到十二"},
      {"TADSRB", 1, "1,000-2,000", "一千到兩千"},
      {"TADSRB", 1, "-3-5", "-三到五"},
      // Without a unit the first number keeps its spaces; the decimal reader takes the space
      // for its point, while the value counts both digits.
      {"TADSRB", 1, "3 5-7", "三點五減七"},
      // The second number runs to the last digit of the span.
      {"TADSRB", 1, "3-5-7", "三到五點七"},
      {"TADSRB", 1, "3-5樓6", "三到五點六"},
      {"TADSRB", 1, "3kg-5kg", "三kg到五kg"},
      {"TADSRB", 1, "３ｋｇ～５ｋｇ", "三ｋｇ到五ｋｇ"},
      {"TADSRB", 1, "3 樓-5樓", "三樓到五樓"},
      {"TADSRB", 1, "1999年-3月", "一千九百九十九年到三月"},
  });
}

TEST(TADSRB, WordSeparatorsAreWrittenBack) {
  expect_cases({
      {"TADSRB", 1, "3到5", "三到五"},
      {"TADSRB", 1, "3至5", "三至五"},
      {"TADSRB", 1, "5至3", "五至三"},
      {"TADSRB", 1, "1至2個", "一至兩個"},
      {"TADSRB", 1, "2019至2020年", "二零一九至二零二零年"},
      {"TADSRB", 1, "3樓到5號", "三樓到五號"},
      {"TADSRB", 1, "12月至3℃", "十二月至三℃"},
      {"TADSRB", 1, "2至3", "二至三"},
      {"TADSRB", 1, "2個至5個", "兩個至五個"},
      {"TADSRB", 1, "1990到1995", "一九九零到一九九五"},
      {"TADSRB", 1, "1990至1995", "一九九零至一九九五"},
      {"TADSRB", 1, "1990年至1995年", "一九九零年至一九九五年"},
  });
}

TEST(TADSRB, DashBeforeADifferentUnit) {
  expect_cases({
      {"TADSRB", 1, "12月-3℃", "十二月負三℃"},
      {"TADSRB", 1, "108年-3次", "一零八年負三次"},
      {"TADSRB", 1, "3樓-5號", "三樓-五號"},
      {"TADSRB", 1, "3樓－5號", "三樓－五號"},
      {"TADSRB", 1, "3樓-2號", "三樓-二號"},
      {"TADSRB", 1, "2月-3℃", "二月負三℃"},
      {"TADSRB", 1, "1999年-3", "一九九九年負三"},
      {"TADSRB", 1, "3K-5", "三K-五"},
      // The first unit keeps its spaces, so it differs from the tail unit.
      {"TADSRB", 1, "3樓 -5樓", "三樓 -五樓"},
      // A tilde is never a sign: the range reading applies.
      {"TADSRB", 1, "3樓~5號", "三樓到五號"},
  });
}

TEST(TADSRB, LoneTwoAsSecondNumber) {
  expect_cases({
      {"TADSRB", 1, "3-2樓", "三到二樓"},
      {"TADSRB", 1, "1-2個", "一到兩個"},
      {"TADSRB", 1, "1-２號", "一到二號"},
      {"TADSRB", 1, "1-2月份", "一到二月份"},
      {"TADSRB", 1, "1-2兩", "一到二兩"},
      {"TADSRB", 1, "1-2", "一到兩"},
      {"TADSRB", 1, "2-2", "二到兩"},
      {"TADSRB", 1, "12-2", "十二到兩"},
      {"TADSRB", 1, "第1-2名", "第一到兩名"},
      {"TADSRB", 1, "3樓-2樓", "三樓到二樓"},
      // A lone 2 is taken before a year span, and its first number by the shorter reading.
      {"TADSRB", 1, "2019-2年", "二零一九到兩年"},
      {"TADSRB", 1, "1.5-2個", "一五到兩個"},
  });
}

TEST(TADSRB, LoneTwoAsFirstNumberWithAUnit) {
  expect_cases({
      {"TADSRB", 1, "2樓-5樓", "二樓到五樓"},
      {"TADSRB", 1, "2個-5個", "兩個到五個"},
      {"TADSRB", 1, "2月-5月", "二月到五月"},
      {"TADSRB", 1, "2 個-5個", "兩個到五個"},
  });
}

TEST(TADSRB, YearSpans) {
  expect_cases({
      {"TADSRB", 1, "2019-20年", "二零一九到二零年"},
      {"TADSRB", 1, "2019-2020年", "二零一九到二零二零年"},
      {"TADSRB", 1, "98-2000年", "九八到兩千年"},
      {"TADSRB", 1, "98-99年", "九八到九九年"},
      {"TADSRB", 1, "2019-2020 年", "二零一九到二零二零 年"},
      {"TADSRB", 1, "3-10年", "三到十年"},
      {"TADSRB", 1, "12-15年", "十二到十五年"},
      {"TADSRB", 1, "1000-1050年", "一千到一零五零年"},
      {"TADSRB", 1, "2019年-2020年", "二零一九年到二零二零年"},
      {"TADSRB", 1, "2100年-2101年", "二一零零年到二一零一年"},
      // Lengths are counted in characters, the shorter second number in bytes.
      {"TADSRB", 1, "２０１９-２０年", "二零一九到二零年"},
      {"TADSRB", 1, "2000-２０年", "兩千到二十年"},
      // No length matches: the decision goes on.
      {"TADSRB", 1, "3-5年", "三到五年"},
  });
}

TEST(TADSRB, YearLikeValuesReadDigitByDigit) {
  expect_cases({
      {"TADSRB", 1, "1990-1995", "一九九零到一九九五"},
      {"TADSRB", 1, "1990~1995", "一九九零到一九九五"},
      {"TADSRB", 1, "2100-2101", "二一零零到二一零一"},
      {"TADSRB", 1, "2101-2102", "兩千一百零一到兩千一百零二"},
      {"TADSRB", 1, "1990-2089", "一九九零到二零八九"},
      {"TADSRB", 1, "1990-2090", "一千九百九十到兩千零九十"},
      {"TADSRB", 1, "1900-2000", "一千九百到兩千"},
      {"TADSRB", 1, "999-1000", "九百九十九到一千"},
      {"TADSRB", 1, "1995-1990", "一千九百九十五減一千九百九十"},
      {"TADSRB", 1, "1990-1990", "一千九百九十減一千九百九十"},
      {"TADSRB", 1, "1000-1001", "一零零零到一零零一"},
      {"TADSRB", 1, "2019-2020", "二零一九到二零二零"},
      {"TADSRB", 1, "1,990-1,995", "一,九九零到一,九九五"},
  });
}

TEST(TADSRB, PrefixAndTailAreCopied) {
  expect_cases({
      {"TADSRB", 1, "第3-5名", "第三到五名"},
      {"TADSRB", 1, "3-5 樓 層", "三到五 樓 層"},
      {"TADSRB", 1, "約 3-5 人左右", "約 三到五 人左右"},
      {"TADSRB", 1, "", ""},
      {"TADSRB", 1, "abc", "abc"},
  });
  EXPECT_EQ(run_rule("TADSRB", "3-5樓", 1, "前"), "前三到五樓");
}

// Without a separator the span is one number and its unit. With no digit after the separator
// there is no joining word and no tail; a dash between a unit and nothing is still written as
// the sign or the dash itself.
TEST(TADSRB, IncompleteRanges) {
  expect_cases({
      {"TADSRB", 1, "3樓", "三樓"},
      {"TADSRB", 1, "2樓", "二樓"},
      {"TADSRB", 1, "12", "十二"},
      {"TADSRB", 1, "2019年", "兩千零一十九年"},
      {"TADSRB", 1, "3", "三"},
      {"TADSRB", 1, "-", "-"},
      {"TADSRB", 1, "3-", "三"},
      {"TADSRB", 1, "5~", "五"},
      {"TADSRB", 1, "3-樓", "三"},
      {"TADSRB", 1, "3到", "三"},
      {"TADSRB", 1, "3至樓", "三"},
      {"TADSRB", 1, "12月-", "十二月負"},
      {"TADSRB", 1, "3樓-", "三樓-"},
      {"TADSRB", 1, "3樓-樓", "三樓-"},
      {"TADSRB", 1, "3樓~", "三樓"},
  });
}

TEST(TADSRB, StrayBytes) {
  expect_cases({
      {"TADSRB", 1, "3\x80-5", "三到五"},
      {"TADSRB", 1,
       "\x80"
       "3-5",
       "\x80三到五"},
      // No separator: nothing is stepped back over, the cut-short character stays in the unit.
      {"TADSRB", 1, "3樓\xE4", "三樓\xE4"},
  });
}

TEST(TADSRB, NoLeadByteBeforeTheLastCharacterIsFatal) {
  auto r = tnrules_test::run_in_child([] { run_rule("TADSRB", "3-5\x80", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out,
            "line=\"3-5\x80\", index=4\n"
            "0 0 51 45 53 -128 0\n"
            "Retreat error : not utf-8 format.\n");
}

TEST(TADSRB, CutShortLastCharacterIsFatal) {
  auto r = tnrules_test::run_in_child([] { run_rule("TADSRB", "3-5\xE4", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out,
            "line=\"3-5\xE4\", index=4\n"
            "0 0 51 45 53 -28 0\n"
            "Retreat error : not utf-8 format.\n");
}

TEST(TADSRB, LongSpansAreReadInOnePass) {
  const std::size_t n = std::size_t{1} << 20;
  std::string spaced = "3" + std::string(n, ' ') + "-" + std::string(n, ' ') + "5樓";
  EXPECT_EQ(run_rule("TADSRB", spaced, 1), "三到五樓");
  std::string tail = "3-5" + std::string(n, 'm');
  EXPECT_EQ(run_rule("TADSRB", tail, 1), "三到五" + std::string(n, 'm'));
  // A first number far beyond 52 digits is read digit by digit; its value is out of range.
  std::string wide = std::string(n, '5') + "-3";
  std::string expected;
  for (std::size_t i = 0; i < n; ++i) expected += "五";
  EXPECT_EQ(run_rule("TADSRB", wide, 1), expected + "減三");
}
