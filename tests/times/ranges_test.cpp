// Time ranges and date-times: HMTOHM, MDHMTO.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// Each side is read as HMTSFW reads a single time. That explains the spaces in "8:00 - 9:15": the
// one before the dash trails the first minutes and is dropped, while the one after it precedes the
// second hour and is copied.
TEST(HMTOHM, ReadsTwoTimesJoinedBy到) {
  expect_cases({
      {"HMTOHM", 1, "10:00-12:30", "十點到十二點三十分"},
      {"HMTOHM", 1, "9:30~11:00", "九點三十分到十一點"},
      {"HMTOHM", 1, "2:00到4:05", "兩點到四點五分"},
      {"HMTOHM", 1, "１０：００－１２：３０", "十點到十二點三十分"},
      {"HMTOHM", 1, "8:00～9:15", "八點到九點十五分"},
      {"HMTOHM", 1, "8:00–9:15", "八點到九點十五分"},
      {"HMTOHM", 1, "8:00—9:15", "八點到九點十五分"},
      {"HMTOHM", 1, "8:00 - 9:15", "八點到 九點十五分"},
      {"HMTOHM", 0, "2:00-2:02", "兩點到兩點二分"},
  });
}

// Dashes and tildes turn into 到, but a written 至 is kept.
TEST(HMTOHM, CopiesTheInputsOwnRangeWordAndTextAroundTheHours) {
  expect_cases({
      {"HMTOHM", 1, "上午9:00至下午5:00", "上午九點至下午五點"},
      {"HMTOHM", 1, "晚上8:30到10:00", "晚上八點三十分到十點"},
  });
}

TEST(HMTOHM, WithoutASeparatorReadsASingleTime) {
  expect_cases({
      {"HMTOHM", 1, "10:00", "十點"},
      {"HMTOHM", 1, "上午2:05", "上午兩點五分"},
      {"HMTOHM", 1, "", "分"},
  });
}

// An empty side still goes through the time reading, which gives a bare 分 for empty text, so a
// lone dash becomes 分到分.
TEST(HMTOHM, EmptyEnds) {
  expect_cases({
      {"HMTOHM", 1, "-", "分到分"},
      {"HMTOHM", 1, "10:00-", "十點到分"},
      {"HMTOHM", 1, "-10:00", "分到十點"},
  });
}

TEST(HMTOHM, OnlyTheFirstSeparatorSplits) {
  // The second side is "11:00-12:00". Its minute number gathers every digit after the first colon,
  // 001200, and so reads as 1200 minutes.
  expect_cases({{"HMTOHM", 1, "10:00-11:00-12:00", "十點到十一點一千兩百分"}});
}

TEST(HMTOHM, StrayByteEndingTheFirstMinutesIsFatal) {
  auto r = tnrules_test::run_in_child([] { run_rule("HMTOHM", "1:00\x80-2:00"); });
  EXPECT_EQ(r.exit_code, 1);
  // The reported line is only the text after the first side's colon, three bytes long, not the
  // whole input. In the dump 48 is the character 0 and -128 is the byte 0x80 as a signed char.
  EXPECT_EQ(r.out, "line=\"00\x80\", index=3\n0 0 0 48 48 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(HMTOHM, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("HMTOHM", "10:00-12:30", 1, "從"), "從十點到十二點三十分");
}

// The dates are read by N2SWND.
TEST(MDHMTO, ReadsTwoDateTimes) {
  expect_cases({
      {"MDHMTO", 1, "12月25日 10:00-12月26日 12:00", "十二月二十五日十點到十二月二十六日十二點"},
      {"MDHMTO", 1, "12月25日10:30-12月25日11:00", "十二月二十五日十點三十分到十二月二十五日十一點"},
      {"MDHMTO", 1, "2月2日 2:02-2月3日 2:00", "二月二日兩點二分到二月三日兩點"},
      {"MDHMTO", 1, "12月25日 10:00 12月26日 12:00", "十二月二十五日十點到十二月二十六日十二點"},
      {"MDHMTO", 1, "12月25日 10:00 - 12月26日 12:00", "十二月二十五日十點到十二月二十六日十二點"},
      // Whatever stands between the parts is passed over, the input's own 至 included.
      {"MDHMTO", 1, "12月25日 上午10:00 至 12月26日 12:00", "十二月二十五日十點到十二月二十六日十二點"},
      {"MDHMTO", 1, "１２月２５日　１０：００－１２月２６日　１２：００",
       "十二月二十五日十點到十二月二十六日十二點"},
  });
}

// Date and time are optional separately on this side. When both are missing, 到 is left out too, so
// "10:00-" reads like "10:00".
TEST(MDHMTO, MissingPartsOfTheSecondSideAreLeftOut) {
  expect_cases({
      {"MDHMTO", 1, "12月25日 10:00-12:00", "十二月二十五日十點到十二點"},
      {"MDHMTO", 1, "12月25日 10:00-下午5:30", "十二月二十五日十點到五點三十分"},
      {"MDHMTO", 1, "12月25日 10:00-12月26日", "十二月二十五日十點到十二月二十六日"},
      {"MDHMTO", 1, "12月25日 10:00", "十二月二十五日十點"},
      {"MDHMTO", 1, "12月25日 10:00-", "十二月二十五日十點"},
  });
}

// The first side's time is read even when absent, which leaves the bare 分 that HMTSFW gives for
// empty text.
TEST(MDHMTO, MissingPartsOfTheFirstSide) {
  expect_cases({
      {"MDHMTO", 1, "12月25日", "十二月二十五日分"},
      {"MDHMTO", 1, "", "分"},
  });
}

TEST(MDHMTO, PlainMonthsAndDaysReadAsN2swndReadsThem) {
  // A month and a day of one or two ASCII digits take a short cut past N2SWND; it must agree with
  // N2SWND for every such date, 2 (二月, 二日) and leading zeros included, with or without 日.
  std::vector<std::string> parts;
  for (char tens = '0'; tens <= '9'; ++tens) {
    for (char units = '0'; units <= '9'; ++units) {
      // Single digits are added once, beside 00 to 09, which makes 110 strings: 10 of one digit
      // and 100 of two.
      if (tens == '0') parts.emplace_back(1, units);
      parts.push_back({tens, units});
    }
  }
  // The time is the same for every date, so it is read once and appended to each expected date.
  const std::string time = run_rule("HMTSFW", "1:05");
  for (const std::string& month : parts) {
    for (const std::string& day : parts) {
      for (const char* day_word : {"日", ""}) {
        const std::string date = month + "月" + day + day_word;
        // The space before 1:05 matters when 日 is missing: without it a day of 3 would run into
        // the hour and look like 31.
        ASSERT_EQ(run_rule("MDHMTO", date + " 1:05"), run_rule("N2SWND", date) + time) << date;
      }
    }
  }
  // Near misses take the general path.
  for (const char* date : {"123月4日", "12月", "12月日", "12月3.5日", "12月3x日", "a12月3日", "１２月３日"})
    EXPECT_EQ(run_rule("MDHMTO", std::string(date) + " 1:05"), run_rule("N2SWND", date) + time) << date;
}
