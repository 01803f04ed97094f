"""Typed use of tnrules that a type checker (mypy --strict) must accept."""
from typing import List, Optional

import tnrules
import tnrules.dask


def main() -> None:
    reading: str = tnrules.read("NTISFW", "0912-345")
    reading = tnrules.read(b"DPTSFW", b"12.5", variant=2)
    line: str = tnrules.normalize("我買了2個", "zh")
    line = tnrules.normalize(b"12", language="english")
    spans: List[tnrules.Span] = tnrules.tag("我買了2個", "auto")
    for span in spans:
        offset: int = span.offset + span.length
        start: Optional[int] = span.start
        if span.start is not None and span.end is not None:
            text: str = line[span.start : span.end]
    line = tnrules.normalize("我買了2個", spans=spans)
    line = tnrules.normalize("我買了2個", spans=[(9, 4, "NTISFW", 1), spans[0]])
    moved: tnrules.Span = spans[0]._replace(code="NTISFW")
    lines: List[str] = tnrules.normalize_lines(["1", b"2"], "en", threads=4)
    lines = tnrules.normalize_lines(iter(["1"]))
    tagged: List[List[tnrules.Span]] = tnrules.tag_lines(["1"], threads=0)
    pairs = tnrules.rules()
    code: str = pairs[0][0]
    version: str = tnrules.version() + tnrules.__version__
    try:
        tnrules.read("NOSUCH", "1")
    except tnrules.Error as e:
        where: Optional[int] = e.offset
        which: Optional[int] = e.line
    lexicon = tnrules.Lexicon("mine.tsv")
    entries: int = len(lexicon) + len(tnrules.Lexicon.from_text("a\tb\n"))
    line = tnrules.normalize("x", lexicon=lexicon)
    lines = tnrules.normalize_lines(["x"], lexicon="mine.tsv", wording="fixed")
    spoken: List[str] = tnrules.dask.normalize_partition(["12\n"], "zh", lexicon=lexicon)
    reports = tnrules.dask.normalize_files(["a.txt"], "out", on_bad_line="report")
    for report in reports:
        count: int = report.lines + len(report.errors)
    print(entries, reading, line, offset, start, text, moved, lines, tagged, code, version, where, which, spoken, count)
