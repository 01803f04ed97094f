// Clock times, time ranges, race times, references and angles: their rules.
#pragma once

#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// The rules of the family.
#define TNRULES_DECLARE_times TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

}  // namespace tnrules
