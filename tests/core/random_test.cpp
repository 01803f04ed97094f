// The date rules' generator: its jump ahead, the scopes that lend a thread another generator,
// and what the front end and the command build on: a rule makes as many draws on a span
// whatever it draws.
#include "core/random.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tnrules/tnrules.hpp"

using tnrules::random_scope;
using tnrules::random_source;
using tnrules::this_thread_random;

namespace {

template <class F>
void on_fresh_thread(F&& f) {
  std::thread(f).join();
}

}  // namespace

TEST(Generator, JumpIsThatManyDraws) {
  on_fresh_thread([] {
    std::uint32_t start = this_thread_random().state;
    for (std::uint64_t n = 0; n < 300; ++n) {
      EXPECT_EQ(tnrules::random_jump(start, n), this_thread_random().state) << n;
      tnrules::draw_random();
    }
  });
  // Far ahead, by halves: a jump of 2n is two jumps of n.
  for (std::uint64_t n : {1ull << 20, 123456789ull, 1ull << 40})
    EXPECT_EQ(tnrules::random_jump(tnrules::random_jump(7, n), n), tnrules::random_jump(7, 2 * n)) << n;
  EXPECT_EQ(tnrules::random_jump(1, 0), 1u);
}

TEST(Generator, ScopesPutTheThreadsGeneratorBack) {
  on_fresh_thread([] {
    tnrules::draw_random();
    const std::uint32_t before = this_thread_random().state;
    const std::uint64_t drawn = this_thread_random().draws;
    {
      const random_scope fresh(random_source::fresh);
      EXPECT_EQ(tnrules::draw_random(), 41);  // a fresh thread's first draw
      {
        const random_scope fixed(random_source::fixed);
        EXPECT_EQ(tnrules::draw_random(), 0);
        EXPECT_EQ(tnrules::draw_random(), 0);
        const random_scope same(random_source::thread);
        EXPECT_EQ(tnrules::draw_random(), 0);
      }
      EXPECT_EQ(tnrules::draw_random(), 18467);  // the fresh generator's second draw
    }
    EXPECT_EQ(this_thread_random().state, before);
    EXPECT_FALSE(this_thread_random().fixed);
    EXPECT_EQ(this_thread_random().draws, drawn + 5);  // every draw is counted
    {
      const random_scope same(random_source::thread);
      tnrules::draw_random();
    }
    EXPECT_EQ(this_thread_random().state, tnrules::random_jump(before, 1));
  });
}

// Every rule on the recorded spans and the benchmark's, in both main variants: the same number of draws from
// a fresh generator, from one a few draws on and with the fixed words, so the parities drawn differ.
TEST(Generator, ARuleDrawsAsOftenWhateverItDraws) {
  std::vector<std::string> spans;
  std::ifstream f(TNRULES_GOLDEN_SPANS, std::ios::binary);
  ASSERT_TRUE(f);
  for (std::string line; std::getline(f, line);)
    if (line.find('\\') == std::string::npos) spans.push_back(line);  // escaped spans: left out
  std::ifstream corpus(TNRULES_CORPUS, std::ios::binary);             // CODE<TAB>VARIANT<TAB>SPAN lines
  for (std::string line; std::getline(corpus, line);)
    if (std::size_t tab = line.find('\t', line.find('\t') + 1); tab != std::string::npos)
      spans.push_back(line.substr(tab + 1));
  ASSERT_GT(spans.size(), 3000u);
  on_fresh_thread([&] {
    tnrules::thread_random& t = this_thread_random();
    std::string out;
    std::uint64_t drawing = 0;
    for (const auto& rule : tnrules::rules()) {
      for (const std::string& span : spans) {
        for (int variant : {1, 2}) {
          std::uint64_t counts[3];
          for (int k = 0; k < 3; ++k) {
            t.state = k == 1 ? tnrules::random_jump(1, 2) : 1;
            t.fixed = k == 2;
            const std::uint64_t before = t.draws;
            try {
              tnrules::read(rule.code, span, variant, out);
            } catch (const tnrules::error&) {
            }
            counts[k] = t.draws - before;
          }
          t.fixed = false;
          EXPECT_TRUE(counts[0] == counts[1] && counts[0] == counts[2]) << rule.code << " " << span;
          drawing += counts[0] != 0;
        }
      }
    }
    EXPECT_GT(drawing, 500u);  // the date rules do draw
  });
}
