#!/usr/bin/env bash
# Where a rule's time goes: callgrind's instruction counts per function, per call, for rules on
# their corpus spans (or DPTSFW on the random integers: DPTSFW_v1_numbers, DPTSFW_v2_numbers).
#   bench/profile.sh [--tree TREE] [--rounds N] [--top K] CODE...
# Builds TREE (default: this working tree) with -g into TREE/build-goals/profile, runs
# tnrules_profile under callgrind, counting only the measured calls, and prints for each rule
# the instructions per call and the functions that take most of them (inclusive and self).
# Counts are exact and unaffected by the machine's load; inlined code is counted in its caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$here/.." && pwd)
rounds=50
top=18
while [ $# -gt 0 ]; do
  case $1 in
    --tree) tree=$(cd "$2" && pwd); shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --top) top=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { sed -n '2,8p' "$0"; exit 2; }
dir=$tree/build-goals/profile
cmake -S "$here/compare" -B "$dir" -DTNRULES_TREE="$tree" -DCMAKE_CXX_FLAGS=-g > "$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log" >&2; exit 1; }
cmake --build "$dir" -j"${TNRULES_BUILD_JOBS:-4}" --target tnrules_profile > "$dir.build.log" 2>&1 ||
  { tail -40 "$dir.build.log" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for code in "$@"; do
  calls=$(valgrind --tool=callgrind --callgrind-out-file="$tmp/$code.out" --toggle-collect='*profiled_calls*' \
            "$dir/bench/tnrules_profile" "$code" "$rounds" 2> "$tmp/$code.log" | sed -n 's/ calls$//p')
  [ -n "$calls" ] || { cat "$tmp/$code.log" >&2; exit 1; }
  echo "== $code ($calls calls)"
  python3 "$here/callgrind_summary.py" "$tmp/$code.out" "$calls" "$top"
done
