#!/usr/bin/env python3
"""The Python module's batch call against itself and against the command, on the text
benchmark's lines (`tnrules_bench_text --dump`, a few megabytes of mixed lines):

  normalize_lines(lines, threads=N) against threads=1   (goal: at least 5x with N = 8)
  normalize_lines(lines, threads=1) against tnrules --text on the same lines (goal: within 1.3x)

Every figure is a ratio within one round (the three runs one after the other, in an order that
changes from round to round, on a machine that may be shared and noisy); the figure given is the
median over the rounds, with its range. The speed-up of the threads is a ratio of wall times; one
thread against the command, a ratio of CPU times (this process's for normalize_lines, the
command's user and system time), so that waiting for a busy core counts on neither side (wall
times are printed beside). The lines are checked first: the three give the same output.

  bench/bench_python.py [BUILD] [--rounds N] [--threads N] [--repeat K]

BUILD is a build directory with the module (BUILD/python), the command (BUILD/tnrules) and the
benchmark (BUILD/bench/tnrules_bench_text); default build. --repeat K reads the lines K times
over in each run (default 4), so that a run takes long enough to time.
"""
import argparse
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--threads", type=int, default=8)
    parser.add_argument("--repeat", type=int, default=4)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    sys.path.insert(0, os.path.join(build, "python"))
    import tnrules

    dump = subprocess.run([os.path.join(build, "bench", "tnrules_bench_text"), "--dump"], check=True,
                          capture_output=True).stdout
    data = dump * args.repeat
    lines = data.decode("utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    command = [os.path.join(build, "tnrules"), "--text"]
    with tempfile.TemporaryDirectory(prefix="tnrules-bench-python-") as work:
        path = os.path.join(work, "lines.txt")
        with open(path, "wb") as f:
            f.write(data)

        def run_command(out=subprocess.DEVNULL):
            with open(path, "rb") as f:
                subprocess.run(command, stdin=f, stdout=out, check=True)

        # The same output from all three (the wording of a line depends on the line alone).
        with open(os.path.join(work, "out.txt"), "wb") as out:
            run_command(out)
        with open(os.path.join(work, "out.txt"), encoding="utf-8") as f:
            expected = f.read().split("\n")[:-1]
        one = tnrules.normalize_lines(lines, threads=1)
        many = tnrules.normalize_lines(lines, threads=args.threads)
        same = one == many == expected
        print(f"{len(lines)} lines, {len(data) / 1e6:.1f} MB; the three give the same output: {same}")

        runs = {
            "threads=1": lambda: tnrules.normalize_lines(lines, threads=1),
            f"threads={args.threads}": lambda: tnrules.normalize_lines(lines, threads=args.threads),
            "tnrules --text": run_command,
        }
        times = {name: [] for name in runs}  # (wall, cpu) per round
        order = list(runs)

        def cpu():
            children = resource.getrusage(resource.RUSAGE_CHILDREN)
            return time.process_time() + children.ru_utime + children.ru_stime

        for r in range(args.rounds):
            random.Random(r).shuffle(order)
            for name in order:
                wall, used = time.perf_counter(), cpu()
                result = runs[name]()  # freed after the clock stops: the call's cost, not the list's
                times[name].append((time.perf_counter() - wall, cpu() - used))
                del result

    def report(label, ratios, goal):
        mid = statistics.median(ratios)
        print(f"{label}: {mid:.2f}x (range {min(ratios):.2f}-{max(ratios):.2f}), goal {goal}")

    def median(name, k):
        return statistics.median(t[k] for t in times[name])

    print(f"{args.rounds} rounds; median seconds per run, wall (CPU): " +
          ", ".join(f"{name} {median(name, 0):.3f} ({median(name, 1):.3f})" for name in times))
    one_t, many_t, text_t = times["threads=1"], times[f"threads={args.threads}"], times["tnrules --text"]
    report(f"threads={args.threads} against threads=1 (speed-up, wall time)",
           [a[0] / b[0] for a, b in zip(one_t, many_t)], "at least 5x")
    report("threads=1 against tnrules --text (CPU time)",
           [a[1] / b[1] for a, b in zip(one_t, text_t)], "at most 1.3x")
    report("threads=1 against tnrules --text (wall time)",
           [a[0] / b[0] for a, b in zip(one_t, text_t)], "(for reference)")
    mb = len(data) / 1e6
    print(f"MB/s (wall): threads=1 {mb / median('threads=1', 0):.1f}, "
          f"threads={args.threads} {mb / median(f'threads={args.threads}', 0):.1f}, "
          f"tnrules --text {mb / median('tnrules --text', 0):.1f}")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
