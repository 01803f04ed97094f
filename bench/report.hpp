// A console report that keeps each benchmark's throughput, so that a program can print the
// ratios of one run after the usual table.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tnrules_bench {

class collecting_reporter : public benchmark::ConsoleReporter {
 public:
  // Called once after the last benchmark, with this reporter's figures.
  explicit collecting_reporter(std::function<void(const collecting_reporter&)> summary)
      : summary_(std::move(summary)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const std::string name = r.benchmark_name();
      if (auto it = r.counters.find("items_per_second"); it != r.counters.end())
        items_[name] = it->second.value;
      if (auto it = r.counters.find("ns_per_byte"); it != r.counters.end())
        per_byte_[name] = it->second.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (summary_) summary_(*this);
  }

  // Items (calls, numbers, lines) per second of CPU time, or 0 when the benchmark did not run.
  double items(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? 0 : it->second;
  }
  double per_byte(const std::string& name) const {
    auto it = per_byte_.find(name);
    return it == per_byte_.end() ? 0 : it->second;
  }

 private:
  std::function<void(const collecting_reporter&)> summary_;
  std::map<std::string, double> items_, per_byte_;
};

}  // namespace tnrules_bench
