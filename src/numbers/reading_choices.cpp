// Numbers in text with a choice between the cardinal and the digit-by-digit reading, made per
// number (NFNLT3, NFNLT4, NINB4I, SFWFSC) or per side of the first dash (NNLIRW, NILNRW).
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "blocks.hpp"
#include "numbers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

// Short numbers as numbers (decimals included), longer ones by the shorter reading.
void read_by_length(std::string_view in, Out out, std::size_t longest_as_number) {
  read_each_number(in, out, [longest_as_number](std::string_view number, Out o, std::size_t) {
    if (utf8_char_count(number) <= longest_as_number)
      DPTSFW(number, o, 1);
    else
      read_shorter_zh(number, o);
  });
}

// Splits at the first dash; each side is read by its own reader with the rule's variant.
template <typename First, typename Second>
void read_dash_sides(std::string_view in, Out out, int variant, First first, Second second) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0, first_end = in.size(), rest = in.size();
  while (utf8_take_char(in, i, c)) {
    if (in_cells(c, dash_cells)) {
      first_end = i - c.len;
      rest = i;
      break;
    }
  }
  first(in.substr(0, first_end), out.end(), variant);
  out.append(in.substr(first_end, rest - first_end));
  second(in.substr(rest), out.end(), variant);
}

}  // namespace

void NFNLT3(std::string_view in, Out out, int /*variant*/) { read_by_length(in, out, 2); }

void NFNLT4(std::string_view in, Out out, int /*variant*/) { read_by_length(in, out, 3); }

void NINB4I(std::string_view in, Out out, int /*variant*/) {
  read_each_number(in, out, [](std::string_view number, Out o, std::size_t) {
    std::size_t digits = 0;  // counted as far as 4
    for_each_digit(number, [&digits](char) { return ++digits < 4; });
    if (digits < 4 || has_decimal_point(number))
      CH_N2SWND(number, o, 0);
    else
      NTISFW(number, o, 0);
  });
}

void SFWFSC(std::string_view in, Out out, int /*variant*/) {
  read_each_number(in, out, [](std::string_view number, Out o, std::size_t) {
    if (starts_with_digit(number, 0))
      NTISFW(number, o, 0);
    else
      read_shorter_zh(number, o);
  });
}

void NNLIRW(std::string_view in, Out out, int variant) { read_dash_sides(in, out, variant, N2SWND, N2IWND); }

void NILNRW(std::string_view in, Out out, int variant) { read_dash_sides(in, out, variant, N2IWND, N2SWND); }

}  // namespace tnrules
