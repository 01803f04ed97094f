// NTISFW: digits read one by one in Mandarin.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// The variant makes no difference here, and leading zeros are kept: "007" gives 零零七.
TEST(NTISFW, ReadsEveryDigitAndDropsTheRest) {
  expect_cases({
      {"NTISFW", 1, "", ""},
      {"NTISFW", 1, "2", "二"},
      {"NTISFW", 1, "0912-345", "零九一二三四五"},
      {"NTISFW", 1, "０７", "零七"},
      {"NTISFW", 1, "1,000.5", "一零零零五"},
      {"NTISFW", 1, "-3", "三"},
      {"NTISFW", 1, "abc", ""},
      {"NTISFW", 0, "007", "零零七"},
      {"NTISFW", 2, "4５6", "四五六"},
      {"NTISFW", -1, "中1文2", "一二"},
  });
}

// The literal is split so that the digits 2 and 3 do not join the hex escapes before them. The
// last byte, \xE4, begins a character that never ends.
TEST(NTISFW, StrayBytesAreDroppedWithoutAStop) {
  expect_cases({{"NTISFW", 1,
                 "1\x80"
                 "2\xFF"
                 "3\xE4",
                 "一二三"}});
}
