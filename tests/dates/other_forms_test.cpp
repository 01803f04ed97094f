// Other date forms: MDWNDI, DSPFWW, FFDFCD, YMOMDT. Fresh-thread rows draw 號, 號, 日 as their
// first three day words and 禮拜 for a weekday drawn second.
#include <gtest/gtest.h>

#include "dates/date_test_support.hpp"
#include "support/rule_test.hpp"

using dates_test::run_in_order;
using tnrules_test::expect_cases;

TEST(MDWNDI, ReadsAMonthDayInsideText) {
  expect_cases(
      {
          {"MDWNDI", 1, "12/25", "十二月二十五號"},
          {"MDWNDI", 1, "送貨12/25", "送貨十二月二十五號"},
          {"MDWNDI", 1, "12/25前", "十二月二十五號前"},
          {"MDWNDI", 1, "02/05", "二月五號"},
          {"MDWNDI", 1, "１２／０１", "十二月一號"},
          {"MDWNDI", 1, "12/00", "十二月零號"},
          {"MDWNDI", 1, "25", "二十五號"},
          {"MDWNDI", 1, "abc", "abc號"},
          {"MDWNDI", 1, "", "號"},
          // The rest is read digit by digit.
          {"MDWNDI", 1, "12/25 3件", "十二月二十五號 三件"},
          {"MDWNDI", 0, "12/25 30件", "十二月二十五號 三零件"},
          {"MDWNDI", 2, "12/25 30件", "十二月二十五號 three zero 件"},
      },
      true);
}

TEST(MDWNDI, TheInputsOwnDayWordReplacesTheDrawnOne) {
  expect_cases(
      {
          {"MDWNDI", 1, "12/25日", "十二月二十五日"},
          {"MDWNDI", 1, "12/25號", "十二月二十五號"},
          {"MDWNDI", 1, "12/25日 10點", "十二月二十五日 一零點"},
          {"MDWNDI", 1, "5日(三)", "五日(三)"},
      },
      true);
}

TEST(MDWNDI, ReadsABracketedWeekdayWithASecondDraw) {
  expect_cases(
      {
          {"MDWNDI", 1, "12/25(三)", "十二月二十五號(禮拜三)"},
          {"MDWNDI", 1, "12/25（7）出發", "十二月二十五號（禮拜日）出發"},
          {"MDWNDI", 1, "12/25(日)", "十二月二十五號(日)"},
      },
      true);
  EXPECT_EQ(run_in_order({{"MDWNDI", 1, "12/25(三)"}, {"MDWNDI", 1, "1/1"}, {"MDWNDI", 1, "1/2(四)"}}),
            (std::vector<std::string>{"十二月二十五號(禮拜三)", "一月一日", "一月二日(禮拜四)"}));
}

TEST(MDWNDI, DateTextIsDigitsAndSlashesOnly) {
  expect_cases(
      {
          {"MDWNDI", 1, "/5", "/五號"},
          {"MDWNDI", 1, "12.25", "十二號.二五"},
          {"MDWNDI", 1, "1/2/3", "一月二十三號"},
          {"MDWNDI", 1, "1/20000", "一月兩萬號"},
          {"MDWNDI", 2, "12/25日3", "十二月二十五日 three "},
          {"MDWNDI", 1, "12/25(三)3", "十二月二十五號(禮拜三)禮拜三"},
          // The rest starts where the step back over the stop character lands: here the
          // forward step took a cut-short character together with the "~" after it.
          {"MDWNDI", 1, "12/25\xE4\xB8~3", "十二月二十五號~三"},
      },
      true);
}

TEST(MDWNDI, AStopCharacterWithNoLeadByteIsFatal) {
  auto r = tnrules_test::run_in_child([] { tnrules_test::run_rule("MDWNDI", "12/25\xE4", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"12/25\xE4\", index=6\n49 50 47 50 53 -28 0\nRetreat error : not utf-8 format.\n");
}

TEST(MDWNDI, ClearsTheOutputFirst) {
  EXPECT_EQ(tnrules_test::run_rule("MDWNDI", "12/25日", 1, "stale"), "十二月二十五日");
}

TEST(DSPFWW, ReadsEveryMonthDayOfAText) {
  expect_cases(
      {
          {"DSPFWW", 1, "12/25和1/1", "十二月二十五號和一月一號"},
          {"DSPFWW", 1, "1/1、2/2、3/3", "一月一號、二月二號、三月三日"},
          {"DSPFWW", 1, "第3", "第三號"},
          {"DSPFWW", 1, "12/25", "十二月二十五號"},
          {"DSPFWW", 1, "12-25", "十二號-二十五號"},
          {"DSPFWW", 1, "沒有日期", "沒有日期"},
          {"DSPFWW", 1, "", ""},
          {"DSPFWW", 1, "1.5", "一號.五號"},
          {"DSPFWW", 1, "5日", "五號日"},
          {"DSPFWW", 1, "00/00", "零月零號"},
      },
      true);
  EXPECT_EQ(run_in_order({{"DSPFWW", 1, "1/1", "stale"}}), (std::vector<std::string>{"一月一號"}));
}

TEST(FFDFCD, ReadsMonthFirstDatesYearFirst) {
  expect_cases(
      {
          {"FFDFCD", 1, "12/25/2020", "二零二零年十二月二十五號"},
          {"FFDFCD", 1, "07/04/1999", "一九九九年七月四號"},
          {"FFDFCD", 1, "12/25", "十二月二十五號"},
          {"FFDFCD", 1, "１／２／２０２０", "二零二零年一月二號"},
          // The day text ends with its slash, so a day of zeros starts at the slash: no number.
          {"FFDFCD", 1, "00/00/2000", "二零零零年零月號"},
          // Everything after the second slash is the year, digit by digit.
          {"FFDFCD", 1, "12/25/20/20", "二零二零年十二月二十五號"},
          // Without a slash the whole text is the month and there is no day.
          {"FFDFCD", 1, "12", "十二月號"},
          {"FFDFCD", 1, "", "月號"},
          {"FFDFCD", 1, "1/2/3", "三年一月二號"},
          {"FFDFCD", 1, "a/b/c", "年月號"},
          // A one-digit day reads with variant 0 (二), a longer one with 1.
          {"FFDFCD", 1, "12/2/2020", "二零二零年十二月二號"},
          {"FFDFCD", 1, "2/20/2020", "二零二零年二月二十號"},
      },
      true);
  EXPECT_EQ(run_in_order({{"FFDFCD", 1, "1/1"}, {"FFDFCD", 1, "1/2"}, {"FFDFCD", 1, "1/3"}}),
            (std::vector<std::string>{"一月一號", "一月二號", "一月三日"}));
  EXPECT_EQ(run_in_order({{"FFDFCD", 1, "12/25/2020", "於"}}),
            (std::vector<std::string>{"於二零二零年十二月二十五號"}));
}

TEST(FFDFCD, AMonthOfZerosEndingInAStrayByteIsFatal) {
  // The month has no significant digit, so its number starts at its last character: the step
  // back over that character finds no lead byte.
  auto r = tnrules_test::run_in_child([] { tnrules_test::run_rule("FFDFCD", "0\x80/1/2", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"0\x80\", index=2\n0 0 0 0 48 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(YMOMDT, ReadsDatesWrittenWithUnitWords) {
  expect_cases({
      {"YMOMDT", 1, "2020年12月25日", "二零二零年十二月二十五日"},
      {"YMOMDT", 0, "民國109年", "民國一零九年"},
      {"YMOMDT", 1, "3月", "三月"},
      {"YMOMDT", 1, "007年05月", "零零七年五月"},
      {"YMOMDT", 1, "２０２０年１月", "二零二零年一月"},
      {"YMOMDT", 1, "12", "十二"},
      {"YMOMDT", 1, "", ""},
      {"YMOMDT", 1, "12.5月", "十二.五月"},
      {"YMOMDT", 1, "20000人", "兩萬人"},
      {"YMOMDT", -1, "2020年1月", "二零二零年一月"},
      {"YMOMDT", 2, "2020年12月25日", "two thousand twenty 年 twelve 月 twenty-five 日"},
  });
  EXPECT_EQ(tnrules_test::run_rule("YMOMDT", "3月", 1, "約"), "約三月");
}
