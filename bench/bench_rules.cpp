// Benchmarks: every rule on a corpus of realistic spans, every rule on long spans (the scaling
// report), and the number readers against ICU's rule-based spell-out on the same numbers.
//
//   build/bench/tnrules_bench                       everything, then the scaling and ICU reports
//   build/bench/tnrules_bench --benchmark_filter=corpus/
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/convert.hpp"
#include "core/out.hpp"
#include "numbers/numbers.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

#ifdef TNRULES_HAVE_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

namespace {

struct span_case {
  int variant;
  std::string span;
};

// bench/corpus.tsv: CODE<TAB>VARIANT<TAB>SPAN per line.
std::map<std::string, std::vector<span_case>> load_corpus() {
  std::map<std::string, std::vector<span_case>> corpus;
  std::ifstream f(TNRULES_BENCH_CORPUS);
  std::string line;
  while (std::getline(f, line)) {
    std::size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos) continue;
    corpus[line.substr(0, t1)].push_back(
        {tnrules::parse_int32(line.substr(t1 + 1, t2 - t1 - 1)), line.substr(t2 + 1)});
  }
  return corpus;
}

const std::map<std::string, std::vector<span_case>>& corpus() {
  static const auto c = load_corpus();
  return c;
}

// A C host's call: a reused buffer of the contracted capacity.
struct caller {
  std::vector<char> buf;
  void call(const rule_entry& e, const std::string& span, int variant) {
    std::size_t cap = tnrules_output_capacity(span.size());
    if (buf.size() < cap) buf.resize(cap);
    buf[0] = '\0';
    e.handler(span.c_str(), buf.data(), variant);
    benchmark::DoNotOptimize(buf.data());
  }
};

void bm_corpus(benchmark::State& state, const rule_entry* e) {
  const auto& cases = corpus().at(e->code);
  caller c;
  std::size_t bytes = 0, calls = 0;
  for (auto _ : state) {
    for (const auto& k : cases) {
      c.call(*e, k.span, k.variant);
      bytes += k.span.size();
    }
    calls += cases.size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.SetItemsProcessed(static_cast<int64_t>(calls));
}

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
  for (auto _ : state) c.call(*e, span, variant);
  state.SetBytesProcessed(static_cast<int64_t>(static_cast<std::size_t>(state.iterations()) * span.size()));
  state.counters["ns_per_byte"] =
      benchmark::Counter(static_cast<double>(span.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Random numbers of 1 to 18 digits, the same for every contender.
const std::vector<std::string>& random_numbers() {
  static const auto v = [] {
    std::mt19937_64 rng(20261220);
    std::vector<std::string> out;
    for (int i = 0; i < 4096; ++i) {
      int digits = 1 + static_cast<int>(rng() % 18);
      std::string s(1, static_cast<char>('1' + rng() % 9));
      while (static_cast<int>(s.size()) < digits) s.push_back(static_cast<char>('0' + rng() % 10));
      out.push_back(s);
    }
    return out;
  }();
  return v;
}

void bm_cardinal_zh(benchmark::State& state) {
  std::string out;
  for (auto _ : state)
    for (const auto& n : random_numbers()) {
      out.clear();
      tnrules::read_cardinal_zh(n, out, 1);
      benchmark::DoNotOptimize(out.data());
    }
  state.SetItemsProcessed(
      static_cast<int64_t>(static_cast<std::size_t>(state.iterations()) * random_numbers().size()));
}
BENCHMARK(bm_cardinal_zh)->Name("numbers/read_cardinal_zh");

void bm_cardinal_en(benchmark::State& state) {
  std::string out;
  for (auto _ : state)
    for (const auto& n : random_numbers()) {
      out.clear();
      tnrules::read_cardinal_en(n, out);
      benchmark::DoNotOptimize(out.data());
    }
  state.SetItemsProcessed(
      static_cast<int64_t>(static_cast<std::size_t>(state.iterations()) * random_numbers().size()));
}
BENCHMARK(bm_cardinal_en)->Name("numbers/read_cardinal_en");

#ifdef TNRULES_HAVE_ICU
void bm_icu(benchmark::State& state, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat fmt(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU spell-out unavailable");
    return;
  }
  std::vector<int64_t> values;
  for (const auto& n : random_numbers()) values.push_back(std::stoll(n));
  icu::UnicodeString u;
  std::string out;
  for (auto _ : state)
    for (int64_t v : values) {
      u.remove();
      fmt.format(v, u);
      out.clear();
      u.toUTF8String(out);  // the same UTF-8 the library writes
      benchmark::DoNotOptimize(out.data());
    }
  state.SetItemsProcessed(static_cast<int64_t>(static_cast<std::size_t>(state.iterations()) * values.size()));
}
BENCHMARK_CAPTURE(bm_icu, zh, "zh_Hant_TW")->Name("numbers/icu_spellout_zh_Hant_TW");
BENCHMARK_CAPTURE(bm_icu, en, "en")->Name("numbers/icu_spellout_en");
#endif

// The whole corpus in file order, one call per line: what the rules cost a batch, through the
// table (the rules alone) and through tnrules::read (what the command adds: validation, lookup).
void bm_batch_rules(benchmark::State& state) {
  caller c;
  std::size_t lines = 0, bytes = 0;
  for (auto _ : state)
    for (const auto& [code, cases] : corpus()) {
      const rule_entry* e = tnrules_find_rule(code.c_str());
      for (const auto& k : cases) {
        c.call(*e, k.span, k.variant);
        ++lines;
        bytes += k.span.size();
      }
    }
  state.SetItemsProcessed(static_cast<int64_t>(lines));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(bm_batch_rules)->Name("batch/rules_through_table");

void bm_batch_api(benchmark::State& state) {
  std::size_t lines = 0, bytes = 0;
  for (auto _ : state)
    for (const auto& [code, cases] : corpus())
      for (const auto& k : cases) {
        benchmark::DoNotOptimize(tnrules::read(code, k.span, k.variant));
        ++lines;
        bytes += k.span.size();
      }
  state.SetItemsProcessed(static_cast<int64_t>(lines));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(bm_batch_api)->Name("batch/cpp_api");

void register_rules() {
  for (std::size_t i = 0; i < tnrules_rule_count(); ++i) {
    const rule_entry* e = &rule_table[i];
    if (!corpus().count(e->code)) {
      std::fprintf(stderr, "no corpus spans for %s\n", e->code);
      continue;
    }
    benchmark::RegisterBenchmark((std::string("corpus/") + e->code).c_str(), bm_corpus, e);
    benchmark::RegisterBenchmark((std::string("scaling/") + e->code).c_str(), bm_scaling, e)
        ->Arg(1 << 10)
        ->Arg(1 << 16)
        ->Arg(1 << 20);
  }
}

// Collects the runs so that the ratios can be printed after the usual report.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      auto it = r.counters.find("ns_per_byte");
      std::string name = r.benchmark_name();
      if (it != r.counters.end()) per_byte_[name] = it->second.value;
      items_[name] = r.counters.count("items_per_second") ? r.counters.at("items_per_second").value : 0;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nScaling: per-byte cost at 1 MiB / per-byte cost at 1 KiB (goal: at most 2)\n");
    int over = 0;
    for (std::size_t i = 0; i < tnrules_rule_count(); ++i) {
      std::string base = std::string("scaling/") + rule_table[i].code + "/";
      auto small = per_byte_.find(base + "1024"), large = per_byte_.find(base + "1048576");
      if (small == per_byte_.end() || large == per_byte_.end() || small->second <= 0) continue;
      double ratio = large->second / small->second;
      over += ratio > 2.0;
      std::printf("  %-10s %6.2f%s\n", rule_table[i].code, ratio, ratio > 2.0 ? "  OVER" : "");
    }
    std::printf("  rules over the goal: %d\n", over);
    auto ratio = [&](const char* ours, const char* icu) {
      auto a = items_.find(ours), b = items_.find(icu);
      if (a != items_.end() && b != items_.end() && b->second > 0)
        std::printf("  %-26s %8.1f times ICU's throughput (goal: at least 20)\n", ours,
                    a->second / b->second);
    };
    std::printf("\nAgainst ICU's spell-out on the same numbers (1 to 18 digits)\n");
    ratio("numbers/read_cardinal_zh", "numbers/icu_spellout_zh_Hant_TW");
    ratio("numbers/read_cardinal_en", "numbers/icu_spellout_en");
  }

 private:
  std::map<std::string, double> per_byte_, items_;
};

}  // namespace

int main(int argc, char** argv) {
  register_rules();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
