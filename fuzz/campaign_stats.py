#!/usr/bin/env python3
"""Sums the per-rule input counts the harness writes (TNRULES_FUZZ_STATS) by rule family (the
readers of our own by their language).
usage: fuzz/campaign_stats.py STATS_FILE"""
import collections
import sys

FAMILIES = {
    'number readers': 'NTISFW DPTSFW NESWND NEIWND N2SWND N2IWND CH_N2SWND N2SSTF NWMSFW',
    'pairs and ranges': 'N2SWND_FT NFNLT3 NFNLT4 NINB4I SFWFSC NNLIRW NILNRW NFSNFS COMPRO NTONPG DCSOIN '
                        'SEMINS ABOYTY DPWAID NUDLOP RWAPAS DAFROL',
    'dates': 'DTDYMD DMYTSF YMTSFW MDWNDI DSPFWW FFDFCD YMOMDT MDTOMD DMTODM YMTYMT MSDWDW MDD2YM',
    'times and angles': 'HMTSFW THMSSF THCMCS TTFHSF HMTOHM MDHMTO CRTSFW N2SCAC MASAFW',
    'English, money, percent': 'CONAFF PRNTPG MMTDSF MYSHUT UAPPUN UAPPMU NPMMDP',
    'fractions, math, substitutions': 'FRACSFW FSFWTF PTSFW RSFWTF RSFSTF CMFSFW GFGCAS MSTSFW MS2SFW CFTSFW '
                                      'HICTU8 RACTEA CMNTSW CASSWA ECCWPS LATEXT HSAESF RUTMSF',
    'URLs, identifiers, pages': 'URLNOR EMAILN PN2SFW RWPOST EDNMNT VMPNDN EAWWON EANAPN RUOEAO CNWAAN',
    'unit ranges, tokens': 'TADSRB TPEFRU N2SSTF_LD TN77SE NSFWSP',
}
runs = collections.Counter()
for line in open(sys.argv[1]):
    code, n = line.split()
    runs[code] += int(n)
family_of = {c: f for f, codes in FAMILIES.items() for c in codes.split()}
# The readers of our own, by the language their code names.
for code in runs:
    for prefix, family in (('TN_EN_', 'English readers of our own'), ('TN_ZH_', 'Mandarin readers of our own')):
        if code.startswith(prefix):
            family_of[code] = family
            FAMILIES[family] = ' '.join(c for c in runs if c.startswith(prefix))
missing = set(runs) - set(family_of)
assert not missing, missing
total = collections.Counter()
for code, n in runs.items():
    total[family_of[code]] += n
print(f'{"family":34} {"rules":>5} {"inputs":>12}')
for f, codes in FAMILIES.items():
    print(f'{f:34} {len(codes.split()):5} {total[f]:12,}')
print(f'{"all":34} {len(runs):5} {sum(runs.values()):12,}')
print(f'fewest inputs for one rule: {min(runs.values()):,} ({min(runs, key=runs.get)})')
