// The rules the span classes are read with, and the one function through which the front end
// calls a rule.
#include <cstring>

#include "running_text.hpp"
#include "tnrules/tnrules.hpp"

namespace tnrules::running_text {

namespace {

constexpr std::size_t reader_rows = 0
#define TNRULES_READER(...) +1
#include "../rules.def"
#undef TNRULES_READER
    ;
static_assert(static_cast<std::size_t>(rule_id::NONE) == TNRULES_RULE_COUNT + reader_rows,
              "the rule ids are the rules of the manifest in table order, then the readers");

// Scratch reused by every rule call on a thread: the span as a C string and the output buffer.
struct scratch {
  std::string input;
  std::string output;
};

// A buffer kept for a huge span would stay with the thread for good.
constexpr std::size_t keep_limit = std::size_t{1} << 20;

}  // namespace

const rule_choice& choice_of(const found_span& f) {
  return f.english ? info(f.what).english : info(f.what).mandarin;
}

const rule_entry& entry_of(rule_id rule) {
  const auto i = static_cast<std::size_t>(rule);
  return i < TNRULES_RULE_COUNT ? rule_table[i] : tnrules_reader_table[i - TNRULES_RULE_COUNT];
}

const char* code_of(rule_id rule) { return entry_of(rule).code; }

void append_rule_reading(const rule_entry& entry, std::string_view span, int variant, std::string& out) {
  scratch& s = per_thread<scratch>();
  s.input.assign(span);
  const std::size_t cap = tnrules_output_capacity(span.size());
  if (s.output.size() < cap) s.output.resize(cap);
  s.output[0] = '\0';
  try {
    recover_scope recover;
    entry.handler(s.input.c_str(), s.output.data(), variant);
  } catch (const fatal_unwind& f) {
    // The text was checked first, so this is a rule's fault; report it, never end the process.
    throw error("rule " + std::string(entry.code) + " met malformed text: " + f.message);
  }
  out.append(s.output.data(), strnlen(s.output.data(), cap));
  if (s.output.size() > keep_limit) {
    s.output = std::string();
    s.input = std::string();
  }
}

}  // namespace tnrules::running_text
