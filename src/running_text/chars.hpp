// The character classes of the span finder, on code points. Each punctuation class is the
// library's own character table (core/cells.hpp) turned into code points at compile time, so the
// finder finds a span where the rule that reads it sees the same characters; the ideograph and
// full-width tests are the core's tests on code points (tests/running_text/chars_test.cpp holds
// them to the core over every code point).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../core/cells.hpp"
#include "../core/utf8.hpp"

namespace tnrules::running_text {

// The code points of a character table.
template <std::size_t N>
struct code_point_set {
  std::array<char32_t, N> points{};
  constexpr explicit code_point_set(const cell_list<N>& cells) {
    for (std::size_t i = 0; i < N; ++i) points[i] = utf8_code_point(cells[i]);
  }
  constexpr bool has(char32_t c) const {
    for (char32_t p : points)
      if (p == c) return true;
    return false;
  }
};

// No punctuation class holds an ideograph, the commonest character a class is asked about.
constexpr bool outside_ideographs(char32_t c) { return c - 0x4E00 >= 0xA000 - 0x4E00; }

inline constexpr code_point_set dash_points(dash_cells);
inline constexpr code_point_set tilde_points(tilde_cells);
inline constexpr code_point_set slash_points(slash_cells);
inline constexpr code_point_set colon_points(colon_cells);
inline constexpr code_point_set point_points(decimal_point_cells);
inline constexpr code_point_set plus_points(plus_cells);
inline constexpr code_point_set percent_points(percent_cells);

constexpr bool is_ascii_digit(char32_t c) { return c - U'0' < 10; }
// Full-width forms mirror ASCII 0x21 to 0x7E at U+FF01 to U+FF5E (ascii_form).
constexpr bool is_fw_digit(char32_t c) { return c >= 0xFF10 && c <= 0xFF19; }
constexpr bool is_digit(char32_t c) { return is_ascii_digit(c) || is_fw_digit(c); }
constexpr int digit_of(char32_t c) { return static_cast<int>(is_ascii_digit(c) ? c - '0' : c - 0xFF10); }
constexpr bool is_upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_letter(char32_t c) { return ((c | 0x20) - U'a') < 26; }  // A-Z or a-z
constexpr bool is_ascii_alnum(char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c); }
constexpr bool is_fw_capital(char32_t c) { return c >= 0xFF21 && c <= 0xFF3A; }
constexpr bool is_fw_letter(char32_t c) { return is_fw_capital(c) || (c >= 0xFF41 && c <= 0xFF5A); }
// Letters and digits that make one word with a span next to them.
constexpr bool is_word_char(char32_t c) { return is_ascii_alnum(c) || is_fw_digit(c) || is_fw_letter(c); }

// A separator class: its one ASCII form, or a code point of its core table.
constexpr bool in_class(char32_t c, char ascii, const auto& points) {
  return c < 0x80 ? c == static_cast<char32_t>(ascii) : outside_ideographs(c) && points.has(c);
}
constexpr bool is_dash(char32_t c) { return in_class(c, '-', dash_points); }
constexpr bool is_tilde(char32_t c) { return in_class(c, '~', tilde_points); }
constexpr bool is_slash(char32_t c) { return in_class(c, '/', slash_points); }
constexpr bool is_colon(char32_t c) { return in_class(c, ':', colon_points); }
constexpr bool is_point(char32_t c) { return in_class(c, '.', point_points); }
constexpr bool is_plus(char32_t c) { return in_class(c, '+', plus_points); }
constexpr bool is_percent(char32_t c) { return in_class(c, '%', percent_points); }
// The round brackets of open_bracket_cells and close_bracket_cells: the ones a telephone's area
// code and a date's weekday are written in.
constexpr bool is_open_paren(char32_t c) { return c == '(' || c == 0xFF08; }
constexpr bool is_close_paren(char32_t c) { return c == ')' || c == 0xFF09; }
constexpr bool is_roman_char(char32_t c) { return c >= 0x2160 && c <= 0x217F; }
// A dash or tilde that joins the two ends of a range (range_mark_cells).
constexpr bool is_range_mark(char32_t c) { return is_dash(c) || is_tilde(c); }
constexpr bool is_range_word(char32_t c) { return c == U'到' || c == U'至'; }
// The separators of a date's fields.
constexpr bool is_date_sep(char32_t c) { return is_slash(c) || is_dash(c) || is_point(c); }
constexpr bool same_sep(char32_t a, char32_t c) {
  return (is_slash(a) && is_slash(c)) || (is_dash(a) && is_dash(c)) || (is_point(a) && is_point(c));
}
// The currency signs a sum of money starts with.
inline constexpr std::array<char32_t, 12> currency_points = {'$',    0xFF04, 0xFFE5, 0xA5,   0xFFE1, 0xA3,
                                                             0x20AC, 0x20A9, 0x20AB, 0x0E3F, 0x20B1, 0x20B9};
constexpr bool is_currency_sign(char32_t c) {
  for (char32_t p : currency_points)
    if (p == c) return true;
  return false;
}

// The core's CJK ideograph test (is_cjk_char) on a code point: the unified ideographs first, as
// they are by far the most frequent.
constexpr bool is_ideograph(char32_t c) {
  if (c >= 0x4E00 && c <= 0x9FFF) return true;
  if (c < 0x2E80) return false;
  return (c <= 0x2EFF) || (c >= 0x2F00 && c <= 0x2FDF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2A6DF) || (c >= 0x2A700 && c <= 0x2B73F) ||
         (c >= 0x2B740 && c <= 0x2EBEF) || (c >= 0x2F800 && c <= 0x2FA1F) || (c >= 0x30000 && c <= 0x3134A);
}

// The first byte of the UTF-8 form of a code point.
constexpr unsigned char utf8_lead_of(char32_t c) {
  return static_cast<unsigned char>(c < 0x80      ? c
                                    : c < 0x800   ? 0xC0 | (c >> 6)
                                    : c < 0x10000 ? 0xE0 | (c >> 12)
                                                  : 0xF0 | (c >> 18));
}

// A character and the classes above it is in, found once: the gates ask the few characters
// after a number many questions. The class tests below take it as they take a code point.
struct classified {
  char32_t c = 0;
  std::uint16_t in = 0;
  constexpr operator char32_t() const { return c; }  // NOLINT: a character still
};
namespace class_bit {
inline constexpr std::uint16_t letter = 1;  // an ASCII letter
inline constexpr std::uint16_t word = 2;
inline constexpr std::uint16_t digit = 4;
inline constexpr std::uint16_t dash = 8;
inline constexpr std::uint16_t tilde = 16;
inline constexpr std::uint16_t slash = 32;
inline constexpr std::uint16_t colon = 64;
inline constexpr std::uint16_t point = 128;
inline constexpr std::uint16_t plus = 256;
inline constexpr std::uint16_t percent = 512;
inline constexpr std::uint16_t range_word = 1024;
}  // namespace class_bit
// The classes of a code point, one test after another.
constexpr std::uint16_t classes_of(char32_t c) {
  namespace b = class_bit;
  const auto bit = [](bool in, std::uint16_t which) { return in ? which : std::uint16_t{0}; };
  return static_cast<std::uint16_t>(
      bit(is_ascii_letter(c), b::letter) | bit(is_word_char(c), b::word) | bit(is_digit(c), b::digit) |
      bit(is_dash(c), b::dash) | bit(is_tilde(c), b::tilde) | bit(is_slash(c), b::slash) |
      bit(is_colon(c), b::colon) | bit(is_point(c), b::point) | bit(is_plus(c), b::plus) |
      bit(is_percent(c), b::percent) | bit(is_range_word(c), b::range_word));
}
inline constexpr std::array<std::uint16_t, 128> ascii_classes = [] {
  std::array<std::uint16_t, 128> t{};
  for (char32_t c = 0; c < 128; ++c) t[c] = classes_of(c);
  return t;
}();
inline constexpr std::array<std::uint16_t, 256> full_width_classes = [] {
  std::array<std::uint16_t, 256> t{};
  for (char32_t c = 0; c < 256; ++c) t[c] = classes_of(0xFF00 + c);
  return t;
}();
// The same by a table for ASCII and the full-width forms, and at once for an ideograph, which only
// 到 and 至 of the classes are (chars_test holds this to classes_of at every code point).
constexpr classified classify(char32_t c) {
  if (c < 0x80) return {c, ascii_classes[c]};
  if (!outside_ideographs(c)) return {c, is_range_word(c) ? class_bit::range_word : std::uint16_t{0}};
  if (c >= 0xFF00 && c <= 0xFFFF) return {c, full_width_classes[c - 0xFF00]};
  return {c, classes_of(c)};
}
constexpr bool is_ascii_letter(classified x) { return (x.in & class_bit::letter) != 0; }
constexpr bool is_word_char(classified x) { return (x.in & class_bit::word) != 0; }
constexpr bool is_digit(classified x) { return (x.in & class_bit::digit) != 0; }
constexpr bool is_dash(classified x) { return (x.in & class_bit::dash) != 0; }
constexpr bool is_tilde(classified x) { return (x.in & class_bit::tilde) != 0; }
constexpr bool is_slash(classified x) { return (x.in & class_bit::slash) != 0; }
constexpr bool is_colon(classified x) { return (x.in & class_bit::colon) != 0; }
constexpr bool is_point(classified x) { return (x.in & class_bit::point) != 0; }
constexpr bool is_plus(classified x) { return (x.in & class_bit::plus) != 0; }
constexpr bool is_percent(classified x) { return (x.in & class_bit::percent) != 0; }
constexpr bool is_range_word(classified x) { return (x.in & class_bit::range_word) != 0; }
constexpr bool is_range_mark(classified x) { return (x.in & (class_bit::dash | class_bit::tilde)) != 0; }
constexpr bool is_date_sep(classified x) {
  return (x.in & (class_bit::slash | class_bit::dash | class_bit::point)) != 0;
}

inline bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// A set of ideographs (U+4E00 to U+9FFF), one bit each, for the long lists looked up at every
// number.
struct ideograph_set {
  std::array<std::uint64_t, (0xA000 - 0x4E00) / 64> bits{};
  constexpr explicit ideograph_set(std::u32string_view chars) {
    for (char32_t c : chars) bits[(c - 0x4E00) / 64] |= std::uint64_t{1} << ((c - 0x4E00) % 64);
  }
  constexpr bool has(char32_t c) const {
    return c >= 0x4E00 && c < 0xA000 && ((bits[(c - 0x4E00) / 64] >> ((c - 0x4E00) % 64)) & 1) != 0;
  }
  constexpr ideograph_set with(std::u32string_view chars) const {
    ideograph_set s = *this;
    for (char32_t c : chars) s.bits[(c - 0x4E00) / 64] |= std::uint64_t{1} << ((c - 0x4E00) % 64);
    return s;
  }
};

}  // namespace tnrules::running_text
