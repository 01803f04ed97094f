// The C++ functions of the rules and of the readers of our own, in the manifest's order (the 87
// rules in table order, then the readers), for a surface above the table that reads many spans:
// the front end calls them directly, without the C adapter's copy of the span, its measuring
// and its copy of the reading.
#pragma once

#include <cstddef>
#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

using rule_function = void (*)(std::string_view in, Out out, int variant);

// The function of the manifest's row `index`, rules and readers counted together.
rule_function function_of_row(std::size_t index);

}  // namespace tnrules
