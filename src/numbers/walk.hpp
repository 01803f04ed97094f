// The one walk over the numbers in a text, shared by every rule that reads the numbers inside a
// span and copies the rest.
#pragma once

#include <cstddef>
#include <string_view>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"

namespace tnrules {

// Characters outside numbers go to `copy(cell)`. A number starts at a character for which
// `starts(cell)` holds and goes on over every following one for which `goes_on(cell)` holds; it
// goes to `read(number, stop, after)` with the character that stopped it (empty at the end of
// the text) and the offset just past that character, where the walk goes on. `read` writes the
// stop character itself, if at all.
template <typename Starts, typename GoesOn, typename Copy, typename Read>
void walk_numbers(std::string_view in, Starts starts, GoesOn goes_on, Copy copy, Read read) {
  in = until_nul(in);
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (!starts(c)) {
      copy(c);
      continue;
    }
    const std::size_t start = i - c.len;
    std::size_t end = i;
    char_cell stop;
    while (utf8_take_char(in, i, stop) && goes_on(stop)) end = i;
    read(in.substr(start, end - start), stop, i);
  }
}

// The common walk: a number is a run of number cells (digits, points, commas), every other
// character is copied, and each number is handed to `read(number, out.end(), after)` and then
// followed by the character that stopped it.
template <typename Reader>
void read_each_number(std::string_view in, Out out, Reader read) {
  const auto number_cell = [](const char_cell& c) { return is_number_cell(c); };
  walk_numbers(
      in, number_cell, number_cell, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view number, const char_cell& stop, std::size_t after) {
        read(number, out.end(), after);
        out.append(stop.view());
      });
}

}  // namespace tnrules
