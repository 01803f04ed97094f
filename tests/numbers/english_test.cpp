// English number words (digit by digit and cardinals), NEIWND and NESWND.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "numbers/numbers.hpp"
#include "support/rule_test.hpp"

#ifdef TNRULES_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_in_child;
using tnrules_test::run_rule;

namespace {

// What a reader appends after a buffer that already holds text.
std::string cardinal_en(std::string_view text) {
  std::string s = "x";
  tnrules::read_cardinal_en(text, s);
  // Dropping the held "x" leaves just what was appended, and a reader that cleared the string
  // would fail the comparison or make substr throw.
  return s.substr(1);
}

std::string digits_en(std::string_view text) {
  std::string s = "x";
  tnrules::read_digits_en(text, s);
  return s.substr(1);
}

}  // namespace

// Groups of three are named up to nonillion, which allows 33 digits. A group of zeros takes no
// scale word, so 1001000 is "one million one thousand ". Leading zeros count toward the limit,
// unlike in the Mandarin cardinal: a 0 before 33 twos makes 34 digits and is read digit by digit.
TEST(ReadCardinalEn, ReadsTheTableOfNumbers) {
  const std::pair<std::string, std::string> cases[] = {
      {"0", "zero "},
      {"000", "zero "},
      {"007", "seven "},
      {"15", "fifteen "},
      {"40", "forty "},
      {"105", "one hundred five "},
      {"1234", "one thousand two hundred thirty-four "},
      {"1000000", "one million "},
      {"1,000,001", "one million one "},
      {"1" + std::string(32, '0'), "one hundred nonillion "},
      {"", ""},
      {"abc", ""},
      {"１９", "nineteen "},
      {"10", "ten "},
      {"21", "twenty-one "},
      {"100", "one hundred "},
      {"1001000", "one million one thousand "},
      {"1000000000", "one billion "},
      {"1000000000001", "one trillion one "},
      {"-42", "forty-two "},
      {std::string(33, '9'), repeat("nine hundred ninety-nine ", 1) + "nonillion " +
                                 "nine hundred ninety-nine octillion nine hundred ninety-nine septillion "
                                 "nine hundred ninety-nine sextillion nine hundred ninety-nine quintillion "
                                 "nine hundred ninety-nine quadrillion nine hundred ninety-nine trillion "
                                 "nine hundred ninety-nine billion nine hundred ninety-nine million "
                                 "nine hundred ninety-nine thousand nine hundred ninety-nine "},
      // More than 33 digits, leading zeros included, read digit by digit.
      {std::string(34, '1'), repeat("one ", 34)},
      {"0" + std::string(33, '2'), "zero " + repeat("two ", 33)},
      {std::string(40, '0'), repeat("zero ", 40)},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(cardinal_en(text), expected) << text;
}

// Characters that are not digits vanish without leaving a space of their own.
TEST(ReadDigitsEn, AppendsOneWordPerDigit) {
  EXPECT_EQ(digits_en("０7"), "zero seven ");
  EXPECT_EQ(digits_en("1-2a3"), "one two three ");
  EXPECT_EQ(digits_en(""), "");
  EXPECT_EQ(digits_en("x"), "");
}

#ifdef TNRULES_HAVE_ICU
// ICU's English spell-out, as an independent reading of the same numbers.
TEST(ReadCardinalEn, AgreesWithIcuSpellOut) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat spell(icu::URBNF_SPELLOUT, icu::Locale("en"), status);
  // ICU reports a failed construction only through the status, so it has to be checked before the
  // formatter is used.
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937_64 gen(20240531);
  for (int n = 0; n < 20000; ++n) {
    // One to 18 digits: even eighteen nines fit in the signed 64-bit value, whose largest number
    // has 19 digits.
    std::size_t length = 1 + gen() % 18;
    // Half the cases favour zeros, so empty groups and leading zeros are common.
    unsigned zero_odds = n % 2 == 0 ? 10 : 2;
    std::string text;
    std::int64_t value = 0;
    for (std::size_t k = 0; k < length; ++k) {
      // The second draw can give 0 as well, so a digit is 0 about 19% of the time when zero_odds
      // is 10 and about 55% when it is 2.
      int d = gen() % zero_odds == 0 ? 0 : static_cast<int>(gen() % 10);
      text.push_back(static_cast<char>('0' + d));
      // Leading zeros add nothing to the value, so ICU spells "007" as seven, which is also what
      // the reader must say.
      value = value * 10 + d;
    }
    icu::UnicodeString words;
    spell.format(value, words);
    std::string expected;
    words.toUTF8String(expected);
    std::string got = cardinal_en(text);
    // An empty string has no back() to look at or pop, so this check must come first. The one
    // trailing space is then removed because ICU writes none.
    ASSERT_FALSE(got.empty()) << text;
    ASSERT_EQ(got.back(), ' ') << text;
    got.pop_back();
    ASSERT_EQ(got, expected) << text;
  }
}
#endif

// Each digit word is followed by a space, and a run gets a space before it only when the output is
// not empty and does not already end in one. In "1 2" the copied space follows the one after
// "one", giving two. The point is no part of a run here, so "1.5" reads "one . five ".
TEST(NEIWND, ReadsDigitRunsWordByWord) {
  expect_cases({
      {"NEIWND", 1, "A12B", "A one two B"},
      {"NEIWND", 1, "12", "one two "},
      {"NEIWND", 1, "", ""},
      {"NEIWND", 1, "abc", "abc"},
      {"NEIWND", 1, "a 1", "a one "},
      {"NEIWND", 1, "1a2", "one a two "},
      {"NEIWND", 2, "0912-345", "zero nine one two - three four five "},
      {"NEIWND", 0, "Ａ１２", "Ａ one two "},
      {"NEIWND", 1, "1.5", "one . five "},
      {"NEIWND", 1, "1 2", "one  two "},
  });
}

TEST(NEIWND, DecidesTheSpaceFromItsOwnView) {
  EXPECT_EQ(run_rule("NEIWND", "12", 1, "x"), "x one two ");
  EXPECT_EQ(run_rule("NEIWND", "12", 1, "x "), "x one two ");
  std::string buf = "x";
  // This view starts after the x, so the rule sees an empty output and puts no space before the
  // first word. In the calls above, the held text is part of the view.
  tnrules::NEIWND("12", tnrules::Out(buf, buf.size()), 1);
  EXPECT_EQ(buf, "xone two ");
}

// Digits, commas and points form one run. A dash that directly ends a run removes the space before
// it, and a number after a dash gets none, so "1-2" becomes "one-two ". In "a .-" the run "."
// reads nothing, yet the dash still takes away the space already copied, leaving "a-".
TEST(NESWND, ReadsNumbersAsCardinalsAndDecimals) {
  expect_cases({
      {"NESWND", 1, "3.5kg", "three point five kg"},
      {"NESWND", 1, "1-2", "one-two "},
      {"NESWND", 1, "abc12", "abc twelve "},
      {"NESWND", 1, "1,234", "one thousand two hundred thirty-four "},
      {"NESWND", 1, "", ""},
      {"NESWND", 1, "abc", "abc"},
      {"NESWND", 0, "１２", "twelve "},
      {"NESWND", 2, "1–2", "one–two "},
      {"NESWND", 1, "x-1", "x-one "},
      {"NESWND", 1, "1.5-2.5", "one point five-two point five "},
      {"NESWND", 1, "a 1", "a one "},
      {"NESWND", 1, "中1", "中 one "},
      {"NESWND", 1, "a\u30001", "a\u3000one "},
      // The character after a number is copied as it stands.
      {"NESWND", 1, "12 kg", "twelve  kg"},
      // A run without digits reads nothing but still gets its separating space.
      {"NESWND", 1, "a.b", "a b"},
      {"NESWND", 1, "a,", "a "},
      {"NESWND", 1, "a .-", "a-"},
      {"NESWND", 1, "1.2.3", "one point two three "},
  });
}

// In "1 - 2" the character that ends the run is the space, not the dash, so both spaces before the
// dash stay. The en dash, em dash and full-width dash join words like the ASCII one.
TEST(NESWND, SpacingAroundRunsAndDashes) {
  expect_cases({
      {"NESWND", 1, ".", ""},
      {"NESWND", 1, "1 - 2", "one  - two "},
      {"NESWND", 1, "1—2", "one—two "},
      {"NESWND", 1, "1-", "one-"},
      {"NESWND", 1, "1-2-3", "one-two-three "},
      {"NESWND", 1, "\u30001", "\u3000one "},
      {"NESWND", 1, "1.a", "one a"},
      {"NESWND", 1, "x－1", "x－one "},
      // The readings the race-time and angle rules build on.
      {"NESWND", 2, "45.32", "forty-five point three two "},
      {"NESWND", 2, "25", "twenty-five "},
      {"NESWND", 1, "1001", "one thousand one "},
      {"NESWND", 1, "1000001000", "one billion one thousand "},
      {"NESWND", 1, "100000", "one hundred thousand "},
      {"NESWND", 1, "110", "one hundred ten "},
  });
  // A dash or a space already held in the output stops the rule from adding a space, just as one
  // copied from the text does.
  EXPECT_EQ(run_rule("NESWND", "1", 1, "x-"), "x-one ");
  EXPECT_EQ(run_rule("NESWND", "1", 1, "x "), "x one ");
}

TEST(NESWND, DecidesTheSpaceFromItsOwnView) {
  EXPECT_EQ(run_rule("NESWND", "12", 1, "abc"), "abc twelve ");
  std::string buf = "abc";
  tnrules::NESWND("12", tnrules::Out(buf, buf.size()), 1);
  EXPECT_EQ(buf, "abctwelve ");
}

// The text is two bytes, but the diagnostic shows a line of only one: it is the output that is
// stepped over. The stray byte was copied there, and the rule looks back at the last character
// before it writes the number.
TEST(NESWND, StepsBackOverMalformedOutputFatally) {
  auto r = run_in_child([] {
    run_rule("NESWND",
             "\x80"
             "1",
             1);
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "line=\"\x80\", index=1\n0 0 0 0 0 -128 0\nRetreat error : not utf-8 format.\n");
}

TEST(EnglishNumbers, LongSpansAreReadWhole) {
  const std::string digits(1 << 20, '5');
  // The repeated piece is 14 bytes long.
  const std::string mixed = repeat("ab 12,345.6-7 ", (1 << 20) / 14);
  std::string out;
  tnrules::read_cardinal_en(digits, out);
  // Far beyond 33 digits, each 5 becomes the five bytes of "five ".
  EXPECT_EQ(out.size(), digits.size() * 5);
  for (auto rule : {&tnrules::NEIWND, &tnrules::NESWND}) {
    for (const std::string* text : {&digits, &mixed}) {
      // These rules append, so what the previous pass wrote must be cleared.
      out.clear();
      rule(*text, out, 1);
      EXPECT_FALSE(out.empty());
    }
  }
  out.clear();
  tnrules::NESWND(mixed, out, 1);
  // The two spaces after "seven" are the one the word brings and the one copied from the text.
  const std::string first = "ab twelve thousand three hundred forty-five point six-seven  ab twelve";
  EXPECT_EQ(out.substr(0, first.size()), first);
}
