// Conversions of text: digits kept, characters folded to ASCII, spaces dropped, numbers parsed.

#include "convert.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "cells.hpp"
#include "out.hpp"
#include "utf8.hpp"

namespace tnrules {

std::size_t keep_digits_to(std::string_view text, char* dst) {
  // Most texts that reach the number readers are plain ASCII digits: copy those in one go.
  std::size_t run = 0;
  while (run < text.size() && static_cast<unsigned char>(text[run] - '0') < 10) ++run;
  if (run != 0) std::memcpy(dst, text.data(), run);
  std::size_t at = run;
  for_each_digit(text.substr(run), [&](char d) {
    dst[at++] = d;
    return true;
  });
  return at;
}

void keep_digits(std::string_view text, Out out) {
  out.clear();
  // Digits never outnumber the text's bytes: write into room for all of them, then trim.
  char* room = out.extend(text.size());
  out.resize(keep_digits_to(text, room));
}

namespace {

constexpr cell_list<2> apostrophe_cells = {"'", "\u2019"};
constexpr cell_list<1> fullwidth_dollar_cells = {"\uFF04"};

// The punctuation classes that fold to one ASCII character; a cell in two classes folds as the
// first of them says. Spaces are folded apart, since a run of them folds to a single one.
using fold_row = cell_map<char, 64>::row;
// clang-format off
constexpr cell_map<char, 64> ascii_folds(std::array<fold_row, 16>{{
    {question_mark_cells, '?'},  {decimal_point_cells, '.'}, {dash_cells, '-'},
    {slash_cells, '/'},          {hash_cells, '#'},          {colon_cells, ':'},
    {plus_cells, '+'},           {tilde_cells, '~'},         {apostrophe_cells, '\''},
    {ampersand_cells, '&'},      {equals_cells, '='},        {underscore_cells, '_'},
    {at_sign_cells, '@'},        {open_bracket_cells, '('},  {close_bracket_cells, ')'},
    {fullwidth_dollar_cells, '$'},
}}, '\0');
// clang-format on

}  // namespace

char ascii_fold(std::string_view cell) {
  const char c = ascii_form(cell);
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
  return ascii_folds(cell);
}

void fold_number_chars(std::string_view text, Out out) {
  out.clear();
  const auto kept = [](char a) {
    return (a >= '0' && a <= '9') || a == '.' || a == '/' || a == '-' || a == '~';
  };
  // At most one byte per byte of the text: written in place, then trimmed.
  char* const dst = out.extend(text.size());
  std::size_t n = 0;
  char_cell c;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b - 1u < 0x7Fu) {  // an ASCII character folds to itself or to a character not kept
      dst[n] = static_cast<char>(b);
      n += kept(static_cast<char>(b));
      ++i;
      continue;
    }
    if (!utf8_take_char(text, i, c)) break;  // the terminator
    if (const char a = ascii_fold(c.view()); kept(a)) dst[n++] = a;
  }
  out.resize(n);
}

void fold_to_ascii(std::string_view text, Out out, bool upper) {
  char_cell c, next;
  std::size_t i = 0;
  while (utf8_take_char(text, i, c)) {
    if (in_cells(c, space_cells)) {
      // Only the last character of a run of spaces becomes " "; the others stay as they are.
      std::size_t j = i;
      utf8_take_char(text, j, next);  // look ahead without consuming
      if (in_cells(next, space_cells))
        out.append(c.view());
      else
        out.push_back(' ');
      continue;
    }
    const char a = ascii_fold(c.view());
    if (a == '\0')
      out.append(c.view());
    else
      out.push_back(upper && a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a);
  }
}

namespace {

// Moves the characters that are not spaces to the front of the text; returns how many bytes they
// take. Each is written no later than where it was read.
std::size_t compact_spaces(char* text, std::size_t size) {
  const std::string_view view(text, size);
  std::size_t kept = 0;
  char_cell c;
  for (std::size_t i = 0; i < size;) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b - 1u < 0x7Fu) {  // one ASCII byte, the common case, without building a cell
      if (b != ' ' && b != '\t') text[kept++] = static_cast<char>(b);
      ++i;
      continue;
    }
    if (b >= 0xE0 && b < 0xF0 && i + 2 < size && text[i + 1] != '\0' && text[i + 2] != '\0') {
      // Three bytes, as a forward step takes them: a space only if it is U+3000.
      const bool ideographic_space = b == 0xE3 && text[i + 1] == '\x80' && text[i + 2] == '\x80';
      if (!ideographic_space) {
        text[kept++] = text[i];
        text[kept++] = text[i + 1];
        text[kept++] = text[i + 2];
      }
      i += 3;
      continue;
    }
    if (!utf8_take_char(view, i, c)) break;  // the terminator
    if (space_cells.contains(c)) continue;
    for (std::size_t k = 0; k < c.len; ++k) text[kept++] = c.bytes[k];
  }
  return kept;
}

}  // namespace

void strip_spaces(std::string& text) { text.resize(compact_spaces(text.data(), text.size())); }

void strip_spaces(text_buffer& text) { text.resize(compact_spaces(text.data(), text.size())); }

namespace {

// Rounds a double to float as the hardware does, without the undefined conversion of an
// out-of-range double: values up to half a step above the largest float round down to it.
float round_to_float(double value) {
  constexpr double max = std::numeric_limits<float>::max();
  constexpr double half_step = 0x1p103;  // half the spacing of floats at the top of the range
  if (value >= max + half_step) return std::numeric_limits<float>::infinity();
  if (value > max) return std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

// The value of a short decimal read in one walk: its digits as an integer below 2^53 and at most
// 22 of them after the point, so that one correctly rounded division gives exactly what
// std::from_chars gives. False when the number is beyond that (the caller reads it in full).
bool parse_short_decimal(std::string_view text, float& result) {
  constexpr std::uint64_t exact_limit = std::uint64_t{1} << 53;
  constexpr std::size_t most_fraction_digits = 22;
  std::uint64_t mantissa = 0;
  std::size_t fraction_digits = 0;
  bool digits = false, point = false;
  char_cell c;
  for (std::size_t i = 0; i < text.size();) {
    int d = -1;
    bool is_point = false;
    if (const auto b = static_cast<unsigned char>(text[i]); b - 1u < 0x7Fu) {  // ASCII, without a cell
      d = b >= '0' && b <= '9' ? b - '0' : -1;
      is_point = b == '.';
      ++i;
    } else if (utf8_take_char(text, i, c)) {
      d = digit_value(c);
      is_point = decimal_point_cells.contains(c);
    } else {
      break;  // the terminator
    }
    if (d >= 0) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
      if (mantissa >= exact_limit) return false;
      digits = true;
      fraction_digits += point;
    } else if (is_point) {
      if (point) break;  // a second point ends the number
      point = true;
    }
  }
  if (fraction_digits > most_fraction_digits) return false;
  if (!digits) {
    result = 0.0f;  // no number at all
    return true;
  }
  constexpr std::array<double, most_fraction_digits + 1> powers = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  result = round_to_float(static_cast<double>(mantissa) / powers[fraction_digits]);
  return true;
}

// Digits with at most one point into a double, correctly rounded, as std::from_chars reads them.
// libc++ before 20 (Emscripten's, for the WebAssembly module) has no floating-point from_chars;
// there strtod reads them, with the same rounding and the same out-of-range cases. The module
// never sets a locale, so its point is always '.'.
std::errc parse_fixed(std::string_view digits, double& value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
  const std::string text(digits);
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::errc::invalid_argument;
  return errno == ERANGE ? std::errc::result_out_of_range : std::errc{};
#else
  return std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ec;
#endif
}

}  // namespace

float parse_decimal_value(std::string_view text) {
  if (float v; parse_short_decimal(text, v)) return v;
  basic_scratch_text<64> s;
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    int d = digit_value(c.view());
    if (d >= 0)
      s.push_back(static_cast<char>('0' + d));
    else if (in_cells(c, decimal_point_cells))
      s.push_back('.');
  }
  double value = 0.0;
  const std::errc ec = parse_fixed(s.view(), value);
  if (ec == std::errc::invalid_argument) return 0.0f;
  if (ec == std::errc::result_out_of_range) {
    // Without an exponent only a huge integer part overflows; anything else underflows to 0.
    std::string_view whole = s.view();
    whole = whole.substr(0, whole.find('.'));
    return whole.find_first_not_of('0') == std::string_view::npos ? 0.0f
                                                                  : std::numeric_limits<float>::infinity();
  }
  return round_to_float(value);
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
  if (negative)
    return static_cast<std::int32_t>(
        -v < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min() : -v);
  return static_cast<std::int32_t>(
      v > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : v);
}

}  // namespace tnrules
