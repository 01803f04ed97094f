// DPTSFW and the English decimal reader.
#include <gtest/gtest.h>

#include <string>

#include "numbers/numbers.hpp"
#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

namespace {

// The held "x" shows that the reader appends: had it cleared the string first, substr(1) would cut
// the first letter of the reading, or throw when the reading is empty.
std::string decimal_en(std::string_view text) {
  std::string s = "x";
  tnrules::read_decimal_en(text, s);
  return s.substr(1);
}

}  // namespace

// Variant 1 reads Mandarin and 2 English, where every word brings its own trailing space. Leading
// zeros go, but an integer part made only of zeros keeps one before a real point, so "00.5" gives
// 零點五 while ".5" gives 點五. A point with no digit after it is not read.
TEST(DPTSFW, ReadsTheTableInBothLanguages) {
  expect_cases({
      {"DPTSFW", 1, "12", "十二"},
      {"DPTSFW", 2, "12", "twelve "},
      {"DPTSFW", 1, "12.5", "十二點五"},
      {"DPTSFW", 2, "12.5", "twelve point five "},
      {"DPTSFW", 1, "3.14", "三點一四"},
      {"DPTSFW", 2, "3.14", "three point one four "},
      {"DPTSFW", 1, "0.5", "零點五"},
      {"DPTSFW", 2, "0.5", "zero point five "},
      {"DPTSFW", 1, "00.5", "零點五"},
      {"DPTSFW", 2, "00.5", "zero point five "},
      {"DPTSFW", 1, ".5", "點五"},
      {"DPTSFW", 2, ".5", "point five "},
      {"DPTSFW", 1, "007", "七"},
      {"DPTSFW", 2, "007", "seven "},
      {"DPTSFW", 1, "0", "零"},
      {"DPTSFW", 2, "0", "zero "},
      {"DPTSFW", 1, "000", "零"},
      {"DPTSFW", 2, "000", "zero "},
      {"DPTSFW", 1, "2", "二"},
      {"DPTSFW", 2, "2", "two "},
      {"DPTSFW", 1, "2.5", "二點五"},
      {"DPTSFW", 2, "2.5", "two point five "},
      {"DPTSFW", 1, "20000", "兩萬"},
      {"DPTSFW", 2, "20000", "twenty thousand "},
      {"DPTSFW", 1, "2,000.25", "兩千點二五"},
      {"DPTSFW", 2, "2,000.25", "two thousand point two five "},
      {"DPTSFW", 1, "12.", "十二"},
      {"DPTSFW", 2, "12.", "twelve "},
      {"DPTSFW", 1, "12.0", "十二點零"},
      {"DPTSFW", 2, "12.0", "twelve point zero "},
      {"DPTSFW", 1, "１２．５", "十二點五"},
      {"DPTSFW", 2, "１２．５", "twelve point five "},
      {"DPTSFW", 1, "", ""},
      {"DPTSFW", 2, "", ""},
  });
}

// Only variant 2 selects English. The rule's variant is not handed on to the cardinal: "20000"
// under variant 0 still reads 兩萬, where the cardinal's own variant 0 gives 二萬.
TEST(DPTSFW, VariantsOtherThanTwoReadMandarin) {
  expect_cases({
      {"DPTSFW", 0, "20000", "兩萬"},
      {"DPTSFW", 0, "2", "二"},
      {"DPTSFW", 3, "12.5", "十二點五"},
      {"DPTSFW", -2, "0.5", "零點五"},
  });
}

// The integer part is digits and commas, so "12,5" is 125. The character that ends it becomes 點 if
// a digit follows somewhere, and later non-digits are dropped: "1.2.3" gives 一點二三. Zeros alone are
// kept as 零 only before a true point, hence 點五 for "00a5".
TEST(DPTSFW, MandarinTakesWhateverEndsTheIntegerPartAsThePoint) {
  expect_cases({
      {"DPTSFW", 1, "-5", "點五"},
      {"DPTSFW", 1, "12a3", "十二點三"},
      {"DPTSFW", 1, "1.2.3", "一點二三"},
      {"DPTSFW", 1, "1‧5", "一點五"},
      {"DPTSFW", 1, "00a5", "點五"},
      {"DPTSFW", 1, "a", ""},
      {"DPTSFW", 1, ".", ""},
      {"DPTSFW", 1, "12.a", "十二"},
      {"DPTSFW", 1, "1,000,000.5", "一百萬點五"},
      {"DPTSFW", 1, "12,5", "一百二十五"},
      {"DPTSFW", 1, "０．５", "零點五"},
      {"DPTSFW", 1, "0.0", "零點零"},
      // Two collected characters (a comma and a 2) make the 2 a leading 兩.
      {"DPTSFW", 1, "0,2", "兩"},
      {"DPTSFW", 1, "2中", "二"},
      {"DPTSFW", 1, "2中3", "二點三"},
  });
}

// Unlike the Mandarin side, a stray character is dropped and does not act as a point: "-5" is
// "five " here but 點五 there.
TEST(DPTSFW, EnglishReadsUpToTheFirstPoint) {
  expect_cases({
      {"DPTSFW", 2, "1.2.3", "one point two three "},
      {"DPTSFW", 2, "-5", "five "},
      {"DPTSFW", 2, "12,5", "one hundred twenty-five "},
      {"DPTSFW", 2, ".", ""},
      {"DPTSFW", 2, "a.b", ""},
      {"DPTSFW", 2, "12.a", "twelve "},
  });
  EXPECT_EQ(decimal_en("1‧05"), "one point zero five ");
  // The zeros before the point collapse into one "zero", while those after it are read one by one.
  EXPECT_EQ(decimal_en("00.00"), "zero point zero zero ");
}

TEST(DPTSFW, PlainDigitStringsReadAsCardinals) {
  // What the date readers rely on: leading zeros skipped, the rest a cardinal.
  expect_cases({
      {"DPTSFW", 1, "05", "五"},
      {"DPTSFW", 1, "12", "十二"},
      {"DPTSFW", 1, "0", "零"},
      {"DPTSFW", 1, "", ""},
      {"DPTSFW", 1, "0０", "零"},
      {"DPTSFW", 1, "００．５", "零點五"},
      {"DPTSFW", 1, "1，000", "一千"},
      {"DPTSFW", 1, "1﹐000", "一千"},
  });
}

// "2" alone is one collected character and reads 二. With the comma "2," counts two, which selects
// the cardinal's variant 1 and so 兩, although the comma itself is never read.
TEST(DPTSFW, CommasCountTowardTheIntegerPart) {
  // The variant of the cardinal follows the number of characters collected, commas included.
  expect_cases({
      {"DPTSFW", 1, "2,", "兩"},
      {"DPTSFW", 1, ",5", "五"},
      {"DPTSFW", 1, ",2", "兩"},
  });
}

// The byte literals are split because a digit right after \x80 would be taken as part of the hex
// escape. "5\x80" has no digit after the stray byte, so no 點 is written.
TEST(DPTSFW, AnyOtherCharacterStandsForThePoint) {
  expect_cases({
      {"DPTSFW", 1, "0a5", "點五"},
      {"DPTSFW", 1, "1 2", "一點二"},
      {"DPTSFW", 1, "0中5", "點五"},
      {"DPTSFW", 1, "2 5", "二點五"},
      // Stray and truncated bytes after the integer part stand for the point too.
      {"DPTSFW", 1, "5\x80", "五"},
      {"DPTSFW", 1,
       "5\x80"
       "1",
       "五點一"},
      {"DPTSFW", 1, "5\xE4", "五"},
      {"DPTSFW", 2, "0.0", "zero point zero "},
      {"DPTSFW", 2, "２,０００．２５", "two thousand point two five "},
      {"DPTSFW", 2,
       "5\x80"
       ".1",
       "five point one "},
  });
}

// Replacing is limited to the rule's own view: Out(buf, buf.size()) begins after 前, so that
// character survives, while a view of the whole string loses it.
TEST(DPTSFW, MandarinReplacesTheOutputAndEnglishAppends) {
  EXPECT_EQ(run_rule("DPTSFW", "12.5", 1, "前"), "十二點五");
  EXPECT_EQ(run_rule("DPTSFW", "12.5", 2, "x "), "x twelve point five ");
  std::string buf = "前";
  tnrules::DPTSFW("3.5", tnrules::Out(buf, buf.size()), 1);
  EXPECT_EQ(buf, "前三點五");
}

// The fatal path ends the process, so it runs in a child. The -128 in the message is byte 0x80 as
// a signed char. The same byte after a digit, as in "5\x80", is read without a stop.
TEST(DPTSFW, SteppingBackOverAStrayByteIsFatal) {
  auto r = tnrules_test::run_in_child([] { run_rule("DPTSFW", "\x80", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"\x80\", index=1\n0 0 0 0 0 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(DPTSFW, LongIntegerPartsReadDigitByDigit) {
  // A 1 and 52 zeros make 53 digits, one more than thirteen groups of four can name, so each digit
  // is read alone and the fraction still follows. With 51 zeros the cardinal still applies.
  // English changes over sooner, at 34 digits.
  std::string big = "1" + std::string(52, '0');
  EXPECT_EQ(run_rule("DPTSFW", big + ".5", 1), "一" + repeat("零", 52) + "點五");
  EXPECT_EQ(run_rule("DPTSFW", "1" + std::string(51, '0'), 1), "一千極");
  EXPECT_EQ(run_rule("DPTSFW", std::string(34, '1'), 2), repeat("one ", 34));
}

TEST(DPTSFW, LongSpansAreReadWhole) {
  const std::string digits(1 << 20, '3');
  const std::string zeros(1 << 20, '0');
  // The repeated piece is 9 bytes, 中 taking three of them, so the text is about as long as the two
  // plain ones.
  const std::string mixed = repeat("12.5中a,", (1 << 20) / 9);
  for (int variant : {1, 2}) {
    for (const std::string* text : {&digits, &zeros, &mixed}) {
      std::string out;
      tnrules::DPTSFW(*text, out, variant);
      EXPECT_FALSE(out.empty());
    }
  }
  std::string out;
  tnrules::DPTSFW("0." + digits, out, 1);
  // The 6 bytes are 零點, and each 3 after the point becomes one three-byte 三.
  EXPECT_EQ(out.size(), 6 + digits.size() * 3);
}
