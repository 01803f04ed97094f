// NWMSFW: a number before a measure word, and its calls from N2SWND.
#include <gtest/gtest.h>

#include <string>

#include "numbers/numbers.hpp"
#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

// NWMSFW splits a span into a prefix, its first number and a tail, and lets the tail's word pick
// the reading: 2月 gives 二, 2個 gives 兩, and 85折 goes digit by digit. Dashes in the prefix become 負,
// and the tail is copied, so 買2送1 keeps its 1. A decimal in the span changes the route: N2SWND
// then reads all that follows the prefix. The tests cover both routes and N2SWND's own use of this
// rule for a lone 2.
TEST(NWMSFW, TheWordChoosesTheReading) {
  expect_cases({
      {"NWMSFW", 0, "2個", "兩個"},
      {"NWMSFW", 0, "3個", "三個"},
      {"NWMSFW", 0, "20個", "二十個"},
      {"NWMSFW", 0, "2000人", "兩千人"},
      {"NWMSFW", 0, "20000元", "兩萬元"},
      {"NWMSFW", 0, "2 個", "兩 個"},
      {"NWMSFW", 0, "2月", "二月"},
      {"NWMSFW", 0, "12月", "十二月"},
      {"NWMSFW", 0, "2號", "二號"},
      {"NWMSFW", 0, "2樓", "二樓"},
      {"NWMSFW", 0, "2年級", "二年級"},
      {"NWMSFW", 0, "2年", "兩年"},
      {"NWMSFW", 0, "2024年", "二零二四年"},
      {"NWMSFW", 0, "2000年", "兩千年"},
      {"NWMSFW", 0, "99年", "九十九年"},
      {"NWMSFW", 0, "85折", "八五折"},
      {"NWMSFW", 0, "買2送1", "買兩送1"},
      {"NWMSFW", 0, "-5度", "負五度"},
      {"NWMSFW", 0, "-3.5度", "負三點五度"},
      {"NWMSFW", 0, "1,000元", "一千元"},
      {"NWMSFW", 0, "元", "元"},
      {"NWMSFW", 1, "2個3.5", "兩個三點五"},
  });
}

// 月底 is not 月, so its 2 falls back to 兩. The digit-by-digit year needs four characters: 2024年
// qualifies, while 20000年 is read as a cardinal.
TEST(NWMSFW, TheWordMustMatchAsAWhole) {
  expect_cases({
      {"NWMSFW", 0, "2至", "二至"},
      {"NWMSFW", 0, "2日", "二日"},
      {"NWMSFW", 0, "2時", "二時"},
      {"NWMSFW", 0, "2送", "二送"},
      {"NWMSFW", 0, "2兩", "二兩"},
      {"NWMSFW", 0, "2 月", "二 月"},
      {"NWMSFW", 0, "2月底", "兩月底"},
      {"NWMSFW", 0, "22月", "二十二月"},
      {"NWMSFW", 0, "２月", "二月"},
      {"NWMSFW", 0, "２個", "兩個"},
      {"NWMSFW", 0, "２０２４年", "二零二四年"},
      {"NWMSFW", 0, "2,000年", "兩千年"},
      {"NWMSFW", 0, "2024 年", "二零二四 年"},
      {"NWMSFW", 0, "20000年", "兩萬年"},
      {"NWMSFW", 0, "10折", "一零折"},
      {"NWMSFW", 0, "2折", "二折"},
      // A point without a digit after it is no decimal; the reader drops it.
      {"NWMSFW", 0, "2.個", "兩個"},
      {"NWMSFW", 0, "2", "兩"},
      {"NWMSFW", 0, "約2個", "約兩個"},
  });
}

// Without a number the whole span is prefix, so the dash in a-b also turns into 負. A dash after
// the first number is never a minus: 3-2個 keeps it, along with the unread 2.
TEST(NWMSFW, DashesInThePrefixReadMinus) {
  expect_cases({
      {"NWMSFW", 0, "−2個", "負兩個"},
      {"NWMSFW", 0, "--2個", "負負兩個"},
      {"NWMSFW", 0, "-", "負"},
      {"NWMSFW", 0, "", ""},
      {"NWMSFW", 0, "a-b", "a負b"},
      {"NWMSFW", 0, "a-3.5", "a負三點五"},
      {"NWMSFW", 0, "-1.5-2", "負一點五-二"},
      {"NWMSFW", 0, "3-2個", "三-2個"},
      {"NWMSFW", 0, "3.5", "三點五"},
      {"NWMSFW", 0, "１．５公斤", "一點五公斤"},
  });
}

// 分 and 秒 are not among the words that force 二, so 2分 reads 兩分.
TEST(NWMSFW, MinutesAndSecondsOfTheClockReaders) {
  expect_cases({
      {"NWMSFW", 1, "3分", "三分"},
      {"NWMSFW", 1, "2分", "兩分"},
      {"NWMSFW", 1, "45秒", "四十五秒"},
  });
}

// Blanks between number and word, tab and ideographic space included, are ignored in the match but
// kept in the output. A leading comma or point belongs to the prefix and is copied, as in ,2個.
TEST(NWMSFW, SpacesAroundTheWordAndCommasInTheNumber) {
  expect_cases({
      {"NWMSFW", 0, "2月 ", "二月 "},
      {"NWMSFW", 0, "2\t月", "二\t月"},
      {"NWMSFW", 0, "2\u3000月", "二\u3000月"},
      {"NWMSFW", 0, "5 折", "五 折"},
      // Commas count as characters of the number: 2,024 is no year, 2, no lone 2.
      {"NWMSFW", 0, "2,024年", "兩千零二十四年"},
      {"NWMSFW", 0, "2,月", "兩月"},
      {"NWMSFW", 0, ",2個", ",兩個"},
      {"NWMSFW", 0, ".5個", ".五個"},
      {"NWMSFW", 0, "2萬", "兩萬"},
      {"NWMSFW", 0, "2年2個", "兩年2個"},
      // Only the first number is read; the rest of the span is the tail.
      {"NWMSFW", 0, "2-3個", "兩-3個"},
      {"NWMSFW", 0, "-2-3個", "負兩-3個"},
      // A decimal anywhere hands the span after the prefix to N2SWND.
      {"NWMSFW", 0, "2.5-3個", "二點五-三個"},
      {"NWMSFW", 0, "A-2.5度", "A負二點五度"},
      {"NWMSFW", 0, "2‧5", "二點五"},
      {"NWMSFW", 0, "1.2.3", "一點二三"},
  });
}

TEST(NWMSFW, Appends) {
  EXPECT_EQ(run_rule("NWMSFW", "2個", 0, "前"), "前兩個");
  // A decimal takes the N2SWND route, so this checks that 負 and the handed-on reading both land
  // behind the existing text.
  EXPECT_EQ(run_rule("NWMSFW", "-3.5度", 0, "前"), "前負三點五度");
}

// 之 has to follow a number directly to hold later 2s at 二. In 2個之2個 it follows 個, so both stay 兩.
TEST(N2SWND, ALoneTwoBeforeAMeasureWordReadsByTheWord) {
  expect_cases({
      {"N2SWND", 1, "2個", "兩個"},
      {"N2SWND", 1, "共2個人", "共兩個人"},
      {"N2SWND", 1, "2月2日", "二月二日"},
      {"N2SWND", 1, "２個", "兩個"},
      {"N2SWND", 1, "2之1、2個", "二之一、二個"},
      {"N2SWND", 1, "2個之2個", "兩個之兩個"},
      // Only the one character after the 2 is handed on, so 年級 is seen as 年.
      {"N2SWND", 0, "2年級2班", "兩年級兩班"},
  });
}

TEST(NWMSFW, LongSpansWithoutDeepRecursion) {
  const std::string digits(1 << 20, '2');
  const std::string decimal_mix = repeat("2個3.5公斤-1,000元 ", (1 << 20) / 32);
  const std::string plain_mix = repeat("買2送1 ", (1 << 20) / 10);
  std::string out;
  tnrules::NWMSFW(digits, out, 0);
  // Each digit becomes one three-byte UTF-8 character, so a run this long must have been read
  // digit by digit.
  EXPECT_EQ(out.size(), digits.size() * 3);
  out.clear();
  tnrules::NWMSFW(decimal_mix, out, 0);
  const std::string first = "兩個三點五公斤-一千元 兩個";
  // The second 兩個 shows that reading went on past the first number, because the decimals sent the
  // whole span to N2SWND.
  EXPECT_EQ(out.substr(0, first.size()), first);
  out.clear();
  tnrules::NWMSFW(plain_mix, out, 0);
  // With no decimal, just the first 2 is read and the next 買2 stays as it was. The length is taken
  // in bytes, as substr counts them.
  EXPECT_EQ(out.substr(0, std::string("買兩送1 買2").size()), "買兩送1 買2");
  out.clear();
  tnrules::N2SWND(decimal_mix, out, 1);
  // The span has no prefix, so calling N2SWND directly must begin with the same text as the
  // handed-on call above.
  EXPECT_EQ(out.substr(0, first.size()), first);
}
