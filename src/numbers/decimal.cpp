// DPTSFW: a number with an optional decimal point, the integer part as a cardinal and the
// fraction digit by digit; read_decimal_en is its English form.
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"

namespace tnrules {

namespace {

constexpr std::string_view zh_point_word = "點";
constexpr std::string_view en_point_word = "point ";

void read_decimal_zh(std::string_view text, Out out) {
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
  std::string integer;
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
    integer.append(c.view());
    ++taken;
  }
  // A lone 2 reads 二; 兩 is for a leading 2 before a unit (兩萬).
  read_cardinal_zh(integer, out, taken == 1 ? 0 : 1);
  if (at_end) return;
  // Whatever stopped the integer part stands for the point.
  utf8_take_char(text, i, c);
  std::string_view rest = text.substr(i);
  if (!has_digit_char(rest)) return;
  out.append(zh_point_word);
  NTISFW(rest, out.end(), 0);
}

}  // namespace

void read_decimal_en(std::string_view text, Out out) {
  text = text.substr(0, c_length(text));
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

void DPTSFW(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  if (variant == 2)
    read_decimal_en(in, out);
  else
    read_decimal_zh(in, out);
}

}  // namespace tnrules
