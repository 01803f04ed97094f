// The C tables, generated from the manifest: rule_table (the 87 rules) and tnrules_reader_table
// (the readers of our own). Each entry's handler is a thin adapter over the C++ function.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../dates/dates.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"
#include "../readers_en/readers_en.hpp"
#include "../readers_zh/readers_zh.hpp"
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

// Every code of the manifest fits a key: at most 31 bytes, with room for the padding NUL.
constexpr std::size_t longest_code = std::max({
#define TNRULES_RULE(code, ...) sizeof #code - 1,
#define TNRULES_READER(code, ...) sizeof #code - 1,
#include "../rules.def"
#undef TNRULES_RULE
#undef TNRULES_READER
});
static_assert(longest_code < 32, "a code of the manifest is longer than a code key holds");

constexpr const char* reader_codes[] = {
#define TNRULES_READER(code, ...) #code,
#include "../rules.def"
#undef TNRULES_READER
};
constexpr std::size_t reader_count = std::size(reader_codes);

// A code's bytes, NUL-padded to 32, compared as four words.
struct code_key {
  static constexpr std::size_t words = 4;
  char bytes[8 * words];
  std::uint64_t word(std::size_t i) const {
    std::uint64_t w;
    std::memcpy(&w, bytes + 8 * i, sizeof w);
    return w;
  }
  bool operator==(const code_key& o) const {
    return word(0) == o.word(0) && word(1) == o.word(1) && word(2) == o.word(2) && word(3) == o.word(3);
  }
  std::size_t slot(std::size_t mask) const {
    const std::uint64_t mixed = word(0) ^ (word(1) * 0x9E3779B97F4A7C15ull) ^
                                (word(2) * 0xC2B2AE3D27D4EB4Full) ^ (word(3) * 0x165667B19E3779F9ull);
    return static_cast<std::size_t>((mixed * 0xFF51AFD7ED558CCDull) >> 40) & mask;
  }
};

// Both tables' codes, hashed into a table of at least twice their number with linear probing.
class code_index {
 public:
  code_index() {
    for (std::size_t i = 0; i < TNRULES_RULE_COUNT; ++i) add(rule_table[i]);
    for (std::size_t i = 0; i < reader_count; ++i) add(tnrules_reader_table[i]);
  }
  const rule_entry* find(const code_key& k) const {
    for (std::size_t s = k.slot(mask);; s = (s + 1) & mask) {
      if (slots_[s].entry == nullptr) return nullptr;
      if (slots_[s].key == k) return slots_[s].entry;
    }
  }

 private:
  static constexpr std::size_t size = std::bit_ceil(2 * (TNRULES_RULE_COUNT + reader_count));
  static constexpr std::size_t mask = size - 1;
  struct slot_t {
    code_key key;
    const rule_entry* entry;
  };
  void add(const rule_entry& e) {
    code_key k{};
    std::memcpy(k.bytes, e.code, std::strlen(e.code));
    std::size_t s = k.slot(mask);
    while (slots_[s].entry != nullptr) s = (s + 1) & mask;
    slots_[s] = {k, &e};
  }
  std::array<slot_t, size> slots_{};
};

}  // namespace

extern "C" {

const rule_entry rule_table[TNRULES_RULE_COUNT] = {
#define TNRULES_RULE(code, ...) {#code, &adapt<&tnrules::code>},
#include "../rules.def"
#undef TNRULES_RULE
};

const rule_entry tnrules_reader_table[reader_count] = {
#define TNRULES_READER(code, ...) {#code, &adapt<&tnrules::code>},
#include "../rules.def"
#undef TNRULES_READER
};

size_t tnrules_rule_count(void) { return TNRULES_RULE_COUNT; }

size_t tnrules_reader_count(void) { return reader_count; }

const rule_entry* tnrules_find_rule(const char* code) {
  if (code == nullptr) return nullptr;
  // Codes are at most 31 bytes (the rules' longest is 9): the code's bytes as four words, and a
  // hash of them into a table built once.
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
static_assert(sizeof(tnrules_reader_table) / sizeof(tnrules_reader_table[0]) == reader_count);
