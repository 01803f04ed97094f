// Benchmarks through the public interface only (the C table and tnrules::read), so the same
// program builds against the library of any source tree and two builds can be compared:
//   numbers/   DPTSFW (variants 1 and 2) on random integers of 1 to 18 digits, against ICU's
//              spell-out and against the limit (a plain table-driven loop that writes the same
//              readings, checked against DPTSFW on every number before anything is timed)
//   corpus/    every rule on its corpus spans, one call per span (ns per call = 1 / calls/s)
//   batch/     the corpus in file order through the table, and through tnrules::read
//
//   build/bench/tnrules_bench_table [--benchmark_filter=numbers/]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common.hpp"
#include "icu.hpp"
#include "report.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

namespace {

using namespace tnrules_bench;

void bm_dptsfw(benchmark::State& state, int variant) {
  const rule_entry& e = entry("DPTSFW");
  caller c;
  for (auto _ : state)
    for (const auto& n : random_numbers()) benchmark::DoNotOptimize(c.call(e, n, variant));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(random_numbers().size()));
}

void bm_limit(benchmark::State& state, std::size_t (*limit)(const char*, char*)) {
  std::vector<char> buf(16 * 18 + 32);
  for (auto _ : state)
    for (const auto& n : random_numbers()) {
      limit(n.c_str(), buf.data());
      benchmark::DoNotOptimize(buf.data());
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(random_numbers().size()));
}

void bm_corpus(benchmark::State& state, const rule_entry* e) {
  const auto& cases = corpus().at(e->code);
  caller c;
  std::size_t bytes = 0, calls = 0;
  for (auto _ : state) {
    for (const auto& k : cases) {
      benchmark::DoNotOptimize(c.call(*e, k.span, k.variant));
      bytes += k.span.size();
    }
    calls += cases.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.SetItemsProcessed(static_cast<int64_t>(calls));
}

// What the rules cost a batch of the corpus lines, without the command around them.
void bm_batch_rules(benchmark::State& state) {
  caller c;
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const auto& l : corpus_lines()) {
      benchmark::DoNotOptimize(c.call(*l.entry, l.span, l.variant));
      bytes += l.span.size();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus_lines().size()));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// The same through tnrules::read: validation, the code's lookup and a result string per line.
void bm_batch_api(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const auto& l : corpus_lines()) {
      benchmark::DoNotOptimize(tnrules::read(l.entry->code, l.span, l.variant));
      bytes += l.span.size();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus_lines().size()));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void register_all() {
  benchmark::RegisterBenchmark("numbers/DPTSFW_v1", bm_dptsfw, 1);
  benchmark::RegisterBenchmark("numbers/DPTSFW_v2", bm_dptsfw, 2);
  benchmark::RegisterBenchmark("numbers/limit_zh", bm_limit, &limit_zh);
  benchmark::RegisterBenchmark("numbers/limit_en", bm_limit, &limit_en);
  register_icu_spellout();
  for_each_corpus_rule([](const rule_entry* e) {
    benchmark::RegisterBenchmark((std::string("corpus/") + e->code).c_str(), bm_corpus, e);
  });
  benchmark::RegisterBenchmark("batch/rules_through_table", bm_batch_rules);
  benchmark::RegisterBenchmark("batch/cpp_api", bm_batch_api);
}

void summary(const collecting_reporter& r) {
  auto line = [&](const char* what, const char* a, const char* b, const char* goal) {
    double x = r.items(a), y = r.items(b);
    if (x > 0 && y > 0) std::printf("  %-34s %7.2f   (%s)\n", what, x / y, goal);
  };
  if (r.items("numbers/DPTSFW_v1") <= 0 && r.items("numbers/DPTSFW_v2") <= 0) return;
  std::printf("\nDPTSFW through rule_table on random integers of 1 to 18 digits\n");
  line("DPTSFW v1 / ICU zh_Hant_TW (speed)", "numbers/DPTSFW_v1", "numbers/icu_spellout_zh_Hant_TW",
       "goal: at least 25");
  line("DPTSFW v2 / ICU en (speed)", "numbers/DPTSFW_v2", "numbers/icu_spellout_en", "goal: at least 25");
  line("DPTSFW v1 / limit zh (time)", "numbers/limit_zh", "numbers/DPTSFW_v1", "goal: at most 2");
  line("DPTSFW v2 / limit en (time)", "numbers/limit_en", "numbers/DPTSFW_v2", "goal: at most 2");
}

}  // namespace

int main(int argc, char** argv) {
  check_limits_or_die();
  register_all();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  collecting_reporter reporter(summary);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
