// Fractions and ratios: FRACSFW, FSFWTF, PTSFW, RSFWTF, RSFSTF.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// The denominator is spoken first, then 分之, then the numerator: "1.5/2" gives 二分之一點五. Commas and
// leading zeros leave no trace, so "1,000/3" ends in 一千 and "03/004" reads like "3/4". Full-width
// digits and the other slash forms give the same reading as the ASCII ones.
TEST(FRACSFW, ReadsTheDenominatorFirst) {
  expect_cases({
      {"FRACSFW", 1, "3/4", "四分之三"},
      {"FRACSFW", 1, "03/004", "四分之三"},
      {"FRACSFW", 1, "1.5/2", "二分之一點五"},
      {"FRACSFW", 1, "３／４", "四分之三"},
      {"FRACSFW", 1, "3∕4", "四分之三"},
      {"FRACSFW", 1, "3╱4", "四分之三"},
      {"FRACSFW", 1, "2/10", "十分之二"},
      {"FRACSFW", 1, "1/2000", "兩千分之一"},
      {"FRACSFW", 1, "1,000/3", "三分之一千"},
      {"FRACSFW", 2, "3/4", "四分之三"},
  });
}

// A side made of zeros adds no word, yet 分之 is still spoken: "0/5" gives 五分之 and "1/0" gives 分之一.
// A lone zero without a slash does read 零, so the two paths must be kept apart.
TEST(FRACSFW, PartsOfZerosOnlyAreReadAsNothing) {
  expect_cases({
      {"FRACSFW", 1, "0/5", "五分之"},
      {"FRACSFW", 1, "1/0", "分之一"},
  });
}

// In "1/2/3" the denominator is "2/3", whose slash is spoken as 點, giving 二點三. In "-3/4" the
// numerator has an empty integer part, so its dash becomes the point and 點三 remains. Letters are
// dropped: "abc3/4def" reads like "3/4".
TEST(FRACSFW, EverythingAfterTheFirstSlashIsTheDenominator) {
  // The folded text keeps points, slashes, dashes and tildes; the decimal reader takes the
  // first of them after the integer part as its point.
  expect_cases({
      {"FRACSFW", 1, "1/2/3", "二點三分之一"},
      {"FRACSFW", 1, "1/2-3/4", "二點三四分之一"},
      {"FRACSFW", 1, "0.5/2", "二分之點五"},
      {"FRACSFW", 1, "-3/4", "四分之點三"},
      {"FRACSFW", 1, "2/1", "一分之二"},
      {"FRACSFW", 1, "20000/2", "二分之兩萬"},
      {"FRACSFW", 1, "abc3/4def", "四分之三"},
      {"FRACSFW", 1, "00/00", "分之"},
      {"FRACSFW", 1, "/", "分之"},
  });
}

TEST(FRACSFW, TextWithoutASlashIsReadAsAPlainNumber) {
  expect_cases({
      {"FRACSFW", 1, "3", "三"},
      {"FRACSFW", 1, "007", "七"},
      {"FRACSFW", 1, "０", "零"},
      {"FRACSFW", 1, "12.5", "十二點五"},
      {"FRACSFW", 1, "", ""},
  });
}

// Text around a fraction is copied, and a dash or tilde becomes 到 even with no number beside it,
// as in "a~b". Commas inside or after a number vanish: "1,5/2.5," is 15 over 2.5.
TEST(FSFWTF, ReadsFractionsInTextWithRanges) {
  expect_cases({
      {"FSFWTF", 1, "1/2-3/4", "二分之一到四分之三"},
      {"FSFWTF", 1, "1/2~3/4", "二分之一到四分之三"},
      {"FSFWTF", 1, "１／２～３／４", "二分之一到四分之三"},
      {"FSFWTF", 1, "1/2—3/4", "二分之一到四分之三"},
      {"FSFWTF", 1, "約3/4的人", "約四分之三的人"},
      {"FSFWTF", 1, "1/2 ", "二分之一 "},
      {"FSFWTF", 1, "-1/2", "到二分之一"},
      {"FSFWTF", 1, "a~b", "a到b"},
      {"FSFWTF", 1, "1,5/2.5,", "二點五分之十五"},
      {"FSFWTF", 1, "", ""},
  });
}

// Whether a slash follows is settled for each number separately: in "3-1/2" the 3 is read plainly,
// and only the 1 takes 2 as its denominator.
TEST(FSFWTF, DigitRunWithoutASlashIsReadAsAPlainNumber) {
  expect_cases({
      {"FSFWTF", 1, "共3人", "共三人"},
      {"FSFWTF", 1, "3-1/2", "三到二分之一"},
      {"FSFWTF", 1, "1.5公斤", "一點五公斤"},
  });
}

// The wave dash 〜 is copied, while ─ is spoken as 到. A full-width comma joins digits, so "2，3" is
// 23. A leading point does not open a number here: it is copied and 5/2 is read after it.
TEST(FSFWTF, OnlyTheTableFormsAreSeparators) {
  expect_cases({
      {"FSFWTF", 1, "1/2〜3/4", "二分之一〜四分之三"},
      {"FSFWTF", 1, "1/2─3", "二分之一到三"},
      {"FSFWTF", 1, "1/2，3", "二十三分之一"},
      {"FSFWTF", 1, "1‧5/2", "二分之一點五"},
      {"FSFWTF", 1, "3／", "分之三"},
      {"FSFWTF", 1, ".5/2", ".二分之五"},
      {"FSFWTF", 1, "分數1/2和3/4", "分數二分之一和四分之三"},
  });
}

// Each colon gives one 比, even when nothing follows it, as in "1:". Characters that are not part
// of the number are not spoken: "a1 :2" reads like "1:2".
TEST(PTSFW, ReadsIntegerTermsJoinedBy比) {
  expect_cases({
      {"PTSFW", 1, "16:9", "十六比九"},
      {"PTSFW", 1, "2:1", "二比一"},
      {"PTSFW", 1, "1:2:3", "一比二比三"},
      {"PTSFW", 1, "２：１", "二比一"},
      {"PTSFW", 1, "4︰3", "四比三"},
      {"PTSFW", 1, "4﹕3", "四比三"},
      {"PTSFW", 1, "20:2", "二十比二"},
      {"PTSFW", 1, "02:1", "兩比一"},
      {"PTSFW", 1, "20000:1", "兩萬比一"},
      {"PTSFW", 1, "a1 :2", "一比二"},
      {"PTSFW", 1, "1:", "一比"},
      {"PTSFW", 1, "", ""},
  });
}

// " 2 " is three characters long and reads 兩, while a full-width ２ is one character, though three
// bytes in UTF-8, and reads 二. "::" holds three empty terms, so only its two 比 are heard.
TEST(PTSFW, TermLengthDecidesBetween二And兩) {
  // Spaces belong to the term and make it longer than one character.
  expect_cases({
      {"PTSFW", 1, " 2 :3", "兩比三"},
      {"PTSFW", 1, "２:2", "二比二"},
      {"PTSFW", 1, "::", "比比"},
      {"PTSFW", 1, "1:2︰3﹕4", "一比二比三比四"},
      {"PTSFW", 1, "1010:205", "一千零一十比兩百零五"},
  });
}

TEST(PTSFW, InputWithoutAColonIsOneTerm) {
  expect_cases({
      {"PTSFW", 1, "16", "十六"},
      {"PTSFW", 1, "2", "二"},
      {"PTSFW", 1, "22", "二十二"},
  });
}

// "12:00" is read as a ratio, and its 00 gives 零, unlike a zero side in FRACSFW. A colon with no
// number before it is copied, as in ":3". A leading point does open a number here, unlike in
// FSFWTF.
TEST(RSFWTF, ReadsDecimalRatiosInText) {
  expect_cases({
      {"RSFWTF", 1, "1.5:1", "一點五比一"},
      {"RSFWTF", 1, "比分 3:1 落後", "比分 三比一 落後"},
      {"RSFWTF", 1, "３：１", "三比一"},
      {"RSFWTF", 1, "2:2", "二比二"},
      {"RSFWTF", 1, "12:00", "十二比零"},
      {"RSFWTF", 1, ":3", ":三"},
      {"RSFWTF", 1, ".5:1", "點五比一"},
      {"RSFWTF", 1, "", ""},
  });
}

// Four digits without a point are read one by one, so 4567 gives 四五六七 and 0012 keeps its zeros.
// Three digits, a number with decimals such as 1234.5, and the round 1000 and 2000 are read by
// value. A comma does not count towards the length: "1,234" still reads as four digits.
TEST(RSFSTF, ReadsNumbersByTheirLength) {
  expect_cases({
      {"RSFSTF", 1, "123:4567", "一百二十三比四五六七"},
      {"RSFSTF", 1, "1234.5", "一千兩百三十四點五"},
      {"RSFSTF", 1, "1000:2000", "一千比兩千"},
      {"RSFSTF", 1, "2:1", "二比一"},
      {"RSFSTF", 1, "1,234:5", "一二三四比五"},
      {"RSFSTF", 1, "比數 12:3 勝", "比數 十二比三 勝"},
      {"RSFSTF", 1, "0012", "零零一二"},
      {"RSFSTF", 1, "2001", "二零零一"},
      {"RSFSTF", 1, "2.", "二"},
      {"RSFSTF", 1, "1‧5", "一點五"},
      {"RSFSTF", 1, "1﹐000︰2", "一千比二"},
      {"RSFSTF", 1, "", ""},
  });
}

// The last argument is what the output holds before the rule runs. FRACSFW discards it, and the
// other four rules write after it.
TEST(Fractions, OutputIsReplacedOrAppendedAsEachRuleSays) {
  EXPECT_EQ(run_rule("FRACSFW", "3/4", 1, "old"), "四分之三");
  EXPECT_EQ(run_rule("FSFWTF", "3/4", 1, "old"), "old四分之三");
  EXPECT_EQ(run_rule("PTSFW", "2:1", 1, "old"), "old二比一");
  EXPECT_EQ(run_rule("RSFWTF", "2:1", 1, "old"), "old二比一");
  EXPECT_EQ(run_rule("RSFSTF", "2:1", 1, "old"), "old二比一");
}

// Stray bytes are copied to the output, and the numbers beside them are still read. The literals
// are split because a hex escape takes in every hex digit after it, so "\x80" directly followed by
// 1 would be a different escape.
TEST(Fractions, MalformedBytesPassThrough) {
  expect_cases({
      {"FSFWTF", 1,
       "\x80"
       "1/2\xFF",
       "\x80二分之一\xFF"},
      {"FSFWTF", 1, "1/\xE4", "分之一\xE4"},
      {"RSFWTF", 1,
       "\xBF"
       "1:2",
       "\xBF一比二"},
  });
}

TEST(PTSFW, TermLengthIsCountedWithTheCharacterCounter) {
  // A term's characters are counted to choose between 二 and 兩; a byte that cannot start a
  // character ends the process there, with the term in the diagnostic.
  auto r = tnrules_test::run_in_child([] { run_rule("PTSFW", "1:2\x80:3", 1); });
  // The rule runs in a child process because the exit would otherwise end the whole test program.
  EXPECT_EQ(r.exit_code, 1);
  // Only the term being counted is printed, not the whole span "1:2\x80:3", and the stray byte
  // appears in it unchanged.
  EXPECT_EQ(r.out, "format error, 2\x80 is not utf8.\n");
  // A cut-short last character still counts as one: the term is two characters long.
  expect_cases({{"PTSFW", 1, "1:2\xE4", "一比兩"}});
}

TEST(Fractions, LongSpansAreReadWhole) {
  std::string in, want;
  for (int i = 0; i < 100000; ++i) {
    in += "1/2-";
    want += "二分之一到";
  }
  // The input ends in a dash, so the last 到 is expected with nothing after it.
  EXPECT_EQ(run_rule("FSFWTF", in), want);
  in.clear();
  want.clear();
  for (int i = 0; i < 100000; ++i) {
    in += "3:";
    want += "三比";
  }
  // The colon at the very end still reads 比, because a number stands before it.
  EXPECT_EQ(run_rule("RSFWTF", in), want);
}
