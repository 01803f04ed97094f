// Tests on the shared character tables.

#include "cells.hpp"

#include <cstdint>

#include "utf8.hpp"

namespace tnrules {

bool has_digit_char(std::string_view text) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (digit_value(c.view()) >= 0) return true;
  return false;
}

bool has_cell(std::string_view text, cell_table table) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (in_cells(c, table)) return true;
  return false;
}

bool is_cjk_char(std::string_view cell) {
  std::uint32_t v = 0;
  for (char b : cell) v = (v << 8) | static_cast<unsigned char>(b);
  if (cell.size() == 3) {
    return (v >= 0xE2BA80 && v <= 0xE2BBBF) || (v >= 0xE2BC80 && v <= 0xE2BF9F) ||
           (v >= 0xE39080 && v <= 0xE4B6BF) || (v >= 0xE4B880 && v <= 0xE9BFBF) ||
           (v >= 0xEFA480 && v <= 0xEFABBF);
  }
  if (cell.size() == 4) {
    return (v >= 0xF0A08080 && v <= 0xF0AA9B9F) || (v >= 0xF0AA9C80 && v <= 0xF0AB9CBF) ||
           (v >= 0xF0AB9D80 && v <= 0xF0AEAFAF) || (v >= 0xF0AFA080 && v <= 0xF0AFA89F) ||
           (v >= 0xF0B08080 && v <= 0xF0B18D8A);
  }
  return false;
}

}  // namespace tnrules
