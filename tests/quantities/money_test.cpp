// Sums of money and prices per unit: MMTDSF, MYSHUT.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

TEST(MMTDSF, CurrencyCodesInMandarin) {
  expect_cases({
      {"MMTDSF", 1, "NT$1,200", "一千兩百新台幣"},
      {"MMTDSF", 1, "ＮＴ＄５", "五新台幣"},
      {"MMTDSF", 1, "nt$5", "五新台幣"},
      {"MMTDSF", 1, "HK$3", "三港幣"},
      {"MMTDSF", 1, "US$5", "五美元"},
      {"MMTDSF", 1, "CAN$5", "五加拿大幣"},
      {"MMTDSF", 1, "A$2", "二澳元"},
      {"MMTDSF", 1, "NZ$10", "十新西蘭幣"},
      {"MMTDSF", 1, "RMB¥100", "一百人民幣"},
      {"MMTDSF", 1, "S$10", "十新加坡幣"},
      // A code that is not in the table is said first; the symbol's own word is not used.
      {"MMTDSF", 1, "JP¥100", "JP一百"},
      {"MMTDSF", 1, "US€5", "五美元"},
      {"MMTDSF", 1, "USD$5", "USD五"},
      // Letters without a symbol: the whole piece is read as text with numbers.
      {"MMTDSF", 1, "100USD", "一百USD"},
      {"MMTDSF", 1, "USD 2", "USD 二"},
  });
}

TEST(MMTDSF, SymbolsInMandarin) {
  expect_cases({
      {"MMTDSF", 1, "$5", "五"},
      {"MMTDSF", 1, "＄5", "五"},
      {"MMTDSF", 1, "¥100", "一百"},
      {"MMTDSF", 1, "￥100", "一百"},
      {"MMTDSF", 1, "€3", "三歐元"},
      {"MMTDSF", 1, "£2", "二鎊"},
      {"MMTDSF", 1, "￡2", "二鎊"},
      {"MMTDSF", 1, "￠50", "五十分"},
      {"MMTDSF", 1, "₩1,000", "一千韓元"},
      {"MMTDSF", 1, "₫5", "五越南盾"},
      {"MMTDSF", 1, "฿5", "五泰銖"},
      {"MMTDSF", 1, "₱5", "五披索"},
      {"MMTDSF", 1, "៛5", "五瑞爾"},
      {"MMTDSF", 1, "₹5", "五盧比"},
      {"MMTDSF", 1, "₨5", "五盧比"},
      {"MMTDSF", 1, "₦5", "五奈拉"},
      {"MMTDSF", 1, "₵5", "五塞地"},
      {"MMTDSF", 1, "₡5", "五克朗"},
      {"MMTDSF", 1, "ლ5", "五拉里"},
      {"MMTDSF", 1, "ރ5", "五盧菲亞"},
      {"MMTDSF", 1, "ரூ5", "五盧比"},
      {"MMTDSF", 1, "৳5", "五塔卡"},
      {"MMTDSF", 1, "5€", "五歐元"},
      {"MMTDSF", 1, "€3.5", "三點五歐元"},
      // The leftmost symbol counts: here the bare dollar sign, which names no currency.
      {"MMTDSF", 1, "5$€", "五"},
      // Text after the last digit is not read.
      {"MMTDSF", 1, "10英鎊", "十"},
      {"MMTDSF", 1, "約10元", "十"},
      // The number runs from the first digit to the last, whatever is between them.
      {"MMTDSF", 1, "$1 000", "一 零"},
      {"MMTDSF", 1, "€", "歐元"},
      {"MMTDSF", 1, "", ""},
  });
}

TEST(MMTDSF, EnglishWording) {
  expect_cases({
      {"MMTDSF", 2, "US$5", "five US dollars"},
      {"MMTDSF", 2, "US$1", "one US dollar"},
      {"MMTDSF", 2, "US$0", "zero US dollar"},
      {"MMTDSF", 2, "NT$1,200", "one thousand two hundred NT dollars"},
      {"MMTDSF", 2, "ｕｓ＄２", "two US dollars"},
      // Only the digits "1" and "0" as a whole take the singular.
      {"MMTDSF", 2, "US$1.00", "one point zero zero US dollars"},
      {"MMTDSF", 2, "US$01", "one US dollars"},
      {"MMTDSF", 2, "€3", "three euros"},
      {"MMTDSF", 2, "€1", "one euro"},
      {"MMTDSF", 2, "€0", "zero euro"},
      {"MMTDSF", 2, "£2", "two pounds"},
      {"MMTDSF", 2, "₩1,000", "one thousand wons"},
      {"MMTDSF", 2, "₨2", "two rupiahs"},
      {"MMTDSF", 2, "ரூ5", "five rupees"},
      {"MMTDSF", 2, "ރ5", "five rufiyaas"},
      {"MMTDSF", 2, "₱5", "five pesos"},
      {"MMTDSF", 2, "€1.00", "one point zero zero euros"},
      // With a code, the currency word stays singular.
      {"MMTDSF", 2, "US€5", "five US euro"},
      {"MMTDSF", 2, "JP¥100", "one hundred JP dollars"},
      // A bare dollar or yen sign names no currency.
      {"MMTDSF", 2, "$5", "five "},
      {"MMTDSF", 2, "¥100", "one hundred "},
      // Letters without a symbol: the code follows the number.
      {"MMTDSF", 2, "100USD", "one hundred USD"},
      {"MMTDSF", 2, "€", "euros"},
      {"MMTDSF", 2, "", ""},
      // Any variant but 1 takes the English wording, while the number follows the variant.
      {"MMTDSF", 0, "US$5", "五US dollars"},
      {"MMTDSF", 3, "€3", "三euros"},
  });
}

TEST(MMTDSF, RangesOfSums) {
  expect_cases({
      {"MMTDSF", 1, "US$5-10", "五美元到十"},
      {"MMTDSF", 2, "$5-10", "five to ten "},
      {"MMTDSF", 1, "$5~10", "五到十"},
      {"MMTDSF", 1, "$5～$10", "五到十"},
      {"MMTDSF", 1, "€3–€5", "三歐元到五歐元"},
      {"MMTDSF", 1, "5到10元", "五到十"},
      {"MMTDSF", 2, "5到10", "five 到 ten "},
      {"MMTDSF", 1, "NT$100—NT$200", "一百新台幣到兩百新台幣"},
      // Only the first separator splits.
      {"MMTDSF", 1, "5-10-20", "五到十-二十"},
      {"MMTDSF", 1, "5到10~20", "五到十~二十"},
      // An empty piece reads nothing.
      {"MMTDSF", 1, "-5", "到五"},
      {"MMTDSF", 2, "-5", "to five "},
      {"MMTDSF", 1, "5-", "五到"},
      {"MMTDSF", 2, "5~", "five to "},
  });
}

TEST(MMTDSF, ToIsKeptApartFromTheWordBeforeIt) {
  // After a currency word, a code or "dollars" the first reading ends in a letter; one space
  // goes between it and "to". After a number it already ends in a space.
  expect_cases({
      {"MMTDSF", 2, "US$5-10", "five US dollars to ten "},
      {"MMTDSF", 2, "US$1-2", "one US dollar to two "},
      {"MMTDSF", 2, "€3-5", "three euros to five "},
      {"MMTDSF", 2, "€3-€5", "three euros to five euros"},
      {"MMTDSF", 2, "€1~€2", "one euro to two euros"},
      {"MMTDSF", 2, "100USD-200USD", "one hundred USD to two hundred USD"},
      {"MMTDSF", 2, "US€5-6", "five US euro to six "},
      {"MMTDSF", 2, "€-5", "euros to five "},
      {"MMTDSF", 0, "US$5-10", "五US dollars to 十"},
      {"MMTDSF", 2, "$5-10", "five to ten "},
      {"MMTDSF", 0, "$5-10", "五to 十"},
  });
}

TEST(MMTDSF, CodesSymbolsAndNumbersOfAPiece) {
  expect_cases({
      // Letters of either case and width make the code.
      {"MMTDSF", 1, "a$5", "五澳元"},
      {"MMTDSF", 1, "ＮＴ＄１００", "一百新台幣"},
      {"MMTDSF", 1, "HK$2,000", "兩千港幣"},
      {"MMTDSF", 1, "US$ 5", "五美元"},
      {"MMTDSF", 1, "AUD$5", "AUD五"},
      {"MMTDSF", 1, "EU€5", "EU五"},
      {"MMTDSF", 1, "US 5", "US 五"},
      {"MMTDSF", 1, "US", "US"},
      {"MMTDSF", 1, "HK$", "港幣"},
      {"MMTDSF", 1, "$", ""},
      {"MMTDSF", 1, "€$5", "五歐元"},
      // ர without its vowel sign is no symbol.
      {"MMTDSF", 1, "ர5", "五"},
      {"MMTDSF", 1, "US$2個", "二美元"},
      {"MMTDSF", 1, "NT$1,200元", "一千兩百新台幣"},
      {"MMTDSF", 1, "$1.5.6", "一點五六"},
      {"MMTDSF", 1, "$0.5", "零點五"},
      {"MMTDSF", 1, "$20000", "兩萬"},
      {"MMTDSF", 2, "$1,5", "fifteen "},
      {"MMTDSF", 2, "$.5", "five "},
      {"MMTDSF", 2, "$1.5.6", "one point five six "},
      {"MMTDSF", 2, "$1,000,000", "one million "},
      {"MMTDSF", 2, "US$1,000", "one thousand US dollars"},
      {"MMTDSF", 2, "US$", "US dollars"},
      {"MMTDSF", 2, "USD", "USD"},
      {"MMTDSF", 2, "$", ""},
      {"MMTDSF", 2, "€00", "zero euros"},
      {"MMTDSF", 2, "€1.5", "one point five euros"},
      {"MMTDSF", 2, "5€", "five euros"},
      // Every letter of the piece is part of the code, and a code keeps the word singular.
      {"MMTDSF", 2, "€5 approx", "five APPROX euro"},
      // The other currency words, plural.
      {"MMTDSF", 2, "￡2", "two pounds"},
      {"MMTDSF", 2, "￠2", "two cents"},
      {"MMTDSF", 2, "₫5", "five dongs"},
      {"MMTDSF", 2, "฿2", "two bahts"},
      {"MMTDSF", 2, "៛2", "two riels"},
      {"MMTDSF", 2, "₹2", "two rupees"},
      {"MMTDSF", 2, "₦2", "two nairas"},
      {"MMTDSF", 2, "₵2", "two cedis"},
      {"MMTDSF", 2, "₡2", "two colons"},
      {"MMTDSF", 2, "ლ2", "two laris"},
      {"MMTDSF", 2, "৳2", "two takas"},
  });
}

TEST(MMTDSF, MoreRanges) {
  expect_cases({
      {"MMTDSF", 1, "5－10", "五到十"},
      // The wave dash is no tilde: no range.
      {"MMTDSF", 1, "5〜10", "五〜十"},
      {"MMTDSF", 1, "5到10-20", "五到十-二十"},
      {"MMTDSF", 1, "€3到", "三歐元到"},
      {"MMTDSF", 1, "€-", "歐元到"},
      {"MMTDSF", 1, "-", "到"},
      {"MMTDSF", 2, "-", "to "},
      {"MMTDSF", 2, "1-2", "one to two "},
      {"MMTDSF", 2, "€-", "euros to "},
      {"MMTDSF", 2, "US$5–10", "five US dollars to ten "},
      {"MMTDSF", 2, "US$5-US$10", "five US dollars to ten US dollars"},
      {"MMTDSF", 2, "$5-US$10", "five to ten US dollars"},
      // 到 is written as it is in both wordings; the English number after it is set apart.
      {"MMTDSF", 2, "€3到€5", "three euros到 five euros"},
  });
}

TEST(MMTDSF, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(tnrules_test::run_rule("MMTDSF", "€3", 1, "約"), "約三歐元");
}

TEST(MYSHUT, ReadsAPricePerUnit) {
  expect_cases({
      {"MYSHUT", 1, "$30/m2", "三十元每平米"},
      {"MYSHUT", 1, "$30-50/月", "三十到五十元每月"},
      {"MYSHUT", 1, "20/kg", "二十每kg"},
      {"MYSHUT", 2, "$30/m2", "三十元每平米"},
      {"MYSHUT", 1, "＄３０／ｍ２", "三十元每平米"},
      {"MYSHUT", 1, "$30～50／月", "三十到五十元每月"},
      {"MYSHUT", 1, "$30−50/月", "三十到五十元每月"},
      {"MYSHUT", 1, "$30/M2", "三十元每M2"},
      {"MYSHUT", 1, "$30/m2/月", "三十元每m2/月"},
      {"MYSHUT", 1, "$2/個", "二元每個"},
      {"MYSHUT", 1, "$1,200/坪", "一千兩百元每坪"},
      {"MYSHUT", 1, "$3.5/kg", "三點五元每kg"},
      {"MYSHUT", 1, "$30 /m2", "三十 元每平米"},
      {"MYSHUT", 1, "30$/m2", "三十$每平米"},
      // No "/": the unit is empty.
      {"MYSHUT", 1, "$30", "三十元每"},
      {"MYSHUT", 1, "", "每"},
      {"MYSHUT", 1, "$", "元每"},
      {"MYSHUT", 1, "$-5/m2", "到五元每平米"},
  });
}

TEST(MYSHUT, FoldedFormsUnitsAndSpaces) {
  expect_cases({
      {"MYSHUT", 1, "/", "每"},
      {"MYSHUT", 1, "$$5/m2", "$五元每平米"},
      // A tab before the dollar sign folds to a space: the text does not start with "$".
      {"MYSHUT", 1, "\t$30/m2", " $三十每平米"},
      {"MYSHUT", 1, "$30/m2 ", "三十元每m2 "},
      {"MYSHUT", 1, "$30/ｍ２", "三十元每平米"},
      {"MYSHUT", 1, "$30/Ｍ２", "三十元每M2"},
      {"MYSHUT", 1, "$30/平方米", "三十元每平方米"},
      {"MYSHUT", 1, "$30-/m2", "三十到元每平米"},
      {"MYSHUT", 1, "$30－50/月", "三十到五十元每月"},
      {"MYSHUT", 1, "$30—50/月", "三十到五十元每月"},
      {"MYSHUT", 1, "$30 - 50/月", "三十 到 五十元每月"},
      // A stray lead byte takes the "/" into its character: no unit.
      {"MYSHUT", 1, "$3\xE4/m2", "三\xE4/m二元每"},
  });
}

TEST(MYSHUT, ARangeReadsOnlyAtItsFirstSeparator) {
  // A later separator stays in the second number's text; nothing is read twice.
  expect_cases({
      {"MYSHUT", 1, "$1-2-3/m2", "一到二-三元每平米"},
      {"MYSHUT", 1, "$1~2~3/月", "一到二~三元每月"},
      {"MYSHUT", 1, "$30~50~70/m2", "三十到五十~七十元每平米"},
  });
  std::string in = "$";
  for (int k = 0; k < 100000; ++k) in += "1-";
  in += "1/m2";
  std::string want = "一到";
  for (int k = 0; k < 99999; ++k) want += "一-";
  want += "一元每平米";
  EXPECT_EQ(tnrules_test::run_rule("MYSHUT", in, 1), want);
}

TEST(MYSHUT, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(tnrules_test::run_rule("MYSHUT", "20/kg", 1, "約"), "約二十每kg");
}

TEST(MMTDSF, ALoneTwoBeforeAMeasureWordReadsLiang) {
  // Where a piece is read as text with numbers, a lone 2 before a Chinese word reads 兩.
  expect_cases({
      {"MMTDSF", 1, "USD2元", "USD兩元"},
      {"MYSHUT", 1, "$2個/月", "兩個元每月"},
  });
}

TEST(MMTDSF, MalformedText) {
  // A stray byte before the digits is just another character of the piece.
  expect_cases({
      {"MMTDSF", 1,
       "\x80"
       "5",
       "五"},
      {"MMTDSF", 2, "\xFF€3", "three euros"},
  });
  // Stepping back from the end for the last digit finds no lead byte: the process stops.
  auto r = tnrules_test::run_in_child([] { tnrules_test::run_rule("MMTDSF", "5\x80", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"5\x80\", index=2\n0 0 0 0 53 -128 0\nRetreat error : not utf-8 format.\n");
}
