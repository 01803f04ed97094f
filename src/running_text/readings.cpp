// The rules the span classes are read with, and the one function through which the front end
// calls a rule.
#include <cstring>
#include <functional>

#include "../api/functions.hpp"
#include "../core/scratch.hpp"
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

}  // namespace

const rule_choice& choice_of(const found_span& f) {
  return f.english ? info(f.what).english : info(f.what).mandarin;
}

const rule_entry& entry_of(rule_id rule) {
  const auto i = static_cast<std::size_t>(rule);
  return i < TNRULES_RULE_COUNT ? rule_table[i] : tnrules_reader_table[i - TNRULES_RULE_COUNT];
}

const char* code_of(rule_id rule) { return entry_of(rule).code; }

rule_id id_of(const rule_entry& entry) {
  const std::less<const rule_entry*> before;
  if (!before(&entry, rule_table) && before(&entry, rule_table + TNRULES_RULE_COUNT))
    return static_cast<rule_id>(&entry - rule_table);
  return static_cast<rule_id>(TNRULES_RULE_COUNT + static_cast<std::size_t>(&entry - tnrules_reader_table));
}

void append_reading(rule_id rule, std::string_view span, int variant, std::string& out) {
  // The rule's own function on the span where it lies, into scratch text on the stack (an empty
  // output, as the C table hands a rule), then the reading up to its terminator, as a C caller
  // sees it: no copy of the span, no measuring, one copy of the reading.
  scratch_text reading;
  try {
    function_of_row(static_cast<std::size_t>(rule))(span, reading, variant);
  } catch (const fatal_unwind& f) {
    // The text was checked first, so this is a rule's fault; report it, never end the process.
    throw error("rule " + std::string(code_of(rule)) + " met malformed text: " + f.message);
  }
  out.append(until_nul(reading));
}

void append_rule_reading(rule_id rule, std::string_view span, int variant, std::string& out) {
  const recover_scope recover;
  append_reading(rule, span, variant, out);
}

void append_rule_reading(const rule_entry& entry, std::string_view span, int variant, std::string& out) {
  append_rule_reading(id_of(entry), span, variant, out);
}

}  // namespace tnrules::running_text
