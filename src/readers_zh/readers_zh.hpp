// Mandarin readers of our own (codes TN_ZH_...): units, signs and the readings chosen by context
// that the 87 rules do not have. They read numbers with the number family's readers, so that a
// number reads the same here as in the rules; nothing below this layer calls them.
#pragma once

#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// The readers of the family.
#define TNRULES_DECLARE_readers_zh TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

}  // namespace tnrules
