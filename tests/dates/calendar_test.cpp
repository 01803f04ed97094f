// Calendar dates: DTDYMD, DMYTSF, YMTSFW and the shared readers. Rows that draw a day word run
// on a fresh thread: the first two day words drawn are 號, the third 日; a weekday drawn second
// is 禮拜, third 星期.
#include <gtest/gtest.h>

#include <string>

#include "core/cells.hpp"
#include "dates/date_test_support.hpp"
#include "dates/dates.hpp"
#include "support/rule_test.hpp"

using dates_test::run_in_order;
using tnrules_test::expect_cases;

TEST(DTDYMD, ReadsYearMonthDayWithADrawnDayWord) {
  expect_cases(
      {
          {"DTDYMD", 1, "2020/1/5", "二零二零年一月五號"},
          {"DTDYMD", 1, "2020-01-05", "二零二零年一月五號"},
          {"DTDYMD", 1, "109.1.5", "一百零九年一月五號"},
          {"DTDYMD", 1, "2000/1/5", "兩千年一月五號"},
          {"DTDYMD", 1, "99/12/31", "九十九年十二月三十一號"},
          {"DTDYMD", 1, "２０２０／１２／０５", "二零二零年十二月五號"},
          {"DTDYMD", 1, "12/25", "十二月二十五號"},
          {"DTDYMD", 1, "25", "二十五號"},
          {"DTDYMD", 0, "2020/1/5 ", "二零二零年一月五號"},
          {"DTDYMD", 2, "西元2020/1/5", "西元二零二零年一月五號"},
          {"DTDYMD", 1, "abc", "abc號"},
          {"DTDYMD", 1, "", "號"},
      },
      /*fresh=*/true);
}

TEST(DTDYMD, TheInputsOwnDayWordReplacesTheDrawnOne) {
  expect_cases(
      {
          {"DTDYMD", 1, "2020/1/5日", "二零二零年一月五日"},
          {"DTDYMD", 1, "2020/1/5號", "二零二零年一月五號"},
          {"DTDYMD", 1, "2020.1.5日以前", "二零二零年一月五日"},
          {"DTDYMD", 1, "西元2020-1-5日", "西元二零二零年一月五日"},
          // With one separator the day word does not end the date: it is dropped with the
          // other non-number characters and the drawn word stands.
          {"DTDYMD", 1, "12/25日", "十二月二十五號"},
          // A date of four fields reads nothing; the day word then stands alone.
          {"DTDYMD", 1, "1.2.3/4日", "日"},
      },
      true);
}

TEST(DTDYMD, BracketedWeekdaysDrawAfterTheDate) {
  expect_cases(
      {
          {"DTDYMD", 1, "2020/1/5(三)", "二零二零年一月五號(禮拜三)"},
          {"DTDYMD", 1, "2020/1/5(7)", "二零二零年一月五號(禮拜日)"},
          {"DTDYMD", 1, "2020/1/5（0）", "二零二零年一月五號（禮拜零）"},
          {"DTDYMD", 1, "2020/1/5(日)", "二零二零年一月五號(日)"},
          {"DTDYMD", 1, "2020/1/5【三】開會", "二零二零年一月五號【禮拜三】開會"},
          {"DTDYMD", 1, "1/5 (一、二)", "一月五號(禮拜一、禮拜二)"},
      },
      true);
}

TEST(DTDYMD, ReadsRangesOfTwoDates) {
  expect_cases(
      {
          {"DTDYMD", 1, "2020/1/5~2020/1/7", "二零二零年一月五號到二零二零年一月七號"},
          {"DTDYMD", 1, "2020/1/5-2020/1/7", "二零二零年一月五號到二零二零年一月七號"},
          {"DTDYMD", 1, "2020-01-05-2020-01-07", "二零二零年一月五號到二零二零年一月七號"},
          {"DTDYMD", 1, "2020.1.5-7", "二零二零年一月五號到七號"},
          {"DTDYMD", 1, "2020/1/5至2020/1/7", "二零二零年一月五號至二零二零年一月七號"},
          {"DTDYMD", 1, "1/5～1/7", "一月五號到一月七號"},
          {"DTDYMD", 1, "2020/1/5~2020/1/7日", "二零二零年一月五號到二零二零年一月七日"},
          {"DTDYMD", 1, "2020/1/5~ 1/7 止", "二零二零年一月五號到一月七號"},
          // Text after the second date is not read.
          {"DTDYMD", 1, "2020/1/5~2020/1/7(二)", "二零二零年一月五號到二零二零年一月七號"},
          {"DTDYMD", 1, "2020/1/5~", "二零二零年一月五號到號"},
      },
      true);
}

TEST(DTDYMD, TheFirstDateEndsOnlyWhereTheCountsSay) {
  expect_cases(
      {
          // One dash and a second point or slash end it at that separator; a point or slash
          // there ends the reading.
          {"DTDYMD", 1, "1-2.3.4", "一年二月三號"},
          {"DTDYMD", 1, "1-2/3/4", "一年二月三號"},
          {"DTDYMD", 1, "1/2/3-4", "一年二月三號到四號"},
          {"DTDYMD", 1, "1—2—3—4", "一年二月三號到四號"},
          // One slash and one dash: no end; the dash is a third field.
          {"DTDYMD", 1, "1/5-", "一年五月號"},
          // A CJK character ends it only after a second separator of one kind.
          {"DTDYMD", 1, "1/5至", "一月五號"},
          {"DTDYMD", 1, "1/5 至 1/6", "一年五十一月六號"},
          {"DTDYMD", 1, "2020/1/5 至 2020/1/7", "二零二零年一月五號至二零二零年一月七號"},
          {"DTDYMD", 1, "2020年1月5日", "二十萬零兩千零一十五號"},
          {"DTDYMD", 1, "1/2/3𠀀4", "一年二月三號𠀀四號"},
          // A joining word with nothing after it: the empty second date still draws.
          {"DTDYMD", 1, "1/2/3年", "一年二月三號年號"},
          // The second date takes spaces, stops at a tilde.
          {"DTDYMD", 1, "1/2/3　~　1/4", "一年二月三號到一月四號"},
          {"DTDYMD", 1, "1/5~1/7~1/9", "一月五號到一月七號"},
          // An unread second date: the own day word takes the place of 到.
          {"DTDYMD", 1, "1/5~1/2/3/4日", "一月五號日"},
          // Years: four characters the shorter reading, others a cardinal.
          {"DTDYMD", 1, "0020/1/5", "零零二零年一月五號"},
          {"DTDYMD", 1, "20201/1/5", "兩萬零兩百零一年一月五號"},
          {"DTDYMD", 1, "2/2/2", "二年二月二號"},
          {"DTDYMD", 1, "1//", "一年月號"},
      },
      true);
}

TEST(DTDYMD, WeekdayDigitsAndAnUnreadDate) {
  expect_cases(
      {
          {"DTDYMD", 1, "1/5（０8七九二）", "一月五號（禮拜零禮拜日禮拜七禮拜九禮拜二）"},
          {"DTDYMD", 1, "1/5(3)12", "一月五號(禮拜三)禮拜一禮拜二"},
          // The date reads nothing and draws nothing, so the weekday takes the first draw.
          {"DTDYMD", 1, "1/2/3/4(三)", "(禮拜三)"},
      },
      true);
}

TEST(DTDYMD, DrawsOncePerDateReadAndNeverForAnUnreadDate) {
  EXPECT_EQ(run_in_order(
                {{"DTDYMD", 1, "1/2/3/4"}, {"DTDYMD", 1, "1/5"}, {"DTDYMD", 1, "1/5"}, {"DTDYMD", 1, "1/5"}}),
            (std::vector<std::string>{"", "一月五號", "一月五號", "一月五日"}));
  // The weekday draws after the day word: 號 (41), 禮拜 (18467), then 日 (6334).
  EXPECT_EQ(run_in_order({{"DTDYMD", 1, "1/5(三)"}, {"DTDYMD", 1, "1/6"}}),
            (std::vector<std::string>{"一月五號(禮拜三)", "一月六日"}));
}

TEST(DTDYMD, ClearsTheOutputFirst) {
  EXPECT_EQ(tnrules_test::run_rule("DTDYMD", "2020/1/5日", 1, "stale"), "二零二零年一月五日");
}

TEST(DTDYMD, MalformedTextIsReadWithoutOverrunning) {
  expect_cases(
      {
          {"DTDYMD", 1, "1\xC3", "一號"},
          {"DTDYMD", 1,
           "\xFF"
           "2020/1/5\x80",
           "\xFF二零二零年一月五號"},
          {"DTDYMD", 1, "2020/1/5\xE4\xB8", "二零二零年一月五號"},
      },
      true);
}

TEST(DTDYMD, AStrayByteBeforeAnOwnDayWordIsFatal) {
  // The date reads nothing, so the day word replaces the prefix's last character, which is not
  // UTF-8: the step back over it ends the process.
  auto r = tnrules_test::run_in_child([] {
    tnrules_test::run_rule("DTDYMD",
                           "\x80"
                           "1.2.3/4日",
                           1);
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"\x80\", index=1\n0 0 0 0 0 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(DMYTSF, ReadsDayFirstDatesYearFirst) {
  expect_cases(
      {
          {"DMYTSF", 1, "25/12/2020", "二零二零年十二月二十五號"},
          {"DMYTSF", 1, "25.12.99", "九九年十二月二十五號"},
          {"DMYTSF", 1, "05-06-2000", "兩千年六月五號"},
          {"DMYTSF", 1, "日期：25／12／2020", "二零二零年十二月二十五號"},
          {"DMYTSF", 1, "12/2020", "二零二零年十二月"},
          {"DMYTSF", 1, "2020", ""},
          {"DMYTSF", 1, "1/2/3/4", ""},
          {"DMYTSF", 1, "", ""},
          {"DMYTSF", 1, "５/１/", "年一月五號"},
          {"DMYTSF", 1, "２５－１２－２０２０", "二零二零年十二月二十五號"},
          // A tilde stays in its field: the year's digits, a day read as a decimal.
          {"DMYTSF", 1, "25/12/20~21", "二零二一年十二月二十五號"},
          {"DMYTSF", 1, "25~26/12/2020", "二零二零年十二月二十五點二六號"},
      },
      true);
}

TEST(DMYTSF, AppendsAndDrawsOnlyForAFullDate) {
  EXPECT_EQ(tnrules_test::run_rule("DMYTSF", "12/2020", 1, "從"), "從二零二零年十二月");
  EXPECT_EQ(run_in_order({{"DMYTSF", 1, "12/2020"},
                          {"DMYTSF", 1, "2020"},
                          {"DMYTSF", 1, "1/1/2020"},
                          {"DMYTSF", 1, "1/1/2020"},
                          {"DMYTSF", 1, "1/1/2020"}}),
            (std::vector<std::string>{"二零二零年十二月", "", "二零二零年一月一號", "二零二零年一月一號",
                                      "二零二零年一月一日"}));
}

TEST(YMTSFW, ReadsYearMonthAndASecondMonth) {
  expect_cases({
      {"YMTSFW", 1, "2020/10", "二零二零年十月"},
      {"YMTSFW", 1, "2020/10~12", "二零二零年十月到十二月"},
      {"YMTSFW", 1, "2020-01~03", "二零二零年一月到三月"},
      {"YMTSFW", 1, "2000.1", "兩千年一月"},
      {"YMTSFW", 1, "西元2020／10", "西元二零二零年十月"},
      {"YMTSFW", 1, "2020", "二零二零年月"},
      {"YMTSFW", 1, "", "年月"},
      // Digits after the date join its fields.
      {"YMTSFW", 1, "2020/10 共3", "二零二零年一百零三月"},
      // Only three fields are read; a fourth and what follows are dropped.
      {"YMTSFW", 1, "2020/10/5/6", "二零二零年十月到五月"},
      {"YMTSFW", 1, "2020/10~2021/3", "二零二零年十月到兩千零二十一月"},
      {"YMTSFW", 1, "abc", "abc年月"},
      {"YMTSFW", 1, "~2020/1", "~二零二零年一月"},
      {"YMTSFW", 1, "12/3", "十二年三月"},
      {"YMTSFW", 1, "2020//5", "二零二零年月到五月"},
      {"YMTSFW", 1, "2020/1~", "二零二零年一月"},
  });
  EXPECT_EQ(tnrules_test::run_rule("YMTSFW", "2020/10", 1, "自"), "自二零二零年十月");
}

TEST(DateReaders, ReadDateZhWritesNothingAndDrawsNothingForFourFields) {
  std::vector<std::string> got;
  std::thread([&] {
    std::string out = "x";
    tnrules::read_date_zh("1/2/3/4", out);
    got.push_back(out);
    out.clear();
    tnrules::read_date_zh("1~2", out);  // a tilde stays in its field
    got.push_back(out);
  }).join();
  EXPECT_EQ(got, (std::vector<std::string>{"x", "一點二號"}));
}

TEST(DateReaders, ReadWeekdayZhDrawsOnceEvenWithoutAWeekday) {
  std::vector<std::string> got;
  std::thread([&] {
    std::string out = "<";
    tnrules::read_weekday_zh("(日)", out);  // draws 41
    tnrules::read_weekday_zh("12", out);    // draws 18467: 禮拜
    tnrules::read_weekday_zh("9三", out);   // draws 6334: 星期
    got.push_back(out);
  }).join();
  EXPECT_EQ(got, (std::vector<std::string>{"<(日)禮拜一禮拜二星期日星期三"}));
}

TEST(DateReaders, SmallTests) {
  EXPECT_TRUE(tnrules::has_slash("12╱25"));
  EXPECT_TRUE(tnrules::has_slash("／"));
  EXPECT_FALSE(tnrules::has_slash("12-25"));
  EXPECT_FALSE(tnrules::has_slash(""));
  EXPECT_TRUE(tnrules::is_zh_digit_char("零"));
  EXPECT_TRUE(tnrules::is_zh_digit_char("九"));
  EXPECT_FALSE(tnrules::is_zh_digit_char("兩"));
  EXPECT_FALSE(tnrules::is_zh_digit_char("日"));
  EXPECT_FALSE(tnrules::is_zh_digit_char("3"));
}
