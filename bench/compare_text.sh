#!/usr/bin/env bash
# The text benchmark of two builds in one run: the two tnrules_bench_text programs in alternation
# on one pinned core, each started afresh every round, the best of five repetitions kept per
# program and round; per benchmark the times of both (the best over the rounds) and the speed-up
# of the new one (the old time over the new, per round: median and range).
#   bench/compare_text.sh OLD_BENCH NEW_BENCH [ROUNDS] [FILTER]
# OLD_BENCH and NEW_BENCH are tnrules_bench_text programs (BUILD/bench/tnrules_bench_text); FILTER a
# --benchmark_filter (default: normalize, the checks, finding and the rules). TNRULES_BENCH_CPU is
# the core (default 2).
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,8p' "$0"; exit 2; }
old=$1 new=$2 rounds=${3:-8}
filter=${4:-'text/(normalize|check_utf8|check_utf8_mandarin|find_spans|rules_on_spans)$'}
cpu=${TNRULES_BENCH_CPU:-2}
run() {
  taskset -c "$cpu" "$1" --benchmark_filter="$filter" --benchmark_min_time=0.3 --benchmark_repetitions=5 \
    2>/dev/null | sed -E 's/\x1b\[[0-9;]*m//g' | awk '/^text\/[a-z_0-9]+ / && !/_(mean|median|stddev|cv) / {print $1, $4}'
}
for ((i = 1; i <= rounds; ++i)); do
  if ((i % 2)); then a=$(run "$old"); b=$(run "$new"); else b=$(run "$new"); a=$(run "$old"); fi
  printf '%s\n' "$a" | sed 's/^/old /'
  printf '%s\n' "$b" | sed 's/^/new /'
  echo round
done | python3 -c '
import collections, statistics, sys
best = {"old": collections.defaultdict(list), "new": collections.defaultdict(list)}
cur = {"old": {}, "new": {}}
for line in sys.stdin:
    f = line.split()
    if f == ["round"]:
        for side in cur:
            for name, t in cur[side].items():
                best[side][name].append(t)
        cur = {"old": {}, "new": {}}
        continue
    side, name, t = f[0], f[1], float(f[2])
    cur[side][name] = min(t, cur[side].get(name, t))
print("%-28s %9s %9s %9s  range" % ("benchmark", "old ms", "new ms", "speed-up"))
for name in best["old"]:
    o, n = best["old"][name], best["new"][name]
    r = [x / y for x, y in zip(o, n)]
    print(f"{name:28} {min(o) / 1e6:9.2f} {min(n) / 1e6:9.2f} {statistics.median(r):9.3f}  {min(r):.3f}-{max(r):.3f}")
'
