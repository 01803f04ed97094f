// Written notation: LATEXT, HSAESF and RUTMSF.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// Runs three notation rules on tables of input and expected reading, then checks appending, stray
// bytes and one very long input. LATEXT takes one token or braced group as the exponent, so 2^{1}0
// leaves the 0 outside the power, while HSAESF takes all that follows the first caret. RUTMSF
// turns Roman numerals between ideographs into Mandarin numbers. In LATEXT a dash is 減 after a
// number or a finished power and 負 elsewhere, hence 5--3 gives 五減負三.
TEST(LATEXT, ReadsPowersWithBraces) {
  expect_cases({
      {"LATEXT", 1, "10^{-3}", "十的負三次方"},
      {"LATEXT", 1, "10^3", "十的三次方"},
      {"LATEXT", 1, "2^{10}", "二的十次方"},
      {"LATEXT", 1, "x^2", "x的二次方"},
      {"LATEXT", 1, "-5", "負五"},
      {"LATEXT", 1, "5-3", "五減三"},
      {"LATEXT", 1, "10 ^ {−3}", "十的負三次方"},
      {"LATEXT", 1, "１０^{－３}", "十的負三次方"},
      {"LATEXT", 1, "{-2}^{2}", "負二的二次方"},
      {"LATEXT", 1, "a-b", "a負b"},
      {"LATEXT", 1, "x^-y", "x的負y次方"},
      {"LATEXT", 1, "3^", "三的次方"},
      {"LATEXT", 1, "1.5^{0.5}", "一點五的零點五次方"},
      {"LATEXT", 1, "5--3", "五減負三"},
      {"LATEXT", 1, "a-3", "a負三"},
      {"LATEXT", 1, "^^2", "的^二次方"},
      {"LATEXT", 1, "2^{1}0", "二的一次方零"},
      {"LATEXT", 1, "10^-x", "十的負x次方"},
      {"LATEXT", 1, "2個", "二個"},
      {"LATEXT", 1, "2 3", "二三"},
      {"LATEXT", 1, "{}", ""},
      {"LATEXT", 1, "", ""},
  });
}

TEST(LATEXT, LongExpressionsReadEveryToken) {
  expect_cases({
      {"LATEXT", 1, "2.5×10^{-3}", "二點五×十的負三次方"},
      {"LATEXT", 1, "1+2+3+4+5+6", "一+二+三+四+五+六"},
      {"LATEXT", 1, "2^{3}-10^{-2}", "二的三次方減十的負二次方"},
      {"LATEXT", 1, "10^{-3}-1", "十的負三次方減一"},
  });
  // Each round adds 7 bytes of input and 18 of expected output, so the rule reads 700,000 bytes
  // and writes 1,800,000. The blank between powers leaves no trace in the reading.
  std::string in, want;
  for (int i = 0; i < 100000; ++i) {
    in += "2^{-3} ";
    want += "二的負三次方";
  }
  EXPECT_EQ(run_rule("LATEXT", in), want);
}

// 平方 needs an exponent that is exactly 2 once leading spaces are skipped: a trailing space, a tab
// or a second digit gives the 次方 form instead. Just one leading minus becomes 負, so the second
// dash of --3^2 is copied.
TEST(HSAESF, ReadsPlainPowers) {
  expect_cases({
      {"HSAESF", 1, "3^2", "三的平方"},         {"HSAESF", 1, "3^２", "三的平方"},
      {"HSAESF", 1, "10^-3", "十的負三次方"},   {"HSAESF", 1, "-2^3", "負二的三次方"},
      {"HSAESF", 1, "3 ^ 2", "三的平方"},       {"HSAESF", 1, "3^ 10", "三的十次方"},
      {"HSAESF", 1, "2^3", "二的三次方"},       {"HSAESF", 1, "3^22", "三的二十二次方"},
      {"HSAESF", 1, "3^-2", "三的負二次方"},    {"HSAESF", 1, "−2^２", "負二的平方"},
      {"HSAESF", 1, "x^n", "x的n次方"},         {"HSAESF", 1, "^2", "的平方"},
      {"HSAESF", 1, "3^", "三的次方"},          {"HSAESF", 1, "3^2 ", "三的二 次方"},
      {"HSAESF", 1, "2^3^4", "二的三^四次方"},  {"HSAESF", 1, "--3^2", "負-三的平方"},
      {"HSAESF", 1, "3^2.0", "三的二點零次方"}, {"HSAESF", 1, "3^+2", "三的+二次方"},
      {"HSAESF", 1, "3^-", "三的負次方"},       {"HSAESF", 1, "3^  ２", "三的平方"},
      {"HSAESF", 1, "3^\t2", "三的\t二次方"},   {"HSAESF", 1, "－3^－3", "負三的負三次方"},
  });
}

// The whole input is then the base, and 的次方 is written even after an empty one. Spaces go before
// the digits are read, which makes " 1 2 " the number 12.
TEST(HSAESF, WithoutACaretTheExponentIsEmpty) {
  expect_cases({
      {"HSAESF", 1, "3", "三的次方"},
      {"HSAESF", 1, "-3", "負三的次方"},
      {"HSAESF", 1, " 1 2 ", "十二的次方"},
      {"HSAESF", 1, "", "的次方"},
  });
}

// Numeral characters are joined as letters before conversion: ⅫⅠ becomes XIII, thus 13, not 12
// followed by 1. The additive form IIII is accepted as 4.
TEST(RUTMSF, ReadsRomanNumeralsInChineseText) {
  expect_cases({
      {"RUTMSF", 1, "第Ⅻ章", "第十二章"},
      {"RUTMSF", 1, "XIV世紀", "十四世紀"},
      {"RUTMSF", 1, "第III", "第三"},
      {"RUTMSF", 1, "XIV", "十四"},
      {"RUTMSF", 1, "第ⅻ章", "第十二章"},
      {"RUTMSF", 1, "ⅫⅠ章", "十三章"},
      {"RUTMSF", 1, "MMXXIV年", "兩千零二十四年"},
      {"RUTMSF", 1, "第II第V", "第二第五"},
      {"RUTMSF", 1, "章", "章"},
      {"RUTMSF", 1, "", ""},
      {"RUTMSF", 1, "章XIV", "章十四"},
      {"RUTMSF", 1, "第ｘｉｖ章", "第十四章"},
      {"RUTMSF", 1, "第IIII章", "第四章"},
      {"RUTMSF", 1, "第III 章", "第三章"},
      {"RUTMSF", 1, "第II。章", "第二章"},
  });
}

// 第XIVⅡ章 starts with X, so Ⅱ is dropped and 14 remains; 第ⅡXIV章 starts with Ⅱ, so XIV is dropped
// and 2 remains. The space in front of III has the same effect: the letters go and 零 is read.
TEST(RUTMSF, EachStretchIsConvertedAsOneNumeral) {
  // A stretch that starts with a Latin letter keeps its letters only; any other stretch keeps
  // its numeral characters only. A stretch without Roman digits is worth 0; an empty stretch
  // between two ideographs (or before the first) adds nothing.
  expect_cases({
      {"RUTMSF", 1, "第XIVⅡ章", "第十四章"},
      {"RUTMSF", 1, "第ⅡXIV章", "第二章"},
      {"RUTMSF", 1, "第3章", "第零章"},
      {"RUTMSF", 1, "第 III 章", "第零章"},
      {"RUTMSF", 1, "2個", "零個"},
      {"RUTMSF", 1, "世紀", "世紀"},
  });
  // A stray byte in a stretch stops the process where the stretch's characters are counted.
  const auto r = tnrules_test::run_in_child([] { run_rule("RUTMSF", "第\x80章", 1); });
  // The rule ends its process, so it runs in a child and the test checks the exit code and text it
  // leaves. The message holds the stretch alone, without the ideographs around it.
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, \x80 is not utf8.\n");
}

TEST(Notation, OutputIsAppended) {
  EXPECT_EQ(run_rule("LATEXT", "10^3", 1, "old"), "old十的三次方");
  EXPECT_EQ(run_rule("HSAESF", "3^2", 1, "old"), "old三的平方");
  EXPECT_EQ(run_rule("RUTMSF", "第Ⅻ章", 1, "old"), "old第十二章");
}

TEST(Notation, MalformedBytesPassThrough) {
  expect_cases({
      {"LATEXT", 1, "\x80^2", "\x80的二次方"},
      {"HSAESF", 1, "\xFF^2", "\xFF的平方"},
      {"HSAESF", 1, "3^\x80", "三的\x80次方"},
  });
}
