// Spans split at one character: COMPRO, NTONPG, DCSOIN, SEMINS.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

TEST(COMPRO, DigitsBeforeThePointANumberAfterIt) {
  expect_cases({
      {"COMPRO", 1, "802.11", "八零二點十一"},
      {"COMPRO", 1, "3.0", "三點零"},
      {"COMPRO", 1, "802.11b", "八零二點十一b"},
      {"COMPRO", 0, "802．11", "八零二點十一"},
      {"COMPRO", 2, "802‧11", "八零二點十一"},
      {"COMPRO", 1, "1.2.3", "一點二點三"},
      {"COMPRO", 1, "A1.5", "一點五"},  // before the point only the digits are read
      {"COMPRO", 1, ".5", "點五"},
      {"COMPRO", 1, "3.", "三點"},
      // Without a point the whole span is read digit by digit and no point is spoken.
      {"COMPRO", 1, "802", "八零二"},
      {"COMPRO", 1, "", ""},
  });
}

TEST(NTONPG, TwoDecimalsJoinedByTo) {
  expect_cases({
      {"NTONPG", 1, "1.5-2.5", "一點五到二點五"},
      {"NTONPG", 1, "3~5", "三到五"},
      {"NTONPG", 1, "3～5", "三到五"},
      {"NTONPG", 1, "3－5", "三到五"},
      {"NTONPG", 2, "0.5—1", "零點五到一"},
      {"NTONPG", 1, "1-2-3", "一到二點三"},  // only the first separator splits
      {"NTONPG", 1, "-5", "到五"},
      // Without a dash or tilde the span is one number, read without 到.
      {"NTONPG", 1, "3.5", "三點五"},
      {"NTONPG", 1, "", ""},
  });
}

TEST(DCSOIN, DigitsAfterThePointOneByOne) {
  expect_cases({
      {"DCSOIN", 1, "第3.14名", "第3點一四名"},
      {"DCSOIN", 1, "3.1.4", "3點一.4"},
      {"DCSOIN", 1, "1.5公斤", "1點五公斤"},
      {"DCSOIN", 1, "1．０５", "1點零五"},
      {"DCSOIN", 1, "3.", "3點"},
      {"DCSOIN", 1, "abc", "abc"},
      {"DCSOIN", 1, "", ""},
  });
}

TEST(SEMINS, ANumberOpeningAText) {
  expect_cases({
      {"SEMINS", 1, "2019年", "二零一九年"},
      {"SEMINS", 1, "1999年", "一千九百九十九年"},
      {"SEMINS", 1, "12月", "十二月"},
      {"SEMINS", 1, "2,019年", "二零一九年"},
      {"SEMINS", 1, "2000年", "二零零零年"},
      {"SEMINS", 1, "2個", "兩個"},
      {"SEMINS", 1, "20000元", "兩萬元"},
      {"SEMINS", 1, "2.5公里", "二十五公里"},  // the cardinal reads the digits only
      {"SEMINS", 1, "年2019", "年2019"},
      {"SEMINS", 1, "12月3日", "十二月3日"},
      // A number that runs to the end of the span is read as well.
      {"SEMINS", 1, "2019", "二零一九"},
      {"SEMINS", 1, "12", "十二"},
      {"SEMINS", 1, "", ""},
  });
}

TEST(DottedNumbers, PiecesOfOtherShapes) {
  expect_cases({
      {"COMPRO", 1, "192．168", "一九二點一百六十八"},
      {"COMPRO", 1, "2.2個", "二點二個"},  // the part after the point is read as numbers in text
      {"COMPRO", 1, "a.b", "點b"},
      {"COMPRO", 1, "1\x80.2", "一點二"},
      {"NTONPG", 1, "3-", "三到"},
      {"NTONPG", 1, "20-30", "二十到三十"},
      {"DCSOIN", 1, "3.a", "3點a"},
      {"DCSOIN", 1, "3.１４", "3點一四"},
      {"DCSOIN", 1, ".5", "點五"},
      {"DCSOIN", 1, "1‧5", "1點五"},
      {"DCSOIN", 1, "3.1\x80", "3點一\x80"},
      {"SEMINS", 1, "２０１９年", "二零一九年"},
      {"SEMINS", 1, "020年", "二十年"},  // three digits
      {"SEMINS", 1, "20190年", "兩萬零一百九十年"},
      {"SEMINS", 1, "2年", "兩年"},
      {"SEMINS", 1, "12\x80", "十二\x80"},
  });
}

// Each rule reads 1 MiB spans well within the bound (a quadratic walk would take hours).
class DottedLong : public ::testing::Test {
 protected:
  const std::string digits = std::string(1 << 20, '4');
  const std::string text = repeat("中.", 1 << 18);
};

TEST_F(DottedLong, COMPRO) {
  EXPECT_EQ(run_rule("COMPRO", digits + "." + digits, 1).size(), (digits.size() * 2) * 3 + 3);
  EXPECT_TRUE(run_rule("COMPRO", text, 1) ==
              "點" + repeat("中", (1 << 18) - 1));  // lone points read as nothing
}

TEST_F(DottedLong, NTONPG) {
  EXPECT_EQ(run_rule("NTONPG", digits + "-" + digits, 1).size(), (digits.size() * 2) * 3 + 3);
}

TEST_F(DottedLong, DCSOIN) {
  EXPECT_EQ(run_rule("DCSOIN", digits + "." + digits, 1).size(), digits.size() * 4 + 3);
  EXPECT_EQ(run_rule("DCSOIN", text, 1).size(), text.size() + 2);
}

TEST_F(DottedLong, SEMINS) { EXPECT_EQ(run_rule("SEMINS", digits + "年", 1).size(), digits.size() * 3 + 3); }

TEST(DottedNumbers, AppendAfterWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("COMPRO", "802.11", 1, "前"), "前八零二點十一");
  EXPECT_EQ(run_rule("NTONPG", "1.5-2.5", 1, "前"), "前一點五到二點五");
  EXPECT_EQ(run_rule("DCSOIN", "3.14", 1, "前"), "前3點一四");
  EXPECT_EQ(run_rule("SEMINS", "2019年", 1, "前"), "前二零一九年");
}
