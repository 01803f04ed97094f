// The C table of rules, generated from the manifest: each entry's handler is a thin adapter over
// the rule's C++ function.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../dates/dates.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"
#include "../text/text.hpp"
#include "../times/times.hpp"
#include "tnrules/rules.h"

namespace {

using rule_fn = void (*)(std::string_view, tnrules::Out, int);

constexpr std::size_t size_max = std::numeric_limits<std::size_t>::max();

// 32 bytes per input byte and 64, saturating.
constexpr std::size_t contract_capacity(std::size_t input_len) {
  return input_len > (size_max - 64) / 32 ? size_max : 32 * input_len + 64;
}

// The room a caller's buffer has for text: what it already holds and the contracted capacity,
// less the byte of the NUL.
std::size_t room_of(std::size_t held, std::size_t input_len) {
  const std::size_t cap = contract_capacity(input_len);
  return cap > size_max - held ? size_max - 1 : held + cap - 1;
}

// Runs the rule straight into the caller's buffer and NUL-terminates the result. The buffer
// normally holds an empty string; a rule that appends writes after whatever it holds. A write
// that would pass the contracted room moves the text to heap storage, and the result is copied
// back, as far as it reaches, at the end.
template <rule_fn F>
void adapt(const char* input, char* output, int32_t variant) {
  const std::size_t input_len = std::strlen(input);
  const std::size_t held = std::strlen(output);
  const std::size_t room = room_of(held, input_len);
  tnrules::caller_buffer buf(output, held, room);
  // A span that lies in the caller's buffer must not be overwritten while it is read.
  const auto out_at = reinterpret_cast<std::uintptr_t>(output),
             in_at = reinterpret_cast<std::uintptr_t>(input);
  if (in_at >= out_at ? in_at - out_at <= room : out_at - in_at <= input_len) buf.keep_apart();
  try {
    F(std::string_view(input, input_len), tnrules::Out(buf), variant);
  } catch (...) {
    // Only a build that unwinds on malformed text gets here: leave the caller's text as it was
    // (exactly so when the buffer held an empty string).
    output[held] = '\0';
    throw;
  }
  buf.finish();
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

size_t tnrules_output_capacity(size_t input_len) { return contract_capacity(input_len); }

}  // extern "C"

static_assert(sizeof(rule_table) / sizeof(rule_table[0]) == TNRULES_RULE_COUNT);
