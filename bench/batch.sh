#!/usr/bin/env bash
# The batch command over a million lines of the corpus, beside the library's own per-call cost,
# for one build or for two (the baseline and a new build, run in alternation in the same run).
#   bench/batch.sh [BUILD_DIR [NEW_BUILD_DIR]] [--rounds N]
# A build directory is a Release build with the benchmarks (default build-rel) or a bench/compare
# build (see bench/goals.sh). TNRULES_BATCH_LINES sets the number of lines (default 1,000,000),
# TNRULES_BENCH_CPU the core the programs are pinned to (default 2; empty for none).
set -euo pipefail
cd "$(dirname "$0")/.."
builds=()
while [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; do builds+=("$1"); shift; done
[ ${#builds[@]} -gt 0 ] || builds=(build-rel)
exec python3 bench/measure.py batch "${builds[@]}" "$@"
