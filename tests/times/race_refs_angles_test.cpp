// Race times, chapter-and-verse references and angles: CRTSFW, N2SCAC, MASAFW.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// The numbers are read by N2SWND in Mandarin and NESWND in English.
TEST(CRTSFW, ReadsRaceTimesInMandarin) {
  // Minutes that are a lone 2 become 兩, while 02 stays 二. Whatever follows the time is searched
  // for a difference: in "+1:02.5" the colon drops out and the digits join as 102.5, and a
  // remainder with no digits adds nothing, not even 差.
  expect_cases({
      {"CRTSFW", 1, "1:45.32", "一分四十五點三二秒"},
      {"CRTSFW", 1, "2:05.10", "兩分五點一零秒"},
      {"CRTSFW", 1, "２:05.10", "兩分五點一零秒"},
      {"CRTSFW", 1, "02:05", "二分五秒"},
      {"CRTSFW", 1, "12:30", "十二分三十秒"},
      {"CRTSFW", 1, "1：45．32", "一分四十五點三二秒"},
      {"CRTSFW", 1, "1:45.32 (+0.85)", "一分四十五點三二秒 差零點八五"},
      {"CRTSFW", 1, "1:45.32 +0.85", "一分四十五點三二秒 差零點八五"},
      {"CRTSFW", 1, "1:45.32 +1:02.5", "一分四十五點三二秒 差一百零二點五"},
      {"CRTSFW", 1, "1:45a5", "一分四十五秒 差五"},
      {"CRTSFW", 1, "1:45.32 差", "一分四十五點三二秒"},
      {"CRTSFW", 1, "1:45\x80+3", "一分四十五秒 差三"},
  });
}

TEST(CRTSFW, ReadsRaceTimesInEnglish) {
  // The unit words are fixed, so one still takes "minutes", and each expected string keeps the
  // trailing space that follows an English word.
  expect_cases({
      {"CRTSFW", 0, "1:45.32 +0.85",
       "one minutes and forty-five point three two seconds diff zero point eight five "},
      {"CRTSFW", 2, "2:05.10", "two minutes and five point one zero seconds "},
      {"CRTSFW", 3, "1:45", "one minutes and forty-five seconds "},
  });
}

// Without a colon the whole number counts as minutes, decimals included. Both unit words are
// written even when their numbers are missing, so empty input gives 分秒.
TEST(CRTSFW, MissingParts) {
  expect_cases({
      {"CRTSFW", 1, "45", "四十五分秒"},
      {"CRTSFW", 1, "45.3", "四十五點三分秒"},
      {"CRTSFW", 1, "2", "兩分秒"},
      {"CRTSFW", 1, "", "分秒"},
      {"CRTSFW", 1, "1:", "一分秒"},
      {"CRTSFW", 1, ":45", "分四十五秒"},
      {"CRTSFW", 0, "", "minutes and seconds "},
      {"CRTSFW", 0, "45", "forty-five minutes and seconds "},
  });
  EXPECT_EQ(run_rule("CRTSFW", "1:45", 1, "成績"), "成績一分四十五秒");
}

// The character after a number decides its word: a colon makes it a chapter (章), anything else a
// verse (節). A 節 directly behind the number is absorbed, so it is not spoken twice.
TEST(N2SCAC, ReadsChaptersAndVerses) {
  expect_cases({
      {"N2SCAC", 1, "3:16", "第三章第十六節"},
      {"N2SCAC", 1, "3:16-18", "第三章第十六節到第十八節"},
      {"N2SCAC", 1, "3:16~18", "第三章第十六節到第十八節"},
      {"N2SCAC", 1, "經文3:16節", "經文第三章第十六節"},
      {"N2SCAC", 1, "5", "第五節"},
      {"N2SCAC", 1, "2", "第二節"},
      {"N2SCAC", 0, "22:2", "第二十二章第二節"},
      {"N2SCAC", 1, "３：１６", "第三章第十六節"},
      {"N2SCAC", 1, "約翰福音3:16，", "約翰福音第三章第十六節，"},
      {"N2SCAC", 1, "1:1-2:3", "第一章第一節到第二章第三節"},
      {"N2SCAC", 1, "3:16、18", "第三章第十六節、第十八節"},
      {"N2SCAC", 1, "1:2:3", "第一章第二章第三節"},
  });
}

// A colon directly after a number opens another number, so "3::16" yields an empty 第章 in the
// middle. A colon after other text is copied, and a space before 節 stops it from being absorbed.
TEST(N2SCAC, OddReferences) {
  expect_cases({
      {"N2SCAC", 1, "3:", "第三章第節"},
      {"N2SCAC", 1, "3::16", "第三章第章第十六節"},
      {"N2SCAC", 1, "3:16 節", "第三章第十六節 節"},
      {"N2SCAC", 1, "3:16節17", "第三章第十六節第十七節"},
      {"N2SCAC", 1, "a:3", "a:第三節"},
      {"N2SCAC", 1, "3\x80:16", "第三節\x80:第十六節"},
      {"N2SCAC", 1, "-5", "到第五節"},
      {"N2SCAC", 1, ":5", ":第五節"},
      {"N2SCAC", 1, "", ""},
      {"N2SCAC", 1, "經文", "經文"},
  });
}

TEST(N2SCAC, Variant2ReadsTheWholeInputInEnglish) {
  expect_cases({
      {"N2SCAC", 2, "3:16", "three : sixteen "},
      {"N2SCAC", 2, "John 3", "John three "},
  });
}

// Fields go by position more than by mark: in "25 °30" the space closes the degrees and ° closes
// empty minutes, which leaves 30 as seconds. The "25\x80" literal is split because a hex escape
// would otherwise take the following 30 as more hex digits.
TEST(MASAFW, ReadsAnglesInMandarin) {
  expect_cases({
      {"MASAFW", 1, "25°30′15″", "二十五度三十分十五秒"},
      {"MASAFW", 1, "121.5°", "一百二十一點五度"},
      {"MASAFW", 1, "N 25° 02′", "N 二十五度二分"},
      {"MASAFW", 1, "東經121°30'", "東經一百二十一度三十分"},
      {"MASAFW", 1, "25°30′15.5″N", "二十五度三十分十五點五秒"},
      {"MASAFW", 1, "2°", "二度"},
      {"MASAFW", 1, "25° 30′ 15″", "二十五度三十分十五秒"},
      {"MASAFW", 1, "25°3 0′", "二十五度三十分"},
      {"MASAFW", 1, "２５°３０′", "二十五度三十分"},
      {"MASAFW", 1, "25°′15″", "二十五度十五秒"},
      // A space ends the degrees; only the minutes and seconds pass over spaces.
      {"MASAFW", 1, "25 °30", "二十五度三十秒"},
      {"MASAFW", 1, "25.5.5°", "二十五點五五度"},
      {"MASAFW", 1,
       "25\x80"
       "30",
       "二十五度三十分"},
  });
}

TEST(MASAFW, ReadsAnglesInEnglish) {
  expect_cases({
      {"MASAFW", 0, "25°30′", "twenty-five degrees thirty minutes "},
      {"MASAFW", 2, "25°30′15″", "twenty-five degrees thirty minutes fifteen seconds "},
      {"MASAFW", 0, "N 25° 02′", "N twenty-five degrees two minutes "},
      {"MASAFW", 0, "121.5°", "one hundred twenty-one point five degrees "},
      // The English reader writes at the end of the output and sees none of the copied prefix.
      {"MASAFW", 0, "N25°", "Ntwenty-five degrees "},
  });
}

// Copied text is still followed by the degree word when no number is found, whereas empty minutes
// and seconds add nothing.
TEST(MASAFW, WithoutDigits) {
  expect_cases({
      {"MASAFW", 1, "", "度"},
      {"MASAFW", 1, "abc", "abc度"},
      {"MASAFW", 0, "abc", "abcdegrees "},
  });
  EXPECT_EQ(run_rule("MASAFW", "30°", 1, "仰角"), "仰角三十度");
}
