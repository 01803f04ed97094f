// Clock times and durations: HMTSFW, THMSSF, THCMCS, TTFHSF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_in_child;
using tnrules_test::run_rule;

TEST(HMTSFW, ReadsHourAndMinutes) {
  expect_cases({
      {"HMTSFW", 1, "12:30", "十二點三十分"},
      {"HMTSFW", 1, "2:05", "兩點五分"},
      {"HMTSFW", 1, "02:02", "兩點二分"},
      {"HMTSFW", 1, "12:00", "十二點"},
      {"HMTSFW", 1, "0:15", "零點十五分"},
      {"HMTSFW", 1, "00:00", "零點"},
      {"HMTSFW", 1, "22:22", "二十二點二十二分"},
      {"HMTSFW", 1, "20:20", "二十點二十分"},
      {"HMTSFW", 1, "9:02", "九點二分"},
      {"HMTSFW", 1, "１２：３０", "十二點三十分"},
      {"HMTSFW", 1, "12︰05", "十二點五分"},
      {"HMTSFW", 1, "12﹕45", "十二點四十五分"},
      {"HMTSFW", 2, "2:05", "兩點五分"},
      {"HMTSFW", 0, "12:30", "十二點三十分"},
  });
}

TEST(HMTSFW, CopiesTextAroundTheHourAndDropsTextAfterTheMinutes) {
  expect_cases({
      {"HMTSFW", 1, "上午10:30", "上午十點三十分"},
      {"HMTSFW", 1, "下午2:00", "下午兩點"},
      {"HMTSFW", 1, "約1點:30", "約點一點三十分"},
      {"HMTSFW", 1, "10:30前", "十點三十分"},
      {"HMTSFW", 1, "12:05分", "十二點五分"},
      {"HMTSFW", 1, "12:ab3", "十二點三分"},
      {"HMTSFW", 1, "12:0a", "十二點"},
      {"HMTSFW", 1, "12:00:00", "十二點"},
      // Every other character before the colon goes out ahead of the hour, even between digits.
      {"HMTSFW", 1, "上1午2:30", "上午十二點三十分"},
      // The minute number runs to the end of the text: its later digits are read with it.
      {"HMTSFW", 1, "12:3:45", "十二點三百四十五分"},
      {"HMTSFW", 1, "12:05:00", "十二點五百分"},
      {"HMTSFW", 1, "12:0 5", "十二點五分"},
      {"HMTSFW", 1, "12:00a", "十二點"},
      {"HMTSFW", 1, "12:2a", "十二點二分"},
  });
}

TEST(HMTSFW, MinutesStartingWith2AreReadWith二) {
  expect_cases({
      {"HMTSFW", 1, "1:20000", "一點二萬分"},
      {"HMTSFW", 1, "2:20000", "兩點二萬分"},
      {"HMTSFW", 1, "1:30000", "一點三萬分"},
      {"HMTSFW", 1, "12:２５", "十二點二十五分"},
  });
}

TEST(HMTSFW, MissingHourOrMinutes) {
  expect_cases({
      {"HMTSFW", 1, "30", "三十分"},
      {"HMTSFW", 1, "2", "二分"},
      {"HMTSFW", 1, "00", ""},
      {"HMTSFW", 1, "12:", "十二點分"},
      {"HMTSFW", 1, ":30", "點三十分"},
      {"HMTSFW", 1, ":", "點分"},
      {"HMTSFW", 1, "", "分"},
      {"HMTSFW", 1, "a", ""},
      {"HMTSFW", 1, "上午30", "三十分"},  // without a colon nothing but the minutes is read
      {"HMTSFW", 1, "０:1", "零點一分"},
  });
}

TEST(HMTSFW, LongDigitRuns) {
  std::string in = "12:" + repeat("0", 1000) + "1";
  EXPECT_EQ(run_rule("HMTSFW", in), "十二點一分");
  in = repeat("0", 500) + "2:" + repeat("0", 500) + "2";
  EXPECT_EQ(run_rule("HMTSFW", in), "兩點二分");
}

// Past 52 digits the cardinal reads digit by digit; hour and minutes start at their first
// significant digit, so their leading zeros are not spoken even then.
TEST(HMTSFW, NumbersBeyondTheCardinalSkipLeadingZeros) {
  EXPECT_EQ(run_rule("HMTSFW", repeat("0", 10) + "1" + repeat("0", 52) + ":00"),
            "一" + repeat("零", 52) + "點");
  EXPECT_EQ(run_rule("HMTSFW", "1:" + repeat("0", 10) + "1" + repeat("0", 52)),
            "一點一" + repeat("零", 52) + "分");
  EXPECT_EQ(run_rule("HMTSFW", "1:0" + std::string("2") + repeat("0", 52)),
            "一點二" + repeat("零", 52) + "分");
}

TEST(HMTSFW, AppendsToWhatTheOutputHolds) { EXPECT_EQ(run_rule("HMTSFW", "2:05", 1, "在"), "在兩點五分"); }

TEST(HMTSFW, StrayByteAtTheEndOfTheMinutesIsFatal) {
  auto r = run_in_child([] { run_rule("HMTSFW", "12:\x80"); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"\x80\", index=1\n0 0 0 0 0 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(HMTSFW, StrayByteBeforeTheColonIsCopied) { expect_cases({{"HMTSFW", 1, "1\x80:30", "\x80一點三十分"}}); }

TEST(THMSSF, ReadsMinutesAndSeconds) {
  expect_cases({
      {"THMSSF", 1, "3:45", "三分四十五秒"},
      {"THMSSF", 1, "3:05", "三分零五秒"},
      {"THMSSF", 1, "2:30", "兩分三十秒"},
      {"THMSSF", 1, "3:45後", "三分四十五秒後"},
      {"THMSSF", 1, "3:5", "三分五秒"},
      {"THMSSF", 1, "10:00", "十分零零秒"},
      {"THMSSF", 1, "12:20", "十二分二十秒"},
      {"THMSSF", 1, "20:02", "二十分零二秒"},
      {"THMSSF", 1, "３：４５", "三分四十五秒"},
      {"THMSSF", 1, "約3:45", "約三分四十五秒"},
      {"THMSSF", 1, "3:45.5", "三分四十五秒.5"},
      {"THMSSF", 1, "3:45 秒", "三分四十五秒 秒"},
      {"THMSSF", 1, "3:45:10", "三分四十五秒:10"},
      {"THMSSF", 1, "-3:45", "-三分四十五秒"},
      {"THMSSF", 1, "a3b:45", "a三b分四十五秒"},
      {"THMSSF", 1, "3 :45", "三 分四十五秒"},
      {"THMSSF", 1, "2.5:30", "二點五分三十秒"},
      {"THMSSF", 1, "2:2000", "兩分兩千秒"},
      // The value decides: 010 is ten seconds, 002 is read digit by digit.
      {"THMSSF", 1, "1:010", "一分十秒"},
      {"THMSSF", 1, "1:002", "一分零零二秒"},
  });
}

TEST(THMSSF, IncompleteTimes) {
  expect_cases({
      {"THMSSF", 1, "45", ""},
      {"THMSSF", 1, "約45", "約"},
      {"THMSSF", 1, "abc", "abc"},
      {"THMSSF", 1, "", ""},
      {"THMSSF", 1, "3:", "三分秒"},
      {"THMSSF", 1, "3:ab", "三分秒ab"},
      {"THMSSF", 1, "3: 45", "三分秒 45"},
      {"THMSSF", 1, "3::45", "三分秒:45"},
  });
}

TEST(THMSSF, OtherVariantsCopyTheInput) {
  expect_cases({
      {"THMSSF", 0, "12:30", "12:30"},
      {"THMSSF", 2, "3:45後", "3:45後"},
      {"THMSSF", -1, "", ""},
  });
  EXPECT_EQ(run_rule("THMSSF", "12:30", 0, "xyz"), "12:30");
  EXPECT_EQ(run_rule("THMSSF", "3:45", 1, "xyz"), "xyz三分四十五秒");
}

TEST(THMSSF, SecondsOfAnyLengthAreValuedWithoutOverflow) {
  // 4294967301 is 2^32 + 5: a wrapping conversion would take it for 5 and read it digit by digit.
  expect_cases({{"THMSSF", 1, "3:4294967301", "三分四十二億九千四百九十六萬七千三百零一秒"}});
  EXPECT_EQ(run_rule("THMSSF", "3:" + repeat("0", 40) + "12"), "三分十二秒");
  EXPECT_EQ(run_rule("THMSSF", "3:" + repeat("0", 40) + "7"), "三分" + repeat("零", 40) + "七秒");
}

TEST(THMSSF, StrayByteAfterTheSecondsIsFatal) {
  auto r = run_in_child([] { run_rule("THMSSF", "3:45\x80"); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"3:45\x80\", index=5\n0 51 58 52 53 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(THCMCS, ReadsHourMinutesAndSeconds) {
  expect_cases({
      {"THCMCS", 1, "12:05:09", "十二點零五分零九秒"},
      {"THCMCS", 1, "2:30:00", "兩點三十分零秒"},
      {"THCMCS", 1, "12:10:10", "十二點十分十秒"},
      {"THCMCS", 1, "02:02:02", "兩點零二分零二秒"},
      {"THCMCS", 1, "23:22:20", "二十三點二十二分二十秒"},
      {"THCMCS", 1, "0:00:00", "零點零分零秒"},
      {"THCMCS", 1, "１２：０５：０９", "十二點零五分零九秒"},
      {"THCMCS", 1, "12︰20﹕22", "十二點二十分二十二秒"},
      {"THCMCS", 1, "12:05:09 PM", "十二點零五分零九秒"},
      {"THCMCS", 1, "1:2:3:4", "一點零二分三十四秒"},
      {"THCMCS", 1, "12:005:0009", "十二點零五分零九秒"},
      {"THCMCS", 1, "1:20000:0", "一點二萬分零秒"},
      {"THCMCS", 1, "上午10:05:00", "十點零五分零秒"},
      {"THCMCS", 1, "12:10.5:00", "十二點一百零五分零秒"},
      {"THCMCS", 1, "ab:cd:ef", "點零分零秒"},
  });
}

TEST(THCMCS, MissingFieldsReadAsZero) {
  expect_cases({
      {"THCMCS", 1, "12:30", "十二點三十分零秒"},
      {"THCMCS", 1, "12", "十二點零分零秒"},
      {"THCMCS", 1, "12:30:", "十二點三十分零秒"},
      {"THCMCS", 1, "::", "點零分零秒"},
      {"THCMCS", 1, "", "點零分零秒"},
  });
}

TEST(THCMCS, OtherVariantsCopyTheInput) {
  expect_cases({
      {"THCMCS", 0, "12:30:00", "12:30:00"},
      {"THCMCS", 2, "12:30", "12:30"},
      {"THCMCS", 0, "", ""},
  });
  EXPECT_EQ(run_rule("THCMCS", "1:2:3", 0, "xyz"), "1:2:3");
}

TEST(THCMCS, FieldsOfAnyLengthAreValuedWithoutOverflow) {
  expect_cases({{"THCMCS", 1, "1:4294967301:4294967296",
                 "一點四十二億九千四百九十六萬七千三百零一分四十二億九千四百九十六萬七千兩百九十六秒"}});
  EXPECT_EQ(run_rule("THCMCS", "1:" + repeat("0", 60) + "5:" + repeat("9", 3)), "一點零五分九百九十九秒");
}

// A field of 10 or more is handed to the cardinal as written, so past 52 digits its digit-by-digit
// reading keeps the leading zeros.
TEST(THCMCS, FieldsBeyondTheCardinalAreReadAsWritten) {
  EXPECT_EQ(run_rule("THCMCS", "1:0001" + repeat("0", 52) + ":0"),
            "一點零零零一" + repeat("零", 52) + "分零秒");
}

TEST(TTFHSF, AlwaysTwentyFourHours) {
  expect_cases({
      {"TTFHSF", 1, "", "二十四小時"},
      {"TTFHSF", 1, "24h", "二十四小時"},
      {"TTFHSF", 2, "全天", "二十四小時"},
      {"TTFHSF", 0, "\x80", "二十四小時"},
  });
  EXPECT_EQ(run_rule("TTFHSF", "24h", 1, "營業"), "營業二十四小時");
}

TEST(HMTSFW, PlainTimesReadAsTheGeneralPathReadsThem) {
  // H:MM and HH:MM in ASCII take a short cut; with a full-width colon the same time takes the
  // general path, so the two must agree on every hour and minute of one or two digits.
  std::vector<std::string> parts;
  for (char tens = '0'; tens <= '9'; ++tens) {
    for (char units = '0'; units <= '9'; ++units) {
      if (tens == '0') parts.emplace_back(1, units);
      parts.push_back({tens, units});
    }
  }
  for (const std::string& hour : parts)
    for (const std::string& minute : parts)
      ASSERT_EQ(run_rule("HMTSFW", hour + ":" + minute), run_rule("HMTSFW", hour + "：" + minute))
          << hour << ":" << minute;
}
