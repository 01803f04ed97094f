// The helper of the rules that read two numbers as a pair or a range.
#pragma once

#include <string_view>

#include "../core/cells.hpp"
#include "../core/utf8.hpp"

namespace tnrules {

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
