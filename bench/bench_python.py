#!/usr/bin/env python3
"""The Python module's batch call against itself and against the command, on the text
benchmark's lines (`tnrules_bench_text --dump`, a few megabytes of mixed lines):

  normalize_lines(lines, threads=N) against threads=1   (goal: at least 5x with N = 8)
  normalize_lines(lines, threads=1) against tnrules --text on the same lines (goal: within 1.3x)

Every figure is a ratio within one round, on a machine that may be shared and noisy: in a round
a new Python process reads the lines with threads=1 and with threads=N and the command reads the
same file, in an order that changes from round to round; the figure given is the median over the
rounds, with its range. Each round starts its programs afresh, so that where a process's memory
happens to lie (which moves the library's speed by as much as a tenth from one process to the
next) is averaged over the rounds rather than fixed for the run. The speed-up of the threads is a
ratio of wall times; one thread against the command a ratio of CPU times (the Python process's
own during the call, the command's user and system time), so that waiting for a busy core counts
on neither side; wall times are printed beside. Within a round each run is made twice and the
faster kept. The lines are checked first: the three give the same output.

  bench/bench_python.py [BUILD] [--rounds N] [--threads N] [--repeat K]

BUILD is a build directory with the module (BUILD/python), the command (BUILD/tnrules) and the
benchmark (BUILD/bench/tnrules_bench_text); default build-rel (a Release build). --repeat K
reads the lines K times over in each run (default 2).
"""
import argparse
import json
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time

# What a round's Python process runs: the lines of the file, read twice each way.
ROUND = """
import json, sys, time
sys.path.insert(0, sys.argv[1])
import tnrules
lines = open(sys.argv[2], encoding="utf-8").read().split("\\n")[:-1]
threads, first = int(sys.argv[3]), sys.argv[4]
times = {}
for name in ([1, threads] if first == "1" else [threads, 1]):
    best = None
    for _ in range(2):
        wall, cpu = time.perf_counter(), time.process_time()
        result = tnrules.normalize_lines(lines, threads=name)
        now = (time.perf_counter() - wall, time.process_time() - cpu)
        del result  # freed after the clock stops: the call's cost, not the list's
        best = now if best is None or now[0] < best[0] else best
    times[name] = best
print(json.dumps({"one": times[1], "many": times[threads]}))
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build-rel")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--threads", type=int, default=8)
    parser.add_argument("--repeat", type=int, default=2)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    package = os.path.join(build, "python")
    sys.path.insert(0, package)
    import tnrules

    dump = subprocess.run([os.path.join(build, "bench", "tnrules_bench_text"), "--dump"], check=True,
                          capture_output=True).stdout
    data = dump * args.repeat
    lines = data.decode("utf-8").split("\n")[:-1]
    command = [os.path.join(build, "tnrules"), "--text"]
    with tempfile.TemporaryDirectory(prefix="tnrules-bench-python-") as work:
        path = os.path.join(work, "lines.txt")
        with open(path, "wb") as f:
            f.write(data)

        def run_command(out=subprocess.DEVNULL):
            """The command's best of two runs: wall and CPU (user and system) seconds."""
            best = None
            for _ in range(2):
                before = resource.getrusage(resource.RUSAGE_CHILDREN)
                wall = time.perf_counter()
                with open(path, "rb") as f:
                    subprocess.run(command, stdin=f, stdout=out, check=True)
                wall = time.perf_counter() - wall
                after = resource.getrusage(resource.RUSAGE_CHILDREN)
                cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
                best = (wall, cpu) if best is None or wall < best[0] else best
            return best

        # The same output from all three (the wording of a line depends on the line alone).
        with open(os.path.join(work, "out.txt"), "wb") as out:
            subprocess.run(command + [path], stdout=out, check=True)
        with open(os.path.join(work, "out.txt"), encoding="utf-8") as f:
            expected = f.read().split("\n")[:-1]
        same = tnrules.normalize_lines(lines, threads=1) == tnrules.normalize_lines(lines, threads=args.threads) \
            == expected
        print(f"{len(lines)} lines, {len(data) / 1e6:.1f} MB; the three give the same output: {same}")

        rounds = []
        for r in range(args.rounds):
            order = random.Random(r).sample(["python", "command"], 2)
            row = {}
            for side in order:
                if side == "command":
                    row["text"] = run_command()
                else:
                    out = subprocess.run([sys.executable, "-c", ROUND, package, path, str(args.threads),
                                          random.Random(-r).choice("12")],
                                         check=True, capture_output=True, text=True).stdout
                    row.update(json.loads(out))
            rounds.append(row)

    def report(label, ratios, goal):
        print(f"{label}: {statistics.median(ratios):.2f}x (range {min(ratios):.2f}-{max(ratios):.2f}), {goal}")

    def median(key, k):
        return statistics.median(row[key][k] for row in rounds)

    names = {"one": "threads=1", "many": f"threads={args.threads}", "text": "tnrules --text"}
    print(f"{args.rounds} rounds; median seconds per run, wall (CPU): " +
          ", ".join(f"{names[k]} {median(k, 0):.3f} ({median(k, 1):.3f})" for k in names))
    report(f"threads={args.threads} against threads=1 (speed-up, wall time)",
           [row["one"][0] / row["many"][0] for row in rounds], "goal at least 5x")
    report("threads=1 against tnrules --text (CPU time)",
           [row["one"][1] / row["text"][1] for row in rounds], "goal at most 1.3x")
    report("threads=1 against tnrules --text (wall time)",
           [row["one"][0] / row["text"][0] for row in rounds], "for reference")
    mb = len(data) / 1e6
    print("MB/s (wall): " + ", ".join(f"{names[k]} {mb / median(k, 0):.1f}" for k in names))
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
