// Internal interface of the running-text front end: the spans the finder chooses, the finder
// and its reference, and the one function that calls a rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The only internal headers of the library this folder uses: the strict UTF-8 check, the
// recoverable fatal path, the character tables, the per-thread scratch and the date rules'
// generator.
#include "../core/fatal.hpp"
#include "../core/per_thread.hpp"
#include "../core/random.hpp"
#include "../core/utf8.hpp"
#include "classes.hpp"
#include "tnrules/normalize.hpp"
#include "tnrules/rules.h"

namespace tnrules {
class lexicon_table;
struct lexicon_entry;
}  // namespace tnrules

namespace tnrules::running_text {

// One span the finder chose: bytes [begin, end) of the text, read as `what`, in English or not;
// for an entry of the lexicon, the entry.
struct found_span {
  std::size_t begin;
  std::size_t end;
  span_class what;
  bool english;
  const lexicon_entry* entry = nullptr;
};

// Finds the spans of a strict UTF-8 text, in order, with the entries of `lexicon` (the built-in
// lexicon when not given). `out` is cleared first.
void find_spans(std::string_view text, language lang, const lexicon_table& lexicon,
                std::vector<found_span>& out);
void find_spans(std::string_view text, language lang, std::vector<found_span>& out);

// The same by the plain walk: every matcher at every position, no gates, no dispatch by the
// character there. Slow; for the tests and the fuzzer, which hold find_spans to it.
void find_spans_reference(std::string_view text, language lang, const lexicon_table& lexicon,
                          std::vector<found_span>& out);
void find_spans_reference(std::string_view text, language lang, std::vector<found_span>& out);

// The rule and variant a found span is read with.
const rule_choice& choice_of(const found_span& f);
// The table entry of a rule.
const rule_entry& entry_of(rule_id rule);
// The code of a rule.
const char* code_of(rule_id rule);

// The rule or reader of a table entry.
rule_id id_of(const rule_entry& entry);

// Appends the reading of `span` (strict UTF-8, no NUL) by `rule` with `variant` to `out`. A rule
// that meets the fatal path throws tnrules::error instead of ending the process.
void append_rule_reading(rule_id rule, std::string_view span, int variant, std::string& out);
// The same inside a recover_scope of the caller's, which one for a whole line costs less than one
// for every span.
void append_reading(rule_id rule, std::string_view span, int variant, std::string& out);
void append_rule_reading(const rule_entry& entry, std::string_view span, int variant, std::string& out);

}  // namespace tnrules::running_text
