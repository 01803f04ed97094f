// EMAILN: an e-mail address read aloud by substituting its punctuation and digits.
#include <array>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

// The punctuation of an address, each with its words; no character is in two of the tables,
// and none is a digit.
using symbol_row = cell_map<std::string_view, 16>::row;
constexpr cell_map<std::string_view, 16> email_symbols(std::array<symbol_row, 4>{{{at_sign_cells, " at "},
                                                                                  {decimal_point_cells,
                                                                                   " dot "},
                                                                                  {underscore_cells, "底線"},
                                                                                  {dash_cells, " dash "}}},
                                                       {});
static_assert(disjoint_tables({at_sign_cells, decimal_point_cells, underscore_cells, dash_cells,
                               digit_cells}));

}  // namespace

void EMAILN(std::string_view in, Out out, int /*variant*/) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    if (const std::string_view words = email_symbols(c); !words.empty())
      out.append(words);
    else if (int d = digit_value(c); d >= 0)
      out.append(zh_digit_words[static_cast<std::size_t>(d)]);
    else
      out.append(c.view());
  }
}

}  // namespace tnrules
