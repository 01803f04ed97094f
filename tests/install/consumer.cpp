// A consumer of the installed package: it builds against the public headers and reads one span.
#include <cstdio>
#include <cstring>
#include <tnrules/tnrules.hpp>

int main() {
  bool ok = tnrules::read("NTISFW", "0912-345") == "零九一二三四五" && tnrules_find_rule("NOSUCH") == nullptr;
  try {
    tnrules::read("NOSUCH", "1");
    ok = false;
  } catch (const tnrules::error&) {
  }
  ok = ok && std::strcmp(tnrules::version(), TNRULES_VERSION_STRING) == 0 &&
       tnrules::rules().size() == TNRULES_RULE_COUNT;
  std::puts(ok ? "consumer: ok" : "consumer: FAILED");
  return ok ? 0 : 1;
}
