// Internal interface of the money rules.
#pragma once

#include <string_view>

#include "../core/core.hpp"

namespace tnrules {

// Reads one amount of money (symbol, letter code and number of the piece) and appends its
// reading: Mandarin with variant 1, English wording otherwise. MMTDSF calls it once per amount.
void read_money_amount(std::string_view piece, Out out, int variant);

}  // namespace tnrules
