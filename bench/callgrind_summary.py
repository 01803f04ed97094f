#!/usr/bin/env python3
"""Summarises a callgrind profile of tnrules_profile per call: for each function, the
instructions it and its callees take (inclusive) and its own (self), with the source files its
own instructions come from (code inlined from a header counts in the function that inlines it,
under the header's name).

  callgrind_summary.py CALLGRIND_OUT CALLS [TOP]
"""
import collections
import os
import re
import subprocess
import sys

TYPES = [
    (r'std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >', 'std::string'),
    (r'std::basic_string_view<char, std::char_traits<char> >', 'std::string_view'),
    (r'std::vector<tnrules_bench::span_case, std::allocator<tnrules_bench::span_case> >', 'std::vector<span_case>'),
    (r'\(anonymous namespace\)::', ''),
]


def entries(path, inclusive):
    out = subprocess.run(['callgrind_annotate', f'--inclusive={"yes" if inclusive else "no"}', '--threshold=100',
                          '--auto=no', path], check=True, stdout=subprocess.PIPE, text=True).stdout
    for line in out.splitlines():
        m = re.match(r'\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(.*?)(?: \[[^\]]*\])?$', line)
        if not m or 'PROGRAM TOTALS' in m.group(2):
            continue
        where = m.group(2)
        # "file:function", the file being ??? when there is no line information.
        file, _, fn = where.partition(':') if re.match(r'^[^(:]*[/.?][^(:]*:', where) else ('', '', where)
        for a, b in TYPES:
            fn = re.sub(a, b, fn)
        yield int(m.group(1).replace(',', '')), os.path.basename(file), fn


def main():
    path, calls = sys.argv[1], int(sys.argv[2])
    top = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    # A function is listed once per source file its code comes from, and once in all; the
    # largest figure is the whole function with its callees.
    incl = collections.Counter()
    for ir, _, fn in entries(path, True):
        incl[fn] = max(incl[fn], ir)
    total = max((ir for fn, ir in incl.items() if 'profiled_calls' in fn), default=0)
    own = collections.Counter()
    files = collections.defaultdict(collections.Counter)
    for ir, file, fn in entries(path, False):
        own[fn] += ir
        files[fn][file] += ir
    total = total or sum(own.values())
    print(f'   {total / calls:,.0f} instructions per call')
    print('   inclusive (the function and its callees)')
    shown = 0
    for fn, ir in incl.most_common():
        if ir >= total * 0.999 or 'profiled_calls' in fn or fn.startswith('run('):
            continue  # the driver and what is above it
        print(f'   {ir / calls:8,.0f} {100 * ir / total:5.1f}%  {fn[:140]}')
        shown += 1
        if shown == top:
            break
    print('   self (by source file of the instructions)')
    for fn, ir in own.most_common(top):
        parts = ', '.join(f'{f or "?"} {100 * x / ir:.0f}%' for f, x in files[fn].most_common(4))
        print(f'   {ir / calls:8,.0f} {100 * ir / total:5.1f}%  {fn[:100]}  [{parts}]')


if __name__ == '__main__':
    main()
