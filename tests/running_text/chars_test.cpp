// The span finder's character classes are the core's tables and tests, over every code point: a
// form dropped from a table or added to the finder alone would show here.
#include "running_text/chars.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/cells.hpp"
#include "core/utf8.hpp"
#include "running_text/match.hpp"

namespace rt = tnrules::running_text;

namespace {

std::string utf8(char32_t cp) {
  std::string s;
  tnrules::append_utf8(s, cp);
  return s;
}

bool scalar(char32_t cp) { return cp < 0xD800 || (cp > 0xDFFF && cp <= 0x10FFFF); }

}  // namespace

TEST(FinderCharacters, AreTheCoresTablesAtEveryCodePoint) {
  unsigned counted[9] = {};
  for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
    if (!scalar(cp)) continue;
    const std::string c = utf8(cp);
    const auto at = [cp] { return testing::Message() << "U+" << std::hex << static_cast<unsigned>(cp); };
    std::size_t len = 0;
    ASSERT_EQ(tnrules::utf8_decode(c, 0, len), cp) << at();
    ASSERT_EQ(len, c.size()) << at();
    const bool in[] = {rt::is_dash(cp),    rt::is_tilde(cp), rt::is_slash(cp),
                       rt::is_colon(cp),   rt::is_point(cp), rt::is_plus(cp),
                       rt::is_percent(cp), rt::is_digit(cp), rt::is_ideograph(cp)};
    const bool core[] = {tnrules::in_cells(c, tnrules::dash_cells),
                         tnrules::in_cells(c, tnrules::tilde_cells),
                         tnrules::in_cells(c, tnrules::slash_cells),
                         tnrules::in_cells(c, tnrules::colon_cells),
                         tnrules::in_cells(c, tnrules::decimal_point_cells),
                         tnrules::in_cells(c, tnrules::plus_cells),
                         tnrules::in_cells(c, tnrules::percent_cells),
                         tnrules::is_digit_cell(c),
                         tnrules::is_cjk_char(c)};
    for (std::size_t i = 0; i < std::size(in); ++i) {
      EXPECT_EQ(in[i], core[i]) << at() << " class " << i;
      counted[i] += in[i];
    }
    EXPECT_EQ(rt::is_range_mark(cp), tnrules::in_cells(c, tnrules::range_mark_cells)) << at();
    // The classes found once for the gates are the tests' own.
    ASSERT_EQ(rt::classify(cp).in, rt::classes_of(cp)) << at();
    // Latin letters, ASCII or full-width, are the core's; so are the values of digits.
    EXPECT_EQ(rt::is_ascii_letter(cp) || rt::is_fw_letter(cp), tnrules::is_latin_letter(c)) << at();
    if (rt::is_digit(cp)) {
      EXPECT_EQ(rt::digit_of(cp), tnrules::digit_value(c)) << at();
    }
    EXPECT_EQ(rt::is_fw_capital(cp), cp >= 0x80 && tnrules::latin_capital(c) == tnrules::ascii_form(c) &&
                                         tnrules::latin_capital(c) != 0)
        << at();
  }
  // Every row of each table is found (no two rows decode to one code point).
  EXPECT_EQ(counted[0], tnrules::dash_cells.size());
  EXPECT_EQ(counted[1], tnrules::tilde_cells.size());
  EXPECT_EQ(counted[3], tnrules::colon_cells.size());
  EXPECT_EQ(counted[7], tnrules::digit_cells.size());
}

// Each block of ideographs is one, at both of its ends, and the code points just outside are not.
TEST(FinderCharacters, IdeographBlocksAtTheirEnds) {
  struct block {
    char32_t first, last;
  };
  for (const block& b :
       {block{0x2E80, 0x2EFF}, block{0x2F00, 0x2FDF}, block{0x3400, 0x4DBF}, block{0x4E00, 0x9FFF},
        block{0xF900, 0xFAFF}, block{0x20000, 0x2A6DF}, block{0x2A700, 0x2B73F}, block{0x2B740, 0x2EBEF},
        block{0x2F800, 0x2FA1F}, block{0x30000, 0x3134A}}) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned>(b.first));
    EXPECT_TRUE(rt::is_ideograph(b.first));
    EXPECT_TRUE(rt::is_ideograph(b.last));
    EXPECT_TRUE(rt::is_ideograph(b.first + (b.last - b.first) / 2));
  }
  for (char32_t outside : {U'\x2E7F', U'\x2FE0', U'\x33FF', U'\x4DC0', U'\xF8FF', U'\xFB00', U'\x1FFFF',
                           U'\x2A6E0', U'\x2FA20', U'\x2FFFF', U'\x3134B'})
    EXPECT_FALSE(rt::is_ideograph(outside)) << std::hex << static_cast<unsigned>(outside);
}

// The walk passes over the bytes byte_kinds calls other without decoding them: no character that
// can start a span or make a word with one may be led by such a byte.
TEST(FinderCharacters, ByteKindsAtEveryCodePoint) {
  for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
    if (!scalar(cp)) continue;
    const rt::byte_kind k = rt::byte_kinds[rt::utf8_lead_of(cp)];
    const bool starts = rt::start_of(cp) != 0, word = rt::is_word_char(cp);
    const auto at = [cp] { return testing::Message() << "U+" << std::hex << static_cast<unsigned>(cp); };
    if (cp >= 0x80) {
      if (starts || word) {
        EXPECT_EQ(k, rt::byte_kind::decode) << at();
      }
      continue;
    }
    const rt::byte_kind ascii = rt::is_ascii_letter(cp)  ? rt::byte_kind::letter
                                : rt::is_ascii_digit(cp) ? rt::byte_kind::digit
                                : starts                 ? rt::byte_kind::sign
                                                         : rt::byte_kind::other;
    EXPECT_EQ(k, ascii) << at();
    EXPECT_EQ(ascii == rt::byte_kind::other, !starts && !word) << at();
  }
  // Continuation bytes lead nothing.
  for (unsigned b = 0x80; b < 0xC0; ++b) EXPECT_EQ(rt::byte_kinds[b], rt::byte_kind::other) << b;
}
