// EMAILN: an e-mail address read aloud by substituting its punctuation and digits.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

void EMAILN(std::string_view in, Out out, int /*variant*/) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    if (in_cells(c, at_sign_cells))
      out.append(" at ");
    else if (in_cells(c, decimal_point_cells))
      out.append(" dot ");
    else if (in_cells(c, underscore_cells))
      out.append("底線");
    else if (in_cells(c, dash_cells))
      out.append(" dash ");
    else if (int d = digit_value(c.view()); d >= 0)
      out.append(zh_digit_words[static_cast<std::size_t>(d)]);
    else
      out.append(c.view());
  }
}

}  // namespace tnrules
