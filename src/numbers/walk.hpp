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

// A number cell (is_number_cell: a digit, a decimal point or a comma of the tables) tested by
// its bytes: every such cell is one ASCII byte or three bytes led by EF or E2.
inline bool is_number_char(const char_cell& c) {
  const auto b = [&c](std::size_t k) { return static_cast<unsigned char>(c.bytes[k]); };
  if (c.len == 1) return (b(0) >= '0' && b(0) <= '9') || b(0) == '.' || b(0) == ',';
  if (c.len != 3) return false;
  if (b(0) == 0xEF) {  // ０ to ９, ．and ，(EF BC ..), ﹐(EF B9 90)
    if (b(1) == 0xBC) return (b(2) >= 0x90 && b(2) <= 0x99) || b(2) == 0x8E || b(2) == 0x8C;
    return b(1) == 0xB9 && b(2) == 0x90;
  }
  return b(0) == 0xE2 && b(1) == 0x80 && b(2) == 0xA7;  // ‧
}

// A number found by read_number_runs.
struct number_run {
  std::string_view number;  // its characters
  char_cell stop;           // the character that stopped it, empty at the end of the text
  std::size_t after;        // the offset just past the stop character
  std::string_view before;  // the character just before it (a copied one or the last stop), or empty
};

// The walk of walk_numbers for numbers made of the characters for which `part(cell)` holds (the
// same test starts and continues a number), with the text between numbers copied to `out` a run
// at a time instead of a character at a time. `read(run)` writes the number's reading at the end
// of `out`; the walk then copies the stop character with the text that follows it, unless `read`
// returns true: it has written the stop character itself.
template <typename Part, typename Read>
void read_number_runs(std::string_view in, Out out, Part part, Read read) {
  in = until_nul(in);
  char_cell c;
  std::size_t copied = 0;  // the text from here on is still to be copied
  std::size_t before_at = 0, before_len = 0;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    if (!part(c)) {
      before_at = i - c.len;
      before_len = c.len;
      continue;
    }
    const std::size_t start = i - c.len;
    out.append(in.substr(copied, start - copied));
    std::size_t end = i;
    number_run run;
    while (utf8_take_char(in, i, run.stop) && part(run.stop)) end = i;
    run.number = in.substr(start, end - start);
    run.after = i;
    run.before = in.substr(before_at, before_len);
    copied = read(run) ? i : end;
    before_at = end;
    before_len = run.stop.len;
  }
  out.append(in.substr(copied));
}

// The common walk: a number is a run of number cells (digits, points, commas), every other
// character is copied, and each number is handed to `read(number, out.end(), after)` and then
// followed by the character that stopped it.
template <typename Reader>
void read_each_number(std::string_view in, Out out, Reader read) {
  const auto number_char = [](const char_cell& c) { return is_number_char(c); };
  read_number_runs(in, out, number_char, [&](const number_run& run) {
    read(run.number, out.end(), run.after);
    return false;
  });
}

}  // namespace tnrules
