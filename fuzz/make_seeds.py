#!/usr/bin/env python3
"""Writes fuzz/corpus/ seeds from bench/corpus.tsv: one file per span, laid out as the harness
reads its input (rule index byte, variant byte, span). Run from the project root."""
import hashlib
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
codes = re.findall(r'^TNRULES_RULE\((\w+),', (ROOT / 'src/rules.def').read_text(), re.M)
VARIANT_BYTE = {1: 0, 2: 1, 0: 2, -1: 3, 3: 4, 1000: 5}
out = ROOT / 'fuzz/corpus'
out.mkdir(exist_ok=True)
for old in out.iterdir():
    old.unlink()
n = 0
for line in (ROOT / 'bench/corpus.tsv').read_text(encoding='utf-8').splitlines():
    code, variant, span = line.split('\t', 2)
    data = bytes([codes.index(code), VARIANT_BYTE.get(int(variant), 0)]) + span.encode('utf-8')
    (out / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)
    n += 1
print(f'{n} seeds')
