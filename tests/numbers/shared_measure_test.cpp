// N2SWND_FT: one or two numbers sharing the measure word that ends the span.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

TEST(N2SWND_FT, TwoReadsFromTheWholeSpan) {
  expect_cases({
      {"N2SWND_FT", 1, "2-3個", "兩-三個"},
      {"N2SWND_FT", 1, "2-4個", "二-四個"},
      {"N2SWND_FT", 1, "2個", "兩個"},
      {"N2SWND_FT", 1, "2月", "二月"},
      {"N2SWND_FT", 1, "1-2個", "一-兩個"},
      {"N2SWND_FT", 1, "2-3月", "二-三月"},
      {"N2SWND_FT", 1, "第2-3名", "第二-三名"},
      {"N2SWND_FT", 1, "2、3、4個", "二、三、四個"},
      {"N2SWND_FT", 1, "1、2、3個", "一、二、三個"},
      {"N2SWND_FT", 1, "2到3天", "兩到三天"},
      {"N2SWND_FT", 1, "2到5天", "二到五天"},
      {"N2SWND_FT", 1, "2-3號", "二-三號"},
      {"N2SWND_FT", 1, "2-3劑", "二-三劑"},
      {"N2SWND_FT", 1, "2-3樓", "二-三樓"},
      {"N2SWND_FT", 1, "2-3個月", "兩-三個月"},  // the tail 個月 is not 月
      {"N2SWND_FT", 1, "2樓", "二樓"},
      {"N2SWND_FT", 1, "2劑", "兩劑"},
      {"N2SWND_FT", 1, "2年", "兩年"},
      {"N2SWND_FT", 1, "2", "兩"},
      {"N2SWND_FT", 1, "1-2", "一-兩"},
      {"N2SWND_FT", 1, "第2名", "第二名"},
      {"N2SWND_FT", 1, " 第 2-3名", " 第 二-三名"},  // spaces do not count in the prefix
      {"N2SWND_FT", 1, "2-3 個", "兩-三 個"},        // the tail starts after the last space
      {"N2SWND_FT", 1, "２－３個", "兩－三個"},
      {"N2SWND_FT", 1, "2-2個", "二-兩個"},  // the second 2 has no number after it
      {"N2SWND_FT", 0, "2-3個", "兩-三個"},
  });
}

TEST(N2SWND_FT, YearsAndOtherNumbers) {
  expect_cases({
      {"N2SWND_FT", 1, "1999-2000年", "一九九九-兩千年"},
      {"N2SWND_FT", 1, "2000年", "兩千年"},
      {"N2SWND_FT", 1, "1999年", "一九九九年"},
      {"N2SWND_FT", 1, "２０２４年度", "二零二四年度"},
      {"N2SWND_FT", 1, "3000年", "三千年"},             // a year starts with 1 or 2
      {"N2SWND_FT", 1, "1,999年", "一千九百九十九年"},  // five characters
      {"N2SWND_FT", 1, "12345年", "一萬兩千三百四十五年"},
      {"N2SWND_FT", 1, "1999-2000人", "一千九百九十九-兩千人"},
      {"N2SWND_FT", 1, "20-30歲", "二十-三十歲"},
      {"N2SWND_FT", 1, "3.5-4公斤", "三點五-四公斤"},
      {"N2SWND_FT", 1, "2.5-3個", "二點五-三個"},
      {"N2SWND_FT", 1, "2,3,4", "兩百三十四"},  // commas belong to the number
      {"N2SWND_FT", 1, ".5", "點五"},
  });
}

TEST(N2SWND_FT, EnglishAndSpansWithoutNumbers) {
  expect_cases({
      {"N2SWND_FT", 2, "2-3個", "two-three 個"},
      {"N2SWND_FT", 2, "3.5kg", "three point five kg"},
      {"N2SWND_FT", 1, "", ""},
      {"N2SWND_FT", 2, "", ""},
      {"N2SWND_FT", 1, "個個", "個個"},
      {"N2SWND_FT", 1,
       "\x80"
       "2個",
       "\x80"
       "兩個"},  // a stray byte before the numbers is copied
  });
}

TEST(N2SWND_FT, TheNextNumberAndTheTail) {
  expect_cases({
      // The next number is the digit run after the stop character: 3 of 3.5, 03 is not 3.
      {"N2SWND_FT", 1, "2-3.5個", "兩-三點五個"},
      {"N2SWND_FT", 1, "2-03個", "二-三個"},
      {"N2SWND_FT", 1, "2-30個", "二-三十個"},
      {"N2SWND_FT", 1, "2-３個", "兩-三個"},
      {"N2SWND_FT", 1, "2個和3個", "兩個和三個"},  // digits anywhere after the stop character
      {"N2SWND_FT", 1, "2.0-3個", "二點零-三個"},  // only 2 itself takes a word of its own
      {"N2SWND_FT", 1, "22-3個", "二十二-三個"},
      // The tail follows the last digit or space; it must be exactly one of the four words.
      {"N2SWND_FT", 1, "2-3 月", "二-三 月"},
      {"N2SWND_FT", 1, "2-3月份", "兩-三月份"},
      {"N2SWND_FT", 1, "2 ", "兩 "},
      {"N2SWND_FT", 1, "2-", "兩-"},
      {"N2SWND_FT", 1, "2折", "二折"},
      {"N2SWND_FT", 1, "3-2個", "三-兩個"},
      {"N2SWND_FT", 1, "1999-2000年代", "一九九九-兩千年代"},
      {"N2SWND_FT", 1, "１９９９年", "一九九九年"},
      {"N2SWND_FT", 1, "1999", "一千九百九十九"},  // no 年 after it
      {"N2SWND_FT", 1, "2.", "二"},
  });
}

TEST(N2SWND_FT, AStrayByteAtTheEndStopsTheTailSearch) {
  auto r = tnrules_test::run_in_child([] { run_rule("N2SWND_FT", "2\x80", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"2\x80\", index=2\n0 0 0 0 50 -128 0\nRetreat error : not utf-8 format.\n");
  // A lead byte cut short by the end of the span is no character either.
  r = tnrules_test::run_in_child([] { run_rule("N2SWND_FT", "2\xE4", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"2\xE4\", index=2\n0 0 0 0 50 -28 0\nRetreat error : not utf-8 format.\n");
}

TEST(N2SWND_FT, LongSpansAreReadWhole) {
  const std::string twos = repeat("2-", 1 << 19);
  EXPECT_TRUE(run_rule("N2SWND_FT", twos, 1) == repeat("二-", (1 << 19) - 1) + "兩-");
  const std::string gaps = repeat("2個個個個個", 1 << 16);
  EXPECT_EQ(run_rule("N2SWND_FT", gaps, 1).size(), (1u << 16) * 6 * 3);
  const std::string digits(1 << 20, '7');
  EXPECT_EQ(run_rule("N2SWND_FT", digits, 1).size(), digits.size() * 3);  // beyond 52 digits
}

TEST(N2SWND_FT, AppendsAfterWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("N2SWND_FT", "2-3個", 1, "前"), "前兩-三個");
  EXPECT_EQ(run_rule("N2SWND_FT", "12", 2, "abc"), "abc twelve ");
}
