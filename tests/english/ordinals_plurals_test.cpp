// English letters as capitals, ordinals and plurals, and CONAFF.
#include <gtest/gtest.h>

#include <string>

#include "english/english.hpp"
#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

namespace {

// The "old" in the buffer must be gone afterwards: keep_letters_upper replaces its output.
std::string letters_upper(std::string_view text) {
  std::string out = "old";
  tnrules::keep_letters_upper(text, out);
  return out;
}

// As above, the old content shows that to_ordinal_en replaces the output and does not append.
std::string ordinal(std::string_view words) {
  std::string out = "old";
  tnrules::to_ordinal_en(words, out);
  return out;
}

// to_plural_en writes at an end position, so the buffer holds one "x" that must survive in front.
// Cutting one byte off leaves the plural alone; without the "x" an overwrite from the start would
// go unnoticed.
std::string plural(std::string_view word) {
  std::string out = "x";
  tnrules::to_plural_en(word, tnrules::Out(out).end());
  return out.substr(1);
}

}  // namespace

TEST(KeepLettersUpper, KeepsLatinLettersAsAsciiCapitals) {
  struct row {
    const char* text;
    const char* expected;
  };
  // The last row holds the ASCII neighbours of the letter ranges: ` stands before a, { after z, @
  // before A and [ after Z, so a range check that is off by one fails here. \xEF\xBD is the start
  // of a full-width letter with its last byte missing, and it gives nothing.
  for (const row& r : {row{"Ｕs$5", "US"}, row{"", ""}, row{"abcXYZ", "ABCXYZ"}, row{"ａｚＡＺ", "AZAZ"},
                       row{"NT$1,200", "NT"}, row{"中文 1-2 é ß", ""}, row{"ⅫIV", "IV"}, row{"\xEF\xBD", ""},
                       row{"`{@[", ""}}) {
    EXPECT_EQ(letters_upper(r.text), r.expected) << r.text;
  }
  // A NUL byte ends the text.
  EXPECT_EQ(letters_upper(std::string_view("a\0b", 3)), "A");
}

// The last word begins after the last space or hyphen, once trailing spaces are trimmed. For
// "twenty-two " that word is two, and "twenty-" stays in front of second. When the text ends in a
// hyphen the last word is empty and nothing changes.
TEST(ToOrdinalEn, ChangesOnlyTheLastWord) {
  struct row {
    const char* words;
    const char* expected;
  };
  // Words with their own form, such as one, two and three, are matched whole, which is why done
  // does not end in first. Other words go by their ending: y becomes ieth (fifty, fiftieth), ve
  // becomes fth (twelve, twelfth), t takes a single h (eight, eighth), and the rest take th. The
  // row eve shows that the ve rule looks at the ending alone.
  for (const row& r : {
           row{"one ", "first"},
           row{"two ", "second"},
           row{"three ", "third"},
           row{"twenty-two ", "twenty-second"},
           row{"twenty-one ", "twenty-first"},
           row{"five ", "fifth"},
           row{"twelve ", "twelfth"},
           row{"eight ", "eighth"},
           row{"twenty ", "twentieth"},
           row{"four ", "fourth"},
           row{"nine ", "nineth"},
           row{"one hundred ", "one hundredth"},
           row{"one million ", "one millionth"},
           row{"zero ", "zeroth"},
           row{"eleven", "eleventh"},
           row{"ninety-nine   ", "ninety-nineth"},
           // Comparisons are whole-word and case-sensitive; words of under three bytes stay.
           row{"One ", "Oneth"},
           row{"done ", "doneth"},
           row{"no ", "no"},
           row{"a-b ", "a-b"},
           row{"", ""},
           row{"   ", ""},
           row{"one-", "one-"},
           // Only ASCII spaces are trimmed.
           row{"one\t", "one\tth"},
           row{"six", "sixth"},
           row{"fifty ", "fiftieth"},
           row{"seven ", "seventh"},
           row{"thousand ", "thousandth"},
           row{"one hundred one ", "one hundred first"},
           row{"twenty-three ", "twenty-third"},
           row{"x  one  ", "x  first"},
           row{"-one", "-first"},
           row{"one-two", "one-second"},
           row{"twenty-", "twenty-"},
           row{"eve", "efth"},
           row{"ve", "ve"},
       }) {
    // The quotes make leading and trailing spaces visible in a failure message, and many rows
    // differ in nothing else.
    EXPECT_EQ(ordinal(r.words), r.expected) << '"' << r.words << '"';
  }
}

// The ending picks the form: y after a consonant becomes ies, but after a vowel it takes s (city,
// day); f and fe become ves; s, x, z, ch and sh take es. Words such as roof, chief and belief are
// exceptions to the f rule, and hero, echo, tomato and potato take es where other words in o take
// s.
TEST(ToPluralEn, FormsThePluralByEnding) {
  struct row {
    const char* word;
    const char* expected;
  };
  // Endings are recognised in capitals and full-width letters too, but what is added is always
  // small ASCII: ECHO gives ECHOes. Replacing must remove whole characters, not bytes: the
  // full-width knife loses ｆ and ｅ, three bytes each, before ves is added. A word that is already
  // plural is not noticed, so potatoes gets another es.
  for (const row& r : {
           row{"pound", "pounds"},
           row{"euro", "euros"},
           row{"rupiah", "rupiahs"},
           row{"box", "boxes"},
           row{"church", "churches"},
           row{"hero", "heroes"},
           row{"knife", "knives"},
           row{"leaf", "leaves"},
           row{"roof", "roofs"},
           row{"city", "cities"},
           row{"day", "days"},
           row{"peso", "pesos"},
           row{"won", "wons"},
           row{"baht", "bahts"},
           row{"rupee", "rupees"},
           row{"rufiyaa", "rufiyaas"},
           row{"colon", "colons"},
           row{"cent", "cents"},
           row{"bus", "buses"},
           row{"wish", "wishes"},
           row{"quiz", "quizes"},
           row{"Tomato", "Tomatoes"},
           row{"ECHO", "ECHOes"},
           row{"potatoes", "potatoeses"},
           row{"chief", "chiefs"},
           row{"belief", "beliefs"},
           row{"cliff", "cliffs"},
           row{"wolf", "wolves"},
           row{"WIFE", "WIves"},
           row{"key", "keys"},
           row{"guy", "guys"},
           row{"boy", "boys"},
           row{"toy", "toys"},
           row{"spy", "spies"},
           row{"ｃｉｔｙ", "ｃｉｔies"},
           row{"ｋｎｉｆｅ", "ｋｎｉves"},
           row{"bush", "bushes"},
           row{"fox", "foxes"},
           row{"buzz", "buzzes"},
           row{"gas", "gases"},
           row{"safe", "saves"},
           row{"staff", "stafves"},
           row{"monkey", "monkeys"},
           row{"baby", "babies"},
           row{"quay", "quays"},
           row{"buoy", "buoys"},
           row{"obloquy", "obloquys"},
           row{"photo", "photos"},
           row{"echo", "echoes"},
           row{"ROOF", "ROOFs"},
           row{"Chief", "Chiefs"},
           row{"moth", "moths"},
           row{"ＢＯＸ", "ＢＯＸes"},
           // The endings are tested on the letters, the replaced characters are the copy's last.
           row{"wife.", "wifves"},
           // Every currency word of the money tables.
           row{"riel", "riels"},
           row{"cedi", "cedis"},
           row{"taka", "takas"},
           row{"lari", "laris"},
           row{"naira", "nairas"},
           row{"dong", "dongs"},
           // Short words: a lone Y has no vowel before it; an empty word takes "s".
           row{"y", "ies"},
           row{"f", "ves"},
           row{"", "s"},
       }) {
    EXPECT_EQ(plural(r.word), r.expected) << r.word;
  }
}

// The digits are collected, read as a cardinal, and the last word is turned into an ordinal. The
// written suffix plays no part: 000 without one still reads zeroth. Commas and spaces between
// digits fall away, so 1,000th is 1000 and "2 3rd" is 23. Leading zeros do not change the value,
// as 007th shows.
TEST(CONAFF, ReadsAWrittenOrdinalAsWords) {
  expect_cases({
      {"CONAFF", 1, "21st", "twenty-first"},
      {"CONAFF", 1, "3rd", "third"},
      {"CONAFF", 1, "12th", "twelfth"},
      {"CONAFF", 1, "100th", "one hundredth"},
      {"CONAFF", 1, "0th", "zeroth"},
      {"CONAFF", 1, "9th", "nineth"},
      {"CONAFF", 1, "２nd", "second"},
      {"CONAFF", 1, "１１ｔｈ", "eleventh"},
      {"CONAFF", 1, "1st", "first"},
      {"CONAFF", 1, "5th", "fifth"},
      {"CONAFF", 1, "8th", "eighth"},
      {"CONAFF", 1, "20th", "twentieth"},
      {"CONAFF", 1, "42nd", "forty-second"},
      {"CONAFF", 1, "101st", "one hundred first"},
      {"CONAFF", 1, "1,000th", "one thousandth"},
      {"CONAFF", 1, "1000000th", "one millionth"},
      {"CONAFF", 1, "007th", "seventh"},
      {"CONAFF", 1, "05th", "fifth"},
      {"CONAFF", 1, "000", "zeroth"},
      {"CONAFF", 1, "6th", "sixth"},
      {"CONAFF", 1, "11th", "eleventh"},
      {"CONAFF", 1, "13th", "thirteenth"},
      {"CONAFF", 1, "14th", "fourteenth"},
      {"CONAFF", 1, "15th", "fifteenth"},
      {"CONAFF", 1, "30th", "thirtieth"},
      {"CONAFF", 1, "99th", "ninety-nineth"},
      {"CONAFF", 1, "2,000th", "two thousandth"},
      {"CONAFF", 1, "7 th", "seventh"},
      {"CONAFF", 1, "１２ｔｈ", "twelfth"},
      // Every digit counts, wherever it stands.
      {"CONAFF", 1, "1e5", "fifteenth"},
      {"CONAFF", 2, "2 3rd", "twenty-third"},
      {"CONAFF", 0, "第3名", "third"},
      // No digit: nothing to read.
      {"CONAFF", 1, "", ""},
      {"CONAFF", 1, "th", ""},
  });
}

TEST(CONAFF, MoreDigitsThanScaleWordsReadDigitByDigit) {
  // 34 digits are read one word each; only the last word becomes an ordinal.
  std::string in = std::string(33, '1') + "2nd";
  std::string want;
  // Each digit word brings its own trailing space, which separates it from the next. The last one
  // loses that space when it becomes an ordinal, so the expected text ends in second with nothing
  // after it.
  for (int k = 0; k < 33; ++k) want += "one ";
  want += "second";
  EXPECT_EQ(tnrules_test::run_rule("CONAFF", in, 1), want);
}

// The held "x " stays in front of the new words, and the ordinal step then changes just the last
// word of the combined text, so four becomes fourth and x is kept.
TEST(CONAFF, ReadsTheWholeOutputItHolds) {
  // A rule handed a buffer that already holds text works on all of it.
  EXPECT_EQ(tnrules_test::run_rule("CONAFF", "4th", 1, "x "), "x fourth");
}
