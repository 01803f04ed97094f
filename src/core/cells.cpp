// Tests on the shared character tables.

#include "cells.hpp"

#include "utf8.hpp"

namespace tnrules {

// Full-width digits count as well: digit_value gives 3 for both "3" and "３".
bool has_digit_char(std::string_view text) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (digit_value(c) >= 0) return true;
  return false;
}

// Compares each row's bytes; a cell_list argument picks the header's template instead, which
// compares keys.
bool has_cell(std::string_view text, cell_table table) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (in_cells(c, table)) return true;
  return false;
}

}  // namespace tnrules
