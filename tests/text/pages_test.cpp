// Page and chapter ranges: PN2SFW, RWPOST.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

TEST(PN2SFW, JoinsTheTwoPageNumbers) {
  expect_cases({
      {"PN2SFW", 1, "P3-5", "三到五"},
      {"PN2SFW", 1, "pp.12-15", "十二到十五"},
      {"PN2SFW", 1, "第P3~5", "第三到五"},
      {"PN2SFW", 1, "Ｐ１２－１５", "十二到十五"},
      {"PN2SFW", 1, "p. 3 ～ 5 頁", "三到五"},
      {"PN2SFW", 1, "P2-2", "二到二"},
      // Only the first mark splits; later ones stay in the second number.
      {"PN2SFW", 1, "P3-5-7", "三到五-七"},
      {"PN2SFW", 1, "P3-", "三到"},
      {"PN2SFW", 2, "P3-5", "three to five "},
      {"PN2SFW", 2, "pp.12-15", "twelve to fifteen "},
      // The numbers read after the copied text, as part of the rule's own output.
      {"PN2SFW", 2, "第P3~5", "第 three to five "},
      // Variant 0 reads the numbers in Mandarin but joins them with the English word.
      {"PN2SFW", 0, "P3-5", "三to 五"},
  });
}

// Without a range mark after the P the second number is empty; the joining word stays.
TEST(PN2SFW, WithoutARangeMarkTheSecondNumberIsEmpty) {
  expect_cases({
      {"PN2SFW", 1, "P5", "五到"},
      {"PN2SFW", 1, "p.12", "十二到"},
      {"PN2SFW", 2, "P5", "five to "},
      {"PN2SFW", 0, "P5", "五to "},
      {"PN2SFW", 1, "第P", "第到"},
      {"PN2SFW", 1, "", "到"},
      // Without a P every character is text before it.
      {"PN2SFW", 1, "abc", "abc到"},
      {"PN2SFW", 1, "3-5", "3-5到"},
  });
}

TEST(PN2SFW, KeepsOnlyDigitsAndRangeMarksAfterTheP) {
  expect_cases({
      {"PN2SFW", 1, "P-5", "到五"},
      {"PN2SFW", 1, "P12a-15b", "十二到十五"},
      {"PN2SFW", 1, "ｐ３～５", "三到五"},
      {"PN2SFW", 1, "P1,000-2,000", "一千到兩千"},
      // Text before the P is copied, not read.
      {"PN2SFW", 1, "1P3-5", "1三到五"},
      {"PN2SFW", 1, "AP3-5", "A三到五"},
      {"PN2SFW", 2, "P2-3", "two to three "},
  });
}

TEST(PN2SFW, AppendsToWhatTheOutputHolds) { EXPECT_EQ(run_rule("PN2SFW", "P3-5", 1, "前"), "前三到五"); }

TEST(RWPOST, ReadsLabelledRangesInMandarin) {
  expect_cases({
      {"RWPOST", 1, "pp. 12-15", "十二到十五頁"},
      {"RWPOST", 1, "第3-第5章", "第三到第五章"},
      {"RWPOST", 1, "3頁-5頁", "三到五頁"},
      {"RWPOST", 1, "ｐｐ. 3-5", "三到五頁"},
      {"RWPOST", 1, "PP3～5", "三到五頁"},
      {"RWPOST", 1, "Vol 3 ~ 4", "Vol三到四"},
      {"RWPOST", 1, "第 10 - 第 12 章", "第十到第十二 章"},
      {"RWPOST", 1, "P3-5", "P三到五"},
      {"RWPOST", 1, "abc", "abc到"},
      {"RWPOST", 1, "", "到"},
      {"RWPOST", 1, "Pp3-5", "三到五頁"},
      {"RWPOST", 1, "PP 3 ~ 5", "三到五頁"},
      {"RWPOST", 1, "p.p.3-5", "p.p.三到五"},
      {"RWPOST", 1, "第３－５章", "第三到五章"},
      // Without a second number the reading ends after 到.
      {"RWPOST", 1, "第3章", "第三到"},
      {"RWPOST", 1, "12", "十二到"},
      // The character after the first number is dropped, whatever it is.
      {"RWPOST", 1, "3xy-5", "三到y五"},
      {"RWPOST", 1, "3.5-7", "三到五-七"},
      // The second part is read whole, later dashes included.
      {"RWPOST", 1, "3-5-7", "三到五-七"},
      {"RWPOST", 1, "Chapter 3", "Chapter三到"},
  });
}

TEST(RWPOST, ReadsLabelledRangesInEnglish) {
  expect_cases({
      {"RWPOST", 0, "pp. 12-15", "Pages twelve to Pages fifteen "},
      {"RWPOST", 0, "Chapter 3 - 5", "Chapter three to Chapter five "},
      {"RWPOST", 2, "Chapter 3 - 5", "Chapter three to Chapter five "},
      {"RWPOST", 0, "ＰＰ3-5", "Pages three to Pages five "},
      // The middle text is not spoken in English; the label stands in for it.
      {"RWPOST", 0, "第3-第5章", "第 three to 第 five 章"},
      {"RWPOST", 0, "3-5", " three to  five "},
      {"RWPOST", 0, "3-5-7", " three to  five-seven "},
      {"RWPOST", 0, "第3章", "第 three to 第 "},
      {"RWPOST", 0, "abc", "abc to abc "},
      {"RWPOST", 0, "", " to  "},
  });
}

TEST(RWPOST, AppendsToWhatTheOutputHolds) { EXPECT_EQ(run_rule("RWPOST", "pp.1-2", 1, "前"), "前一到二頁"); }
