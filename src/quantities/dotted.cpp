// Spans split at one character and read piece by piece: dotted numbers (COMPRO), decimal ranges
// (NTONPG), digits after a point (DCSOIN) and a number opening a text (SEMINS).
#include <utility>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"

namespace tnrules {

namespace {

// Where the first character matching `is_separator` starts and where it ends; both the text's
// end when there is none.
template <typename Test>
std::pair<std::size_t, std::size_t> find_first(std::string_view text, Test is_separator) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (is_separator(c)) return {i - c.len, i};
  return {text.size(), text.size()};
}

}  // namespace

void COMPRO(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  auto [point, after] = find_first(in, [](const char_cell& c) { return in_cells(c, decimal_point_cells); });
  NTISFW(in.substr(0, point), out.end(), 0);
  // Without a point the whole span is the part read digit by digit, and no point is spoken.
  if (point == in.size()) return;
  out.append("點");
  CH_N2SWND(in.substr(after), out.end(), variant);
}

void NTONPG(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  auto [joint, after] = find_first(in, [](const char_cell& c) { return is_range_mark(c); });
  DPTSFW(in.substr(0, joint), out.end(), 1);
  // Without a dash or tilde the span is one number, read alone.
  if (joint == in.size()) return;
  out.append("到");
  DPTSFW(in.substr(after), out.end(), 1);
}

void DCSOIN(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  auto [point, after] = find_first(in, [](const char_cell& c) { return in_cells(c, decimal_point_cells); });
  out.append(in.substr(0, point));
  if (point == in.size()) return;
  out.append("點");
  char_cell c;
  std::size_t digits_end = after;
  for (std::size_t i = after; utf8_take_char(in, i, c) && digit_value(c.view()) >= 0;) digits_end = i;
  NTISFW(in.substr(after, digits_end - after), out.end(), 0);
  out.append(in.substr(digits_end));
}

void SEMINS(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  auto [number_end, unused] = find_first(in, [](const char_cell& c) { return !is_number_cell(c); });
  (void)unused;
  const std::string_view number = in.substr(0, number_end);
  const digit_string kept(number);
  const std::string_view digits = kept.view();
  // A number that runs to the end of the span is read all the same; there is just no text after it.
  if (digits.size() == 4 && digits.starts_with("20"))
    NTISFW(number, out.end(), 0);
  else
    read_cardinal_zh(number, out.end(), 1);
  out.append(in.substr(number_end));
}

}  // namespace tnrules
