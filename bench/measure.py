#!/usr/bin/env python3
"""Runs the benchmark programs of two builds (the baseline and a new one) interleaved, and prints
the figures of the speed goals. The machine is shared and noisy, so every comparison is made
within one round (the two builds run one after the other, in alternating order), repeated for
several rounds; a figure is the median over the rounds, with its range.

Each round starts every program afresh, so that the layout of a process in memory, which alone
moves some per-rule figures by up to 40%, is averaged over the rounds too.

A build directory holds `tnrules` and `bench/tnrules_bench_table`, `bench/tnrules_alloc` and
(for the readers and the scaling report) `bench/tnrules_bench`: a build of the project itself
(build-rel) or of bench/compare against any source tree (see bench/goals.sh).

  bench/measure.py rules OLD NEW [--rounds N]   per-rule ns/call, old and new, and the speed-up
  bench/measure.py batch BUILD [NEW] [--rounds N] the batch command against the rules' own cost
  bench/measure.py goals OLD NEW [--rounds N]   every goal, measured and judged
  bench/measure.py report FILE                  the same, again, from a run saved with --save

Environment: TNRULES_BENCH_CPU (the core the programs are pinned to with taskset, default 2; empty
for none), TNRULES_BATCH_LINES (lines of the batch file, default 1,000,000).
"""
import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, 'corpus.tsv')
TEN_SLOWEST = 10


def pinned(cmd):
    cpu = os.environ.get('TNRULES_BENCH_CPU', '2')
    if cpu and shutil.which('taskset'):
        return ['taskset', '-c', cpu] + cmd
    return cmd


def program(build, name):
    path = os.path.join(build, name)
    if not os.path.exists(path):
        sys.exit(f'measure: {path} is missing; build it first (see bench/goals.sh)')
    return path


def gbench(build, name, pattern, min_time, repetitions=1):
    """Runs one benchmark program; returns {benchmark: {'ns': CPU ns per item, 'ns_per_byte': ...}}.
    With repetitions, each benchmark's fastest repetition."""
    with tempfile.NamedTemporaryFile(prefix='tnrules-bench-', suffix='.json') as out:
        cmd = pinned([program(build, name), f'--benchmark_filter={pattern}', f'--benchmark_min_time={min_time}',
                      f'--benchmark_repetitions={repetitions}', '--benchmark_report_aggregates_only=false',
                      f'--benchmark_out={out.name}', '--benchmark_out_format=json'])
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        report = json.load(open(out.name))
    runs = {}
    for b in report['benchmarks']:
        if b.get('run_type') != 'iteration' or b.get('error_occurred'):
            continue
        r = {}
        if b.get('items_per_second'):
            r['ns'] = 1e9 / b['items_per_second']
        if 'ns_per_byte' in b:
            r['ns_per_byte'] = b['ns_per_byte']
        if b.get('bytes_per_second'):
            r['ns_per_input_byte'] = 1e9 / b['bytes_per_second']
        name = b.get('run_name', b['name'])
        if name not in runs or r.get('ns', 0) < runs[name].get('ns', float('inf')):
            runs[name] = r
    return runs


def rounds_of(builds, rounds, run):
    """Calls run(build) for every build in every round, alternating the order; returns one list
    of results per build."""
    results = [[] for _ in builds]
    for r in range(rounds):
        order = list(range(len(builds)))
        if r % 2:
            order.reverse()
        for i in order:
            results[i].append(run(builds[i]))
        print(f'  round {r + 1} of {rounds} done', file=sys.stderr)
    return results


def med(xs):
    return statistics.median(xs) if xs else float('nan')


def spread(xs, fmt='{:.2f}'):
    if not xs:
        return '-'
    return (fmt + ' ({}-{})').format(med(xs), fmt.format(min(xs)), fmt.format(max(xs)))


def verdict(ok):
    return 'PASS' if ok else 'MISS'


# ---------------------------------------------------------------------------------------------
# The batch command.

def batch_file(lines):
    """The corpus lines repeated to `lines` lines, in a temporary file."""
    src = open(CORPUS, 'rb').read().splitlines()
    f = tempfile.NamedTemporaryFile(prefix='tnrules-batch-', suffix='.tsv', delete=False)
    with f:
        f.write(b''.join(src[i % len(src)] + b'\n' for i in range(lines)))
    return f.name


def time_command(cmd, stdin_path):
    """Wall and CPU (user + system) seconds of one run of the command, its output discarded."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(os.devnull, 'wb') as null:
        subprocess.run(cmd + [stdin_path], stdout=null, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def batch_round(build, path, lines, min_time, tries=3):
    """The command and the rules' benchmark in turn, `tries` times, and the fastest of each: the
    overhead is a difference of the two times, and the machine's speed drifts, so both are taken
    from the same stretch of time and a disturbed run does not decide."""
    cmd = pinned([program(build, 'tnrules'), '--batch'])
    times, libs = [], []
    for _ in range(tries):
        times.append(time_command(cmd, path))
        libs.append(gbench(build, 'bench/tnrules_bench_table', '^batch/', min_time))
    wall, cpu = min(t[0] for t in times), min(t[1] for t in times)
    rules = min(lib['batch/rules_through_table']['ns'] for lib in libs)
    api = min(lib['batch/cpp_api']['ns'] for lib in libs)
    per_line = cpu / lines * 1e9
    return {'lines_per_s': lines / cpu, 'wall_lines_per_s': lines / wall, 'ns_per_line': per_line,
            'rules_ns': rules, 'api_ns': api, 'overhead': (per_line - rules) / rules}


def measure_batch(builds, rounds, min_time=0.3):
    lines = int(os.environ.get('TNRULES_BATCH_LINES', '1000000'))
    path = batch_file(lines)
    try:
        for b in builds:  # the page cache, and the programs' first start
            time_command(pinned([program(b, 'tnrules'), '--batch']), path)
        size = os.path.getsize(path)
        return (lines, size), rounds_of(builds, rounds, lambda b: batch_round(b, path, lines, min_time))
    finally:
        os.unlink(path)


def print_batch(builds, file, results):
    lines, size = file
    print(f'tnrules --batch on {lines:,} corpus lines ({size / 1e6:.1f} MB), output discarded; in each round the '
          'command and the rules in turn, three times, the fastest of each; median (range) over the rounds')
    for b, rs in zip(builds, results):
        col = lambda k: [r[k] for r in rs]
        print(f'  {b}')
        print(f'    lines/s (CPU time)        {spread([x / 1e6 for x in col("lines_per_s")])} M   (goal: at least 3 M)')
        print(f'    lines/s (wall time)       {spread([x / 1e6 for x in col("wall_lines_per_s")])} M')
        print(f'    command ns/line           {spread(col("ns_per_line"), "{:.0f}")}')
        print(f'    rules ns/line (the table) {spread(col("rules_ns"), "{:.0f}")}')
        print(f'    tnrules::read ns/line     {spread(col("api_ns"), "{:.0f}")}')
        print(f'    overhead / rules          {spread(col("overhead"))}   (goal: at most 0.25)')
    if len(builds) == 2:
        up = [o['ns_per_line'] / n['ns_per_line'] for o, n in zip(*results)]
        print(f'  command speed-up, new over old: {spread(up)}')


# ---------------------------------------------------------------------------------------------
# Per-rule figures on the corpus, and DPTSFW on the random numbers.

def table_rounds(old, new, rounds, min_time):
    return rounds_of([old, new], rounds,
                     lambda b: gbench(b, 'bench/tnrules_bench_table', '^(numbers|corpus)/', min_time))


def rule_rows(results):
    old_runs, new_runs = results
    codes = [n[len('corpus/'):] for n in old_runs[0] if n.startswith('corpus/')]
    rows = []
    for code in codes:
        name = 'corpus/' + code
        o = [r[name]['ns'] for r in old_runs if name in r]
        n = [r[name]['ns'] for r in new_runs if name in r]
        ob = [r[name]['ns_per_input_byte'] for r in old_runs if 'ns_per_input_byte' in r.get(name, {})]
        up = [a / b for a, b in zip(o, n)]
        rows.append({'code': code, 'old': med(o), 'new': med(n), 'up': up, 'old_per_byte': med(ob)})
    by_call = sorted(rows, key=lambda r: -r['old'])[:TEN_SLOWEST]
    by_byte = sorted([r for r in rows if r['old_per_byte'] == r['old_per_byte']],
                     key=lambda r: -r['old_per_byte'])[:TEN_SLOWEST]
    for r in rows:
        r['slowest'] = r in by_call
        r['slowest_per_byte'] = r in by_byte
    return rows, by_call


def print_rules(rows, rounds, alloc=None, scale=None):
    """The per-rule table; with `alloc` (old and new allocation counts) and `scale` (the new
    build's scaling ratios), their columns too."""
    print(f'Every rule on its corpus spans: CPU ns per call, median of {rounds} rounds; speed-up = old/new '
          'per round, median (range)')
    print('  * one of the ten slowest per call in the old build (goal: at least 2x)')
    print('  + one of the ten slowest per byte in the old build')
    extra = ''
    if alloc:
        extra += f' {"allocs/call old->new":>21}'
    if scale:
        extra += f' {"1MiB/1KiB":>9}'
    print(f'  {"rule":<10} {"old ns":>9} {"new ns":>9}  {"speed-up":<18}{extra}')
    for r in rows:
        mark = ('*' if r['slowest'] else ' ') + ('+' if r['slowest_per_byte'] else ' ')
        extra = ''
        if alloc:
            o, n = alloc[0].get(r['code'], {}), alloc[1].get(r['code'], {})
            extra += f' {o.get("mean", float("nan")):10.2f} -> {n.get("mean", float("nan")):5.2f} '
        if scale:
            extra += f' {scale.get(r["code"], float("nan")):9.2f}'
        print(f'{mark}{r["code"]:<10} {r["old"]:9.0f} {r["new"]:9.0f}  {spread(r["up"]):<18}{extra}')


def number_ratios(runs):
    """Per round: DPTSFW's speed over ICU's, its time over the limit's."""
    def ratio(r, a, b):
        return r[a]['ns'] / r[b]['ns'] if a in r and b in r else None
    out = {'zh_icu': [], 'en_icu': [], 'zh_limit': [], 'en_limit': [], 'v1_ns': [], 'v2_ns': [],
           'limit_zh_ns': [], 'limit_en_ns': [], 'icu_zh_ns': [], 'icu_en_ns': []}
    for r in runs:
        for key, a, b in (('zh_icu', 'numbers/icu_spellout_zh_Hant_TW', 'numbers/DPTSFW_v1'),
                          ('en_icu', 'numbers/icu_spellout_en', 'numbers/DPTSFW_v2'),
                          ('zh_limit', 'numbers/DPTSFW_v1', 'numbers/limit_zh'),
                          ('en_limit', 'numbers/DPTSFW_v2', 'numbers/limit_en')):
            x = ratio(r, a, b)
            if x is not None:
                out[key].append(x)
        for key, name in (('v1_ns', 'DPTSFW_v1'), ('v2_ns', 'DPTSFW_v2'), ('limit_zh_ns', 'limit_zh'),
                          ('limit_en_ns', 'limit_en'), ('icu_zh_ns', 'icu_spellout_zh_Hant_TW'),
                          ('icu_en_ns', 'icu_spellout_en')):
            if 'numbers/' + name in r:
                out[key].append(r['numbers/' + name]['ns'])
    return out


def reader_ratios(runs):
    out = {'zh': [], 'en': [], 'zh_ns': [], 'en_ns': []}
    for r in runs:
        for lang, ours, icu in (('zh', 'numbers/read_cardinal_zh', 'numbers/icu_spellout_zh_Hant_TW'),
                                ('en', 'numbers/read_cardinal_en', 'numbers/icu_spellout_en')):
            if ours in r and icu in r:
                out[lang].append(r[icu]['ns'] / r[ours]['ns'])
                out[lang + '_ns'].append(r[ours]['ns'])
    return out


# ---------------------------------------------------------------------------------------------
# Allocations and scaling.

def allocations(build):
    out = subprocess.run([program(build, 'bench/tnrules_alloc'), '--tsv'], check=True, stdout=subprocess.PIPE,
                         text=True).stdout
    rows = {}
    for line in out.splitlines():
        code, calls, mean, most, nbytes, api = line.split('\t')
        rows[code] = {'calls': int(calls), 'mean': float(mean), 'most': int(most), 'api': float(api)}
    return rows


def scaling(build, min_time, again=2):
    """Per rule: per-byte cost at 1 MiB over 1 KiB. Rules over 2 are measured `again` more
    times and given the median, so one disturbed run does not decide."""
    def ratios(pattern):
        runs = gbench(build, 'bench/tnrules_bench', pattern, min_time)
        out = {}
        for name, r in runs.items():
            if name.startswith('scaling/') and name.endswith('/1024') and 'ns_per_byte' in r:
                code = name[len('scaling/'):-len('/1024')]
                big = runs.get(f'scaling/{code}/1048576', {}).get('ns_per_byte')
                if big and r['ns_per_byte'] > 0:
                    out[code] = big / r['ns_per_byte']
        return out
    first = ratios('^scaling/')
    result = {code: [x] for code, x in first.items()}
    over = [c for c, x in first.items() if x > 2]
    for _ in range(again if over else 0):
        for code, x in ratios('^scaling/(' + '|'.join(over) + ')/(1024|1048576)$').items():
            result[code].append(x)
    return {code: med(xs) for code, xs in result.items()}, {code: xs for code, xs in result.items()}


# ---------------------------------------------------------------------------------------------

def cmd_rules(args):
    results = table_rounds(args.old, args.new, args.rounds, args.min_time)
    rows, _ = rule_rows(results)
    print_rules(rows, args.rounds)


def cmd_batch(args):
    builds = [args.build] + ([args.new] if args.new else [])
    file, results = measure_batch(builds, args.rounds)
    print_batch(builds, file, results)


def cmd_goals(args):
    old, new, rounds = args.old, args.new, args.rounds
    print(f'old (baseline): {old}\nnew:            {new}\nrounds: {rounds}; pinned to CPU '
          f'{os.environ.get("TNRULES_BENCH_CPU", "2") or "(none)"}\n', flush=True)
    print('Measuring DPTSFW and every rule on the corpus ...', file=sys.stderr)
    table = table_rounds(old, new, rounds, args.min_time)
    print('Measuring the readers ...', file=sys.stderr)
    reader_builds = [b for b in (old, new) if os.path.exists(os.path.join(b, 'bench/tnrules_bench'))]
    readers = dict(zip(reader_builds, rounds_of(reader_builds, rounds, lambda b: gbench(
        b, 'bench/tnrules_bench', '^numbers/', args.min_time * 3))))
    print('Measuring the batch command ...', file=sys.stderr)
    batch_input, batch = measure_batch([old, new], rounds)
    print('Counting allocations ...', file=sys.stderr)
    alloc = [allocations(old), allocations(new)]
    print('Measuring the scaling ...', file=sys.stderr)
    _, scale_runs = scaling(new, args.min_time)
    data = {'old': old, 'new': new, 'rounds': rounds, 'table': table, 'readers': readers,
            'batch_input': batch_input, 'batch': batch, 'alloc': alloc, 'scaling': scale_runs}
    if args.save:
        with open(args.save, 'w') as f:
            json.dump(data, f)
    report(data)


def cmd_report(args):
    report(json.load(open(args.file)))


def report(data):
    """Prints the tables and the goals of one run (as measured by cmd_goals, or saved by it)."""
    table, batch, rounds = data['table'], data['batch'], data['rounds']
    readers = data['readers']
    old = data.get('old', next(iter(readers), 'old'))
    new = data.get('new', list(readers)[-1] if readers else 'new')
    alloc_old, alloc_new = data['alloc']
    scale_runs = data['scaling']
    scale = {code: med(xs) for code, xs in scale_runs.items()}

    rows, slowest = rule_rows(table)
    print_rules(rows, rounds, (alloc_old, alloc_new), scale)
    print()
    print_batch([old, new], data['batch_input'], batch)
    print()
    print('Allocations per call (through the C table; tnrules::read beside) of DPTSFW on the random integers')
    for code in ('DPTSFW_v1_numbers', 'DPTSFW_v2_numbers'):
        o, n = alloc_old.get(code, {}), alloc_new.get(code, {})
        print(f'  {code:<18} {o.get("mean", float("nan")):6.2f} -> {n.get("mean", float("nan")):6.2f}'
              f'   (tnrules::read {o.get("api", float("nan")):.2f} -> {n.get("api", float("nan")):.2f})')
    print()

    goals = []  # (goal, figure, today, pass)
    num_old, num_new = number_ratios(table[0]), number_ratios(table[1])
    for lang, variant in (('zh', 'v1'), ('en', 'v2')):
        icu = 'zh_Hant_TW' if lang == 'zh' else 'en'
        x = num_new[lang + '_icu']
        goals.append((f'DPTSFW {variant} through rule_table vs ICU {icu} (x faster, >= 25)',
                      spread(x, '{:.1f}'), spread(num_old[lang + '_icu'], '{:.1f}'), med(x) >= 25))
    for lang, variant in (('zh', 'v1'), ('en', 'v2')):
        x = num_new[lang + '_limit']
        goals.append((f'DPTSFW {variant} time / limit {lang} (<= 2)', spread(x), spread(num_old[lang + '_limit']),
                      med(x) <= 2))
    for lang in ('zh', 'en'):
        x = reader_ratios(readers.get(new, []))[lang]
        today = reader_ratios(readers.get(old, []))[lang]
        goals.append((f'read_cardinal_{lang} vs ICU (x faster, >= 30)', spread(x, '{:.1f}'),
                      spread(today, '{:.1f}'), bool(x) and med(x) >= 30))
    least = min(slowest, key=lambda r: med(r['up']))
    under = sum(med(r['up']) < 2 for r in slowest)
    goals.append(('ten slowest rules per call (*): least speed-up (each >= 2)',
                  f'{med(least["up"]):.2f} {least["code"]}; {under} of {len(slowest)} under 2',
                  f'{slowest[-1]["old"]:.0f}-{slowest[0]["old"]:.0f} ns/call', under == 0))
    nb, ob = batch[1], batch[0]
    up = [o['ns_per_line'] / n['ns_per_line'] for o, n in zip(ob, nb)]
    goals.append(('tnrules --batch, M lines/s of CPU time (>= 3)',
                  f'{spread([r["lines_per_s"] / 1e6 for r in nb])}; {med(up):.2f}x old',
                  spread([r['lines_per_s'] / 1e6 for r in ob]), med([r['lines_per_s'] for r in nb]) >= 3e6))
    goals.append(('tnrules --batch overhead / rules (<= 0.25)', spread([r['overhead'] for r in nb]),
                  spread([r['overhead'] for r in ob]), med([r['overhead'] for r in nb]) <= 0.25))
    over = {c: x for c, x in scale.items() if x > 2}
    worst = max(scale, key=scale.get) if scale else '-'
    goals.append(('every rule linear: per-byte cost 1 MiB / 1 KiB (<= 2)',
                  f'worst {worst} {scale.get(worst, float("nan")):.2f}; over: {", ".join(over) or "none"}',
                  '-', not over and bool(scale)))
    for code in ('DPTSFW', 'NTISFW', 'N2SWND', 'HMTSFW', 'DTDYMD', 'MMTDSF'):
        n, o = alloc_new.get(code), alloc_old.get(code)
        goals.append((f'{code} heap allocations per call (0)', f'{n["mean"]:.2f} (most {n["most"]})',
                      f'{o["mean"]:.2f}' if o else '-', n['most'] == 0))

    print(f'Goals (new build; "today" is the old build in the same run); median (range) over {rounds} rounds')
    print(f'  {"goal":<66} {"new":<34} {"today":<22} result')
    for goal, figure, today, ok in goals:
        print(f'  {goal:<66} {figure:<34} {today:<22} {verdict(ok)}')
    if over:
        print('  scaling runs of the rules over 2: ' +
              '; '.join(f'{c} {", ".join(f"{x:.2f}" for x in scale_runs[c])}' for c in over))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest='what', required=True)
    for name in ('rules', 'goals'):
        s = sub.add_parser(name)
        s.add_argument('old')
        s.add_argument('new')
    sub.add_parser('report').add_argument('file', help='a JSON file written by goals --save')
    s = sub.add_parser('batch')
    s.add_argument('build')
    s.add_argument('new', nargs='?')
    for s in sub.choices.values():
        # Many short rounds rather than a few long ones: the speed of one process can depend on where
        # its memory happens to lie (up to 40% for some rules in one process against the next, the
        # same program), and only new processes average that out.
        s.add_argument('--rounds', type=int, default=10)
        s.add_argument('--min-time', type=float, default=0.05, help='seconds per benchmark (Google Benchmark)')
    sub.choices['goals'].add_argument('--save', help='also write every measurement to this JSON file')
    args = p.parse_args()
    {'rules': cmd_rules, 'batch': cmd_batch, 'goals': cmd_goals, 'report': cmd_report}[args.what](args)


if __name__ == '__main__':
    main()
