// The public C++ header in a C++17 program: reading, the rule list and the version.
#include <cstdio>
#include <cstring>
#include <string>
#include <tnrules/tnrules.hpp>

#if __cplusplus >= 202002L
#error "this program must be built as C++17"
#endif

static int failures = 0;

// Counts a failure and carries on, so one run reports all the failed checks.
static void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

int main() {
  check(tnrules::read("NTISFW", "0912-345") == "零九一二三四五", "a reading");
  try {
    // The length is given explicitly; the stray continuation byte is the second one, hence offset
    // 1 below.
    tnrules::read("NTISFW", std::string_view("1\x80", 2));
    // Reached only when read returns without throwing.
    check(false, "a bad span throws");
  } catch (const tnrules::error& e) {
    check(e.offset() == 1, "the offset of the bad byte");
  }

  tnrules::rule_list rules = tnrules::rules();
  check(rules.size() == TNRULES_RULE_COUNT && !rules.empty(), "size()");
  check(std::strcmp(rules[0].code, "NTISFW") == 0, "indexing");
  std::size_t n = 0;
  // Each row adds 1 only if both pointers are set, so the total matches only when the loop visits
  // every rule and none lacks a code or description.
  for (const tnrules::rule_info& r : rules) n += r.code != nullptr && r.description != nullptr;
  check(n == TNRULES_RULE_COUNT, "range-for");

  tnrules::rule_list readers = tnrules::readers();
  check(readers.size() == tnrules_reader_count() && !readers.empty(), "readers()");
  // The reading ends in a space, which is part of the expected text.
  check(tnrules::read("TN_EN_DIGITS", "911") == "nine one one ", "a reader of our own");

  check(std::strcmp(tnrules::version(), TNRULES_VERSION_STRING) == 0, "tnrules::version()");
  // The C++ and C functions must both agree with the header's macro.
  check(std::strcmp(tnrules_version(), TNRULES_VERSION_STRING) == 0, "tnrules_version()");
#ifdef TNRULES_PROJECT_VERSION
  check(std::strcmp(TNRULES_VERSION_STRING, TNRULES_PROJECT_VERSION) == 0, "the CMake project version");
#endif
  if (failures == 0) std::puts("cxx17_consumer: all checks passed");
  // The exit status carries the result to whatever runs the program.
  return failures == 0 ? 0 : 1;
}
