// Percentages and per mille: UAPPUN, UAPPMU, NPMMDP.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

TEST(UAPPUN, ReadsAPercentage) {
  expect_cases({
      {"UAPPUN", 1, "5%", "百分之五"},
      {"UAPPUN", 2, "5%", "five percent "},
      {"UAPPUN", 1, "２０％", "百分之二十"},
      {"UAPPUN", 1, "12,000%", "百分之一萬兩千"},
      {"UAPPUN", 1, "0.5﹪", "百分之零點五"},
      {"UAPPUN", 2, "12.5%", "twelve point five percent "},
      // Any variant but 1 is the English wording.
      {"UAPPUN", 0, "5%", "五percent "},
      {"UAPPUN", 3, "5%", "五percent "},
  });
}

TEST(UAPPUN, SignsAndPrefix) {
  expect_cases({
      {"UAPPUN", 1, "-5%", "負百分之五"},
      {"UAPPUN", 1, "+5%", "正百分之五"},
      {"UAPPUN", 1, "−5%", "負百分之五"},
      {"UAPPUN", 1, "＋5%", "正百分之五"},
      {"UAPPUN", 2, "-5%", "負five percent "},
      {"UAPPUN", 2, "+5%", "正five percent "},
      {"UAPPUN", 1, "上漲 3%", "上漲 百分之三"},
      {"UAPPUN", 1, "上漲\u30003.5%", "上漲\u3000百分之三點五"},
      {"UAPPUN", 1, "下跌-2%", "下跌負百分之二"},
      {"UAPPUN", 2, "上漲 3%", "上漲 three percent "},
      // The prefix ends after one sign: a second one is left for the rest, where it is a range.
      {"UAPPUN", 1, "--5%", "負百分之到百分之五"},
      // A letter ends the prefix and leaves the first number empty; its digits go to the second.
      {"UAPPUN", 1, "abc5%", "百分之"},
  });
}

TEST(UAPPUN, Ranges) {
  expect_cases({
      {"UAPPUN", 1, "3.5%~4%", "百分之三點五到百分之四"},
      {"UAPPUN", 2, "3.5%~4%", "three point five percent to four percent "},
      {"UAPPUN", 1, "5%至8%", "百分之五至百分之八"},
      {"UAPPUN", 2, "5%至8%", "five percent to eight percent "},
      {"UAPPUN", 1, "5-8%", "百分之五到百分之八"},
      {"UAPPUN", 1, "5％～8％", "百分之五到百分之八"},
      {"UAPPUN", 1, "-5%~+5%", "負百分之五到百分之五"},
      // Chinese characters after the number set a range; the last one is the separator.
      {"UAPPUN", 1, "5%左右", "百分之五右百分之"},
      {"UAPPUN", 2, "5%左右", "five percent to percent "},
      // Every number character of the rest joins the second number.
      {"UAPPUN", 1, "1%-2%-3%", "百分之一到百分之二十三"},
      {"UAPPUN", 1, "5% 10%", "百分之五"},
      {"UAPPUN", 1, "5%-", "百分之五到百分之"},
  });
}

TEST(UAPPUN, EmptyAndOdd) {
  expect_cases({
      {"UAPPUN", 1, "", "百分之"},
      {"UAPPUN", 2, "", "percent "},
      {"UAPPUN", 1, "%", "百分之"},
      {"UAPPUN", 1, "中文", "中文百分之"},
  });
}

TEST(UAPPUN, NumbersSeparatorsAndPrefixes) {
  expect_cases({
      {"UAPPUN", 1, "5", "百分之五"},
      {"UAPPUN", 1, "2%", "百分之二"},
      {"UAPPUN", 1, "0%", "百分之零"},
      {"UAPPUN", 1, "007%", "百分之七"},
      {"UAPPUN", 1, "12.%", "百分之十二"},
      {"UAPPUN", 1, ".5%", "百分之點五"},
      {"UAPPUN", 1, ",5%", "百分之五"},
      {"UAPPUN", 1, "5.5.5%", "百分之五點五五"},
      {"UAPPUN", 1, "20000%", "百分之兩萬"},
      {"UAPPUN", 2, "0.5%", "zero point five percent "},
      {"UAPPUN", 2, "1,000%", "one thousand percent "},
      {"UAPPUN", 2, "12.%", "twelve percent "},
      {"UAPPUN", 1, "\t5%", "\t百分之五"},
      {"UAPPUN", 1, "-", "負百分之"},
      {"UAPPUN", 1, "﹢5%", "正百分之五"},
      // One sign ends the prefix; a second one is a separator in the rest.
      {"UAPPUN", 1, "+-5%", "正百分之到百分之五"},
      {"UAPPUN", 1, "5~8", "百分之五到百分之八"},
      {"UAPPUN", 1, "5 ~ 8%", "百分之五到百分之八"},
      {"UAPPUN", 1, "2%~20%", "百分之二到百分之二十"},
      {"UAPPUN", 2, "5%~10", "five percent to ten percent "},
      {"UAPPUN", 2, "-5%~+5%", "負five percent to five percent "},
      // Ideographic punctuation is no Chinese character: skipped, no range.
      {"UAPPUN", 1, "5%、8%", "百分之五"},
  });
}

TEST(UAPPUN, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(tnrules_test::run_rule("UAPPUN", "5%", 1, "約"), "約百分之五");
}

TEST(UAPPMU, ReadsPerMille) {
  expect_cases({
      {"UAPPMU", 1, "2‰", "千分之二"},
      {"UAPPMU", 2, "2‰", "two per mill "},
      {"UAPPMU", 1, "-2‰", "負千分之二"},
      {"UAPPMU", 1, "+2‰", "正千分之二"},
      {"UAPPMU", 1, "1‰~2‰", "千分之一到千分之二"},
      {"UAPPMU", 2, "1‰~2‰", "one per mill to two per mill "},
      {"UAPPMU", 1, "1‰至2‰", "千分之一至千分之二"},
      {"UAPPMU", 1, "上漲3‰", "上漲千分之三"},
      // A space ends the prefix: the first number is empty, and 3 goes to the second number,
      // which is not read without a separator.
      {"UAPPMU", 1, "上漲 3‰", "上漲千分之"},
      {"UAPPMU", 2, "上漲 3‰", "上漲per mill "},
      {"UAPPMU", 1, "", "千分之"},
      {"UAPPMU", 1, "\t3‰", "千分之"},
      {"UAPPMU", 1, "3‰～5‰", "千分之三到千分之五"},
  });
}

TEST(NPMMDP, ReadsTwoNumbersJoinedByAChineseCharacter) {
  expect_cases({
      {"NPMMDP", 1, "3年5%", "三年百分之五"},
      {"NPMMDP", 0, "3年5%", "三年百分之五"},
      {"NPMMDP", 2, "3年5%", "three 年百分之five "},
      {"NPMMDP", 1, "第3年5%", "第三年百分之五"},
      {"NPMMDP", 1, "3 5%", "三百分之五"},
      {"NPMMDP", 1, "3年至5%", "三至百分之五"},
      {"NPMMDP", 1, "1.5成2%", "一點五成百分之二"},
      // Signs are not read: a minus sign ends the prefix and is skipped in the rest.
      {"NPMMDP", 1, "-3年5%", "年百分之三十五"},
      {"NPMMDP", 1, "", "百分之"},
      {"NPMMDP", 1, "3", "三百分之"},
      {"NPMMDP", 1, "+3年5%", "年百分之三十五"},
      // A dash or tilde is no link: it is skipped.
      {"NPMMDP", 1, "3~5%", "三百分之五"},
      {"NPMMDP", 1, "3 年 5%", "三年百分之五"},
      {"NPMMDP", 1, " 3年5%", " 三年百分之五"},
  });
}

TEST(UAPPUN, MalformedText) {
  // The character that ends the first number is stepped back over as a whole step of its own:
  // here the step back lands on the percent sign that the three-byte lead had taken.
  expect_cases({
      {"UAPPUN", 1, "5\xE4%", "百分之五"},
      {"NPMMDP", 1,
       "3年\x80"
       "5",
       "三年百分之五"},
  });
  // Stepping back over a stray byte at the start finds no lead byte: the process stops.
  auto r = tnrules_test::run_in_child([] {
    tnrules_test::run_rule("UAPPUN",
                           "\x80"
                           "5%",
                           1);
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out,
            "line=\"\x80"
            "5%\", index=1\n0 0 0 0 0 -128 53\nRetreat error : not utf-8 format.\n");
}
