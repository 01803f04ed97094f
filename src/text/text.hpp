// URLs, e-mail, unit ranges, tokens, substitutions, dash readings, pages, identifiers and
// notation: their rules.
#pragma once

#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// The rules of the family.
#define TNRULES_DECLARE_text TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

}  // namespace tnrules
