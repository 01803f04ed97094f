// Fractions and ratios, read in Mandarin: a/b as the reading of b, 分之, the reading of a;
// a:b as the reading of a, 比, the reading of b.
#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "../numbers/walk.hpp"
#include "quantities.hpp"

namespace tnrules {

namespace {

constexpr std::string_view fraction_joint = "分之";
constexpr std::string_view ratio_joint = "比";
constexpr std::string_view range_joint = "到";

constexpr auto number_cell = [](const char_cell& c) { return is_number_cell(c); };

// Writes the reading of one fraction into `out` (whose content it replaces). Leading zeros of
// both parts are skipped, so a part of zeros only is read as nothing. A text without a slash is
// no fraction: it is read as the plain number it is.
void read_fraction(std::string_view text, Out out) {
  scratch_text folded;
  fold_number_chars(text, folded);
  const std::string_view f = folded.view();
  std::size_t slash = f.find('/');
  if (slash == std::string_view::npos) {
    DPTSFW(f, out, 1);
    return;
  }
  std::size_t i = 0;
  while (f[i] == '0') ++i;  // stops at the slash at the latest
  std::string_view numerator = f.substr(i, slash - i);
  std::size_t j = slash + 1;
  while (j < f.size() && f[j] == '0') ++j;
  std::string_view denominator = f.substr(j);
  DPTSFW(denominator, out, 1);
  out.append(fraction_joint);
  DPTSFW(numerator, out.end(), 1);
}

// The walk shared by the two ratio rules: a run of digits, points and commas is a number, read
// by `read`; a colon right after a number becomes 比; everything else is copied.
template <class Reader>
void read_ratios(std::string_view in, Out out, Reader read) {
  walk_numbers(
      in, number_cell, number_cell, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view number, const char_cell& stop, std::size_t) {
        read(number, out.end());
        out.append(in_cells(stop, colon_cells) ? ratio_joint : stop.view());  // empty at the end
      });
}

}  // namespace

void FRACSFW(std::string_view in, Out out, int /*variant*/) { read_fraction(in, out); }

void FSFWTF(std::string_view in, Out out, int /*variant*/) {
  // A fraction starts at a digit and runs over number cells and slashes; a range mark reads 到.
  walk_numbers(
      in, [](const char_cell& c) { return is_digit_cell(c); },
      [](const char_cell& c) { return is_number_cell(c) || in_cells(c, slash_cells); },
      [&](const char_cell& c) { out.append(is_range_mark(c) ? range_joint : c.view()); },
      [&](std::string_view fraction, const char_cell& stop, std::size_t) {
        read_fraction(fraction, out.end());
        out.append(is_range_mark(stop) ? range_joint : stop.view());
      });
}

void PTSFW(std::string_view in, Out out, int /*variant*/) {
  // Only a colon or the end of the input ends a term; a one-character term reads 2 as 二.
  auto read_term = [&](std::string_view term) {
    read_cardinal_zh(term, out.end(), utf8_char_count(term) == 1 ? 0 : 1);
  };
  std::size_t start = 0, before = 0, i = 0;
  char_cell c;
  while (before = i, utf8_take_char(in, i, c)) {
    if (!in_cells(c, colon_cells)) continue;
    read_term(in.substr(start, before - start));
    out.append(ratio_joint);
    start = i;
  }
  read_term(in.substr(start, before - start));
}

void RSFWTF(std::string_view in, Out out, int /*variant*/) {
  read_ratios(in, out, [](std::string_view number, Out o) { DPTSFW(number, o, 1); });
}

void RSFSTF(std::string_view in, Out out, int /*variant*/) {
  // Short numbers and decimals are read as numbers; longer integers as the shorter of the
  // cardinal and the digit-by-digit reading.
  read_ratios(in, out, [](std::string_view number, Out o) {
    if (utf8_char_count(number) <= 3 || has_decimal_point(number))
      CH_N2SWND(number, o, 0);
    else
      N2SSTF(number, o, 0);
  });
}

}  // namespace tnrules
