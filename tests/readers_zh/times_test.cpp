// TN_ZH_AMPM and TN_ZH_DURATION.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// The hour picks the word: 5:59 PM is still 下午, and twelve is 中午 with pm but 凌晨 with am. For
// 13:10pm the hour becomes 13 - 12 = 1.
TEST(TN_ZH_AMPM, ThePartOfTheDayBeforeTheTime) {
  expect_cases({
      {"TN_ZH_AMPM", 1, "8:00 a.m.", "上午八點"},
      {"TN_ZH_AMPM", 1, "8:00am", "上午八點"},
      {"TN_ZH_AMPM", 1, "3pm", "下午三點"},
      {"TN_ZH_AMPM", 1, "5:59 PM", "下午五點五十九分"},
      {"TN_ZH_AMPM", 1, "6 pm", "晚上六點"},  // 晚上 from six
      {"TN_ZH_AMPM", 1, "7:45 pm", "晚上七點四十五分"},
      {"TN_ZH_AMPM", 1, "12:30 pm", "中午十二點三十分"},
      {"TN_ZH_AMPM", 1, "12:30 am", "凌晨十二點三十分"},
      {"TN_ZH_AMPM", 1, "1:02:36am", "上午一點零二分三十六秒"},
      {"TN_ZH_AMPM", 1, "13:10pm", "下午一點十分"},  // the twelve-hour clock
      {"TN_ZH_AMPM", 1, "２ｐｍ", "下午兩點"},
  });
}

// The part of the day is repeated only when it changes. In 2-5pm the first end borrows the pm of
// the second.
TEST(TN_ZH_AMPM, Ranges) {
  expect_cases({
      {"TN_ZH_AMPM", 1, "2pm-5pm", "下午兩點到五點"},
      {"TN_ZH_AMPM", 1, "9am-5pm", "上午九點到下午五點"},
      {"TN_ZH_AMPM", 1, "2-5pm", "下午兩點到五點"},
      {"TN_ZH_AMPM", 1, "", ""},
  });
}

// Fields of zero are left out, so 2:00:30 has no minutes, but a duration of nothing but zeros must
// still say something: 零秒. Hours take 兩.
TEST(TN_ZH_DURATION, HoursMinutesSeconds) {
  expect_cases({
      {"TN_ZH_DURATION", 1, "2:05:30", "兩小時五分三十秒"},
      {"TN_ZH_DURATION", 1, "1:00:00", "一小時"},
      {"TN_ZH_DURATION", 1, "2:00:30", "兩小時三十秒"},
      {"TN_ZH_DURATION", 1, "0:02:02", "二分二秒"},      // minutes and seconds say 二, as the clock does
      {"TN_ZH_DURATION", 1, "42:30", "四十二分三十秒"},  // two fields: minutes and seconds
      {"TN_ZH_DURATION", 1, "0:00", "零秒"},
      {"TN_ZH_DURATION", 1, "abc", "abc"},
  });
}
