// Arithmetic and mathematical signs: CMFSFW, GFGCAS, MSTSFW, MS2SFW, CFTSFW.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// Spaces are dropped, operators are spoken where they stand, and only a slash changes the order,
// putting the denominator first: "1/2×6" gives 二分之一乘六. The letter x counts as a multiplication
// sign even alone, and a leading minus is read 減, as between numbers.
TEST(CMFSFW, ReadsExpressionsInMandarin) {
  expect_cases({
      {"CMFSFW", 1, "3 + 4 = 7", "三加四等於七"},
      {"CMFSFW", 1, "3/4", "四分之三"},
      {"CMFSFW", 1, "2x3", "二乘三"},
      {"CMFSFW", 1, "2X3", "二乘三"},
      {"CMFSFW", 1, "2×3", "二乘三"},
      {"CMFSFW", 1, "-5", "減五"},
      {"CMFSFW", 1, "6÷2", "六除以二"},
      {"CMFSFW", 1, "5−3＝2", "五減三等於二"},
      {"CMFSFW", 1, "3個+4個", "三個加四個"},
      {"CMFSFW", 1, "1/2×6", "二分之一乘六"},
      {"CMFSFW", 1, "1.5/2,000", "兩千分之一點五"},
      {"CMFSFW", 1, "3.5*2=7", "三點五乘二等於七"},
      {"CMFSFW", 1, "(1+2)", "(一加二)"},
      {"CMFSFW", 1, "x", "乘"},
      {"CMFSFW", 1, "", ""},
  });
}

// In English a fraction keeps its written order, with "over" between the numbers. Number and
// operator words carry their own trailing space, so the expected text ends in a space unless a
// copied character comes last, as in "three 個plus four 個".
TEST(CMFSFW, ReadsExpressionsInEnglish) {
  expect_cases({
      {"CMFSFW", 2, "3 + 4 = 7", "three plus four equal seven "},
      {"CMFSFW", 2, "3/4", "three over four "},
      {"CMFSFW", 2, "2x3", "two multiply by three "},
      {"CMFSFW", 2, "-5", "minus five "},
      {"CMFSFW", 2, "6÷2", "six devide by two "},
      {"CMFSFW", 2, "1/2×6", "one over two multiply by six "},
      {"CMFSFW", 2, "(1+2)", "( one plus two )"},
      {"CMFSFW", 2, "3個+4個", "three 個plus four 個"},
  });
}

// The order of a fraction goes with the operator words: variant 3 says 三over 四, numerator first,
// although its numbers are Chinese.
TEST(CMFSFW, OnlyVariantOneGivesMandarinOperatorWords) {
  // The operator words follow "1 or not"; the numbers follow their own reader's "2 or not".
  expect_cases({
      {"CMFSFW", 0, "3+4", "三plus 四"},
      {"CMFSFW", 3, "3/4", "三over 四"},
  });
}

// In "1/2/3" the first slash uses up the 2, so the second finds no numerator and gives only 三分之.
// With no digits after the slash, as in "1/a", the denominator stays empty and the letter is
// copied after the numerator.
TEST(CMFSFW, SlashesTakeOnlyTheNumberThatFollows) {
  // A slash takes the digits, commas and points after it; what stops them is read next.
  expect_cases({
      {"CMFSFW", 1, "1/2/3", "二分之一三分之"},
      {"CMFSFW", 1, "1/a", "分之一a"},
      {"CMFSFW", 2, "1/a", "one over a"},
      {"CMFSFW", 1, "1/2，000", "兩千分之一"},
      {"CMFSFW", 1, "1/2﹐000個", "兩千分之一個"},
      {"CMFSFW", 1, "1/2‧5", "二點五分之一"},
      {"CMFSFW", 1, "3∕4╱5／6", "四分之三五分之六分之"},
      {"CMFSFW", 1, "1/2.5x", "二點五分之一乘"},
  });
}

// Tabs and ideographic spaces are dropped like ASCII ones. A four-byte character such as 𠀀 must be
// copied whole, with the digit after it still read.
TEST(CMFSFW, EveryFormOfTheSignsAndSpaces) {
  expect_cases({
      {"CMFSFW", 1, "1╳2＊3﹡4", "一乘二乘三乘四"},
      {"CMFSFW", 1, "1＋2﹢3–4—5─6﹦7", "一加二加三減四減五減六等於七"},
      {"CMFSFW", 1, "1\u3000+\t2", "一加二"},
      {"CMFSFW", 1, "𠀀1", "𠀀一"},
      {"CMFSFW", 1, "。1", "。一"},
  });
}

// Operator words bring a space after them but none before, hence "aplus b".
TEST(CMFSFW, EachNumberIsReadAtTheEndOfTheOutput) {
  // An English number after a copied character sees an empty output of its own, so no space
  // is put before it.
  expect_cases({
      {"CMFSFW", 2, "3個4", "three 個four "},
      {"CMFSFW", 2, "a+b", "aplus b"},
      {"CMFSFW", 1, "3個4", "三個四"},
  });
}

// Only the signs change; digits stay as written, full-width ones included. A slash is 除以 here and
// never makes a fraction, so the order of the text is kept, and variant 2 gives the same Chinese
// words.
TEST(GFGCAS, ReplacesOperatorSigns) {
  expect_cases({
      {"GFGCAS", 1, "a/b", "a除以b"},
      {"GFGCAS", 1, "3+4=7", "3加4等於7"},
      {"GFGCAS", 1, "6÷2", "6除以2"},
      {"GFGCAS", 1, "5-3", "5減3"},
      {"GFGCAS", 1, "2x3", "2乘以3"},
      {"GFGCAS", 1, "2×3", "2乘以3"},
      {"GFGCAS", 1, "１＋１＝２", "１加１等於２"},
      {"GFGCAS", 1, "8／2", "8除以2"},
      {"GFGCAS", 1, "1∕2╱3", "1除以2除以3"},
      {"GFGCAS", 1, "a*b＊c﹡d╳e", "a乘以b乘以c乘以d乘以e"},
      {"GFGCAS", 1, "1−2–3—4─5－6", "1減2減3減4減5減6"},
      {"GFGCAS", 2, "1﹢1﹦2", "1加1等於2"},
      {"GFGCAS", 1, "", ""},
  });
}

// Variant 1 selects the Chinese word, while 0, 2 and 7 give the English one; △ and π read the same
// either way. The spaces belong to each word and differ: " divided-by " has them on both sides,
// "square root " only after.
TEST(MSTSFW, ReadsOneSymbol) {
  expect_cases({
      {"MSTSFW", 1, "≠", "不等於"},
      {"MSTSFW", 2, "≠", " not-euqal "},
      {"MSTSFW", 0, "≠", " not-euqal "},
      {"MSTSFW", 1, "≤", "小於等於"},
      {"MSTSFW", 2, "≤", "less-than-or-equal-to "},
      {"MSTSFW", 1, "≥", "大於等於"},
      {"MSTSFW", 2, "≥", " greater-than-or-equal-to "},
      {"MSTSFW", 1, "÷", "除以"},
      {"MSTSFW", 2, "÷", " divided-by "},
      {"MSTSFW", 1, "√", "根號"},
      {"MSTSFW", 2, "√", "square root "},
      {"MSTSFW", 1, "∞", "無窮"},
      {"MSTSFW", 2, "∞", "infinity "},
      {"MSTSFW", 1, "△", "delta "},
      {"MSTSFW", 2, "△", "delta "},
      {"MSTSFW", 1, "π", "pi "},
      {"MSTSFW", 7, "π", "pi "},
  });
}

// The whole span has to equal one symbol. A second symbol or a trailing space is enough to have
// the input returned unchanged.
TEST(MSTSFW, AnythingElseIsCopied) {
  expect_cases({
      {"MSTSFW", 1, "∑", "∑"},
      {"MSTSFW", 2, "≠≠", "≠≠"},
      {"MSTSFW", 1, "π ", "π "},
      {"MSTSFW", 1, "", ""},
  });
}

// A space is added on a side of "plus" only where the neighbouring character is not already a
// space, tab or ideographic space, and none is added at the end. In "C++" each sign sees the other
// as a neighbour and adds its own space, so two stand between the words.
TEST(MS2SFW, SpeaksPlusWithSpacing) {
  expect_cases({
      {"MS2SFW", 1, "1+2", "1 plus 2"},
      {"MS2SFW", 1, "1 + 2", "1 plus 2"},
      {"MS2SFW", 1, "C++", "C plus  plus"},
      {"MS2SFW", 1, "1＋2", "1 plus 2"},
      {"MS2SFW", 1, "a\t+\u3000b", "a\tplus\u3000b"},
      {"MS2SFW", 1, "a +", "a plus"},
      {"MS2SFW", 1, "abc", "abc"},
      {"MS2SFW", 1, " + ", " plus "},
      {"MS2SFW", 1, "a++b", "a plus  plus b"},
      {"MS2SFW", 1, "a\u3000+b", "a\u3000plus b"},
      {"MS2SFW", 1, "a﹢", "a plus"},
      {"MS2SFW", 1, "", ""},
  });
}

TEST(MS2SFW, NoSpaceBeforePlusAtTheStart) {
  expect_cases({
      {"MS2SFW", 1, "+1", "plus 1"},
      {"MS2SFW", 1, "+", "plus"},
      {"MS2SFW", 1, "+ 1", "plus 1"},
  });
}

// A plus reads 正 after a letter and 加 after a digit or at the start, so "Na+" and "Ca2+" differ. A
// minus reads 負 even after a digit, as in "SO4-2". In "H+-" the second sign still counts as
// following the letter. "@" comes just before "A" in ASCII and must not pass for a letter;
// full-width Ａ and Ｚ test both ends of their range.
TEST(CFTSFW, ReadsFormulaSigns) {
  expect_cases({
      {"CFTSFW", 1, "Na+", "Na正"},
      {"CFTSFW", 1, "Cl-", "Cl負"},
      {"CFTSFW", 1, "1+1", "一加一"},
      {"CFTSFW", 2, "1+1", "一加一"},
      {"CFTSFW", 1, "Ｎａ＋", "Ｎａ正"},
      {"CFTSFW", 1, "SO4-2", "SO四負二"},
      {"CFTSFW", 1, "Ca2+", "Ca二加"},
      {"CFTSFW", 1, "+5", "加五"},
      {"CFTSFW", 1, "H+-", "H正負"},
      {"CFTSFW", 1, "Ａ﹢Ｚ－", "Ａ正Ｚ負"},
      {"CFTSFW", 1, "@+", "@加"},
      {"CFTSFW", 1, "2個+1", "兩個加一"},
      {"CFTSFW", 1, "第2+", "第二加"},
      {"CFTSFW", 1, "", ""},
  });
}

TEST(Math, OutputIsReplacedOrAppendedAsEachRuleSays) {
  EXPECT_EQ(run_rule("CMFSFW", "1+1", 1, "old"), "old一加一");
  EXPECT_EQ(run_rule("GFGCAS", "1+1", 1, "old"), "old1加1");
  // MSTSFW alone discards the earlier output, both for a known symbol and for text it merely
  // copies.
  EXPECT_EQ(run_rule("MSTSFW", "π", 1, "old"), "pi ");
  EXPECT_EQ(run_rule("MSTSFW", "∑", 1, "old"), "∑");
  // The start is judged by the input, not by the output: no space is put between "old" and "plus".
  EXPECT_EQ(run_rule("MS2SFW", "+1", 1, "old"), "oldplus 1");
  EXPECT_EQ(run_rule("CFTSFW", "Na+", 1, "old"), "oldNa正");
}

// A stray byte counts as a character before the plus, so MS2SFW puts a space after it.
TEST(Math, MalformedBytesPassThrough) {
  expect_cases({
      {"GFGCAS", 1, "1\x80+\xFF", "1\x80加\xFF"},
      {"MS2SFW", 1, "\x80+", "\x80 plus"},
      {"CMFSFW", 1, "1+\xE4", "一加\xE4"},
  });
}

TEST(Math, LongSpansAreReadWhole) {
  std::string in, want;
  for (int i = 0; i < 100000; ++i) {
    in += "1+";
    want += "一加";
  }
  EXPECT_EQ(run_rule("CMFSFW", in), want);
  // Every plus here follows a digit, so CFTSFW reads 加 throughout and the same expected text
  // serves both rules.
  EXPECT_EQ(run_rule("CFTSFW", in), want);
}
