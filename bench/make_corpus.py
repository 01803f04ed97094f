#!/usr/bin/env python3
"""Builds bench/corpus.tsv (CODE<TAB>VARIANT<TAB>SPAN) from the rows of the test tables.

A row is a brace-enclosed {"CODE", variant, "input", "expected"} in a file under tests/. Spans
that are not valid UTF-8, or that hold a tab or a newline, are left out. Run from the project
root: python3 bench/make_corpus.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
codes = re.findall(r'^TNRULES_RULE\((\w+),', (ROOT / 'src/rules.def').read_text(), re.M)
STR = r'"(?:[^"\\\n]|\\.)*"'
ROW = re.compile(r'\{\s*"(' + '|'.join(codes) + r')"\s*,\s*(-?\d+)\s*,\s*((?:' + STR + r'\s*)+)\s*,')


def c_string(literals):
    out = b''
    for lit in re.findall(STR, literals):
        body = lit[1:-1]
        i = 0
        raw = body.encode('utf-8')
        res = bytearray()
        while i < len(raw):
            c = raw[i:i + 1]
            if c != b'\\':
                res += c
                i += 1
                continue
            n = raw[i + 1:i + 2]
            if n == b'x':
                j = i + 2
                while j < len(raw) and raw[j:j + 1] in b'0123456789abcdefABCDEF':
                    j += 1
                res.append(int(raw[i + 2:j], 16) & 0xFF)
                i = j
            elif n in b'01234567':
                j = i + 1
                while j < len(raw) and j < i + 4 and raw[j:j + 1] in b'01234567':
                    j += 1
                res.append(int(raw[i + 1:j], 8) & 0xFF)
                i = j
            elif n == b'u':
                res += chr(int(raw[i + 2:i + 6], 16)).encode('utf-8')
                i += 6
            else:
                res += {b'n': b'\n', b't': b'\t', b'\\': b'\\', b'"': b'"', b"'": b"'", b'r': b'\r',
                        b'0': b'\0'}.get(n, n)
                i += 2
        out += bytes(res)
    return out


rows = set()
for path in sorted((ROOT / 'tests').rglob('*.cpp')):
    for m in ROW.finditer(path.read_text(encoding='utf-8')):
        span = c_string(m.group(3))
        try:
            text = span.decode('utf-8')
        except UnicodeDecodeError:
            continue
        if '\t' in text or '\n' in text or '\r' in text or '\0' in text:
            continue
        rows.add((codes.index(m.group(1)), m.group(1), int(m.group(2)), text))

with open(ROOT / 'bench/corpus.tsv', 'w', encoding='utf-8') as f:
    for _, code, variant, text in sorted(rows):
        f.write(f'{code}\t{variant}\t{text}\n')
print(f'{len(rows)} spans for {len({r[1] for r in rows})} rules')
