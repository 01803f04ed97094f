// Every rule together: many threads at once, and very long spans.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/rule_test.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

namespace {

struct corpus_row {
  std::string code;
  int variant;
  std::string span;
};

// The spans of bench/corpus.tsv (built from the test tables), in file order.
const std::vector<corpus_row>& corpus() {
  static const auto rows = [] {
    std::vector<corpus_row> v;
    std::ifstream f(TNRULES_CORPUS);
    std::string line;
    while (std::getline(f, line)) {
      std::size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
      if (t2 != std::string::npos)
        v.push_back({line.substr(0, t1), std::stoi(line.substr(t1 + 1, t2 - t1 - 1)), line.substr(t2 + 1)});
    }
    return v;
  }();
  return rows;
}

// The readings of the whole corpus, in order, on the calling thread.
std::vector<std::string> read_all() {
  std::vector<std::string> out;
  out.reserve(corpus().size());
  for (const auto& r : corpus()) out.push_back(tnrules_test::run_rule(r.code, r.span, r.variant));
  return out;
}

}  // namespace

TEST(Reliability, ThreadsEachFollowTheirOwnGenerator) {
  ASSERT_FALSE(corpus().empty());
  std::vector<std::string> expected;
  std::thread([&] { expected = read_all(); }).join();

  // Eight fresh threads run the same calls at once; every rule, the drawing date rules included,
  // must give each thread the readings of a lone fresh thread.
  constexpr int n = 8;
  std::vector<std::vector<std::string>> got(static_cast<std::size_t>(n));
  std::vector<std::thread> threads;
  for (int t = 0; t < n; ++t) threads.emplace_back([&, t] { got[static_cast<std::size_t>(t)] = read_all(); });
  for (auto& th : threads) th.join();
  for (int t = 0; t < n; ++t) {
    const std::vector<std::string>& thread_got = got[static_cast<std::size_t>(t)];
    ASSERT_EQ(thread_got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(thread_got[i], expected[i])
          << "thread " << t << ": " << corpus()[i].code << " \"" << corpus()[i].span << "\"";
  }
}

// Each rule, and each reader of our own, on its own, so that the runner spreads them over its jobs.
class LongSpans : public ::testing::TestWithParam<const char*> {};

TEST_P(LongSpans, OneMebibyteSpansReadWithoutFault) {
  const std::size_t size = std::size_t{1} << 20;
  auto repeat = [&](std::string_view unit) {
    std::string s;
    s.reserve(size + unit.size());
    while (s.size() < size) s += unit;
    return s;
  };
  static const std::string spans[] = {
      repeat("1234567890"),   repeat("中文數字一二三"), repeat("-/.:~,%"),
      repeat("%E4%B8%AD%2F"), repeat("MCMXCIVⅫ"),       repeat("第3-5章 NT$1,200 12/25 10:30 3.5% 2^{10} "),
  };
  for (const auto& span : spans)
    for (int variant : {1, 2}) EXPECT_NO_THROW(tnrules::read(GetParam(), span, variant));
}

INSTANTIATE_TEST_SUITE_P(EveryRule, LongSpans, ::testing::ValuesIn([] {
                           std::vector<const char*> codes;
                           for (const tnrules::rule_list list : {tnrules::rules(), tnrules::readers()})
                             for (const auto& r : list) codes.push_back(r.code);
                           return codes;
                         }()),
                         [](const auto& test_info) { return std::string(test_info.param); });
