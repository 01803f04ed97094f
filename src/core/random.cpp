// The generator the date rules draw their wording from: one state per thread, never seeded.

#include "random.hpp"

#include <cstdint>

namespace tnrules {

namespace {
thread_local std::uint32_t state = 1;
}

int draw_random() {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

#ifdef TNRULES_RECOVERABLE_FATAL
// Fuzz builds only: back to the state of a fresh thread without paying for one.
void restart_thread_random() { state = 1; }
#endif

}  // namespace tnrules
