// The per-thread generator the date rules draw their wording from:
// x = x * 214013 + 2531011 (mod 2^32), each draw (x >> 16) & 0x7FFF. State 1 on every new
// thread, so a fresh thread draws 41, 18467, 6334, ...; there is no way to seed it.
//
// The rules use a draw only for its parity (odd: 號 and 禮拜, even: 日 and 星期), and the words of
// a pair are as long as each other, so how many draws a rule makes on a span never depends on
// what it drew. The front end and the command rely on that: they give a line a generator of its
// own (random_scope), or count a line's draws and work out where the thread's generator stands.
#pragma once

#include <cstdint>

namespace tnrules {

int draw_random();

// The calling thread's generator.
struct thread_random {
  std::uint32_t state = 1;
  bool fixed = false;       // every draw is 0 (日 and 星期) and leaves `state` as it is
  std::uint64_t draws = 0;  // draws made on this thread so far, fixed or not
};
thread_random& this_thread_random();

// The state `n` draws after `state`, in O(log n) steps: a step is affine, so steps compose.
std::uint32_t random_jump(std::uint32_t state, std::uint64_t n);

// Where a scope's draws come from: the thread's generator as it stands, a fresh thread's (state 1)
// or the fixed words.
enum class random_source : std::uint8_t { thread, fresh, fixed };

// For its lifetime the calling thread draws from `source`; after it, the thread's generator is
// where it was before (the draw count goes on counting).
class random_scope {
 public:
  explicit random_scope(random_source source);
  ~random_scope();
  random_scope(const random_scope&) = delete;
  random_scope& operator=(const random_scope&) = delete;

 private:
  thread_random& own_;
  std::uint32_t state_;
  bool fixed_;
  bool active_;
};

#ifdef TNRULES_RECOVERABLE_FATAL
void restart_thread_random();  // fuzz builds only
#endif

}  // namespace tnrules
