// A consumer of the installed package: it builds against the public headers and reads one span.
#include <cstdio>
#include <tnrules/tnrules.hpp>

int main() {
  bool ok = tnrules::read("NTISFW", "0912-345") == "零九一二三四五" && tnrules_find_rule("NOSUCH") == nullptr;
  try {
    tnrules::read("NOSUCH", "1");
    ok = false;
  } catch (const tnrules::error&) {
  }
  std::puts(ok ? "consumer: ok" : "consumer: FAILED");
  return ok ? 0 : 1;
}
