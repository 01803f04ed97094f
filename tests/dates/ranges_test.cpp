// Date ranges: MDTOMD, DMTODM, YMTYMT, MSDWDW, MDD2YM, and calls from many threads at once.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "dates/date_test_support.hpp"
#include "dates/dates.hpp"
#include "support/rule_test.hpp"

using dates_test::run_in_order;
using tnrules_test::expect_cases;

TEST(MDTOMD, ReadsTwoMonthDaysJoinedBy到) {
  expect_cases(
      {
          {"MDTOMD", 1, "12/25-12/31", "十二月二十五號到十二月三十一號"},
          {"MDTOMD", 1, "1/5~1/7", "一月五號到一月七號"},
          {"MDTOMD", 1, "12.25-12.31", "十二月二十五號到十二月三十一號"},
          {"MDTOMD", 1, "12-25-12-31", "十二月二十五號到十二月三十一號"},
          {"MDTOMD", 1, "12/25~12/31", "十二月二十五號到十二月三十一號"},
          {"MDTOMD", 1, "02-05～02-07", "二月五號到二月七號"},
          {"MDTOMD", 1, "假期12/25－12/31", "假期十二月二十五號到十二月三十一號"},
          {"MDTOMD", 1, "5~7", "五號到七號"},
          {"MDTOMD", 1, "1-5~1-7", "一月五號到一月七號"},
          {"MDTOMD", 1, "12/25~", "十二月二十五號到號"},
          {"MDTOMD", 1, "12/25~12/31~1/2", "十二月二十五號到十二月三千一百一十二號"},
          // The dash is the third separator: no range, the whole text one month/day.
          {"MDTOMD", 1, "2020/12/25-12/31", "兩千零二十月一千兩百二十五萬一千兩百三十一號"},
          // No range separator: the one date is read alone.
          {"MDTOMD", 1, "12/25", "十二月二十五號"},
          {"MDTOMD", 1, "abc", "abc號"},
          {"MDTOMD", 1, "", "號"},
      },
      true);
  EXPECT_EQ(run_in_order({{"MDTOMD", 1, "1/1-1/2"}, {"MDTOMD", 1, "1/3-1/4", "從"}}),
            (std::vector<std::string>{"一月一號到一月二號", "從一月三日到一月四日"}));
}

TEST(DMTODM, ReadsTwoDayMonthsMonthFirst) {
  expect_cases(
      {
          {"DMTODM", 1, "25/12-31/12", "十二月二十五號到十二月三十一號"},
          {"DMTODM", 1, "1/2~3/2", "二月一號到二月三號"},
          {"DMTODM", 1, "期間05/01-07/01", "期間一月五號到一月七號"},
          // An end without a slash is a day alone.
          {"DMTODM", 1, "25-31/12", "二十五號到十二月三十一號"},
          {"DMTODM", 1, "25/12-31/12/2020", "十二月二十五號到十二萬兩千零二十月三十一號"},
          // No range separator: the one date is read alone.
          {"DMTODM", 1, "25/12", "十二月二十五號"},
          {"DMTODM", 1, "", "號"},
      },
      true);
  EXPECT_EQ(run_in_order({{"DMTODM", 1, "1/1-2/1"}, {"DMTODM", 1, "3/1-4/1", "自"}}),
            (std::vector<std::string>{"一月一號到一月二號", "自一月三日到一月四日"}));
}

TEST(YMTYMT, ReadsTwoYearMonthsWithoutDrawing) {
  expect_cases({
      {"YMTYMT", 1, "2020/01-2020/03", "二零二零年一月到二零二零年三月"},
      {"YMTYMT", 1, "2020-01~2020-03", "二零二零年一月到二零二零年三月"},
      {"YMTYMT", 1, "2020.01-2020.03", "二零二零年一月到二零二零年三月"},
      {"YMTYMT", 1, "2020/01至2020/03", "二零二零年一月至二零二零年三月"},
      {"YMTYMT", 1, "２０２０／０１～２０２１／１２", "二零二零年一月到二零二一年十二月"},
      {"YMTYMT", 1, "2020 /01-2021 /02止", "二零二零年一月到二零二一年二月"},
      // No range: the first end alone.
      {"YMTYMT", 1, "2020/01", "二零二零年一月"},
      {"YMTYMT", 1, "2020/01 ", "二零二零年一月"},
      {"YMTYMT", 1, "", "年月"},
      // The input's own day word takes the place of the last character written.
      {"YMTYMT", 1, "2020/01-2020/03號", "二零二零年一月到二零二零年三號"},
      {"YMTYMT", 1, "2020/01日", "二零二零年一日"},
      // No prefix is copied: the first other character ends the first end.
      {"YMTYMT", 1, "西元2020/01-2020/03", "年月西年月"},
      {"YMTYMT", 1, "2020年01月", "二零二零年月年零一年月"},
      {"YMTYMT", 1, " 2020/01", " 二零二零年一月"},
      // A second separator that is not a dash ends the reading.
      {"YMTYMT", 1, "2020/01/05", "二零二零年一月"},
      {"YMTYMT", 1, "2020/01-05", "二零二零年一月到零五年月"},
      {"YMTYMT", 1, "2020/1-2020/3/5", "二零二零年一月到二零二零年三月到五月"},
      {"YMTYMT", 1, "2020/1-2020/3~5", "二零二零年一月到二零二零年三月"},
  });
  EXPECT_EQ(run_in_order({{"YMTYMT", 1, "2020/01-2020/03"},
                          {"DTDYMD", 1, "1/1"},
                          {"DTDYMD", 1, "1/1"},
                          {"DTDYMD", 1, "1/1"}}),
            (std::vector<std::string>{"二零二零年一月到二零二零年三月", "一月一號", "一月一號", "一月一日"}));
  EXPECT_EQ(tnrules_test::run_rule("YMTYMT", "2020/01-2020/03", 1, "從"), "從二零二零年一月到二零二零年三月");
}

TEST(MSDWDW, ReadsTwoMonthDaysInText) {
  expect_cases(
      {
          {"MSDWDW", 1, "12/25-12/31", "十二月二十五號到十二月三十一號"},
          {"MSDWDW", 1, "12/25~12/31止", "十二月二十五號到十二月三十一號止"},
          {"MSDWDW", 1, "12/25日-12/31日", "十二月二十五日到十二月三十一日"},
          // Weekdays draw in turn: 號 禮拜, then 日 星期.
          {"MSDWDW", 1, "12/25(三)~12/31(四)", "十二月二十五號(禮拜三)到十二月三十一日(星期四)"},
          {"MSDWDW", 2, "12/25 1~12/31 2", "十二月二十五號 one 到十二月三十一號 two "},
          {"MSDWDW", 1, "-12/31", "號到十二月三十一號"},
          {"MSDWDW", 1, "12/25-", "十二月二十五號到號"},
          {"MSDWDW", 1, "送貨12/25-12/31", "送貨十二月二十五號到十二月三十一號"},
          // The input is split at its first dash or tilde, wherever it stands.
          {"MSDWDW", 1, "a-1/2~1/3", "a號到一月二號~一/三"},
          // No dash or tilde: both ends are empty texts, each with its own draw.
          {"MSDWDW", 1, "12/25", "號到號"},
          {"MSDWDW", 1, "12/25(三)", "號到號"},
          {"MSDWDW", 1, "", "號到號"},
      },
      true);
  EXPECT_EQ(run_in_order({{"MSDWDW", 1, "12/25"}, {"DTDYMD", 1, "1/1"}}),
            (std::vector<std::string>{"號到號", "一月一日"}));
  EXPECT_EQ(tnrules_test::run_rule("MSDWDW", "1/1日-1/2日", 1, "stale"), "一月一日到一月二日");
}

TEST(MDD2YM, ReadsAMonthDayToAYearMonth) {
  expect_cases(
      {
          {"MDD2YM", 1, "12/25-2021/1", "十二月二十五號到二零二一年一月"},
          {"MDD2YM", 1, "12/25~2021/1~3", "十二月二十五號到二零二一年一月到三月"},
          {"MDD2YM", 1, "12/25(五)-2021/1", "十二月二十五號(禮拜五)到二零二一年一月"},
          {"MDD2YM", 1, "12/25-", "十二月二十五號到年月"},
          {"MDD2YM", 2, "12/25 3-2021/1", "十二月二十五號 three 到二零二一年一月"},
          // No dash or tilde: both ends are empty texts; only the first draws.
          {"MDD2YM", 1, "12/25", "號到年月"},
          {"MDD2YM", 1, "", "號到年月"},
      },
      true);
  EXPECT_EQ(run_in_order({{"MDD2YM", 1, "12/25"}, {"DTDYMD", 1, "1/1"}, {"DTDYMD", 1, "1/1"}}),
            (std::vector<std::string>{"號到年月", "一月一號", "一月一日"}));
  EXPECT_EQ(tnrules_test::run_rule("MDD2YM", "12/25日-2021/1", 1, "stale"), "十二月二十五日到二零二一年一月");
}

TEST(DateReaders, ReadDayMonthZhReadsTheMonthFirst) {
  std::vector<std::string> got;
  std::thread([&] {
    for (const char* text : {"25/12", "05／01", "25", "/"}) {
      std::string out = "<";
      tnrules::read_day_month_zh(text, out);
      got.push_back(out);
    }
  }).join();
  EXPECT_EQ(got, (std::vector<std::string>{"<十二月二十五號", "<一月五號", "<二十五日", "<月日"}));
}

TEST(DateRules, EachThreadFollowsItsOwnGenerator) {
  constexpr int threads = 8;
  std::latch start(threads);
  std::vector<std::vector<std::string>> got(static_cast<std::size_t>(threads));
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, slot = static_cast<std::size_t>(t)] {
      start.arrive_and_wait();
      for (int round = 0; round < 50; ++round) {
        got[slot].push_back(tnrules_test::run_rule("MDTOMD", "1/1-1/2", 1));
        got[slot].push_back(tnrules_test::run_rule("DTDYMD", "2020/1/5(三)", 1));
      }
    });
  }
  for (std::thread& th : pool) th.join();
  // Draws 1-2, then 3-4, go to MDTOMD and DTDYMD in the first round; every thread sees the
  // same words in the same order, whatever the others do meanwhile.
  std::vector<std::string> one;
  std::thread([&] {
    for (int round = 0; round < 50; ++round) {
      one.push_back(tnrules_test::run_rule("MDTOMD", "1/1-1/2", 1));
      one.push_back(tnrules_test::run_rule("DTDYMD", "2020/1/5(三)", 1));
    }
  }).join();
  EXPECT_EQ(one[0], "一月一號到一月二號");
  EXPECT_EQ(one[1], "二零二零年一月五日(星期三)");
  EXPECT_EQ(one[3], "二零二零年一月五日(星期三)");  // draws 7 and 8: 11478, 29358
  for (std::size_t t = 0; t < got.size(); ++t) EXPECT_EQ(got[t], one) << "thread " << t;
}

TEST(DateRules, LongSpansAreReadWhole) {
  auto repeat = [](std::string_view piece, std::size_t bytes) {
    std::string s;
    while (s.size() < bytes) s += piece;
    return s;
  };
  constexpr std::size_t mib = 1 << 20;
  const std::string digits = repeat("1", mib);
  const std::string mixed = repeat("12/25(3)和2020年1月5日 ", mib / 4);
  for (const char* code : {"DTDYMD", "DMYTSF", "YMTSFW", "MDWNDI", "DSPFWW", "FFDFCD", "YMOMDT", "MDTOMD",
                           "DMTODM", "YMTYMT", "MSDWDW", "MDD2YM"}) {
    tnrules_test::run_rule(code, digits, 1);
    tnrules_test::run_rule(code, mixed, 1);
  }
  // Every run of a long text is read: the last one too.
  std::string out = tnrules_test::run_rule("DSPFWW", repeat("1/1,", 160000), 1);
  std::size_t dates = 0;
  for (std::size_t at = out.find("一月一"); at != std::string::npos; at = out.find("一月一", at + 1)) ++dates;
  EXPECT_EQ(dates, 40000u);
  EXPECT_EQ(out.size(), 40000u * (9 + 3 + 1));
}
