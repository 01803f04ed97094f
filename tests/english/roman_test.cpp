// Roman numerals: the numeral characters, the value of a numeral, roman_to_decimal and PRNTPG.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/utf8.hpp"
#include "english/english.hpp"
#include "support/rule_test.hpp"

#ifdef TNRULES_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

using tnrules_test::expect_cases;

namespace {

// The old content must not appear in the result, which shows that roman_to_decimal replaces its
// output even when the value is 0.
std::string decimal(std::string_view text) {
  std::string out = "old";
  tnrules::roman_to_decimal(text, out);
  return out;
}

// The full-width form of an ASCII letter string (for the ICU cross-check).
[[maybe_unused]] std::string full_width(std::string_view ascii) {
  // The one caller sits in the ICU block, so a build without ICU leaves this function unused; the
  // attribute keeps the compiler from warning about it.
  std::string s;
  for (char c : ascii) {
    // The text must hold ASCII letters and nothing else, because whatever is not a to z takes the
    // capital branch. The offset within the alphabet is kept: x is 23 places after a and becomes
    // U+FF58.
    char32_t cp = c >= 'a' && c <= 'z' ? U'\uFF41' + static_cast<char32_t>(c - 'a')
                                       : U'\uFF21' + static_cast<char32_t>(c - 'A');
    tnrules::append_utf8(s, cp);
  }
  return s;
}

// Works on its own copy, so the caller's string keeps its capitals. Only A to Z change; bytes of
// longer UTF-8 characters lie outside that range and pass through.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

TEST(RomanNumeralCells, MapTheUnicodeNumeralsInCodePointOrder) {
  // An ASSERT, because the loop below indexes rows 0 to 31 and must not run on a shorter table.
  ASSERT_EQ(tnrules::roman_numeral_cells.size(), 32u);
  const char* letters[16] = {"I",  "II", "III", "IV",  "V", "VI", "VII", "VIII",
                             "IX", "X",  "XI",  "XII", "L", "C",  "D",   "M"};
  for (std::size_t i = 0; i < 32; ++i) {
    std::string numeral;
    // Row i belongs to code point U+2160 + i. Rows 0 to 15 are the capital numerals and rows 16 to
    // 31 the small ones in the same order: row 3 is U+2163 with IV, row 19 is U+2173 with iv.
    tnrules::append_utf8(numeral, U'\u2160' + static_cast<char32_t>(i));
    EXPECT_EQ(tnrules::roman_numeral_cells[i].numeral, numeral) << i;
    std::string want = letters[i % 16];
    if (i >= 16) want = lower(want);
    EXPECT_EQ(tnrules::roman_numeral_cells[i].letters, want) << i;
  }
}

TEST(RomanNumeralCells, RowOfACharacterFollowsTheTable) {
  // The range reaches 16 code points past the table on both sides, so characters just before
  // U+2160 and just after U+217F must give -1.
  for (char32_t cp = U'\u2150'; cp < U'\u2190'; ++cp) {
    std::string numeral;
    tnrules::append_utf8(numeral, cp);
    tnrules::char_cell c;
    std::size_t i = 0;
    tnrules::utf8_take_char(numeral, i, c);
    // The expected row comes from a plain search of the table and stays -1 if nothing matches, so
    // the quick lookup is checked against the table itself and not against a second formula.
    int want = -1;
    for (std::size_t r = 0; r < tnrules::roman_numeral_cells.size(); ++r)
      if (tnrules::roman_numeral_cells[r].numeral == numeral) want = static_cast<int>(r);
    EXPECT_EQ(tnrules::roman_numeral_row(c), want) << static_cast<unsigned>(cp);
  }
  // The ASCII letter X looks like the numeral character Ⅹ but is no row of the table.
  tnrules::char_cell x;
  std::size_t i = 0;
  tnrules::utf8_take_char("X", i, x);
  EXPECT_EQ(tnrules::roman_numeral_row(x), -1);
}

// The scan goes left to right and takes the longest step it knows, such as IV, IX or XC, then adds
// it. A small letter before a larger one that forms no such pair is simply added: IM is 1 + 1000,
// IL is 1 + 50. Unknown letters are skipped, so XAX is 20. Small letters count as unknown, so a
// caller has to capitalise first, and iv gives 0.
TEST(RomanValue, ScansGreedilyWithoutValidating) {
  struct row {
    const char* letters;
    std::int32_t value;
  };
  for (const row& r : {row{"", 0},           row{"I", 1},         row{"III", 3},
                       row{"IIII", 4},       row{"IV", 4},        row{"IX", 9},
                       row{"VIII", 8},       row{"VIIII", 9},     row{"VV", 10},
                       row{"IM", 1001},      row{"MMMM", 4000},   row{"XL", 40},
                       row{"XC", 90},        row{"LXXX", 80},     row{"LXXXX", 90},
                       row{"CD", 400},       row{"CM", 900},      row{"DCCC", 800},
                       row{"MCMXCIV", 1994}, row{"MMXXIV", 2024}, row{"MMMCMXCIX", 3999},
                       row{"ABZ", 0},        row{"XAX", 20},      row{"IL", 51},
                       row{"VX", 15},        row{"iv", 0}}) {
    EXPECT_EQ(tnrules::roman_value(r.letters), r.value) << r.letters;
  }
  // A NUL byte ends the numeral.
  EXPECT_EQ(tnrules::roman_value(std::string_view("X\0X", 3)), 10);
}

TEST(RomanValue, EveryStepOfTheScan) {
  // One numeral per step: each letter with each run of following letters it can take.
  struct row {
    const char* letters;
    std::int32_t value;
  };
  // Each sum can be followed by hand: IIX is 2 + 10, IXI is 9 + 1, XLX is 40 + 10, and
  // MDCCCLXXXVIII is 1000 + 800 + 80 + 8. Repeats beyond the usual three still add up, as in CCCC
  // and IIIII.
  for (const row& r : {row{"II", 2},      row{"IIX", 12},      row{"IXI", 10},
                       row{"IVI", 5},     row{"V", 5},         row{"VI", 6},
                       row{"VII", 7},     row{"VIIII", 9},     row{"X", 10},
                       row{"XX", 20},     row{"XXX", 30},      row{"XXXX", 40},
                       row{"XLX", 50},    row{"XCX", 100},     row{"L", 50},
                       row{"LX", 60},     row{"LXX", 70},      row{"LXXXX", 90},
                       row{"C", 100},     row{"CC", 200},      row{"CCC", 300},
                       row{"CCCC", 400},  row{"D", 500},       row{"DC", 600},
                       row{"DCC", 700},   row{"DCCCC", 900},   row{"M", 1000},
                       row{"MM", 2000},   row{"MMM", 3000},    row{"MDCCCLXXXVIII", 1888},
                       row{"CCCXC", 390}, row{"LXXXVIII", 88}, row{"MCM", 1900},
                       row{"XIX", 19},    row{"IIIII", 5}}) {
    EXPECT_EQ(tnrules::roman_value(r.letters), r.value) << r.letters;
  }
}

// The limit is 2147483647. These cases approach it from below, meet it exactly, pass it by one and
// then go far beyond, since a signed 32-bit sum that overflowed would be undefined behaviour.
TEST(RomanValue, SaturatesAtTheLimitInsteadOfOverflowing) {
  constexpr std::int32_t limit = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(tnrules::roman_value(std::string(1000000, 'M')), 1000000000);
  EXPECT_EQ(tnrules::roman_value(std::string(2147483, 'M')), 2147483000);
  // DCXLVII is 647, exactly what 2147483000 lacks, so this sum reaches the limit without being
  // cut.
  EXPECT_EQ(tnrules::roman_value(std::string(2147483, 'M') + "DCXLVII"), limit);
  // One more than the limit: the true sum 2147483648 no longer fits and is held at the limit.
  EXPECT_EQ(tnrules::roman_value(std::string(2147483, 'M') + "DCXLVIII"), limit);
  EXPECT_EQ(tnrules::roman_value(std::string(3000000, 'M')), limit);
  // Once the limit is reached, later steps must not move the value; a further 900 leaves it
  // unchanged.
  EXPECT_EQ(tnrules::roman_value(std::string(3000000, 'M') + "CM"), limit);
  EXPECT_EQ(decimal(std::string(3000000, 'M')), "2147483647");
}

// The first character decides which kind counts. If it is a letter, ASCII or full-width, the
// letters are read; otherwise the numeral characters are. That is why a leading space or digit
// turns XIV or X into 0: the letters are dropped and no numeral character is left.
TEST(RomanToDecimal, ReadsLettersOrNumeralCharacters) {
  struct row {
    const char* text;
    const char* expected;
  };
  // Numeral characters are first spelled out and joined, and the joined letters are then scanned
  // as one numeral. So ⅰⅴ becomes IV and gives 4, not 1 + 5, and ⅳⅰ becomes IVI and gives 5. In
  // abc the A and B have no value, which leaves C, 100.
  for (const row& r : {
           row{"XIV", "14"},
           row{"xiv", "14"},
           row{"ｘｉｖ", "14"},
           row{"ＸＩＶ", "14"},
           row{"MCMXCIV", "1994"},
           row{"MMXXIV", "2024"},
           row{"Ⅻ", "12"},
           row{"ⅷ", "8"},
           row{"ⅫⅠ", "13"},
           row{"ⅯⅮⅭⅬⅩⅤⅠ", "1666"},
           row{"ⅿⅾⅽⅼⅹⅴⅰ", "1666"},
           // A numeral that starts with a letter drops the numeral characters in it.
           row{"XⅫ", "10"},
           // One that does not drops the letters instead.
           row{"ⅫX", "12"},
           row{"1ⅩX", "10"},
           row{" XIV", "0"},
           row{"", "0"},
           row{"abc", "100"},
           row{"中", "0"},
           row{"X-V", "15"},
           // Small numeral characters are spelled in small letters, then taken as capitals.
           row{"ⅰⅴ", "4"},
           row{"ⅳⅰ", "5"},
           row{"中Ⅳ", "4"},
           row{"Ⅳ中", "4"},
           row{"ⅠX", "1"},
           row{"5X", "0"},
           row{"XⅠ", "10"},
           row{"X5", "10"},
           row{"ＸＩ", "11"},
       }) {
    EXPECT_EQ(decimal(r.text), r.expected) << r.text;
  }
  // The length has to be given, because a plain literal would end at the NUL before the call. The
  // second text is 7 bytes: three for each numeral character and one for the NUL.
  EXPECT_EQ(decimal(std::string_view("X\0I", 3)), "10");
  EXPECT_EQ(decimal(std::string_view("Ⅳ\0Ⅰ", 7)), "4");
}

#ifdef TNRULES_HAVE_ICU
TEST(RomanToDecimal, AgreesWithIcuOnEveryCanonicalNumeral) {
  // ICU calls do nothing when the status already holds a failure, so it has to start as
  // U_ZERO_ERROR and is checked after each step.
  UErrorCode status = U_ZERO_ERROR;
  // ICU keeps its Roman numeral rule sets with the numbering systems, not with the spell-outs.
  icu::RuleBasedNumberFormat rbnf(icu::URBNF_NUMBERING_SYSTEM, icu::Locale::getRoot(), status);
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  rbnf.setDefaultRuleSet(icu::UnicodeString(u"%roman-upper"), status);
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  // 3999, MMMCMXCIX, is the largest value these seven letters write without four M in a row.
  for (std::int32_t n = 1; n <= 3999; ++n) {
    icu::UnicodeString spelled;
    rbnf.format(n, spelled);
    std::string upper;
    spelled.toUTF8String(upper);
    // An empty string would pass the letter check below, since nothing in it is out of place;
    // hence this check comes first.
    ASSERT_FALSE(upper.empty()) << n;
    // Guards the reference and not the reader: full_width relies on its input being plain ASCII
    // letters.
    ASSERT_EQ(upper.find_first_not_of("IVXLCDM"), std::string::npos) << n << " " << upper;
    const std::string want = std::to_string(n);
    // Small, capital, ASCII and full-width spellings of one numeral must give the same number.
    for (const std::string& form : {upper, lower(upper), full_width(upper), full_width(lower(upper))})
      ASSERT_EQ(decimal(form), want) << form;
  }
}
#endif

// The text is split at its last space or tab. What stands before is copied with its separators,
// double spaces and tabs included; what follows goes through roman value, cardinal words and
// ordinal, and is written as "the", the ordinal and a trailing space. For "Arno XIV" the steps are
// XIV, 14, fourteen, fourteenth.
TEST(PRNTPG, ReadsARegnalNameAsAnOrdinal) {
  expect_cases({
      {"PRNTPG", 1, "Arno VIII", "Arno the eighth "},
      {"PRNTPG", 1, "Arno XIV", "Arno the fourteenth "},
      {"PRNTPG", 1, "Arno XXIII", "Arno the twenty-third "},
      {"PRNTPG", 1, "Arno II", "Arno the second "},
      {"PRNTPG", 1, "Ⅷ", "the eighth "},
      {"PRNTPG", 1, "King  George III", "King  George the third "},
      {"PRNTPG", 1, "Louis\tXIV", "Louis\tthe fourteenth "},
      {"PRNTPG", 1, "Louis \t XIV", "Louis \t the fourteenth "},
      {"PRNTPG", 2, "Elizabeth ii", "Elizabeth the second "},
      {"PRNTPG", 0, "Henry ⅷ", "Henry the eighth "},
      {"PRNTPG", 1, "Pope ＸＶＩ", "Pope the sixteenth "},
      {"PRNTPG", 1, "Arno I", "Arno the first "},
      {"PRNTPG", 1, "Arno V", "Arno the fifth "},
      {"PRNTPG", 1, "Arno IX", "Arno the nineth "},
      {"PRNTPG", 1, "Arno XX", "Arno the twentieth "},
      {"PRNTPG", 1, "Arno MMXXIV", "Arno the two thousand twenty-fourth "},
      {"PRNTPG", 1, "Arno ⅫⅠ", "Arno the thirteenth "},
      {"PRNTPG", 1, "Arno VV", "Arno the tenth "},
      {"PRNTPG", 1, "Arno X5", "Arno the tenth "},
      // No Roman digit at all, an empty numeral included, reads zero.
      {"PRNTPG", 1, "Arno 中", "Arno the zeroth "},
      {"PRNTPG", 1, "Arno ", "Arno the zeroth "},
      {"PRNTPG", 1, "Arno\t", "Arno\tthe zeroth "},
      {"PRNTPG", 1, "", "the zeroth "},
      // The ideographic space is no separator: the whole text is the numeral, ARNOII.
      {"PRNTPG", 1, "Arno\u3000II", "the second "},
  });
}

// The mixing rule of roman_to_decimal holds here too: XⅣ starts with a letter, so Ⅳ is dropped and
// 10 remains. In "a b c" the last word c counts as C, 100, while "Arno III " ends in a separator,
// so III belongs to the name and the numeral is empty.
TEST(PRNTPG, OrdinalsOfEveryKindOfNumeral) {
  expect_cases({
      {"PRNTPG", 1, "Arno ⅳ", "Arno the fourth "},
      {"PRNTPG", 1, "Arno XⅣ", "Arno the tenth "},
      {"PRNTPG", 1, "Arno IV", "Arno the fourth "},
      {"PRNTPG", 1, "Arno VI", "Arno the sixth "},
      {"PRNTPG", 1, "Arno VII", "Arno the seventh "},
      {"PRNTPG", 1, "Arno XII", "Arno the twelfth "},
      {"PRNTPG", 1, "Arno XIX", "Arno the nineteenth "},
      {"PRNTPG", 1, "Arno XL", "Arno the fortieth "},
      {"PRNTPG", 1, "Arno L", "Arno the fiftieth "},
      {"PRNTPG", 1, "Arno IL", "Arno the fifty-first "},
      {"PRNTPG", 1, "Arno LXXXVIII", "Arno the eighty-eighth "},
      {"PRNTPG", 1, "Arno XC", "Arno the ninetieth "},
      {"PRNTPG", 1, "Arno C", "Arno the one hundredth "},
      {"PRNTPG", 1, "Arno CCCXC", "Arno the three hundred ninetieth "},
      {"PRNTPG", 1, "Arno Ⅿ", "Arno the one thousandth "},
      {"PRNTPG", 1, "Arno MMMM", "Arno the four thousandth "},
      {"PRNTPG", 1, "Arno IIII", "Arno the fourth "},
      {"PRNTPG", 1, "Arno MCMXCIV", "Arno the one thousand nine hundred ninety-fourth "},
      {"PRNTPG", 1, "Arno MDCCCLXXXVIII", "Arno the one thousand eight hundred eighty-eighth "},
      {"PRNTPG", 1, "Arno iii", "Arno the third "},
      {"PRNTPG", 1, "Arno ｘｉｖ", "Arno the fourteenth "},
      {"PRNTPG", 1, "Arno 5", "Arno the zeroth "},
      {"PRNTPG", 1, "a b c", "a b the one hundredth "},
      {"PRNTPG", 1, "Arno III ", "Arno III the zeroth "},
  });
}

// Unlike CONAFF, which keeps the text its buffer holds, this rule starts its output afresh.
TEST(PRNTPG, ReplacesWhatTheOutputHeld) {
  EXPECT_EQ(tnrules_test::run_rule("PRNTPG", "Arno II", 1, "old"), "Arno the second ");
}

// Three million M would be 3000000000, so the value stops at 2147483647 and that number is read
// out. The X before the space is also a Roman digit, but it belongs to the name and is copied.
TEST(PRNTPG, AHugeNumeralSaturates) {
  std::string in = "X " + std::string(3000000, 'M');
  EXPECT_EQ(tnrules_test::run_rule("PRNTPG", in, 1),
            "X the two billion one hundred forty-seven million four hundred eighty-three thousand six "
            "hundred forty-seventh ");
}

// Stray bytes matter only where characters are counted. In the name \x80 is copied, and CONAFF
// passes over it while looking for digits. \xE4 may start a character, so it is accepted at the
// end of the numeral although its other bytes are absent.
TEST(PRNTPG, MalformedText) {
  expect_cases({
      // Only the numeral is counted: a stray byte in the name is copied.
      {"PRNTPG", 1, "\x80 Ⅲ", "\x80 the third "},
      // A lead byte cut short by the end still counts as one character.
      {"PRNTPG", 1, "Arno II\xE4", "Arno the second "},
      {"CONAFF", 1, "2\x80nd", "second"},
  });
  // Counting the numeral's characters meets a byte that cannot start one: the process stops.
  auto r = tnrules_test::run_in_child([] { tnrules_test::run_rule("PRNTPG", "Arno \xFFII", 1); });
  // The process ends with this code, so such calls have to run in a child; made directly, they
  // would end the test program itself.
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, \xFFII is not utf8.\n");
  // \x80 can continue a character but not start one, so it stops the process after valid letters
  // just as \xFF does before them.
  r = tnrules_test::run_in_child([] { tnrules_test::run_rule("PRNTPG", "Arno II\x80", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, II\x80 is not utf8.\n");
  // roman_to_decimal called directly stops in the same way, so the check does not depend on PRNTPG
  // and its splitting.
  r = tnrules_test::run_in_child([] { decimal("X\xBF"); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, X\xBF is not utf8.\n");
}
