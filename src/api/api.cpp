// The C++ interface: checks the code and the span, then runs the rule on a buffer of its own; and
// tnrules_read, the same for a C host, with a bounded output and error codes.
#include <cstring>
#include <functional>
#include <string>

#include "../core/fatal.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../dates/dates.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"
#include "../readers_en/readers_en.hpp"
#include "../readers_zh/readers_zh.hpp"
#include "../text/text.hpp"
#include "../times/times.hpp"
#include "check.hpp"
#include "functions.hpp"
#include "tnrules/tnrules.hpp"

namespace tnrules {

namespace {

using rule_fn = void (*)(std::string_view, Out, int);

constexpr rule_fn rule_functions[] = {
#define TNRULES_RULE(code, ...) &code,
#include "../rules.def"
#undef TNRULES_RULE
};

constexpr rule_info rule_infos[] = {
#define TNRULES_RULE(code, family, mode_1, mode_2, mode_other, variants, description) {#code, description},
#include "../rules.def"
#undef TNRULES_RULE
};

constexpr rule_fn reader_functions[] = {
#define TNRULES_READER(code, ...) &code,
#include "../rules.def"
#undef TNRULES_READER
};

constexpr rule_info reader_infos[] = {
#define TNRULES_READER(code, family, mode_1, mode_2, mode_other, variants, description) {#code, description},
#include "../rules.def"
#undef TNRULES_READER
};

static_assert(std::size(rule_functions) == TNRULES_RULE_COUNT);
static_assert(std::size(reader_functions) == std::size(reader_infos));

constexpr rule_fn row_functions[] = {
#define TNRULES_RULE(code, ...) &code,
#define TNRULES_READER(code, ...) &code,
#include "../rules.def"
#undef TNRULES_RULE
#undef TNRULES_READER
};

// Whether `e` is an entry of the `n` entries at `table` (std::less: the entry may lie in the
// other table, and only std::less orders pointers into different arrays).
bool within(const rule_entry* e, const rule_entry* table, std::size_t n) {
  const std::less<const rule_entry*> before;
  return !before(e, table) && before(e, table + n);
}

// The function of an entry of either table.
rule_fn function_of(const rule_entry* entry) {
  if (within(entry, rule_table, TNRULES_RULE_COUNT)) return rule_functions[entry - rule_table];
  return reader_functions[entry - tnrules_reader_table];
}

}  // namespace

rule_function function_of_row(std::size_t index) { return row_functions[index]; }

rule_list rules() { return {rule_infos, std::size(rule_infos)}; }

rule_list readers() { return {reader_infos, std::size(reader_infos)}; }

void check_text(const char* what, std::string_view text) {
  const std::size_t bad = utf8_invalid_offset(text, true);
  if (bad == std::string_view::npos) return;
  if (text[bad] == '\0')
    throw error(std::string(what) + " holds a NUL byte at byte offset " + std::to_string(bad), bad);
  throw error(std::string(what) + " is not valid UTF-8 at byte offset " + std::to_string(bad), bad);
}

const char* version() { return TNRULES_VERSION_STRING; }

namespace {

// The rule named `code`, once the code and the span are known to be good.
rule_fn checked_rule(std::string_view code, std::string_view span) {
  // Codes are at most 31 bytes: a longer one, or one with a NUL, names no rule.
  const rule_entry* entry = nullptr;
  char name[32];
  if (code.size() < sizeof name && std::memchr(code.data(), '\0', code.size()) == nullptr) {
    std::memcpy(name, code.data(), code.size());
    name[code.size()] = '\0';
    entry = tnrules_find_rule(name);
  }
  if (entry == nullptr)
    throw error("unknown rule code \"" + std::string(code.substr(0, c_length(code))) + "\"");
  check_text("span", span);
  return function_of(entry);
}

void run(rule_fn rule, std::string_view code, std::string_view span, int variant, Out out) {
  try {
    recover_scope recover;
    rule(span, out, variant);
  } catch (const fatal_unwind& f) {
    // Valid input should never get here; if a rule trips the fatal path anyway, say so
    // instead of ending the host's process.
    throw error("rule " + std::string(code) + " met malformed text: " + f.message);
  }
}

}  // namespace

std::string read(std::string_view code, std::string_view span, int variant) {
  std::string out;
  read(code, span, variant, out);
  return out;
}

void read(std::string_view code, std::string_view span, int variant, std::string& out) {
  out.clear();
  const rule_fn rule = checked_rule(code, span);
  // Written on the stack, then copied once: a string's own room would have to be zero-filled
  // before the rule could write into it.
  scratch_text reading;
  run(rule, code, span, variant, reading);
  out.assign(until_nul(reading));  // what a C caller would see: the reading up to its terminator
}

}  // namespace tnrules

extern "C" {

ptrdiff_t tnrules_read(const char* code, const char* span, size_t len, char* out, size_t capacity,
                       int variant) {
  if (out != nullptr && capacity > 0) out[0] = '\0';
  if (code == nullptr || (span == nullptr && len > 0) || (out == nullptr && capacity > 0))
    return TNRULES_ERR_ARGUMENT;
  const rule_entry* entry = tnrules_find_rule(code);
  if (entry == nullptr) return TNRULES_ERR_CODE;
  if (tnrules_utf8_check(span, len) >= 0) return TNRULES_ERR_UTF8;
  try {
    // The rule writes into room of the library's own (the stack, then the thread's arena), so a
    // buffer of any size is safe; the reading is copied only if it fits.
    const std::string_view s = len == 0 ? std::string_view() : std::string_view(span, len);
    tnrules::scratch_text reading;
    {
      tnrules::recover_scope recover;
      tnrules::function_of(entry)(s, reading, variant);
    }
    const std::string_view r = tnrules::until_nul(reading);
    if (r.size() >= capacity) return static_cast<ptrdiff_t>(r.size());  // the room needed, as snprintf
    std::memcpy(out, r.data(), r.size());
    out[r.size()] = '\0';
    return static_cast<ptrdiff_t>(r.size());
  } catch (...) {
    // Out of memory, or a rule that met the fatal path: never across the C boundary.
    return TNRULES_ERR_INTERNAL;
  }
}

}  // extern "C"
