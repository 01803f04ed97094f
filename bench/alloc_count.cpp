// Heap allocations per rule call, counted by replacing the global operator new: every rule on its
// corpus spans through the C table (a caller's buffer of the contracted capacity), beside the
// same calls through tnrules::read, and DPTSFW on the random integers. Each span is read once
// before counting, so one-time set-up (function statics, per-thread state) is not counted.
//
//   build/bench/tnrules_alloc          a table, then the rules whose goal is no allocation
//   build/bench/tnrules_alloc --tsv    CODE, calls, allocations per call (mean, most), bytes
//                                      per call, allocations per tnrules::read call
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

namespace {

// The flag limits the count to the calls being measured. count_call and count_api zero the
// counters, raise it just before the call and lower it just after, so the buffers and tables of
// the program itself stay out of the figures. These are plain globals without locking, which holds
// as long as the counting program runs in one thread.
bool counting = false;
std::size_t allocations = 0;
std::size_t allocated_bytes = 0;

// Every replaced form of new ends here. It must get its memory from the C allocator: using new
// inside would call it again without end. The count is of requests, taken before the outcome is
// known, with the size as asked for.
void* allocate(std::size_t size, std::size_t align) {
  if (counting) {
    ++allocations;
    allocated_bytes += size;
  }
  // malloc may return null for zero bytes, while new has to return a usable pointer, so one byte
  // is requested. The byte count above has already recorded 0.
  if (size == 0) size = 1;
  void* p = nullptr;
  // malloc only promises alignment up to that of max_align_t. A type with alignas(64), for
  // instance, goes to posix_memalign where that limit is 16.
  if (align <= alignof(std::max_align_t)) {
    p = std::malloc(size);
  } else if (posix_memalign(&p, align, size) != 0) {
    // On failure the pointer is set to null explicitly, since posix_memalign reports errors by its
    // return value and callers here test only the pointer.
    p = nullptr;
  }
  return p;
}

// The ordinary forms of new may not return null, so failure becomes bad_alloc here; the nothrow
// forms call allocate directly and pass the null on.
void* allocate_or_throw(std::size_t size, std::size_t align) {
  void* p = allocate(size, align);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

// clang-format off
void* operator new(std::size_t n) { return allocate_or_throw(n, 0); }
void* operator new[](std::size_t n) { return allocate_or_throw(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate_or_throw(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate_or_throw(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return allocate(n, static_cast<std::size_t>(a)); }
// Memory from both malloc and posix_memalign is released with free, so all forms of delete can
// share it and need neither size nor alignment. New and delete have to be replaced together for
// this to hold.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow forms of delete run when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
// clang-format on

namespace {

using tnrules_bench::span_case;

// One set of calls serves both paths: api_allocs is divided by the calls that count_call counted,
// so each count_api needs a matching count_call on the same tally.
struct tally {
  std::size_t calls = 0, allocs = 0, most = 0, bytes = 0, api_allocs = 0;
  // With no calls the mean is 0 instead of a division by zero; 3 allocations in 4 calls give 0.75.
  double per_call() const { return calls ? static_cast<double>(allocs) / static_cast<double>(calls) : 0; }
  double bytes_per_call() const {
    return calls ? static_cast<double>(bytes) / static_cast<double>(calls) : 0;
  }
  double api_per_call() const {
    return calls ? static_cast<double>(api_allocs) / static_cast<double>(calls) : 0;
  }
};

// One call through the table, into a buffer sized beforehand; returns the allocations it made.
std::size_t count_call(const rule_entry& e, const std::string& span, int variant, std::vector<char>& buf,
                       tally& t) {
  std::size_t cap = tnrules_output_capacity(span.size());
  // The buffer grows before counting starts, so its own allocation is never charged to the rule.
  // It does not shrink, and later shorter spans reuse it.
  if (buf.size() < cap) buf.resize(cap);
  buf[0] = '\0';
  allocations = allocated_bytes = 0;
  counting = true;
  e.handler(span.c_str(), buf.data(), variant);
  counting = false;
  ++t.calls;
  t.allocs += allocations;
  t.bytes += allocated_bytes;
  t.most = std::max(t.most, allocations);
  return allocations;
}

void count_api(const rule_entry& e, const std::string& span, int variant, tally& t) {
  // Only the number of allocations is reset, because the tally keeps no byte figure for this path.
  allocations = 0;
  counting = true;
  // Counting stays on until the result string exists, so its memory is part of the cost. If the
  // read throws, the flag is lowered in the handler and the allocations made up to then still
  // count.
  try {
    std::string out = tnrules::read(e.code, span, variant);
    counting = false;
  } catch (const tnrules::error&) {
    counting = false;
  }
  t.api_allocs += allocations;
}

tally count_rule(const rule_entry& e, const std::vector<span_case>& cases) {
  std::vector<char> buf;
  // The results of the first pass go into warm and are dropped. That pass also brings buf to the
  // size of the largest span.
  tally t, warm;
  for (const auto& k : cases) count_call(e, k.span, k.variant, buf, warm);
  for (const auto& k : cases) {
    count_call(e, k.span, k.variant, buf, t);
    count_api(e, k.span, k.variant, t);
  }
  return t;
}

tally count_dptsfw_numbers(int variant) {
  const rule_entry& e = tnrules_bench::entry("DPTSFW");
  std::vector<char> buf;
  tally t, warm;
  count_call(e, "1", variant, buf, warm);
  for (const auto& n : tnrules_bench::random_numbers()) {
    count_call(e, n, variant, buf, t);
    count_api(e, n, variant, t);
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  bool tsv = argc > 1 && std::strcmp(argv[1], "--tsv") == 0;
  struct row {
    std::string name;
    tally t;
  };
  std::vector<row> rows;
  for (std::size_t i = 0; i < tnrules_rule_count(); ++i) {
    const rule_entry& e = rule_table[i];
    // A rule without corpus spans gets no row.
    auto it = tnrules_bench::corpus().find(e.code);
    if (it == tnrules_bench::corpus().end()) continue;
    rows.push_back({e.code, count_rule(e, it->second)});
  }
  // The suffixed names keep these rows apart from the corpus row, which is the one the goal list
  // below finds under DPTSFW.
  rows.push_back({"DPTSFW_v1_numbers", count_dptsfw_numbers(1)});
  rows.push_back({"DPTSFW_v2_numbers", count_dptsfw_numbers(2)});

  if (tsv) {
    for (const row& r : rows)
      std::printf("%s\t%zu\t%.3f\t%zu\t%.1f\t%.3f\n", r.name.c_str(), r.t.calls, r.t.per_call(), r.t.most,
                  r.t.bytes_per_call(), r.t.api_per_call());
    return 0;
  }
  std::printf(
      "Heap allocations per call on the corpus spans (through the C table; tnrules::read beside)\n\n");
  std::printf("%-18s %6s %10s %6s %12s %12s\n", "rule", "calls", "allocs/call", "most", "bytes/call",
              "read() allocs");
  for (const row& r : rows)
    std::printf("%-18s %6zu %10.2f %6zu %12.1f %12.2f\n", r.name.c_str(), r.t.calls, r.t.per_call(), r.t.most,
                r.t.bytes_per_call(), r.t.api_per_call());
  std::printf("\nGoal: no allocation on the corpus spans\n");
  for (const char* code : {"DPTSFW", "NTISFW", "N2SWND", "HMTSFW", "DTDYMD", "MMTDSF"}) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const row& r) { return r.name == code; });
    if (it == rows.end()) continue;
    // The verdict uses the total, not the rounded mean: one allocation in 1000 calls prints as
    // 0.00 and is still a MISS. Allocations of tnrules::read play no part in it.
    std::printf("  %-8s %8.2f per call (most %zu)  %s\n", code, it->t.per_call(), it->t.most,
                it->t.allocs == 0 ? "PASS" : "MISS");
  }
  return 0;
}
