#!/usr/bin/env bash
# Every rule on its corpus spans in two builds, run in alternation: per rule the old and new ns
# per call and the speed-up, the ten slowest of the old build flagged.
#   bench/compare.sh OLD_BUILD NEW_BUILD [--rounds N] [--min-time SECONDS]
# Build directories as for bench/batch.sh; bench/goals.sh builds both and prints every goal.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,5p' "$0"; exit 2; }
exec python3 "$(dirname "$0")/measure.py" rules "$@"
