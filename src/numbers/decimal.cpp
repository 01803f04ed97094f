// DPTSFW: a number with an optional decimal point, the integer part as a cardinal and the
// fraction digit by digit; read_decimal_en is its English form.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "blocks.hpp"
#include "numbers.hpp"
#include "readers.hpp"

namespace tnrules {

namespace {

constexpr std::string_view zh_point_word = "點";
constexpr std::string_view en_point_word = "point ";

// Most numbers handed to DPTSFW are ASCII digits with at most one ".". Such a text is split
// here into `integer`, before the point (the whole text without one), and `fraction`, after it.
// False for any other text, which the general path reads (as it would these).
[[gnu::always_inline]] inline bool split_plain_decimal(std::string_view text, std::string_view& integer,
                                                       std::string_view& fraction) {
  if (all_ascii_digits(text)) {
    integer = text;
    return true;
  }
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return false;
  integer = text.substr(0, point);
  fraction = text.substr(point + 1);
  return all_ascii_digits(integer) && all_ascii_digits(fraction);
}

// DPTSFW's reading of an integer part of ASCII digits alone, as the general path reads it:
// leading zeros skipped but the last, and 二 for a lone 2. False, with nothing written, for any
// other text or more than 52 digits.
bool read_plain_integer_zh(std::string_view digits, Out out) {
  std::size_t first = 0;
  while (first + 1 < digits.size() && digits[first] == '0') ++first;
  digits.remove_prefix(first);
  return read_plain_cardinal_zh(digits, out, digits.size() == 1 ? 0 : 1);
}

}  // namespace

void read_decimal_zh_general(std::string_view text, Out out) {
  text = until_nul(text);
  std::size_t i = 0;
  char_cell c;
  // Leading zeros are skipped, but the last one stays when a point or the end follows it.
  for (;;) {
    if (!utf8_take_char(text, i, c)) {
      utf8_retreat(text, i);
      break;
    }
    if (digit_value(c.view()) == 0) continue;
    utf8_retreat(text, i);
    if (in_cells(c, decimal_point_cells)) utf8_retreat(text, i);
    break;
  }
  // The integer part: the digits and commas from there on, read in place.
  const std::size_t start = i;
  std::size_t taken = 0;
  bool at_end = true;
  for (;;) {
    std::size_t here = i;
    if (!utf8_take_char(text, i, c)) break;
    if (digit_value(c.view()) < 0 && !in_cells(c, comma_cells)) {
      i = here;
      at_end = false;
      break;
    }
    ++taken;
  }
  // A lone 2 reads 二; 兩 is for a leading 2 before a unit (兩萬).
  read_cardinal_zh(text.substr(start, i - start), out, taken == 1 ? 0 : 1);
  if (at_end) return;
  // Whatever stopped the integer part stands for the point.
  utf8_take_char(text, i, c);
  std::string_view rest = text.substr(i);
  if (!has_digit_char(rest)) return;
  out.append(zh_point_word);
  NTISFW(rest, out.end(), 0);
}

void read_decimal_en_general(std::string_view text, Out out) {
  text = until_nul(text);
  std::size_t i = 0;
  char_cell c;
  std::size_t integer_end = text.size();
  bool has_point = false;
  for (std::size_t here = 0; utf8_take_char(text, i, c); here = i) {
    if (in_cells(c, decimal_point_cells)) {
      integer_end = here;
      has_point = true;
      break;
    }
  }
  read_cardinal_en(text.substr(0, integer_end), out);
  if (!has_point) return;
  std::string_view rest = text.substr(i);
  if (!has_digit_char(rest)) return;
  out.append(en_point_word);
  read_digits_en(rest, out);
}

void read_decimal_en_rest(std::string_view text, Out out) {
  std::string_view integer, fraction;
  if (!split_plain_decimal(text, integer, fraction) ||
      (!integer.empty() && !read_plain_cardinal_en(integer, out))) {
    read_decimal_en_general(text, out);
    return;
  }
  if (fraction.empty()) return;
  out.append(en_point_word);
  read_digits_en(fraction, out);
}

void read_decimal_zh_rest(std::string_view in, Out out) {
  std::string_view integer, fraction;
  if (!split_plain_decimal(in, integer, fraction) ||
      !(integer.empty() || read_plain_integer_zh(integer, out))) {
    read_decimal_zh_general(in, out);
    return;
  }
  if (integer.empty()) out.clear();
  if (fraction.empty()) return;
  out.append(zh_point_word);
  NTISFW(fraction, out.end(), 0);
}

// Both readers try digits alone first themselves: here nothing but the choice, and a jump.
void DPTSFW(std::string_view in, Out out, int variant) {
  if (variant == 2)
    read_decimal_en(in, out);
  else
    read_decimal_zh(in, out);
}

}  // namespace tnrules
