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

// A single page, with no range mark after the P, is read alone.
TEST(PN2SFW, ASinglePageIsReadWithoutAJoiningWord) {
  expect_cases({
      {"PN2SFW", 1, "P5", "五"},
      {"PN2SFW", 1, "p.12", "十二"},
      {"PN2SFW", 2, "P5", "five "},
      {"PN2SFW", 1, "第P", "第"},
      {"PN2SFW", 1, "", ""},
      {"PN2SFW", 1, "abc", "abc"},
  });
}

TEST(PN2SFW, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("PN2SFW", "P3-5", 1, "前"), "前三到五");
}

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
  });
}

TEST(RWPOST, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("RWPOST", "pp.1-2", 1, "前"), "前一到二頁");
}
