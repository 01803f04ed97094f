#!/usr/bin/env bash
# Builds the baseline tree and the working tree with the same benchmark programs (this bench/),
# checks that every rule reads the same in both, and prints every speed goal with its figure,
# today's figure and pass or miss, all measured in one run.
#
#   bench/goals.sh BASE_TREE [WORK_TREE] [--rounds N]
#
# BASE_TREE is a checkout of the code to compare against (today's main); WORK_TREE defaults to
# the tree holding this script. Builds go to WORK_TREE/build-goals/{old,new} (or
# $TNRULES_GOALS_BUILD), Release, at most -j4, and every measurement is kept there as
# goals-DATE.json. Ten rounds unless --rounds says otherwise; the benchmarks are pinned to CPU
# $TNRULES_BENCH_CPU (default 2). A run takes about seven minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { sed -n '2,12p' "$0"; exit 2; }
base=$(cd "$1" && pwd); shift
work=$(cd "$here/.." && pwd)
if [ $# -ge 1 ] && [ "${1#--}" = "$1" ]; then work=$(cd "$1" && pwd); shift; fi
out=${TNRULES_GOALS_BUILD:-$work/build-goals}
jobs=${TNRULES_BUILD_JOBS:-4}

build() {  # build NAME TREE
  local dir=$out/$1
  echo "== building $2 in $dir" >&2
  cmake -S "$here/compare" -B "$dir" -DTNRULES_TREE="$2" -DTNRULES_INTERNAL_BENCH=ON > "$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log" >&2; exit 1; }
  cmake --build "$dir" -j"$jobs" --target tnrules_bench_table tnrules_alloc tnrules_cli tnrules_dump \
    > "$dir.build.log" 2>&1 || { tail -40 "$dir.build.log" >&2; exit 1; }
  # The readers alone need the tree's internal headers to match bench/internal.hpp; a tree
  # where they do not (an older baseline) is measured without them.
  rm -f "$dir/bench/tnrules_bench"
  if ! cmake --build "$dir" -j"$jobs" --target tnrules_bench >> "$dir.build.log" 2>&1; then
    echo "   (tnrules_bench does not build against $2: its readers are not measured)" >&2
  fi
}
mkdir -p "$out"
build old "$base"  # "old" and "new": paths of one length, so the programs start alike
build new "$work"

echo "== readings: every rule on the recorded and generated spans, old against new" >&2
if diff <("$out/old/tnrules_dump" "$work") <("$out/new/tnrules_dump" "$work") > "$out/readings.diff"; then
  readings="PASS (every rule's readings hash the same in both builds)"
else
  readings="MISS (see $out/readings.diff)"
fi

rev() { git -C "$1" describe --always --dirty 2>/dev/null || echo "not a git checkout"; }
echo "baseline tree: $base ($(rev "$base"))"
echo "working tree:  $work ($(rev "$work"))"
echo "date: $(date -u '+%Y-%m-%d %H:%M UTC'); host: $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$here/measure.py" goals "$out/old" "$out/new" --save "$out/goals-$(date -u +%Y%m%d-%H%M%S).json" "$@"
printf '  %-66s %s\n' "readings unchanged (tnrules_dump, old against new)" "$readings"
