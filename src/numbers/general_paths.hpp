// The general paths of the readers that take a short cut for texts of plain ASCII digits: every
// text can take them, and the tests hold the short cuts to their readings.
#pragma once

#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// DPTSFW with a variant other than 2, for any text.
void read_decimal_zh_general(std::string_view text, Out out);
// read_decimal_en (DPTSFW with variant 2), for any text.
void read_decimal_en_general(std::string_view text, Out out);

}  // namespace tnrules
