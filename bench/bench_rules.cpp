// Benchmarks that need the library's internals, and the scaling report:
//   numbers/   read_cardinal_zh and read_cardinal_en alone against ICU's spell-out, on the same
//              random integers of 1 to 18 digits
//   scaling/   every rule on spans of 1 KiB, 64 KiB and 1 MiB made of its corpus spans, with the
//              per-byte cost at 1 MiB over that at 1 KiB printed at the end (linear: at most 2)
// The per-rule corpus figures, DPTSFW and the batch figures are in tnrules_bench_table, which
// needs only the public interface.
//
//   build/bench/tnrules_bench [--benchmark_filter=numbers/]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common.hpp"
#include "icu.hpp"
#include "internal.hpp"
#include "report.hpp"
#include "tnrules/rules.h"

namespace {

using namespace tnrules_bench;

// A long span made by repeating the rule's corpus spans, joined by spaces, cut at a character
// boundary at `size` bytes.
std::string long_span(const std::vector<span_case>& cases, std::size_t size) {
  std::string s;
  for (std::size_t i = 0; s.size() < size; i = (i + 1) % cases.size()) {
    s += cases[i].span;
    s += ' ';
  }
  std::size_t cut = size;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  s.resize(cut);
  return s;
}

void bm_scaling(benchmark::State& state, const rule_entry* e) {
  const auto& cases = corpus().at(e->code);
  std::string span = long_span(cases, static_cast<std::size_t>(state.range(0)));
  // The variant the rule's corpus uses most: its main reading, not a fallback such as a copy.
  std::map<int, int> uses;
  for (const auto& k : cases) ++uses[k.variant];
  int variant =
      std::max_element(uses.begin(), uses.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  caller c;
  c.call(*e, span, variant);  // sizes and touches the buffer before the clock starts
  for (auto _ : state) benchmark::DoNotOptimize(c.call(*e, span, variant));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(span.size()));
  state.counters["ns_per_byte"] =
      benchmark::Counter(static_cast<double>(span.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void bm_reader(benchmark::State& state, void (*reader)(std::string_view, std::string&)) {
  std::string out;
  for (auto _ : state)
    for (const auto& n : random_numbers()) {
      reader(n, out);
      benchmark::DoNotOptimize(out.data());
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(random_numbers().size()));
}

void register_all() {
  benchmark::RegisterBenchmark("numbers/read_cardinal_zh", bm_reader, &reader_cardinal_zh);
  benchmark::RegisterBenchmark("numbers/read_cardinal_en", bm_reader, &reader_cardinal_en);
  register_icu_spellout();
  for_each_corpus_rule([](const rule_entry* e) {
    benchmark::RegisterBenchmark((std::string("scaling/") + e->code).c_str(), bm_scaling, e)
        ->Arg(1 << 10)
        ->Arg(1 << 16)
        ->Arg(1 << 20);
  });
}

void summary(const collecting_reporter& r) {
  bool scaled = false;
  int over = 0;
  for (std::size_t i = 0; i < tnrules_rule_count(); ++i) {
    std::string base = std::string("scaling/") + rule_table[i].code + "/";
    double small = r.per_byte(base + "1024"), large = r.per_byte(base + "1048576");
    if (small <= 0 || large <= 0) continue;
    if (!scaled)
      std::printf("\nScaling: per-byte cost at 1 MiB / per-byte cost at 1 KiB (goal: at most 2)\n");
    scaled = true;
    double ratio = large / small;
    over += ratio > 2.0;
    std::printf("  %-10s %6.2f%s\n", rule_table[i].code, ratio, ratio > 2.0 ? "  OVER" : "");
  }
  if (scaled) std::printf("  rules over the goal: %d\n", over);
  auto ratio = [&](const char* ours, const char* icu) {
    double a = r.items(ours), b = r.items(icu);
    if (a > 0 && b > 0)
      std::printf("  %-26s %8.1f times ICU's throughput (goal: at least 30)\n", ours, a / b);
  };
  std::printf("\nAgainst ICU's spell-out on the same numbers (1 to 18 digits)\n");
  ratio("numbers/read_cardinal_zh", "numbers/icu_spellout_zh_Hant_TW");
  ratio("numbers/read_cardinal_en", "numbers/icu_spellout_en");
}

}  // namespace

int main(int argc, char** argv) {
  register_all();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  collecting_reporter reporter(summary);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
