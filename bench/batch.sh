#!/usr/bin/env bash
# The batch command over a million lines of the corpus, beside the library's own per-call cost.
#   bench/batch.sh [BUILD_DIR]   (a Release build with the benchmarks, default build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
lines=${TNRULES_BATCH_LINES:-1000000}
file=$(mktemp)
trap 'rm -f "$file"' EXIT
awk -v n="$lines" '{ l[NR] = $0 } END { for (i = 0; i < n; i++) print l[i % NR + 1] }' bench/corpus.tsv > "$file"
bytes=$(wc -c < "$file")

"$build/tnrules" --batch "$file" > /dev/null || true  # warm the page cache
start=$(date +%s.%N)
"$build/tnrules" --batch "$file" > /dev/null || true
end=$(date +%s.%N)

"$build/bench/tnrules_bench" --benchmark_filter='^batch/' --benchmark_min_time=1 \
  --benchmark_out="$file.json" --benchmark_out_format=json > /dev/null 2>&1
python3 - "$start" "$end" "$lines" "$bytes" "$file.json" <<'PY'
import json, sys
start, end, lines, nbytes, path = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
secs = end - start
runs = {b['name']: b for b in json.load(open(path))['benchmarks']}
per_line_cmd = secs / lines * 1e9
rules = 1e9 / runs['batch/rules_through_table']['items_per_second']
api = 1e9 / runs['batch/cpp_api']['items_per_second']
print(f'tnrules --batch: {lines} lines, {nbytes / 1e6:.1f} MB in {secs:.2f} s: '
      f'{lines / secs:,.0f} lines/s, {nbytes / secs / 1e6:.1f} MB/s, {per_line_cmd:.0f} ns/line')
print(f'library per call: {rules:.0f} ns through the table, {api:.0f} ns through tnrules::read')
print(f'command overhead per line (reading, validating, writing): {per_line_cmd - rules:.0f} ns '
      f'= {(per_line_cmd - rules) / rules:.2f} x the rules themselves (goal: at most 1)')
PY
rm -f "$file.json"
