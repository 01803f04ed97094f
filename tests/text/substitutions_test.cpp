// Single-character substitutions: HICTU8, RACTEA, CMNTSW, CASSWA, ECCWPS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rule_test.hpp"
#include "tnrules/rules.h"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

namespace {

// UTF-8 written out from the bit patterns of RFC 3629, independently of the library's encoder.
std::string reference_utf8(unsigned long cp) {
  // The bounds are the first code points that no longer fit in one, two and three bytes.
  // Surrogates are not refused here, so the caller must sort them out.
  int n = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  // Indexed by the byte count; entry 0 is a filler, as n starts at 1.
  static constexpr unsigned char lead_bits[5] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  std::string s(static_cast<std::size_t>(n), '\0');
  // Fills the trailing bytes from the last one back, six bits at a time. For 20013 the remainders
  // are 45 and 56, giving AD and B8; the 4 left over joins E0 to make E4, and E4 B8 AD is 中.
  for (int k = n - 1; k > 0; --k) {
    s[static_cast<std::size_t>(k)] = static_cast<char>(0x80 + cp % 64);
    cp /= 64;
  }
  s[0] = static_cast<char>(lead_bits[n] + cp);
  return s;
}

}  // namespace

// The digits of the whole span are joined into one decimal number and everything else is skipped.
// So &#x4E2D; yields 42, an asterisk, and &#65;&#66; yields 6566, which is U+19A6. Zero or no
// digits gives empty output; a value above 1114111 copies the span.
TEST(HICTU8, DecodesNumericCharacterReferences) {
  expect_cases({
      {"HICTU8", 1, "&#20013;", "中"},
      {"HICTU8", 1, "&#65;", "A"},
      {"HICTU8", 1, "&#128512;", "\U0001F600"},
      {"HICTU8", 1, "&#0;", ""},
      {"HICTU8", 1, "&#;", ""},
      {"HICTU8", 1, "", ""},
      {"HICTU8", 1, "&#1114112;", "&#1114112;"},
      {"HICTU8", 1, "&#1114111;", "\xF4\x8F\xBF\xBF"},
      {"HICTU8", 1, "&#x4E2D;", "*"},
      {"HICTU8", 1, "&#００６５;", "A"},
      {"HICTU8", 1, "6a5", "A"},
      {"HICTU8", 2, "&#127;", "\x7F"},
      {"HICTU8", 1, "&#128;", "\xC2\x80"},
      {"HICTU8", 1, "&#2048;", "\xE0\xA0\x80"},
      {"HICTU8", 1, "&#65536;", "\xF0\x90\x80\x80"},
      {"HICTU8", 1, "&#65;&#66;", "\u19A6"},
      {"HICTU8", 1, "１２３", "{"},
  });
}

// 55296 to 57343 is D800 to DFFF; the values on either side, 55295 and 57344, must still be
// encoded.
TEST(HICTU8, SurrogatesAreNoCharacterAndCopyTheSpan) {
  expect_cases({
      {"HICTU8", 1, "&#55295;", "\xED\x9F\xBF"},
      {"HICTU8", 1, "&#55296;", "&#55296;"},
      {"HICTU8", 1, "&#56320;", "&#56320;"},
      {"HICTU8", 1, "&#57343;", "&#57343;"},
      {"HICTU8", 1, "&#57344;", "\xEE\x80\x80"},
  });
}

// Length alone must not decide: 200 leading zeros still leave 65, while 200 nines exceed the last
// code point and copy the span.
TEST(HICTU8, DigitStringsOfAnyLengthDoNotOverflow) {
  std::string zeros = "&#" + std::string(200, '0') + "65;";
  EXPECT_EQ(run_rule("HICTU8", zeros), "A");
  std::string nines = "&#" + std::string(200, '9') + ";";
  EXPECT_EQ(run_rule("HICTU8", nines), nines);
  // 2^32 + 65 and 2^64 + 65 must not wrap round to "A".
  expect_cases({
      {"HICTU8", 1, "&#4294967361;", "&#4294967361;"},
      {"HICTU8", 1, "&#18446744073709551681;", "&#18446744073709551681;"},
      {"HICTU8", 1, "&#2147483648;", "&#2147483648;"},
  });
}

TEST(HICTU8, AgreesWithAnIndependentEncoderOnEveryCodePoint) {
  const rule_entry* rule = tnrules_find_rule("HICTU8");
  // A fatal assertion, because the loop below dereferences the pointer.
  ASSERT_NE(rule, nullptr);
  // One buffer serves every call. The longest input, &#1114111;, has 10 bytes, which stays under
  // the 16 asked for.
  std::vector<char> out(tnrules_output_capacity(16));
  int mismatches = 0;
  for (unsigned long cp = 0; cp <= 0x10FFFF; ++cp) {
    std::string in = "&#" + std::to_string(cp) + ";";
    out[0] = '\0';
    rule->handler(in.c_str(), out.data(), 1);
    // Mirrors the rule's two special cases: 0 writes nothing, and a surrogate returns the
    // reference unchanged. Only the rest goes to the independent encoder.
    std::string want = cp == 0 ? "" : (cp >= 0xD800 && cp <= 0xDFFF) ? in : reference_utf8(cp);
    // The counter moves only on a difference, and the first five are reported by code point.
    // ADD_FAILURE does not stop the loop, so the final check still sees the full count.
    if (std::string(out.data()) != want && ++mismatches <= 5) ADD_FAILURE() << "code point " << cp;
  }
  EXPECT_EQ(mismatches, 0);
}

// Only the numeral characters survive, in their own case; ideographs and even the plain letters
// XIV are dropped.
TEST(RACTEA, RomanNumeralCharactersBecomeLetters) {
  expect_cases({
      {"RACTEA", 1, "第Ⅻ章", "XII"},
      {"RACTEA", 1, "ⅳ", "iv"},
      {"RACTEA", 1, "ⅫⅠ", "XIII"},
      {"RACTEA", 1, "Ⅿⅾ", "Md"},
      {"RACTEA", 1, "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫⅬⅭⅮⅯ", "IIIIIIIVVVIVIIVIIIIXXXIXIILCDM"},
      {"RACTEA", 1, "ⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹⅺⅻⅼⅽⅾⅿ", "iiiiiiivvviviiviiiixxxixiilcdm"},
      {"RACTEA", 1, "XIV", ""},
      {"RACTEA", 1, "", ""},
  });
}

TEST(CMNTSW, MiddleDotBecomes點) {
  expect_cases({
      {"CMNTSW", 1, "3・5", "3點5"},
      {"CMNTSW", 1, "・・", "點點"},
      {"CMNTSW", 1, "3·5", "3·5"},
      {"CMNTSW", 1, "", ""},
  });
}

// One ideograph anywhere in the span is enough for 和, as R&D部門 shows, where it does not touch the
// sign. 〇 and 。 do not count as ideographs, but the radical ⺀ and the four-byte 𠀀 do.
TEST(CASSWA, AmpersandBecomes和InChineseAndAndOtherwise) {
  expect_cases({
      {"CASSWA", 1, "研究&開發", "研究和開發"},
      {"CASSWA", 1, "R&D", "R and D"},
      {"CASSWA", 1, "R&D部門", "R和D部門"},
      {"CASSWA", 1, "&開發", "和開發"},
      {"CASSWA", 1, "R＆D", "R and D"},
      {"CASSWA", 1, "R﹠D", "R and D"},
      {"CASSWA", 1, "Ａ&Ｂ、", "Ａ and Ｂ、"},
      {"CASSWA", 1, "&&", " and  and "},
      {"CASSWA", 1, "&〇", " and 〇"},
      {"CASSWA", 1, "&。", " and 。"},
      {"CASSWA", 1, "&⺀", "和⺀"},
      {"CASSWA", 1, "&𠀀", "和𠀀"},
      {"CASSWA", 1, "", ""},
  });
}

// The word brings a space in front but none behind, hence "1 plus1".
TEST(ECCWPS, PlusAndNumberSignsAreSpoken) {
  expect_cases({
      {"ECCWPS", 1, "C++", "C plus plus"},
      {"ECCWPS", 1, "C#", "C sharp"},
      {"ECCWPS", 1, "F＃", "F sharp"},
      {"ECCWPS", 1, "1﹢1", "1 plus1"},
      {"ECCWPS", 1, "﹟", " sharp"},
      {"ECCWPS", 1, "#＋", " sharp plus"},
      {"ECCWPS", 1, "", ""},
  });
}

TEST(Substitutions, OutputIsReplacedOrAppendedAsEachRuleSays) {
  // HICTU8 discards the earlier output on both of its paths, decoding and copying.
  EXPECT_EQ(run_rule("HICTU8", "&#65;", 1, "old"), "A");
  EXPECT_EQ(run_rule("HICTU8", "&#1114112;", 1, "old"), "&#1114112;");
  EXPECT_EQ(run_rule("RACTEA", "Ⅻ", 1, "old"), "XII");
  EXPECT_EQ(run_rule("CMNTSW", "3・5", 1, "old"), "3點5");
  EXPECT_EQ(run_rule("CASSWA", "R&D", 1, "old"), "oldR and D");
  EXPECT_EQ(run_rule("ECCWPS", "C#", 1, "old"), "oldC sharp");
}

// The lead byte C3 announces a two-byte character, so the plus after it is not taken as a sign.
// Stray bytes between digits do not break up the number 65.
TEST(Substitutions, MalformedBytesPassThrough) {
  expect_cases({
      {"HICTU8", 1,
       "\xFF"
       "6\x80"
       "5",
       "A"},
      {"HICTU8", 1, "\x80&#1114112;", "\x80&#1114112;"},
      {"CMNTSW", 1, "\x80・\xE3\x83", "\x80點\xE3\x83"},
      {"CASSWA", 1, "&\xE4", " and \xE4"},
      {"ECCWPS", 1, "\xC3+", "\xC3+"},
  });
}
