// The C table of rules, generated from the manifest: each entry's handler is a thin adapter over
// the rule's C++ function.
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
  const std::size_t held = output[0] == '\0' ? 0 : std::strlen(output);  // mostly empty: no call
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

// A code's bytes, NUL-padded to 16, compared as two words.
struct code_key {
  char bytes[16];
  std::uint64_t word(std::size_t i) const {
    std::uint64_t w;
    std::memcpy(&w, bytes + 8 * i, sizeof w);
    return w;
  }
  bool operator==(const code_key& o) const { return word(0) == o.word(0) && word(1) == o.word(1); }
  std::size_t slot(std::size_t mask) const {
    return static_cast<std::size_t>(((word(0) ^ (word(1) * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull) >>
                                    40) &
           mask;
  }
};

class code_index {
 public:
  code_index() {
    for (std::size_t i = 0; i < TNRULES_RULE_COUNT; ++i) {
      code_key k{};
      std::memcpy(k.bytes, rule_table[i].code, std::strlen(rule_table[i].code));
      std::size_t s = k.slot(mask);
      while (slots_[s].entry != nullptr) s = (s + 1) & mask;
      slots_[s] = {k, &rule_table[i]};
    }
  }
  const rule_entry* find(const code_key& k) const {
    for (std::size_t s = k.slot(mask);; s = (s + 1) & mask) {
      if (slots_[s].entry == nullptr) return nullptr;
      if (slots_[s].key == k) return slots_[s].entry;
    }
  }

 private:
  static constexpr std::size_t size = 256;  // a power of two, well over twice the rules
  static constexpr std::size_t mask = size - 1;
  struct slot_t {
    code_key key;
    const rule_entry* entry;
  };
  std::array<slot_t, size> slots_{};
};

static_assert(TNRULES_RULE_COUNT * 2 < 256);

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
  // Codes are at most 15 bytes here (the longest is 9): the code's bytes as two words, and a hash
  // of them into a table of twice the rules' number with linear probing, built once.
  code_key key{};
  std::size_t len = 0;
  for (; code[len] != '\0'; ++len) {
    if (len == sizeof key.bytes - 1) return nullptr;
    key.bytes[len] = code[len];
  }
  static const code_index index;
  return index.find(key);
}

size_t tnrules_output_capacity(size_t input_len) { return contract_capacity(input_len); }

}  // extern "C"

static_assert(sizeof(rule_table) / sizeof(rule_table[0]) == TNRULES_RULE_COUNT);
