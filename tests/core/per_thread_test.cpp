// Per-thread objects: one per thread, the same on every call, destroyed once when the thread ends.
#include "core/per_thread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> made{0}, destroyed{0}, damaged{0};

struct counted {
  static constexpr unsigned intact = 0x5EEDF00Du;
  unsigned mark = intact;
  std::vector<char> held = std::vector<char>(4096, 'x');  // heap memory the destructor frees
  counted() { ++made; }
  ~counted() {
    // Storage freed before its destructor runs may show up here.
    if (mark != intact || held.size() != 4096) ++damaged;
    ++destroyed;
  }
};

}  // namespace

TEST(PerThread, EachThreadGetsOneObjectDestroyedOnceAtItsEnd) {
  made = destroyed = damaged = 0;
  constexpr int threads = 300;
  for (int i = 0; i < threads; ++i)
    std::thread([] {
      counted& first = tnrules::per_thread<counted>();
      EXPECT_EQ(&first, &tnrules::per_thread<counted>());
      first.held[0] = 'y';
    }).join();
  EXPECT_EQ(made.load(), threads);
  EXPECT_EQ(destroyed.load(), threads);
  EXPECT_EQ(damaged.load(), 0);
}
