// Helpers for the date tests: several calls in order on one fresh thread, whose generator
// starts at state 1 (draws 41, 18467, 6334, 26500, 19169: odd, odd, even, even, odd).
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "support/rule_test.hpp"

namespace dates_test {

struct call {
  const char* code;
  int variant;
  const char* input;
  const char* prefix = "";  // what the output buffer holds on entry
};

inline std::vector<std::string> run_in_order(const std::vector<call>& calls) {
  std::vector<std::string> got;
  std::thread([&] {
    for (const call& c : calls) got.push_back(tnrules_test::run_rule(c.code, c.input, c.variant, c.prefix));
  }).join();
  return got;
}

}  // namespace dates_test
