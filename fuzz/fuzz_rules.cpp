// Drives every rule through the public table. The first byte picks the rule, the next picks the
// variant, the rest is the span. The readers of our own are driven when TNRULES_FUZZ_ONLY names
// them; the first byte keeps meaning the same rule for the inputs kept from past runs. Built with
// TNRULES_RECOVERABLE_FATAL, so malformed UTF-8 that reaches the fatal path unwinds instead of ending the
// fuzzer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/fatal.hpp"
#include "core/random.hpp"
#include "core/utf8.hpp"
#include "tnrules/rules.h"

namespace {

constexpr int32_t unusual_variants[] = {1, 2, 0, -1, 3, 1000, INT32_MIN, INT32_MAX};
constexpr std::size_t guard = 64;
constexpr unsigned char guard_byte = 0xA5;

struct result {
  bool unwound = false;  // malformed UTF-8 stopped the rule, as it may
  std::string reading;
  bool operator==(const result&) const = default;
};

// Runs one call with the generator at the state of a fresh thread.
result run_once(const rule_entry& e, const std::string& span, int32_t variant) {
  result r;
  tnrules::restart_thread_random();
  [&] {
    std::size_t cap = tnrules_output_capacity(span.size());
    std::vector<unsigned char> buf(cap + guard, guard_byte);
    buf[0] = 0;
    // A heap copy of exactly the span and its NUL, so a read past the terminator is caught.
    char* in = static_cast<char*>(std::malloc(span.size() + 1));
    std::memcpy(in, span.c_str(), span.size() + 1);
    try {
      e.handler(in, reinterpret_cast<char*>(buf.data()), variant);
    } catch (const tnrules::fatal_unwind&) {
      r.unwound = true;
    }
    std::free(in);
    for (std::size_t i = cap; i < cap + guard; ++i)
      if (buf[i] != guard_byte) {
        std::fprintf(stderr, "%s wrote past tnrules_output_capacity(%zu)\n", e.code, span.size());
        std::abort();
      }
    if (r.unwound) return;
    r.reading.assign(reinterpret_cast<char*>(buf.data()), strnlen(reinterpret_cast<char*>(buf.data()), cap));
  }();
  return r;
}

// The chosen entries, and the inputs run per entry; written at exit to the file named by
// TNRULES_FUZZ_STATS (one line per entry: code and count), for the campaign figures.
std::vector<const rule_entry*> chosen_rules;
std::vector<std::uint64_t> runs_per_rule;

void write_stats() {
  const char* path = std::getenv("TNRULES_FUZZ_STATS");
  if (path == nullptr) return;
  if (std::FILE* f = std::fopen(path, "a")) {
    for (std::size_t i = 0; i < chosen_rules.size(); ++i)
      std::fprintf(f, "%s %llu\n", chosen_rules[i]->code, static_cast<unsigned long long>(runs_per_rule[i]));
    std::fclose(f);
  }
}

}  // namespace

// TNRULES_FUZZ_ONLY="CODE,CODE,...": the first byte picks among these rules or readers of our own
// only, so that a campaign can give one family all its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(write_stats);
  if (const char* only = std::getenv("TNRULES_FUZZ_ONLY")) {
    std::string list = std::string(only) + ",";
    for (std::size_t start = 0, comma; (comma = list.find(',', start)) != std::string::npos;
         start = comma + 1) {
      const rule_entry* e = tnrules_find_rule(list.substr(start, comma - start).c_str());
      if (e != nullptr) chosen_rules.push_back(e);
    }
  }
  if (chosen_rules.empty())
    for (std::size_t i = 0; i < TNRULES_RULE_COUNT; ++i) chosen_rules.push_back(&rule_table[i]);
  runs_per_rule.assign(chosen_rules.size(), 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t index = data[0] % chosen_rules.size();
  const rule_entry& e = *chosen_rules[index];
  ++runs_per_rule[index];
  int32_t variant = data[1] < 200 ? unusual_variants[data[1] % 8] : static_cast<int32_t>(data[1]) - 228;
  std::string span(reinterpret_cast<const char*>(data + 2), size - 2);
  span.resize(tnrules::c_length(span));  // a C span ends at its first NUL

  result first = run_once(e, span, variant);
  bool strict = tnrules::utf8_invalid_offset(span) == std::string_view::npos;
  if (strict && first.unwound) {
    std::fprintf(stderr, "%s hit the fatal path on valid UTF-8\n", e.code);
    std::abort();
  }
  if (strict && tnrules::utf8_invalid_offset(first.reading) != std::string_view::npos) {
    std::fprintf(stderr, "%s turned valid UTF-8 into invalid UTF-8\n", e.code);
    std::abort();
  }
  if (run_once(e, span, variant) != first) {
    std::fprintf(stderr, "%s gave two readings of one span on fresh threads\n", e.code);
    std::abort();
  }
  return 0;
}
