// Helpers shared by the rules that read numbers in pairs and ranges.
#pragma once

#include <string_view>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"

namespace tnrules {

// True as soon as a character of comma_cells occurs in the text.
bool has_comma(std::string_view text);

// A character that may belong to a number inside text: a digit, a decimal point or a comma.
inline bool is_number_cell(std::string_view cell) {
  return digit_value(cell) >= 0 || in_cells(cell, decimal_point_cells) || in_cells(cell, comma_cells);
}

// The walk of the rules that read each number inside text: other characters are copied; each
// run of number cells is handed to `read(number, out.end(), after)`, where `after` is where the
// walk goes on (past the character that ended the run), and then that character is copied.
template <typename Reader>
void read_each_number(std::string_view in, Out out, Reader read) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (!is_number_cell(c.view())) {
      out.append(c.view());
      continue;
    }
    std::size_t start = i - c.len, stop = i;
    char_cell stop_char;
    while (utf8_take_char(in, i, stop_char) && is_number_cell(stop_char.view())) stop = i;
    read(in.substr(start, stop - start), out.end(), i);
    out.append(stop_char.view());
  }
}

// Between two numbers: from `from`, the start of the next digit (the end of the text when none
// follows), and in `dash` the last dash character met on the way (empty when none).
inline std::size_t find_second_number(std::string_view in, std::size_t from, std::string_view& dash) {
  char_cell c;
  for (std::size_t at = from, i; at < in.size(); at = i) {
    i = at;
    utf8_take_char(in, i, c);
    if (digit_value(c.view()) >= 0) return at;
    if (in_cells(c, dash_cells)) dash = in.substr(at, i - at);
  }
  return in.size();
}

}  // namespace tnrules
