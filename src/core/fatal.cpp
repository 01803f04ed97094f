// The library's one fatal condition, and the way the C++ API and test builds survive it.
#include "fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace tnrules {

namespace {
#ifdef TNRULES_RECOVERABLE_FATAL
constexpr bool recover_by_default = true;
#else
constexpr bool recover_by_default = false;
#endif
thread_local bool recovering = recover_by_default;
}  // namespace

recover_scope::recover_scope() : previous_(recovering) { recovering = true; }
recover_scope::~recover_scope() { recovering = previous_; }

void fatal(const std::string& diagnostic) {
  if (recovering) throw fatal_unwind{diagnostic};
  std::fwrite(diagnostic.data(), 1, diagnostic.size(), stdout);
  std::fflush(stdout);
  std::exit(1);
}

}  // namespace tnrules
