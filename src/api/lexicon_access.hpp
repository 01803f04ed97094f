// The lexicon a caller's tnrules::lexicon stands for, for the front end: the caller's entries over
// the built-in ones, or the built-in ones alone.
#pragma once

#include "../text/lexicon.hpp"
#include "tnrules/tnrules.hpp"

namespace tnrules {

const lexicon_table& lexicon_table_of(const lexicon& l) noexcept;

}  // namespace tnrules
