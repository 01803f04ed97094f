// Money, percentages, fractions, mathematics and dotted numbers: their rules and the money
// reader.
#pragma once

#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// The rules of the family.
#define TNRULES_DECLARE_quantities TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

// Reads one amount of money (symbol, letter code and number of the piece) and appends its
// reading: Mandarin with variant 1, English wording otherwise. MMTDSF calls it once per amount.
void read_money_amount(std::string_view piece, Out out, int variant);

}  // namespace tnrules
