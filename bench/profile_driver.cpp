// A fixed amount of work for a profiler: one rule on its corpus spans, or DPTSFW on the random
// integers, a given number of rounds, through the C table. No timing; bench/profile.sh runs it
// under callgrind and divides the counts by the calls.
//
//   build/bench/tnrules_profile CODE [ROUNDS]     CODE, or DPTSFW_v1_numbers / DPTSFW_v2_numbers
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common.hpp"
#include "tnrules/rules.h"

namespace {

std::size_t run(const rule_entry& e, const std::vector<tnrules_bench::span_case>& cases, int rounds) {
  tnrules_bench::caller c;
  std::size_t calls = 0, bytes = 0;
  for (int r = 0; r < rounds; ++r)
    for (const auto& k : cases) {
      bytes += std::strlen(c.call(e, k.span, k.variant));
      ++calls;
    }
  return calls + bytes / (bytes + 1);  // the lengths keep the calls from being dropped
}

// One round first, outside the count: one-time set-up (function statics, the buffer's growth).
[[gnu::noinline]] void warm_up(const rule_entry& e, const std::vector<tnrules_bench::span_case>& cases) {
  run(e, cases, 1);
}

// The measured part, out of line so that the profiler can count it alone.
[[gnu::noinline]] std::size_t profiled_calls(const rule_entry& e,
                                             const std::vector<tnrules_bench::span_case>& cases, int rounds) {
  return run(e, cases, rounds);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tnrules_profile CODE [ROUNDS]\n");
    return 2;
  }
  std::string code = argv[1];
  int rounds = argc > 2 ? std::atoi(argv[2]) : 100;
  std::vector<tnrules_bench::span_case> cases;
  if (code == "DPTSFW_v1_numbers" || code == "DPTSFW_v2_numbers") {
    int variant = code[8] - '0';
    for (const auto& n : tnrules_bench::random_numbers()) cases.push_back({variant, n});
    code = "DPTSFW";
  } else {
    auto it = tnrules_bench::corpus().find(code);
    if (it == tnrules_bench::corpus().end()) {
      std::fprintf(stderr, "tnrules_profile: no corpus spans for %s\n", code.c_str());
      return 1;
    }
    cases = it->second;
  }
  const rule_entry& e = tnrules_bench::entry(code.c_str());
  warm_up(e, cases);
  std::size_t calls = profiled_calls(e, cases, rounds);
  std::printf("%zu calls\n", static_cast<std::size_t>(rounds) * cases.size());
  return calls > 0 ? 0 : 1;
}
