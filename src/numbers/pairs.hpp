// Helpers shared by the rules that read numbers in pairs and ranges.
#pragma once

#include <string_view>

#include "../core/core.hpp"

namespace tnrules {

// True as soon as a character of comma_cells occurs in the text.
bool has_comma(std::string_view text);

// A character that may belong to a number inside text: a digit, a decimal point or a comma.
inline bool is_number_cell(std::string_view cell) {
  return digit_value(cell) >= 0 || in_cells(cell, decimal_point_cells) || in_cells(cell, comma_cells);
}

}  // namespace tnrules
