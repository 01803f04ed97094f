// Test support: run rules through the public table, on fresh threads, or in a child process.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace tnrules_test {

// Runs the rule named `code` through rule_table, the way a C host does: an output buffer of
// tnrules_output_capacity bytes holding `prefix` (normally empty), with a guard after it that
// must survive the call.
std::string run_rule(std::string_view code, std::string_view input, int variant = 1,
                     std::string_view prefix = {});

// The same on a new thread, whose generator starts at state 1.
std::string run_rule_fresh(std::string_view code, std::string_view input, int variant = 1,
                           std::string_view prefix = {});

// Runs `fn` in a child process; returns what it printed on standard output and its exit code.
struct child_result {
  int exit_code = -1;
  std::string out;
};
child_result run_in_child(const std::function<void()>& fn);

// One row of a rule's table of cases.
struct rule_case {
  const char* code;
  int variant;
  const char* input;
  const char* expected;
};

inline std::ostream& operator<<(std::ostream& os, const rule_case& c) {
  return os << c.code << " v" << c.variant << " \"" << c.input << "\"";
}

// `piece` written `times` times over, for long spans.
std::string repeat(std::string_view piece, std::size_t times);

// Checks every row through the table; `fresh` runs each row on a fresh thread.
void expect_cases(std::initializer_list<rule_case> cases, bool fresh = false);

}  // namespace tnrules_test
