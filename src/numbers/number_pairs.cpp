// NFSNFS: two numbers joined by a dash, read as a range (to), a difference (minus) or left
// joined by the dash; a few aircraft and shop designations are read as codes.
#include <string>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"
#include "pairs.hpp"

namespace tnrules {

namespace {

bool is_aircraft_code(float a) {
  return a == 737.0f || a == 747.0f || a == 767.0f || a == 777.0f || a == 787.0f;
}

}  // namespace

void NFSNFS(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;

  // Text before the first number is copied as it stands.
  std::size_t first_start = in.size();
  while (utf8_take_char(in, i, c)) {
    if (is_number_cell(c.view())) {
      first_start = i - c.len;
      break;
    }
    out.append(c.view());
  }
  std::size_t first_end = i;
  while (utf8_take_char(in, i, c) && is_number_cell(c.view())) first_end = i;
  if (first_start == in.size()) first_end = in.size();
  const std::string_view first = in.substr(first_start, first_end - first_start);

  // Between the numbers only the last dash counts; the rest is not written.
  std::string_view dash;
  const std::size_t second_start = find_second_number(in, first_end, dash);
  std::size_t second_end = second_start;
  for (i = second_start; utf8_take_char(in, i, c) && is_number_cell(c.view());) second_end = i;
  const std::string_view second = in.substr(second_start, second_end - second_start);
  const std::string_view rest = in.substr(second_end);

  const float a = parse_decimal_value(first), b = parse_decimal_value(second);

  if (is_aircraft_code(a)) {
    read_shorter_zh(first, out.end());
    out.append(dash);
    read_shorter_zh(second, out.end());
    out.append(rest);
    return;
  }
  if (a == 7.0f && b == 11.0f) {
    out.append("七");
    out.append(dash);
    out.append("一一");
    out.append(rest);
    return;
  }

  // The number readers see the whole output: in English a reading directly after a word is
  // set off by a space (第 one  to five).
  N2SWND(first, out, variant);
  if (a < b && b - a < 100.0f)
    out.append(variant == 1 ? "到" : " to ");
  else if (a < b)
    out.append(dash);
  else if (has_decimal_point(first) || has_decimal_point(second) || has_comma(first) || has_comma(second))
    out.append(variant == 1 ? "減" : " minus ");
  else
    out.append(dash);
  N2SWND(second, out, variant);
  out.append(rest);
}

}  // namespace tnrules
