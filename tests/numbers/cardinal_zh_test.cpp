// The Chinese cardinal and the choice between it and the digit-by-digit reading.
#include <gtest/gtest.h>

#include <string>

#include "numbers/numbers.hpp"
#include "support/rule_test.hpp"

using tnrules_test::repeat;

using namespace tnrules;

namespace {

struct reader_case {
  const char* text;
  const char* cardinal_v0;
  const char* cardinal_v1;
  const char* shorter;
};

std::string cardinal(std::string_view text, int variant) {
  std::string s = "stale";
  read_cardinal_zh(text, s, variant);
  return s;
}

std::string shorter(std::string_view text) {
  std::string s = "stale";
  read_shorter_zh(text, s);
  return s;
}

// A 1 followed by n zeros.
std::string one_then_zeros(std::size_t n) {
  std::string s = "1";
  s.append(n, '0');
  return s;
}

}  // namespace

TEST(ReadCardinalZh, ReadsTheTableOfNumbers) {
  const reader_case cases[] = {
      {"0", "零", "零", "零"},
      {"2", "二", "兩", "二"},
      {"10", "十", "十", "十"},
      {"12", "十二", "十二", "十二"},
      {"20", "二十", "二十", "二十"},
      {"99", "九十九", "九十九", "九九"},
      {"100", "一百", "一百", "一百"},
      {"101", "一百零一", "一百零一", "一零一"},
      {"110", "一百一十", "一百一十", "一一零"},
      {"200", "兩百", "兩百", "兩百"},
      {"205", "兩百零五", "兩百零五", "二零五"},
      {"1010", "一千零一十", "一千零一十", "一零一零"},
      {"2000", "兩千", "兩千", "兩千"},
      {"2024", "兩千零二十四", "兩千零二十四", "二零二四"},
      {"2222", "兩千兩百二十二", "兩千兩百二十二", "二二二二"},
      {"10001", "一萬零一", "一萬零一", "一萬零一"},
      {"12000", "一萬兩千", "一萬兩千", "一萬兩千"},
      {"20000", "二萬", "兩萬", "兩萬"},
      {"100000", "十萬", "十萬", "十萬"},
      {"101000", "十萬零一千", "十萬零一千", "十萬零一千"},
      {"200001", "二十萬零一", "二十萬零一", "二十萬零一"},
      {"100010000", "一億零一萬", "一億零一萬", "一億零一萬"},
      {"1234567890123", "一兆兩千三百四十五億六千七百八十九萬零一百二十三",
       "一兆兩千三百四十五億六千七百八十九萬零一百二十三", "一二三四五六七八九零一二三"},
      {"00012", "十二", "十二", "零零零一二"},
      {"2,000", "兩千", "兩千", "兩千"},
      {"1.5", "十五", "十五", "一五"},
      {"", "", "", ""},
      {"abc", "", "", ""},
      // Full-width digits count as digits.
      {"２０２４", "兩千零二十四", "兩千零二十四", "二零二四"},
      {"０", "零", "零", "零"},
      {"000", "零", "零", "零零零"},
      // A zero at the end of one group and the next non-zero digit share one 零.
      {"10000001", "一千萬零一", "一千萬零一", "一千萬零一"},
      {"1000200030004", "一兆零二億零三萬零四", "一兆零二億零三萬零四", "一兆零二億零三萬零四"},
      {"220000", "二十二萬", "二十二萬", "二十二萬"},
      {"2200000000", "二十二億", "二十二億", "二十二億"},
      {"200000000", "二億", "兩億", "兩億"},
      {"2020202", "兩百零二萬零兩百零二", "兩百零二萬零兩百零二", "二零二零二零二"},
      {"22", "二十二", "二十二", "二二"},
  };
  for (const reader_case& c : cases) {
    EXPECT_EQ(cardinal(c.text, 0), c.cardinal_v0) << c.text;
    EXPECT_EQ(cardinal(c.text, 1), c.cardinal_v1) << c.text;
    EXPECT_EQ(shorter(c.text), c.shorter) << c.text;
  }
  // Only variant 1 reads a leading lone 2 as 兩.
  EXPECT_EQ(cardinal("2", 2), "二");
  EXPECT_EQ(cardinal("20000", -1), "二萬");
}

TEST(ReadCardinalZh, NamesUpToThirteenGroupsThenReadsDigitByDigit) {
  EXPECT_EQ(cardinal(one_then_zeros(51), 1), "一千極");
  EXPECT_EQ(cardinal(one_then_zeros(48), 1), "一極");
  EXPECT_EQ(cardinal(one_then_zeros(52), 1), "一" + repeat("零", 52));
  // Leading zeros do not count toward the limit, but come back when it is passed.
  EXPECT_EQ(cardinal(std::string(10, '0') + "1" + std::string(48, '0'), 1), "一極");
  EXPECT_EQ(cardinal("00" + std::string(53, '9'), 1), "零零" + repeat("九", 53));
  // 52 digits of 2: every group reads 兩千兩百二十二 and takes its unit.
  std::string all_twos = cardinal(std::string(52, '2'), 1);
  EXPECT_EQ(all_twos.substr(0, std::string("兩千兩百二十二極").size()), "兩千兩百二十二極");
  EXPECT_EQ(all_twos.size(), (7 * 13 + 12) * 3u);
}

TEST(ReadCardinalZh, ReplacesOnlyItsOwnViewOfTheOutput) {
  std::string buf = "前";
  read_cardinal_zh("12", Out(buf, buf.size()), 1);
  EXPECT_EQ(buf, "前十二");
  read_shorter_zh("2024", Out(buf, std::string("前").size()));
  EXPECT_EQ(buf, "前二零二四");
}

TEST(ReadShorterZh, TiesGoToTheCardinalOnlyForTwoCharacters) {
  EXPECT_EQ(shorter("１２"), "十二");    // two full-width characters
  EXPECT_EQ(shorter("1,2"), "一二");     // 十二 ties with 一二, but three characters
  EXPECT_EQ(shorter("０10"), "零一零");  // a full-width zero first
  EXPECT_EQ(shorter("a10"), "十");
}

TEST(ReadShorterZh, CountsTheCharactersOfATieFatally) {
  // 一 ties with 一, so the text's characters are counted, and 0x80 cannot lead one.
  auto r = tnrules_test::run_in_child([] { shorter("1\x80"); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, 1\x80 is not utf8.\n");
  // No tie, no count.
  EXPECT_EQ(shorter("10\x80"), "十");
}

TEST(ReadCardinalZh, LongSpansAreReadWhole) {
  const std::string digits(1 << 20, '7');
  const std::string zeros(1 << 20, '0');
  const std::string mixed = repeat("2,0中a.", (1 << 20) / 8);
  std::string out;
  read_cardinal_zh(digits, out, 1);
  EXPECT_EQ(out.size(), digits.size() * 3);
  read_cardinal_zh(zeros, out, 1);
  EXPECT_EQ(out, "零");
  read_shorter_zh(zeros, out);
  EXPECT_EQ(out.size(), zeros.size() * 3);
  read_shorter_zh(mixed, out);
  EXPECT_EQ(out.size(), (mixed.size() / 8) * 2 * 3);
}
