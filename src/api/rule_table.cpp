// The C table of rules, generated from the manifest: each entry's handler is a thin adapter over
// the rule's C++ function.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "../core/out.hpp"
#include "../dates/dates.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"
#include "../text/text.hpp"
#include "../times/times.hpp"
#include "tnrules/rules.h"

namespace {

using rule_fn = void (*)(std::string_view, tnrules::Out, int);

// Wraps the caller's buffer, runs the rule, writes the NUL-terminated result back. The buffer
// normally holds an empty string; a rule that appends writes after whatever it holds.
template <rule_fn F>
void adapt(const char* input, char* output, int32_t variant) {
  std::string buf(output);
  F(std::string_view(input), tnrules::Out(buf), variant);
  std::memcpy(output, buf.c_str(), buf.size() + 1);
}

}  // namespace

extern "C" {

const rule_entry rule_table[TNRULES_RULE_COUNT] = {
#define TNRULES_RULE(code, ...) {#code, &adapt<&tnrules::code>},
#include "../rules.def"
#undef TNRULES_RULE
};

size_t tnrules_rule_count(void) { return TNRULES_RULE_COUNT; }

const rule_entry* tnrules_find_rule(const char* code) {
  if (code == nullptr) return nullptr;
  // Codes sorted once, then found by binary search; the table itself keeps its fixed order.
  static const auto sorted = [] {
    std::array<const rule_entry*, TNRULES_RULE_COUNT> s{};
    for (std::size_t i = 0; i < TNRULES_RULE_COUNT; ++i) s[i] = &rule_table[i];
    std::sort(s.begin(), s.end(),
              [](const rule_entry* a, const rule_entry* b) { return std::strcmp(a->code, b->code) < 0; });
    return s;
  }();
  auto it = std::lower_bound(sorted.begin(), sorted.end(), code,
                             [](const rule_entry* e, const char* c) { return std::strcmp(e->code, c) < 0; });
  return it != sorted.end() && std::strcmp((*it)->code, code) == 0 ? *it : nullptr;
}

size_t tnrules_output_capacity(size_t input_len) {
  constexpr size_t max = std::numeric_limits<size_t>::max();
  if (input_len > (max - 64) / 32) return max;
  return 32 * input_len + 64;
}

}  // extern "C"

static_assert(sizeof(rule_table) / sizeof(rule_table[0]) == TNRULES_RULE_COUNT);
