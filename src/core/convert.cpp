// Conversions of text: digits kept, characters folded to ASCII, spaces dropped, numbers parsed.

#include <charconv>
#include <cstring>
#include <limits>

#include "cells.hpp"
#include "convert.hpp"
#include "out.hpp"
#include "utf8.hpp"

namespace tnrules {

std::size_t keep_digits_to(std::string_view text, char* dst) {
  // Most texts that reach the number readers are plain ASCII digits: copy those in one go.
  std::size_t run = 0;
  while (run < text.size() && static_cast<unsigned char>(text[run] - '0') < 10) ++run;
  if (run != 0) std::memcpy(dst, text.data(), run);
  std::size_t at = run;
  char_cell c;
  for (std::size_t i = run; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b - 1u < 0x7Fu) {  // one ASCII byte, the common case, without building a cell
      dst[at] = static_cast<char>(b);
      at += b >= '0' && b <= '9';
      ++i;
      continue;
    }
    if (!utf8_take_char(text, i, c)) break;
    int d = digit_value(c.view());
    if (d >= 0) dst[at++] = static_cast<char>('0' + d);
  }
  return at;
}

void keep_digits(std::string_view text, Out out) {
  out.clear();
  // Digits never outnumber the text's bytes: write into room for all of them, then trim.
  char* room = out.extend(text.size());
  out.resize(keep_digits_to(text, room));
}

void fold_number_chars(std::string_view text, Out out) {
  out.clear();
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    int d = digit_value(c.view());
    if (d >= 0)
      out.push_back(static_cast<char>('0' + d));
    else if (in_cells(c, decimal_point_cells))
      out.push_back('.');
    else if (in_cells(c, slash_cells))
      out.push_back('/');
    else if (in_cells(c, dash_cells))
      out.push_back('-');
    else if (in_cells(c, tilde_cells))
      out.push_back('~');
  }
}

void fold_to_ascii(std::string_view text, Out out, bool upper) {
  char_cell c, next;
  std::size_t i = 0;
  while (utf8_take_char(text, i, c)) {
    std::size_t j = i;
    utf8_take_char(text, j, next);  // look ahead without consuming
    std::string_view v = c.view();
    if (v.size() == 1 && ((v[0] >= 'a' && v[0] <= 'z') || (v[0] >= 'A' && v[0] <= 'Z'))) {
      char ch = v[0];
      if (upper && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      out.push_back(ch);
    } else if (v.size() == 3 && v[0] == '\xEF' && v[1] == '\xBD' && static_cast<unsigned char>(v[2]) >= 0x81 &&
               static_cast<unsigned char>(v[2]) <= 0x9A) {
      int pos = static_cast<unsigned char>(v[2]) - 0x81;
      out.push_back(static_cast<char>((upper ? 'A' : 'a') + pos));
    } else if (v.size() == 3 && v[0] == '\xEF' && v[1] == '\xBC' && static_cast<unsigned char>(v[2]) >= 0xA1 &&
               static_cast<unsigned char>(v[2]) <= 0xBA) {
      out.push_back(static_cast<char>('A' + (static_cast<unsigned char>(v[2]) - 0xA1)));
    } else if (int d = digit_value(v); d >= 0) {
      out.push_back(static_cast<char>('0' + d));
    } else if (in_cells(v, space_cells) && !in_cells(next, space_cells)) {
      // Only the last character of a run of spaces becomes " "; the others fall through.
      out.push_back(' ');
    } else if (in_cells(v, question_mark_cells)) {
      out.push_back('?');
    } else if (in_cells(v, decimal_point_cells)) {
      out.push_back('.');
    } else if (in_cells(v, dash_cells)) {
      out.push_back('-');
    } else if (in_cells(v, slash_cells)) {
      out.push_back('/');
    } else if (in_cells(v, hash_cells)) {
      out.push_back('#');
    } else if (in_cells(v, colon_cells)) {
      out.push_back(':');
    } else if (in_cells(v, plus_cells)) {
      out.push_back('+');
    } else if (in_cells(v, tilde_cells)) {
      out.push_back('~');
    } else if (v == "'" || v == "\u2019") {
      out.push_back('\'');
    } else if (in_cells(v, ampersand_cells)) {
      out.push_back('&');
    } else if (in_cells(v, equals_cells)) {
      out.push_back('=');
    } else if (in_cells(v, underscore_cells)) {
      out.push_back('_');
    } else if (in_cells(v, at_sign_cells)) {
      out.push_back('@');
    } else if (is_open_bracket(v)) {
      out.push_back('(');
    } else if (in_cells(v, close_bracket_cells)) {
      out.push_back(')');
    } else if (v == "\uFF04") {
      out.push_back('$');
    } else {
      out.append(v);
    }
  }
}

void strip_spaces(std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (!in_cells(c, space_cells)) kept.append(c.view());
  text.swap(kept);
}

float parse_decimal_value(std::string_view text) {
  std::string s;
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    int d = digit_value(c.view());
    if (d >= 0)
      s.push_back(static_cast<char>('0' + d));
    else if (in_cells(c, decimal_point_cells))
      s.push_back('.');
  }
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
  (void)ptr;
  if (ec == std::errc::invalid_argument) return 0.0f;
  if (ec == std::errc::result_out_of_range) {
    // Without an exponent only a huge integer part overflows; anything else underflows to 0.
    std::string_view whole(s);
    whole = whole.substr(0, whole.find('.'));
    return whole.find_first_not_of('0') == std::string_view::npos ? 0.0f
                                                                  : std::numeric_limits<float>::infinity();
  }
  // Round to float as the hardware does, without the undefined conversion of an out-of-range
  // double: values up to half a step above the largest float round down to it.
  constexpr double max = std::numeric_limits<float>::max();
  constexpr double half_step = 0x1p103;  // half the spacing of floats at the top of the range
  if (value >= max + half_step) return std::numeric_limits<float>::infinity();
  if (value > max) return std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

std::int32_t parse_int32(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t v = 0;
  constexpr std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > limit) v = limit;  // saturated; keep scanning costs nothing more
  }
  if (negative) return static_cast<std::int32_t>(-v < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min() : -v);
  return static_cast<std::int32_t>(v > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : v);
}

}  // namespace tnrules
