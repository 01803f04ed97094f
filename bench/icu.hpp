// ICU's rule-based spell-out on the random numbers, the reference the number readers are
// measured against: numbers/icu_spellout_zh_Hant_TW and numbers/icu_spellout_en.
#pragma once

namespace tnrules_bench {

// Registers both benchmarks; without ICU (TNRULES_HAVE_ICU undefined) registers nothing and
// returns false.
bool register_icu_spellout();

}  // namespace tnrules_bench
