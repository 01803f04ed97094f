/*
 * Times ICU's spell-out formatter over the shared random numbers, once per locale, or compiles to
 * a stub when ICU is absent.
 */
#include "icu.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common.hpp"

#ifdef TNRULES_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

namespace tnrules_bench {

#ifdef TNRULES_HAVE_ICU
namespace {

void bm_icu(benchmark::State& state, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat fmt(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU spell-out unavailable");
    return;
  }
  std::vector<std::int64_t> values;
  // Parsing stays outside the timed loop; 18 digits fit in a signed 64-bit integer.
  for (const auto& n : random_numbers()) values.push_back(std::stoll(n));
  icu::UnicodeString u;
  std::string out;
  for (auto _ : state)
    for (std::int64_t v : values) {
      // Both format and toUTF8String append, so each string must be emptied before every number.
      u.remove();
      fmt.format(v, u);
      out.clear();
      u.toUTF8String(out);  // the same UTF-8 the library writes
      benchmark::DoNotOptimize(out.data());
    }
  // One iteration covers the whole list, so an item is one number.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

}  // namespace

bool register_icu_spellout() {
  benchmark::RegisterBenchmark("numbers/icu_spellout_zh_Hant_TW", bm_icu, "zh_Hant_TW");
  benchmark::RegisterBenchmark("numbers/icu_spellout_en", bm_icu, "en");
  return true;
}
#else
bool register_icu_spellout() { return false; }
#endif

}  // namespace tnrules_bench
