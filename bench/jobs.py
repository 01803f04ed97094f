#!/usr/bin/env python3
"""`tnrules --text -j N` against `-j 1` on a large generated corpus: wall time, the speed-up within
each round, and each run's peak resident memory.

The corpus is the text benchmark's lines (`bench/tnrules_bench_text --dump`, 4.19 MB) repeated to
the size asked for, written once to a file in /tmp (not kept in the tree); with --batch, the
batch corpus (bench/corpus.tsv) repeated, read by `tnrules --batch`. Every round runs each
-j once, in an order that alternates from round to round, and a ratio is taken within a round;
a figure is the median over the rounds. With --check, each -j's output is hashed first and must
equal -j 1's.

  bench/jobs.py BUILD [--mb 1024] [--jobs 1,8,0] [--rounds 3] [--wording line | --batch] [--check]

Needs GNU time (Debian: time) for the memory figure.

BUILD is a Release build with the command and the text benchmark, e.g.
  cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DTNRULES_BUILD_TESTS=OFF
  cmake --build build-rel -j4 --target tnrules_bench_text tnrules_cli
"""
import argparse
import hashlib
import os
import resource
import statistics
import subprocess
import sys
import time


def corpus(build, mb, batch):
    path = f'/tmp/tnrules-{"batch" if batch else "text"}-{mb}MB.txt'
    if os.path.exists(path) and os.path.getsize(path) >= mb << 20:
        return path
    if batch:
        lines = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus.tsv'), 'rb').read()
    else:
        lines = subprocess.run([os.path.join(build, 'bench', 'tnrules_bench_text'), '--dump'], check=True,
                               stdout=subprocess.PIPE).stdout
    with open(path + '.part', 'wb') as f:
        written = 0
        while written < mb << 20:
            f.write(lines)
            written += len(lines)
    os.replace(path + '.part', path)
    return path


def command(build, jobs, wording, path):
    mode = ['--batch'] if wording is None else ['--wording', wording, '--text']
    return [os.path.join(build, 'tnrules'), '--quiet', '-j', str(jobs)] + mode + [path]


def timed(cmd):
    """Wall seconds, CPU seconds and peak resident memory (MB) of one run, its output discarded.
    The memory is GNU time's (/usr/bin/time): the rusage of a child forked from Python would count
    Python's own pages too."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(os.devnull, 'wb') as null:
        p = subprocess.Popen(['/usr/bin/time', '-f', 'peak %M'] + cmd, stdout=null, stderr=subprocess.PIPE)
        err = p.communicate()[1].decode()
    wall = time.perf_counter() - start
    if p.returncode != 0:
        sys.exit(f'jobs: {" ".join(cmd)} failed ({p.returncode}): {err}')
    peak = [int(l.split()[1]) for l in err.splitlines() if l.startswith('peak ')][-1]
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
    return wall, cpu, peak / 1024


def output_hash(cmd):
    h = hashlib.sha256()
    with subprocess.Popen(cmd, stdout=subprocess.PIPE) as p:
        for block in iter(lambda: p.stdout.read(1 << 20), b''):
            h.update(block)
    return h.hexdigest()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('build')
    ap.add_argument('--mb', type=int, default=1024, help='corpus size in MiB (default 1024)')
    ap.add_argument('--jobs', default='1,8,0', help='the -j values, the first the baseline (default 1,8,0)')
    ap.add_argument('--rounds', type=int, default=3)
    ap.add_argument('--wording', default='line', choices=['line', 'fixed', 'thread'])
    ap.add_argument('--batch', action='store_true', help='tnrules --batch on the batch corpus instead')
    ap.add_argument('--check', action='store_true', help="first check that every -j writes what the first does")
    a = ap.parse_args()
    jobs = [int(j) for j in a.jobs.split(',')]
    path = corpus(a.build, a.mb, a.batch)
    if a.batch:
        a.wording = None
    size = os.path.getsize(path)
    print(f'corpus: {path}, {size / 1e6:.0f} MB; {os.cpu_count()} CPUs, load {open("/proc/loadavg").read().split()[0]}')
    if a.check:
        want = output_hash(command(a.build, jobs[0], a.wording, path))
        for j in jobs[1:]:
            got = output_hash(command(a.build, j, a.wording, path))
            print(f'-j {j}: output {"the same as" if got == want else "DIFFERENT from"} -j {jobs[0]}')
            if got != want:
                sys.exit(1)
    runs = {j: [] for j in jobs}
    for r in range(a.rounds):
        order = jobs if r % 2 == 0 else list(reversed(jobs))
        for j in order:
            runs[j].append(timed(command(a.build, j, a.wording, path)))
    base = jobs[0]
    print(f'{"":8} {"wall s":>8} {"MB/s":>8} {"CPU s":>8} {"speed-up":>9} {"(range)":>12} {"peak MB":>8}'
          f'   (medians of {a.rounds} rounds; peak: the highest)')
    for j in jobs:
        wall = statistics.median(w for w, _, _ in runs[j])
        cpu = statistics.median(c for _, c, _ in runs[j])
        ratios = [b[0] / w[0] for b, w in zip(runs[base], runs[j])]
        spread = f'{min(ratios):.2f}-{max(ratios):.2f}'
        peak = max(m for _, _, m in runs[j])
        print(f'-j {j:<5} {wall:8.2f} {size / 1e6 / wall:8.1f} {cpu:8.2f} {statistics.median(ratios):8.2f}x '
              f'{spread:>12} {peak:8.1f}')


if __name__ == '__main__':
    main()
