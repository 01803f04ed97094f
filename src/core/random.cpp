// The generator the date rules draw their wording from: one state per thread, never seeded.

#include "random.hpp"

namespace tnrules {

namespace {
constexpr std::uint32_t multiplier = 214013u, increment = 2531011u;
thread_local thread_random current;  // trivially destructible: fine for MinGW's thread-locals too
}  // namespace

int draw_random() {
  thread_random& t = current;
  ++t.draws;
  if (t.fixed) return 0;
  t.state = t.state * multiplier + increment;
  return static_cast<int>((t.state >> 16) & 0x7FFF);
}

thread_random& this_thread_random() { return current; }

std::uint32_t random_jump(std::uint32_t state, std::uint64_t n) {
  // x -> a x + c, squared each round: (a, c) -> (a a, a c + c).
  std::uint32_t a = multiplier, c = increment;
  for (; n != 0; n >>= 1) {
    if (n & 1) state = state * a + c;
    c = a * c + c;
    a = a * a;
  }
  return state;
}

random_scope::random_scope(random_source source)
    : own_(current), state_(current.state), fixed_(current.fixed), active_(source != random_source::thread) {
  if (!active_) return;
  own_.state = 1;
  own_.fixed = source == random_source::fixed;
}

random_scope::~random_scope() {
  if (!active_) return;
  own_.state = state_;
  own_.fixed = fixed_;
}

#ifdef TNRULES_RECOVERABLE_FATAL
// Fuzz builds only: back to the state of a fresh thread without paying for one.
void restart_thread_random() {
  current.state = 1;
  current.fixed = false;
}
#endif

}  // namespace tnrules
