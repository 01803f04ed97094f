// The per-number and per-side reading choices: NFNLT3, NFNLT4, NINB4I, SFWFSC, NNLIRW, NILNRW.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

TEST(NFNLT3, ShortNumbersAsNumbersLongerByTheShorterReading) {
  expect_cases({
      {"NFNLT3", 1, "12", "十二"},
      {"NFNLT3", 1, "100", "一百"},
      {"NFNLT3", 1, "123", "一二三"},
      {"NFNLT3", 1, "2.5", "二五"},  // three characters, so the shorter reading
      {"NFNLT3", 1, "2", "二"},
      {"NFNLT3", 1, "1.5", "一五"},
      {"NFNLT3", 1, "10000", "一萬"},
      {"NFNLT3", 1, "12,345", "一二三四五"},
      {"NFNLT3", 1, "共12人花了2024元", "共十二人花了二零二四元"},
      {"NFNLT3", 0, "", ""},
      {"NFNLT3", 2, "abc", "abc"},
  });
}

TEST(NFNLT4, TheBoundIsThreeCharacters) {
  expect_cases({
      {"NFNLT4", 1, "2.5", "二點五"},
      {"NFNLT4", 1, "123", "一百二十三"},
      {"NFNLT4", 1, "2024", "二零二四"},
      {"NFNLT4", 1, "2000", "兩千"},
      {"NFNLT4", 1, "1,000", "一千"},
      {"NFNLT4", 1, "第123號", "第一百二十三號"},
      {"NFNLT4", 1, "", ""},
  });
}

TEST(NINB4I, ShortOrDecimalAsNumbersLongDigitByDigit) {
  expect_cases({
      {"NINB4I", 1, "123", "一百二十三"},
      {"NINB4I", 1, "12.5", "十二點五"},
      {"NINB4I", 1, "2024", "二零二四"},
      {"NINB4I", 1, "10000", "一零零零零"},
      {"NINB4I", 1, "1234.5", "一千兩百三十四點五"},
      {"NINB4I", 1, "1,234", "一二三四"},
      {"NINB4I", 1, "2個", "二個"},
      {"NINB4I", 1, "電話1234或56", "電話一二三四或五十六"},
      {"NINB4I", 1, "", ""},
  });
}

TEST(SFWFSC, LeadingZeroDigitByDigitElseTheShorterReading) {
  expect_cases({
      {"SFWFSC", 1, "007", "零零七"},
      {"SFWFSC", 1, "100", "一百"},
      {"SFWFSC", 1, "０12", "零一二"},
      {"SFWFSC", 1, "12", "十二"},
      {"SFWFSC", 1, "2024年", "二零二四年"},
      {"SFWFSC", 1, "分機0800和100", "分機零八零零和一百"},
      {"SFWFSC", 1, "", ""},
  });
}

TEST(NNLIRW, NumberBeforeTheFirstDashDigitsAfterIt) {
  expect_cases({
      {"NNLIRW", 1, "12-345", "十二-三四五"},
      {"NNLIRW", 1, "12", "十二"},
      {"NNLIRW", 1, "12－345", "十二－三四五"},
      {"NNLIRW", 1, "12-34-56", "十二-三四-五六"},  // only the first dash splits
      {"NNLIRW", 1, "第2-3", "第二-三"},
      {"NNLIRW", 1, "-12", "-一二"},
      {"NNLIRW", 1, "", ""},
      {"NNLIRW", 2, "12-345", "twelve -three four five "},
      {"NNLIRW", 2, "12-(02)", "twelve -(零二)"},  // a part opening with a bracket stays Mandarin
  });
}

TEST(NILNRW, DigitsBeforeTheFirstDashNumberAfterIt) {
  expect_cases({
      {"NILNRW", 1, "0912-12", "零九一二-十二"},
      {"NILNRW", 1, "12", "一二"},
      {"NILNRW", 1, "02-12-34", "零二-十二-三十四"},
      {"NILNRW", 1, "", ""},
      {"NILNRW", 2, "0912-12", "zero nine one two -twelve "},
      {"NILNRW", 2, "(02)-12", "(零二)-twelve "},
  });
}

TEST(ReadingChoices, NumbersMadeOfPointsCommasAndFullWidthDigits) {
  expect_cases({
      {"NFNLT3", 1, ".5", "點五"},        // two characters: a decimal
      {"NFNLT3", 1, "a,b", "ab"},         // a lone comma reads as nothing
      {"NFNLT3", 1, "１２３", "一二三"},  // characters, not bytes, are counted
      {"NFNLT3", 1, "１２", "十二"},
      {"NFNLT4", 1, "1.25", "一二五"},
      {"NFNLT4", 1, "1,000", "一千"},
      {"NINB4I", 1, ",5", "五"},
      {"NINB4I", 1, "１２３４", "一二三四"},
      {"NINB4I", 1, "12‧34", "十二點三四"},  // any decimal point keeps the number a number
      {"SFWFSC", 1, "0.5", "零五"},
      {"SFWFSC", 1, ".5", "五"},
      {"SFWFSC", 1, "2", "二"},
      {"SFWFSC", 1, "０７", "零七"},
      {"NFNLT3", 1, "1\x80", "一\x80"},  // a stray byte ends the number and is copied
  });
}

TEST(ReadingChoices, DashSidesInBothLanguages) {
  expect_cases({
      {"NNLIRW", 1, "1-2-3", "一-二-三"},
      {"NNLIRW", 1, "2個-3", "兩個-三"},
      {"NILNRW", 1, "-", "-"},
      {"NNLIRW", 2, "(02)1234-5678", "( two ) one thousand two hundred thirty-four -five six seven eight "},
      {"NILNRW", 2, "(02)1234-5678", "(零二)一二三四-five thousand six hundred seventy-eight "},
  });
}

// Each rule reads 1 MiB spans well within the bound (a quadratic walk would take hours).
class ReadingChoicesLong : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadingChoicesLong, NumbersTextAndDashes) {
  const char* code = GetParam();
  const std::string numbers = repeat("12,3.4中", (1 << 20) / 10);
  EXPECT_FALSE(run_rule(code, numbers, 1).empty());
  const std::string digits(1 << 20, '5');
  EXPECT_EQ(run_rule(code, digits, 1).size(), digits.size() * 3);
  const std::string dashes = repeat("12-", 1 << 18);
  EXPECT_GT(run_rule(code, dashes, 2).size(), dashes.size());
}

INSTANTIATE_TEST_SUITE_P(Rules, ReadingChoicesLong,
                         ::testing::Values("NFNLT3", "NFNLT4", "NINB4I", "SFWFSC", "NNLIRW", "NILNRW"));

TEST(ReadingChoices, LongSpansKeepTheirReading) {
  const std::string dashes = repeat("12-", 1 << 18);
  EXPECT_EQ(run_rule("NNLIRW", dashes, 1).substr(0, 7), "十二-");
  EXPECT_EQ(run_rule("NILNRW", dashes, 2).substr(0, 8), "one two ");
}

TEST(ReadingChoices, AppendAfterWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("NFNLT3", "12", 1, "前"), "前十二");
  EXPECT_EQ(run_rule("NFNLT4", "2024", 1, "前"), "前二零二四");
  EXPECT_EQ(run_rule("NINB4I", "12.5", 1, "前"), "前十二點五");
  EXPECT_EQ(run_rule("SFWFSC", "007", 1, "前"), "前零零七");
  EXPECT_EQ(run_rule("NILNRW", "0912-12", 1, "前"), "前零九一二-十二");
  // Each side is read at the end of what has been written, so no space is added before it.
  EXPECT_EQ(run_rule("NNLIRW", "12-345", 2, "x"), "xtwelve -three four five ");
}
