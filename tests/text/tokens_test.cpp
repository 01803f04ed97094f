// Tokens with readings of their own: TPEFRU, N2SSTF_LD, TN77SE, NSFWSP.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// Compares tokens and codes with their expected spoken forms, for four rules that mix fixed
// readings with ordinary number reading. TPEFRU matches its entire input, ignoring case and
// character width, and copies whatever does not match. N2SSTF_LD tries its fixed codes first and
// then walks the text; TN77SE looks for the store name wherever a number starts; NSFWSP keeps the
// digits alone. The closing tests cover stray bytes that end the process and inputs of about a
// million bytes.
TEST(TPEFRU, WholeTokensHaveFixedReadings) {
  expect_cases({
      {"TPEFRU", 1, "?TE", "why-te"},
      {"TPEFRU", 1, "？ｔｅ", "why-te"},
      {"TPEFRU", 1, "R&B", "R-and-B"},
      {"TPEFRU", 1, "ｒ＆ｂ", "R-and-B"},
      {"TPEFRU", 1, "Man O' War", "man-ou-war"},
      {"TPEFRU", 1, "MAN O’ WAR", "man-ou-war"},
      {"TPEFRU", 1, "MAN\u3000O' WAR", "man-ou-war"},
      {"TPEFRU", 1, "co2", "C-O-two"},
      {"TPEFRU", 1, "ＣＯ２", "C-O-two"},
      {"TPEFRU", 1, "peer5", "peer-five"},
      {"TPEFRU", 1, "at&t", "A-T-and-T"},
      {"TPEFRU", 1, "ＡＴ﹠Ｔ", "A-T-and-T"},
      {"TPEFRU", 1, "3M", "three M"},
      {"TPEFRU", 1, "３ｍ", "three M"},
      {"TPEFRU", 1, "aa+", "double A plus"},
      {"TPEFRU", 1, "AA＋", "double A plus"},
      {"TPEFRU", 1, "U2", "U two "},
      {"TPEFRU", 2, "u2", "U two "},
      {"TPEFRU", 1, "U２", "U two "},
  });
}

// Variant 1 reads the point as 點 and the digits in Mandarin, while 0 and 2 spell the token in
// English with hyphens. 9M88 ignores the variant. Letters come out in capitals whatever the input
// had.
TEST(TPEFRU, DottedTokensReadByVariant) {
  expect_cases({
      {"TPEFRU", 1, "M.2", "M點二"},
      {"TPEFRU", 0, "M.2", "M-dot-two "},
      {"TPEFRU", 2, "m．2", "M-dot-two "},
      {"TPEFRU", 1, "B.1.621", "B點一點六二一"},
      {"TPEFRU", 0, "B.1.621", "B-dot-one-dot-six-two-one "},
      {"TPEFRU", 2, "b‧1‧621", "B-dot-one-dot-six-two-one "},
      {"TPEFRU", 1, "M‧2", "M點二"},
      {"TPEFRU", 0, "9M88", "九M八八"},
      {"TPEFRU", 1, "9m88", "九M八八"},
      {"TPEFRU", 2, "9M88", "九M八八"},
  });
}

// Near misses: an extra blank, a further word or a missing plus is enough to lose the fixed
// reading. The copy keeps the original width and case.
TEST(TPEFRU, AnythingElseIsCopiedUnchanged) {
  expect_cases({
      {"TPEFRU", 1, "AA", "AA"},
      {"TPEFRU", 1, "R&B Music", "R&B Music"},
      {"TPEFRU", 1, " R&B", " R&B"},
      {"TPEFRU", 1, "R&B ", "R&B "},
      {"TPEFRU", 1, "ｃｏ２ｘ", "ｃｏ２ｘ"},
      {"TPEFRU", 1, "MAN  O' WAR", "MAN  O' WAR"},
      {"TPEFRU", 1, "", ""},
      {"TPEFRU", 1, "\x80\xFF", "\x80\xFF"},
  });
  EXPECT_EQ(run_rule("TPEFRU", "R&B", 1, "聽"), "聽R-and-B");
}

TEST(N2SSTF_LD, CodesHaveFixedReadings) {
  expect_cases({
      {"N2SSTF_LD", 1, "covid-19", "COVID-nineteen "},
      {"N2SSTF_LD", 0, "COVID－１９", "COVID-nineteen "},
      {"N2SSTF_LD", 2, "COVID-19", "COVID-nineteen "},
      {"N2SSTF_LD", 1, "9to5", "nine-to-five "},
      {"N2SSTF_LD", 1, "B2C", "B-to-C "},
      {"N2SSTF_LD", 2, "b2b", "B-to-B "},
      {"N2SSTF_LD", 1, "P2P", "P-to-P "},
      {"N2SSTF_LD", 1, "C2C", "C-to-C "},
      {"N2SSTF_LD", 1, "C2B", "C-to-B "},
      {"N2SSTF_LD", 1, "Ｏ２Ｏ", "O-to-O "},
  });
}

// PCHOME is the one case here where variant 2 reads 24 as a number; compare A12B in the next test,
// spoken as "one two". The letters keep their case.
TEST(N2SSTF_LD, PchomeIsReadAsNumbersInText) {
  expect_cases({
      {"N2SSTF_LD", 1, "PCHOME24H", "PCHOME二十四H"},
      {"N2SSTF_LD", 1, "pchome24h", "pchome二十四h"},
      {"N2SSTF_LD", 2, "PCHOME24H", "PCHOME twenty-four H"},
  });
}

TEST(N2SSTF_LD, EnglishReadsOtherSpansDigitByDigit) {
  expect_cases({
      {"N2SSTF_LD", 2, "A12B", "A one two B"},
      {"N2SSTF_LD", 2, "B2X", "B two X"},
      {"N2SSTF_LD", 2, "", ""},
  });
}

// Two digits that directly follow a Latin letter and end the span are read as a number: A45 gives
// 四十五. With a letter behind them, or a blank or ideograph in front, the shorter 四五 wins. In A12B34
// the letter before 34 is B, so it becomes 三十四.
TEST(N2SSTF_LD, MandarinWalk) {
  expect_cases({
      {"N2SSTF_LD", 1, "A12", "A十二"},
      {"N2SSTF_LD", 1, "A05", "A零五"},
      {"N2SSTF_LD", 1, "A12B", "A十二B"},
      {"N2SSTF_LD", 1, "A123", "A一二三"},
      {"N2SSTF_LD", 1, "3.5", "三點五"},
      {"N2SSTF_LD", 1, "A12B34", "A十二B三十四"},
      {"N2SSTF_LD", 0, "A45", "A四十五"},
      {"N2SSTF_LD", 1, "A45B", "A四五B"},
      {"N2SSTF_LD", 1, "A45Ｂ", "A四五Ｂ"},
      {"N2SSTF_LD", 1, "A 45", "A 四五"},
      {"N2SSTF_LD", 1, "45A", "四五A"},
      {"N2SSTF_LD", 1, "Ａ４５", "Ａ四十五"},
      {"N2SSTF_LD", 1, "A2", "A二"},
      {"N2SSTF_LD", 1, "A12.5", "A十二點五"},
      {"N2SSTF_LD", 1, "A1,234", "A一二三四"},
      {"N2SSTF_LD", 1, "ABC2024", "ABC二零二四"},
      {"N2SSTF_LD", 1, "A100號", "A一百號"},
      {"N2SSTF_LD", 1, "", ""},
      {"N2SSTF_LD", 1,
       "\x80"
       "12",
       "\x80"
       "十二"},
      // A comma belongs to the number.
      {"N2SSTF_LD", 1, "A1,", "A一"},
      {"N2SSTF_LD", 1, "A,5", "A五"},
      // Only copied characters count as the previous one: the dash ended 12.
      {"N2SSTF_LD", 1, "A12-34", "A十二-三十四"},
      {"N2SSTF_LD", 1, "A12中", "A十二中"},
      {"N2SSTF_LD", 1, "A20", "A二十"},
      {"N2SSTF_LD", 1, "A99", "A九十九"},
      {"N2SSTF_LD", 1, "中99", "中九九"},
      {"N2SSTF_LD", 1, "A０5", "A零五"},
      {"N2SSTF_LD", 1, "A2.5", "A二點五"},
      {"N2SSTF_LD", 1, "A2000", "A兩千"},
      {"N2SSTF_LD", 0, "B2C2", "B二C二"},
      {"N2SSTF_LD", 1, "A1\x80", "A一\x80"},
      // A table entry matches the whole span only.
      {"N2SSTF_LD", 1, "COVID-19 ", "COVID-十九 "},
  });
}

// A number that starts with 7 takes in up to two 1s, with or without dashes between them, so a
// lone 7 is already the store name.
TEST(TN77SE, StoreName) {
  expect_cases({
      {"TN77SE", 1, "7-11便利商店", "seven-eleven便利商店"},
      {"TN77SE", 1, "711", "seven-eleven"},
      {"TN77SE", 1, "7", "seven-eleven"},
      {"TN77SE", 1, "7-1-1", "seven-eleven"},
      {"TN77SE", 1, "７１１", "seven-eleven"},
      {"TN77SE", 1, "7１-1x", "seven-elevenx"},
      {"TN77SE", 1, "7－11", "seven-eleven"},
      {"TN77SE", 0, "7—11", "seven-eleven"},
      {"TN77SE", 2, "在7-11買", "在seven-eleven買"},
  });
}

// What the name does not use is read on its own: 7-112 leaves 2, and 70 leaves 0. A 7 inside a
// number begun by another digit, as in 17, is no store name, but in "12 7" the blank ends 12 and
// the 7 starts afresh. The point belongs to no number here and is copied.
TEST(TN77SE, OtherNumbersReadByTheShorterReading) {
  expect_cases({
      {"TN77SE", 1, "17", "十七"},
      {"TN77SE", 1, "7-112", "seven-eleven二"},
      {"TN77SE", 1, "70", "seven-eleven零"},
      {"TN77SE", 1, "100元", "一百元"},
      {"TN77SE", 1, "1700", "一七零零"},
      {"TN77SE", 1, "12７", "一二七"},
      {"TN77SE", 1, "3.5", "三.五"},
      {"TN77SE", 1, "買2個", "買二個"},
      {"TN77SE", 1, "", ""},
      {"TN77SE", 1, "77", "seven-elevenseven-eleven"},
      {"TN77SE", 1, "1-7", "一-seven-eleven"},
      {"TN77SE", 1, "7-", "seven-eleven"},
      {"TN77SE", 1, "7a", "seven-elevena"},
      {"TN77SE", 1, "12 7", "十二 seven-eleven"},
      {"TN77SE", 1, "7 11", "seven-eleven 十一"},
      {"TN77SE", 1, "2024年", "二零二四年"},
      {"TN77SE", 1, "7\x80", "seven-eleven\x80"},
      {"TN77SE", 1,
       "\x80"
       "12",
       "\x80十二"},
  });
}

// Everything but digits is removed first, so 5-5-6-8-8 equals 55688 and abc leaves nothing. 831
// has a reading of its own that ends in 么, whereas 711 ends in the usual 一.
TEST(NSFWSP, MandarinServiceNumbers) {
  expect_cases({
      {"NSFWSP", 1, "55688", "五五六八八"},
      {"NSFWSP", 1, "5-5-6-8-8", "五五六八八"},
      {"NSFWSP", 1, "831", "八三么"},
      {"NSFWSP", 1, "８３１", "八三么"},
      {"NSFWSP", 1, "711", "七一一"},
      {"NSFWSP", 1, "0800", "零八零零"},
      {"NSFWSP", 1, "０８００", "零八零零"},
      {"NSFWSP", 1, "(02)2345", "零二二三四五"},
      {"NSFWSP", 1, "100", "一百"},
      {"NSFWSP", 1, "2024", "二零二四"},
      {"NSFWSP", 1, "20", "二十"},
      {"NSFWSP", 1, "", ""},
      {"NSFWSP", 1, "abc", ""},
      {"NSFWSP", 1, "7-1-1", "七一一"},
      {"NSFWSP", 1, "-05", "零五"},
      // The shorter reading counts the characters of the whole span, not of its digits.
      {"NSFWSP", 1, "1-2", "一二"},
      {"NSFWSP", 1, " 12", "一二"},
  });
  // Under variant 1 the reading replaces whatever the output held.
  EXPECT_EQ(run_rule("NSFWSP", "831", 1, "撥"), "八三么");
  // An ordinary number replaces the earlier output just as the special 831 does.
  EXPECT_EQ(run_rule("NSFWSP", "100", 1, "撥"), "一百");
}

// Up to six characters are read as one number, seven or more digit by digit. The dash counts:
// 02-1234 has six digits but seven characters, so it is spelled out. Read as a number, 0800 loses
// its leading zero.
TEST(NSFWSP, EnglishByLength) {
  expect_cases({
      {"NSFWSP", 2, "1234567", "one two three four five six seven "},
      {"NSFWSP", 2, "123", "one hundred twenty-three "},
      {"NSFWSP", 0, "123456", "one hundred twenty-three thousand four hundred fifty-six "},
      {"NSFWSP", 2, "55688", "fifty-five thousand six hundred eighty-eight "},
      {"NSFWSP", 2, "0800", "eight hundred "},
      {"NSFWSP", 2, "02-1234", "zero two one two three four "},
      {"NSFWSP", 0, "831", "eight hundred thirty-one "},
      {"NSFWSP", 2, "", ""},
  });
  // Unlike variant 1, the English reading is added to what the output held.
  EXPECT_EQ(run_rule("NSFWSP", "123", 2, "call "), "call one hundred twenty-three ");
}

// After the number 1 the rule steps back over the next character, looking for its lead byte; 0x80
// is a continuation byte and the 1 before it cannot start that character. In the same place after
// a 7 the byte is merely copied.
TEST(TN77SE, NoLeadByteBeforeTheCharacterAfterANumberIsFatal) {
  auto r = tnrules_test::run_in_child([] { run_rule("TN77SE", "1\x80", 1); });
  EXPECT_EQ(r.exit_code, 1);
  // The dump ends at index 2, the terminator: 49 is the digit 1 and -128 is byte 0x80 as a signed
  // char. The zeros in front stand for positions before the text.
  EXPECT_EQ(r.out,
            "line=\"1\x80\", index=2\n"
            "0 0 0 0 49 -128 0\n"
            "Retreat error : not utf-8 format.\n");
}

// The reading depends on the number of characters, so the whole span is counted before a word is
// written, and the count ends the process at the stray byte.
TEST(NSFWSP, EnglishCountsCharactersAndAStrayByteIsFatal) {
  auto r = tnrules_test::run_in_child([] { run_rule("NSFWSP", "12\x80", 2); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, 12\x80 is not utf8.\n");
}

TEST(Tokens, LongSpansAreReadInOnePass) {
  // 2^20 is 1,048,576. Work that grew with the square of the length would make these inputs
  // impractically slow.
  const std::size_t n = std::size_t{1} << 20;
  std::string sevens(n, '7'), store;
  for (std::size_t i = 0; i < n; ++i) store += "seven-eleven";
  // Each 7 is a store name by itself, so one input byte becomes twelve.
  EXPECT_EQ(run_rule("TN77SE", sevens, 1), store);

  std::string pairs, read;
  // Half as many rounds, since A1 takes two bytes; the input is again n bytes long.
  for (std::size_t i = 0; i < n / 2; ++i) {
    pairs += "A1";
    read += "A一";
  }
  EXPECT_EQ(run_rule("N2SSTF_LD", pairs, 1), read);

  std::string letters(n, 'x');
  EXPECT_EQ(run_rule("TPEFRU", letters, 1), letters);

  // Far above six characters, so the English reading goes digit by digit and writes "one " for
  // each.
  std::string ones(n, '1'), words;
  for (std::size_t i = 0; i < n; ++i) words += "one ";
  EXPECT_EQ(run_rule("NSFWSP", ones, 2), words);
}
