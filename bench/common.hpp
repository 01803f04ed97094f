// What the benchmark programs share: the corpus, a C host's call through the table, the random
// numbers every number reader is timed on, ICU's spell-out, and the "limit" readers (plain
// table-driven loops that write exactly DPTSFW's readings of those numbers). Public headers only,
// so that these programs also build against the library of another source tree.
#pragma once

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tnrules/rules.h"

namespace tnrules_bench {

struct span_case {
  int variant;
  std::string span;
};

using corpus_map = std::map<std::string, std::vector<span_case>>;

// bench/corpus.tsv (CODE<TAB>VARIANT<TAB>SPAN per line), or the file named by the environment
// variable TNRULES_BENCH_CORPUS. Ends the program when the file cannot be read.
const corpus_map& corpus();

// Calls `add(entry)` for every rule of the table with corpus spans, in table order; a rule without
// any is named on standard error and left out.
template <typename Add>
void for_each_corpus_rule(Add add) {
  for (std::size_t i = 0; i < tnrules_rule_count(); ++i) {
    const rule_entry* e = &rule_table[i];
    if (corpus().count(e->code) != 0)
      add(e);
    else
      std::fprintf(stderr, "no corpus spans for %s\n", e->code);
  }
}

// The corpus lines in file order, each with its rule's entry: what a batch reads.
struct corpus_line {
  const rule_entry* entry;
  int variant;
  std::string span;
};
const std::vector<corpus_line>& corpus_lines();

// A C host's call: a reused buffer of the contracted capacity, holding an empty string.
class caller {
 public:
  const char* call(const rule_entry& e, const std::string& span, int variant);
  const char* call(const rule_entry& e, const char* span, std::size_t size, int variant);

 private:
  std::vector<char> buf_;
};

// The entry of a rule, or the end of the program when the table has no such rule.
const rule_entry& entry(const char* code);

// 20,000 random integers of 1 to 18 digits (no leading zero), the same in every program.
const std::vector<std::string>& random_numbers();

// The limit: DPTSFW's reading of a plain integer as a direct loop over digit-pair tables, without
// the rule's generality (no points, commas, full-width digits, leading zeros or other bytes).
// `digits` is 1 to 18 ASCII digits, the first not 0; `dst` has room for 16 bytes per digit plus
// 16. Each writes the NUL-terminated reading and returns its length.
std::size_t limit_zh(const char* digits, char* dst);  // DPTSFW variant 1
std::size_t limit_en(const char* digits, char* dst);  // DPTSFW variant 2

// Compares both limits with DPTSFW through the table on every random number; on the first
// difference prints it and ends the program with status 1.
void check_limits_or_die();

}  // namespace tnrules_bench
