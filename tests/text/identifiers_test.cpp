// Identifiers, versions and labels: EDNMNT, VMPNDN, EAWWON, EANAPN, RUOEAO, CNWAAN.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

TEST(EDNMNT, ReadsDottedIdentifiersInMandarin) {
  expect_cases({
      {"EDNMNT", 1, "", ""},
      {"EDNMNT", 1, "1.2.3", "一點二點三"},
      {"EDNMNT", 1, "B.1.1.7", "B點一點一點七"},
      {"EDNMNT", 1, "１．２‧3", "一點二點三"},
      {"EDNMNT", 1, "10-2", "一零-二"},
  });
}

TEST(EDNMNT, ReadsDottedIdentifiersInEnglish) {
  expect_cases({
      {"EDNMNT", 0, "", ""},
      {"EDNMNT", 0, "1.2", "one-dot-two "},
      {"EDNMNT", 0, "x2", "x-two "},
      {"EDNMNT", 2, "B.1.1.7", "B-dot-one-dot-one-dot-seven "},
      {"EDNMNT", 0, "1.", "one-dot "},
      {"EDNMNT", 0, "a", "a "},
      {"EDNMNT", 0, "中1", "中-one "},
      {"EDNMNT", 0, "１０", "one-zero "},
      {"EDNMNT", 0, "1..2", "one-dot-dot-two "},
      {"EDNMNT", 2, ".", "dot "},
      {"EDNMNT", 0, "ab", "a-b "},
  });
  EXPECT_EQ(run_rule("EDNMNT", "1.2", 0, "前"), "前one-dot-two ");
}

TEST(VMPNDN, ReadsVersionsInMandarin) {
  expect_cases({
      {"VMPNDN", 1, "", ""},
      {"VMPNDN", 1, "V14.2.1", "V十四點二點一"},
      {"VMPNDN", 1, "１０．５", "十點五"},
      {"VMPNDN", 1, "v2.0", "v二點零"},
      // The integer part is read with variant 0: a leading lone 2 reads 二.
      {"VMPNDN", 1, "V20000", "V二萬"},
      {"VMPNDN", 1, "Version", "Version"},
      {"VMPNDN", 1, "V1.2a3", "V一點二三"},
      {"VMPNDN", 1, "V12a.3", "V十二點三"},
      {"VMPNDN", 1, "iOS 17.0.1 版", "iOS 十七點零點一"},
      {"VMPNDN", 1, "V1a2.3", "V十二點三"},
      {"VMPNDN", 1, "V01.2", "V一點二"},
      {"VMPNDN", 1, "V 1.2 3", "V 一點二三"},
      {"VMPNDN", 1, "V1‧2", "V一點二"},
  });
}

TEST(VMPNDN, ReadsVersionsInEnglish) {
  expect_cases({
      {"VMPNDN", 0, "V14.2.1", "Vfourteen dot two dot one "},
      {"VMPNDN", 2, "１０．５", "ten dot five "},
      {"VMPNDN", 0, "v3", "vthree "},
      {"VMPNDN", 0, "V1..2", "Vone dot dot two "},
      {"VMPNDN", 0, "V1a2.3", "Vtwelve dot three "},
      {"VMPNDN", 0, "V0.1", "Vzero dot one "},
      {"VMPNDN", 0, "abc", "abc"},
  });
}

TEST(VMPNDN, EmptiesTheOutputFirst) { EXPECT_EQ(run_rule("VMPNDN", "V14.2", 1, "前"), "V十四點二"); }

TEST(EAWWON, ReadsEnglishNumberedLabels) {
  expect_cases({
      {"EAWWON", 1, "No.5", "Number five "},
      {"EAWWON", 1, "no.5", "Number five "},
      {"EAWWON", 0, "ＮＯ．５", "Number five "},
      {"EAWWON", 1, "Vol.12", "Volume twelve "},
      {"EAWWON", 1, "vOL.3", "Volume three "},
      {"EAWWON", 1, "Ch.7", "Ch. seven "},
      {"EAWWON", 1, "No. 5", "No.  five "},
      {"EAWWON", 1, "No.5abc", "Number five "},
      // The number's points are carried but only its digits are read.
      {"EAWWON", 1, "Vol.1.5", "Volume fifteen "},
      {"EAWWON", 1, "No.", "Number "},
      {"EAWWON", 1, "", " "},
      {"EAWWON", 1, "5", " five "},
      {"EAWWON", 1, "No", "No "},
      {"EAWWON", 1, "No.5.6.7", "Number five hundred sixty-seven "},
  });
  EXPECT_EQ(run_rule("EAWWON", "No.5", 1, "前"), "前Number five ");
}

TEST(EANAPN, ReadsTheProductNameInEnglishAndTheRestInMandarin) {
  expect_cases({
      {"EANAPN", 1, "a1plus", "a one plus"},
      {"EANAPN", 1, "A1PLUS", "A one PLUS"},
      {"EANAPN", 2, "Ａ１ｐｌｕｓ", "Ａ one ｐｌｕｓ"},
      {"EANAPN", 1, "A1 Plus", "A一 Plus"},
      {"EANAPN", 1, "iPhone 15", "iPhone 十五"},
      {"EANAPN", 1, "2個", "二個"},
      {"EANAPN", 1, "", ""},
  });
}

TEST(RUOEAO, ReadsTheLetterOAsZero) {
  expect_cases({
      {"RUOEAO", 1, "", ""},
      {"RUOEAO", 1, "1O1", "一零一"},
      {"RUOEAO", 1, "1o0", "一百"},
      {"RUOEAO", 1, "O7", "零七"},
      {"RUOEAO", 1, "A1O", "A十"},
      {"RUOEAO", 1, "2O2O年", "二零二零年"},
      {"RUOEAO", 1, "1O-2O", "十-二十"},
      {"RUOEAO", 1, "１Ｏｏ", "一百"},
      // With a point every character is read on its own and other letters are dropped.
      {"RUOEAO", 1, "3.O5", "三點零五"},
      {"RUOEAO", 1, "1.5Ａ", "一點五"},
      {"RUOEAO", 1, "3.ｏ5xZ%", "三點零五%"},
      {"RUOEAO", 1, "3.5é中 ", "三點五é中 "},
      // Each number is read the shorter way: a lone digit digit by digit, two digits as a number.
      {"RUOEAO", 1, "O", "零"},
      {"RUOEAO", 1, "OO", "零零"},
      {"RUOEAO", 1, "2", "二"},
      {"RUOEAO", 1, "20", "二十"},
      {"RUOEAO", 1, "1-O", "一-零"},
      {"RUOEAO", 1, "AB", "AB"},
  });
  EXPECT_EQ(run_rule("RUOEAO", "A1O", 1, "前"), "前A十");
}

TEST(CNWAAN, ReadsChineseDigitCharacters) {
  expect_cases({
      {"CNWAAN", 1, "", ""},
      {"CNWAAN", 1, "二〇二四", "二零二四"},
      {"CNWAAN", 1, "一○○", "一百"},
      {"CNWAAN", 1, "二", "二"},
      {"CNWAAN", 1, "一九九五年", "一千九百九十五年"},
      {"CNWAAN", 1, "三十", "三十"},
      {"CNWAAN", 1, "零", "零"},
      {"CNWAAN", 1, "〇", "零"},
      {"CNWAAN", 1, "一○", "十"},
      {"CNWAAN", 1, "二個", "兩個"},
      // ASCII digits are not digit characters: the span is mixed.
      {"CNWAAN", 1, "2024", "兩千零二十四"},
  });
  // A span of digit characters replaces what the output held; a mixed one is appended.
  EXPECT_EQ(run_rule("CNWAAN", "二〇二四", 1, "前"), "二零二四");
  EXPECT_EQ(run_rule("CNWAAN", "一九九五年", 1, "前"), "前一千九百九十五年");
}
