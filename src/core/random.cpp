// The generator the date rules draw their wording from: one state per thread, never seeded.
#include "core.hpp"

namespace tnrules {

int draw_random() {
  thread_local std::uint32_t state = 1;
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

}  // namespace tnrules
