// The date readers' short cuts (the table of 0 to 99, four-digit years) against the number readers.
#include "dates/small_numbers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/dates.hpp"
#include "numbers/numbers.hpp"

using namespace tnrules;

namespace {

// Every text of `width` ASCII digits, in order.
std::vector<std::string> all_digit_texts(std::size_t width) {
  // Ten to the power of `width` texts come back, zeros in front included: width 2 gives 00 to 99.
  std::vector<std::string> texts;
  std::size_t count = 1;
  for (std::size_t k = 0; k < width; ++k) count *= 10;
  for (std::size_t v = 0; v < count; ++v) {
    std::string s(width, '0');
    // Digits are filled in from the right, so the places left over stay '0': with width 2, v = 7
    // gives 07.
    for (std::size_t k = width, rest = v; k-- > 0; rest /= 10) s[k] = static_cast<char>('0' + rest % 10);
    texts.push_back(s);
  }
  return texts;
}

// The "-" marks a text without a value. No reading equals it, so a text the table misses shows up
// as a mismatch and never indexes the array with -1.
std::string table_reading(std::string_view text) {
  const int v = small_number_value(text);
  return v < 0 ? "-" : std::string(small_readings[static_cast<std::size_t>(v)].view());
}

}  // namespace

TEST(SmallNumbers, TheTableIsWhatDptsfwAndTheCardinalRead) {
  for (std::size_t width : std::initializer_list<std::size_t>{1, 2}) {
    for (const std::string& text : all_digit_texts(width)) {
      SCOPED_TRACE(text);
      // Both strings start out filled, so the comparison also fails if a reader adds to its output
      // instead of replacing it.
      std::string dptsfw = "stale", cardinal = "stale";
      DPTSFW(text, dptsfw, 1);
      EXPECT_EQ(table_reading(text), dptsfw);
      if (width == 2 && text[0] == '0') continue;  // the date readers drop leading zeros first
      // One digit at variant 0 (a lone 2 is 二), two at both variants.
      for (int variant : width == 1 ? std::vector<int>{0} : std::vector<int>{0, 1}) {
        read_cardinal_zh(text, cardinal, variant);
        EXPECT_EQ(table_reading(text), cardinal) << "variant " << variant;
      }
    }
  }
}

// A match must be exact in length and in bytes. The full-width １ is one character but three bytes,
// and a sign, space or point beside a digit also gives -1.
TEST(SmallNumbers, OnlyOneOrTwoAsciiDigitsHaveAValue) {
  for (const char* text : {"", "123", "1a", "a1", " 1", "1 ", "１", "1.", "-1", "/"})
    EXPECT_EQ(small_number_value(text), -1) << text;
  EXPECT_EQ(small_number_value("07"), 7);
  EXPECT_EQ(small_number_value("99"), 99);
}

// None of these texts has a small-number value, so the table can't answer and the field reader
// must agree with DPTSFW. The 前 checks that both append and leave earlier output alone.
TEST(SmallNumbers, FieldsOfOtherTextsAreReadByDptsfw) {
  for (const char* text : {"", "123", "0.5", "１２", "1a", "2020"}) {
    std::string expected = "前", got = "前";
    DPTSFW(text, Out(expected).end(), 1);
    read_field_zh(text, got);
    EXPECT_EQ(got, expected) << text;
  }
}

TEST(SmallNumbers, YearsAreWhatReadShorterZhReads) {
  std::vector<std::string> texts = all_digit_texts(4);
  for (const char* text : {"", "0", "99", "109", "20201", "２０２０", "2020a", "20.0", "0000"})
    texts.push_back(text);
  for (const std::string& text : texts) {
    std::string expected = "前", got = "前";
    read_shorter_zh(text, Out(expected).end());
    read_year_zh(text, got);
    // ASSERT stops at the first mismatch; with some ten thousand texts, one broken rule would
    // otherwise flood the log.
    ASSERT_EQ(got, expected) << text;
  }
}

// Zeros go from the front, but a text of zeros still reads one 零. Characters that are not digits
// are dropped as well, so a5 reads like 5, and an empty text adds nothing after 前.
TEST(SmallNumbers, DateNumbersDropTheirLeadingZeros) {
  struct row {
    const char* text;
    const char* reading;
  };
  for (const row& r : std::initializer_list<row>{{"0", "零"},
                                                 {"00", "零"},
                                                 {"000", "零"},
                                                 {"5", "五"},
                                                 {"05", "五"},
                                                 {"0025", "二十五"},
                                                 {"2", "二"},
                                                 {"02", "二"},
                                                 {"20", "二十"},
                                                 {"12", "十二"},
                                                 {"125", "一百二十五"},
                                                 {"", ""},
                                                 {"０５", "五"},
                                                 {"a5", "五"},
                                                 {"5a", "五"}}) {
    std::string got = "前";
    read_date_number_zh(r.text, got);
    EXPECT_EQ(got, std::string("前") + r.reading) << r.text;
  }
}
