// The rules that read every number inside text: N2SWND, CH_N2SWND, N2SSTF, N2IWND.
#include <gtest/gtest.h>

#include <string>

#include "numbers/numbers.hpp"
#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

// Rows here give a rule, a variant, an input span and the exact text that must come out. The rules
// append to an output buffer, so other tests seed that buffer to see what the text already in it
// does to spacing and readings. Variants 0 and 1 of N2SWND read in Mandarin and variant 2 in
// English. Text that is no number is copied, but a lone point or comma counts as a number and
// reads as nothing, so a.b gives ab.
TEST(N2SWND, ReadsNumbersInMandarinText) {
  expect_cases({
      {"N2SWND", 1, "共25人", "共二十五人"},
      {"N2SWND", 1, "第2名", "第二名"},
      {"N2SWND", 1, "2之1", "二之一"},
      {"N2SWND", 1, "3.5公斤", "三點五公斤"},
      {"N2SWND", 1, "2", "二"},
      {"N2SWND", 0, "共25人", "共二十五人"},
      {"N2SWND", 1, "", ""},
      {"N2SWND", 1, "abc", "abc"},
      {"N2SWND", 1, "-5", "-五"},
      {"N2SWND", 1, "２２", "二十二"},
      {"N2SWND", 1, "20000元", "兩萬元"},
      {"N2SWND", 1, "1,2.3.4", "十二點三四"},
      {"N2SWND", 1, "a.b", "ab"},
      {"N2SWND", 1, "第22個", "第二十二個"},
      // A lone 2 takes the measure-word reading only before a CJK character.
      {"N2SWND", 1, "2a", "二a"},
      {"N2SWND", 1, "2 個", "二 個"},
      {"N2SWND", 1, "2。", "二。"},
      {"N2SWND", 1, "第2個", "第二個"},
      // Once a number has been followed by 之, later lone 2s read 二.
      {"N2SWND", 1, "2之2個", "二之二個"},
      {"N2SWND", 1, "3之2個", "三之二個"},
  });
}

// English readings carry their own trailing space, which is why 12 ends in a blank, yet none is
// left between one and the dash in 1-2.
TEST(N2SWND, VariantTwoReadsEnglishInItsOwnView) {
  expect_cases({
      {"N2SWND", 2, "3.5kg", "three point five kg"},
      {"N2SWND", 2, "1-2", "one-two "},
      {"N2SWND", 2, "2個", "two 個"},
  });
  EXPECT_EQ(run_rule("N2SWND", "12", 2, "abc"), "abc twelve ");
  std::string buf = "abc";
  // Here the view starts at offset 3, behind abc, so the rule sees no text before its number and
  // adds no separating space. The run_rule call above passes the same abc as visible output and
  // gets the space.
  tnrules::N2SWND("12", tnrules::Out(buf, buf.size()), 2);
  EXPECT_EQ(buf, "abctwelve ");
}

TEST(N2SWND, Appends) {
  EXPECT_EQ(run_rule("N2SWND", "共25人", 1, "前"), "前共二十五人");
  EXPECT_EQ(run_rule("CH_N2SWND", "25", 0, "前"), "前二十五");
  EXPECT_EQ(run_rule("N2SSTF", "100", 0, "前"), "前一百");
  EXPECT_EQ(run_rule("N2IWND", "12", 1, "前"), "前一二");
}

// Unlike N2SWND, a lone 2 stays 二 before 個, and variant 2 still reads in Mandarin. 20000 becomes
// 兩萬 all the same, since that 兩 comes from the number and not from the word after it.
TEST(CH_N2SWND, ReadsEveryNumberWithTheDecimalReader) {
  expect_cases({
      {"CH_N2SWND", 0, "2個", "二個"},
      {"CH_N2SWND", 1, "2個", "二個"},
      {"CH_N2SWND", 2, "3.5公斤", "三點五公斤"},
      {"CH_N2SWND", 0, "共25人", "共二十五人"},
      {"CH_N2SWND", 0, "20000元", "兩萬元"},
      {"CH_N2SWND", 0, "", ""},
      {"CH_N2SWND", 0, "a,b", "ab"},
  });
}

// Length decides: 2024 takes four characters digit by digit against six as 兩千零二十四, while 100 is
// shorter as 一百. The point in 3.5 is lost because 三五 beats 三點五.
TEST(N2SSTF, ReadsEveryNumberByTheShorterReading) {
  expect_cases({
      {"N2SSTF", 0, "100元", "一百元"},
      {"N2SSTF", 0, "2024年", "二零二四年"},
      {"N2SSTF", 0, "3.5", "三五"},
      {"N2SSTF", 0, "2個", "二個"},
      {"N2SSTF", 0, "10,000人", "一萬人"},
      {"N2SSTF", 0, "0.5", "零五"},
      {"N2SSTF", 2, "約12人", "約十二人"},
      {"N2SSTF", 0, "", ""},
  });
}

// 第 affects just the number it touches, so the second 2 in 第2個2個 is 兩 again, whereas 之 in 第2之2個
// keeps holding. 1995年 is a plain cardinal here because only a lone 2 is read by its measure word.
TEST(N2SWND, TheCharacterBeforeAndAfterEachNumber) {
  expect_cases({
      // The number of a sum of money: 1,200 read as one cardinal.
      {"N2SWND", 1, "NT$1,200", "NT$一千兩百"},
      {"N2SWND", 1, "1995年", "一千九百九十五年"},
      // 第 as the stop character of an earlier number also makes an ordinal.
      {"N2SWND", 1, "1第2名", "一第二名"},
      {"N2SWND", 1, "第2個2個", "第二個兩個"},
      {"N2SWND", 1, "第2之2個", "第二之二個"},
      {"N2SWND", 1, "2號2樓", "二號二樓"},
      // Only exactly 2 goes to the measure-word reader; 2, is read by DPTSFW (two characters: 兩).
      {"N2SWND", 1, "2,個", "兩個"},
      {"N2SWND", 1, "2𠀀", "兩𠀀"},
      {"N2SWND", 1, "2年", "兩年"},
      {"N2SWND", 1, "2折", "二折"},
      // A character cut short at the end is not a CJK character.
      {"N2SWND", 1, "2\xE4\xB8", "二\xE4\xB8"},
  });
  // The English reader puts a space before its number when the output ends in other text, but does
  // not double one that is already there.
  EXPECT_EQ(run_rule("N2SWND", "1", 2, "第"), "第 one ");
  EXPECT_EQ(run_rule("N2SWND", "5", 2, "x "), "x five ");
}

// On equal length the cardinal wins: 17 is 十七, not 一七. 99 is no tie, as 九九 is shorter than 九十九.
TEST(N2SSTF, TiesAndLeadingCharacters) {
  expect_cases({
      {"N2SSTF", 0, "17", "十七"},
      {"N2SSTF", 0, "99", "九九"},
      {"N2SSTF", 0, ".5", "五"},
      {"N2SSTF", 0, "2,", "兩"},
      {"N2SSTF", 0, "1,2", "一二"},
      {"N2SSTF", 0, "０10", "零一零"},
      {"N2SSTF", 0, "20000", "兩萬"},
  });
}

// In variant 2 a span that opens with a bracket is read in Mandarin to its end, so even 1234 after
// (02) is. A bracket further in, as in a(1), leaves the reading English. Points and dashes are
// copied, not spoken.
TEST(N2IWND, ReadsDigitRunsDigitByDigit) {
  expect_cases({
      {"N2IWND", 1, "0912-345", "零九一二-三四五"},
      {"N2IWND", 2, "0912-345", "zero nine one two - three four five "},
      {"N2IWND", 2, "(02)1234", "(零二)一二三四"},
      {"N2IWND", 2, "（02）1234", "（零二）一二三四"},
      {"N2IWND", 2, "【1】", "【一】"},
      {"N2IWND", 1, "1.5", "一.五"},
      {"N2IWND", 2, "1.5", "one . five "},
      {"N2IWND", 0, "abc", "abc"},
      {"N2IWND", 2, "", ""},
      {"N2IWND", 0, "", ""},
      {"N2IWND", 1, "Ａ１２", "Ａ一二"},
      {"N2IWND", 2, "a(1)", "a( one )"},
      {"N2IWND", 2, "【02】", "【零二】"},
      {"N2IWND", 2, "a1", "a one "},
  });
  EXPECT_EQ(run_rule("N2IWND", "12", 2, "x"), "x one two ");
}

// The literals are split because a hex escape would swallow the digits after it. In the last row
// \xC3 announces a two-byte character and takes the 1 along with it, so only the 2 is read.
TEST(NumbersInText, StrayBytesAreCopiedAsTheyAre) {
  expect_cases({
      {"N2SWND", 1,
       "\x80"
       "1",
       "\x80"
       "一"},
      {"CH_N2SWND", 1,
       "1\xFF"
       "2",
       "一\xFF"
       "二"},
      {"N2SSTF", 1, "1\xE4", "一\xE4"},
      {"N2IWND", 1,
       "\xC3"
       "12",
       "\xC3"
       "1二"},
  });
}

TEST(NumbersInText, LongSpansAreReadWhole) {
  const std::string digits(1 << 20, '2');
  const std::string mixed = repeat("第2名2個2之1,3.5公斤 ab-1 ", (1 << 20) / 40);
  // Only N2SWND and N2IWND have an English reading.
  const std::pair<decltype(&tnrules::N2SWND), int> runs[] = {{&tnrules::N2SWND, 1},    {&tnrules::N2SWND, 2},
                                                             {&tnrules::N2IWND, 1},    {&tnrules::N2IWND, 2},
                                                             {&tnrules::CH_N2SWND, 0}, {&tnrules::N2SSTF, 0}};
  for (const auto& [rule, variant] : runs) {
    for (const std::string* text : {&digits, &mixed}) {
      // A fresh buffer for each run matters: the rules append, so a shared one would pass the
      // check on earlier output.
      std::string out;
      rule(*text, out, variant);
      EXPECT_FALSE(out.empty());
    }
  }
}
