#!/usr/bin/env python3
"""Mutation check of the running-text front end's tests.

Changes one comparison, constant or list entry of src/running_text/ at a time, rebuilds, runs the
front-end tests and lists the mutants that survive them. A survivor whose `tnrules --explain`
output on a corpus of lines differs from the unmutated build's is a missing test; one whose output
is the same on the corpus is counted as equivalent (it changes no reading there).

Usage (from the repository; Python 3 standard library only):

    tools/mutate_front_end.py --list                    # the mutants, not run
    tools/mutate_front_end.py --sample 40 --seed 1      # 40 mutants drawn at random
    tools/mutate_front_end.py                           # every mutant
    tools/mutate_front_end.py --file find_spans --line 500-620 --op cmp,int
    tools/mutate_front_end.py --named                   # also the faults of tools/mutants_named.txt
    tools/mutate_front_end.py --named --only-named      # only those
    tools/mutate_front_end.py --rerun build/mutate/results.json   # its survivors again
    tools/mutate_front_end.py --self-test               # the mutant finder on a snippet (CTest)

Mutants (--op): cmp (< <=, > >=, == != swapped), int (an integer constant + 1 or - 1; not in
preprocessor lines or template arguments such as std::array sizes), andor (&& ||), not (a ! dropped),
elem (an element of a braced initializer list removed; a std::array's literal size follows), char
(a character removed from a character list: a string literal passed to contains(), strchr() and
the like, or a named string constant used so anywhere in the folder), test (a character test
against a constant, such as `c == 0x2013` or `(c >= 0xF900 && c <= 0xFAFF)`, dropped from its ||
chain, or `c != '<'` from its && chain). Comments and other string contents are never changed.
Every .cpp, .hpp and .def file under src/running_text/ is read; nothing else is hard-coded.

Each of --jobs workers (default 6) keeps a copy of the source tree and its own build under
build/mutate/wN (kept between runs, so later runs rebuild incrementally). A mutant is written into
a worker's copy, the targets (--targets: the front-end test program tests/tnrules_text_tests, the
command and the text golden's program) are rebuilt with --build-jobs (default 1), and the tests run: the GoogleTest program
(--gtest-binary, --gtest-filter) and the CTest tests matching --ctest-regex (a text golden, when
one exists), or --test-cmd instead. A mutant is killed (a test failed), timeout (the tests hung:
counted as killed), survived, or not viable (it does not build). A survivor is run over the
corpus (the text benchmark's `--dump`, tests/golden/text/, fuzz/corpus_normalize/; or --corpus)
with `--explain`, `-v 1 --explain` and `-v 2 --explain`.

The figure: (killed + timeout + equivalent on the corpus) / viable mutants. Results go to
build/mutate/results.json and the report to results.txt beside it; the reading-changing survivors
are printed with an example line and both readings.
"""

from __future__ import annotations

import argparse
import bisect
import contextlib
import fnmatch
import hashlib
import io
import json
import os
import queue
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

FRONT_END = "src/running_text"
EXTENSIONS = (".cpp", ".hpp", ".def")
OPERATORS = ("cmp", "int", "andor", "not", "elem", "char", "test")
MODES = (("auto", []), ("v1", ["-v", "1"]), ("v2", ["-v", "2"]))
# What a mutant rebuilds: the front end's test program, the command, and the text golden's program.
DEFAULT_TARGETS = ("tnrules_text_tests", "tnrules_cli", "tnrules_text_golden")

# ---------------------------------------------------------------------------------------------
# Tokens

TOKEN_RE = re.compile(
    r"""
    (?P<ws>(?:[ \t\r\n\f\v]|\\\n)+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+')
  | (?P<number>\.?[0-9](?:[0-9a-zA-Z_.]|'[0-9a-zA-Z]|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punct><=>|<<=|>>=|->\*|\.\.\.|::|<<|>>|<=|>=|==|!=|&&|\|\||\+\+|--|->|[-+*/%&|^=]=
       |[][(){};,.?:~!%^&*+=<>|/#-])
  | (?P<other>.)
    """,
    re.S | re.X,
)


@dataclass
class Token:
    kind: str  # ident number string char punct other
    text: str
    start: int
    end: int


def tokenize(src: str) -> list[Token]:
    """The significant tokens of a C++ source: no spaces, comments or preprocessor lines."""
    toks: list[Token] = []
    pos, n = 0, len(src)
    line_start = True
    while pos < n:
        if line_start:
            # A preprocessor line: # and everything to the end of the line, with its continuations.
            m = re.compile(r"[ \t]*#").match(src, pos)
            if m:
                q = pos
                while True:
                    e = src.find("\n", q)
                    if e < 0:
                        e = n
                        break
                    if src[e - 1] == "\\":
                        q = e + 1
                        continue
                    break
                pos = e
                continue
        m = TOKEN_RE.match(src, pos)
        kind = m.lastgroup
        if kind == "delim":
            kind = "raw"
        text = m.group(0)
        if kind == "ws":
            line_start = line_start or "\n" in text
        elif kind == "comment":
            if "\n" in text:
                line_start = False
        else:
            line_start = False
            toks.append(Token(kind, text, m.start(), m.end()))
        pos = m.end()
    return toks


# ---------------------------------------------------------------------------------------------
# Mutants


@dataclass
class Mutant:
    file: str  # relative to the repository, with /
    line: int
    col: int
    op: str
    desc: str
    edits: list  # (start, end, replacement) in the file's text, not overlapping
    name: str = ""  # named mutants only
    uid: str = ""

    def apply(self, text: str) -> str:
        for s, e, r in sorted(self.edits, reverse=True):
            text = text[:s] + r + text[e:]
        return text


SWAP = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
COMPARISONS = set(SWAP)
STOPS = {";", ",", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "|=", "&=", "^=", "<<=", ">>=", "return"}
KEYWORDS = {"else", "do", "try", "namespace", "struct", "class", "union", "enum", "extern", "const",
            "noexcept", "override", "final", "mutable", "constexpr", "consteval", "requires"}
# Calls whose string argument is a set of characters.
SET_CALLS = ("contains", "strchr", "strrchr", "strpbrk", "strspn", "strcspn", "memchr", "wcschr",
             "find_first_of", "find_first_not_of", r"\w*_set")
INT_RE = re.compile(r"^(0[xX][0-9a-fA-F']+|0[bB][01']+|0[0-7']*|[1-9][0-9']*)([uUlLzZ]*)$")


def spaced(src: str, t: Token) -> bool:
    return t.start > 0 and src[t.start - 1] in " \t\n" and t.end < len(src) and src[t.end] in " \t\n"


def is_literal(t: Token) -> bool:
    return t.kind == "char" or (t.kind == "number" and INT_RE.match(t.text) is not None)


class FileSites:
    """The mutants of one file."""

    def __init__(self, rel: str, src: str, set_names: set[str]):
        self.rel, self.src, self.set_names = rel, src, set_names
        self.toks = tokenize(src)
        self.newlines = [i for i, c in enumerate(src) if c == "\n"]
        self.match = self._match_brackets()
        self.mutants: list[Mutant] = []

    def where(self, offset: int) -> tuple[int, int]:
        line = bisect.bisect_left(self.newlines, offset)
        col = offset - (self.newlines[line - 1] + 1 if line else 0)
        return line + 1, col + 1

    def add(self, op: str, offset: int, desc: str, edits: list) -> None:
        line, col = self.where(offset)
        self.mutants.append(Mutant(self.rel, line, col, op, desc, edits))

    def _match_brackets(self) -> dict[int, int]:
        match, stack = {}, []
        for i, t in enumerate(self.toks):
            if t.kind == "punct" and t.text in "([{":
                stack.append(i)
            elif t.kind == "punct" and t.text in ")]}" and stack:
                j = stack.pop()
                match[j], match[i] = i, j
        return match

    def is_comparison(self, t: Token) -> bool:
        if t.kind != "punct" or t.text not in COMPARISONS:
            return False
        return t.text not in ("<", ">") or spaced(self.src, t)  # a template's brackets are not spaced

    def template_args(self) -> set[int]:
        """Indices of tokens inside template argument lists."""
        inside, depth = set(), 0
        for i, t in enumerate(self.toks):
            if t.kind == "punct" and t.text in (";", "{", "}"):
                depth = 0
            elif t.kind == "punct" and t.text == "<" and not spaced(self.src, t) and i > 0 and (
                    self.toks[i - 1].kind == "ident" or self.toks[i - 1].text == ">"):
                depth += 1
            elif t.kind == "punct" and t.text in (">", ">>") and depth and not spaced(self.src, t):
                depth = max(0, depth - len(t.text))
            elif depth:
                inside.add(i)
        return inside

    def find_all(self, ops) -> list[Mutant]:
        if "cmp" in ops or "andor" in ops or "not" in ops:
            self.simple(ops)
        if "int" in ops:
            self.integers()
        if "elem" in ops:
            self.lists()
        if "char" in ops:
            self.char_lists()
        if "test" in ops or "elem" in ops:
            self.ops = ops
            self.tests()
        return self.mutants

    def simple(self, ops) -> None:
        src = self.src
        for i, t in enumerate(self.toks):
            prev = self.toks[i - 1].text if i else ""
            if "cmp" in ops and self.is_comparison(t) and prev != "operator":
                self.add("cmp", t.start, f"'{t.text}' -> '{SWAP[t.text]}'", [(t.start, t.end, SWAP[t.text])])
            elif "andor" in ops and t.kind == "punct" and t.text in ("&&", "||") and spaced(src, t):
                other = "||" if t.text == "&&" else "&&"
                self.add("andor", t.start, f"'{t.text}' -> '{other}'", [(t.start, t.end, other)])
            elif "not" in ops and t.kind == "punct" and t.text == "!" and prev != "operator":
                self.add("not", t.start, "'!' dropped", [(t.start, t.end, "")])

    def integers(self) -> None:
        skip = self.template_args()
        for i, t in enumerate(self.toks):
            if t.kind != "number" or i in skip:
                continue
            m = INT_RE.match(t.text)
            if not m:
                continue  # a floating constant
            body, suffix = m.group(1), m.group(2)
            digits = body.replace("'", "")
            if digits[:2] in ("0x", "0X"):
                value, fmt = int(digits, 16), "hex"
            elif digits[:2] in ("0b", "0B"):
                value, fmt = int(digits[2:], 2), "bin"
            elif len(digits) > 1 and digits[0] == "0":
                value, fmt = int(digits, 8), "oct"
            else:
                value, fmt = int(digits), "dec"
            for delta in (1, -1):
                v = value + delta
                if v < 0:
                    new = f"(-1{suffix})" if suffix else "(-1)"
                elif fmt == "hex":
                    width = len(digits) - 2
                    upper = not any(c in "abcdef" for c in digits[2:])
                    new = digits[:2] + (f"{v:0{width}X}" if upper else f"{v:0{width}x}") + suffix
                elif fmt == "bin":
                    new = digits[:2] + f"{v:b}" + suffix
                elif fmt == "oct":
                    new = f"0{v:o}" + suffix
                else:
                    new = f"{v}{suffix}"
                sign = "+" if delta > 0 else "-"
                self.add(f"int{sign}1", t.start, f"{t.text} -> {new}", [(t.start, t.end, new)])

    def _init_list_opens(self) -> list[int]:
        src, opens, paren = self.src, [], 0
        for i, t in enumerate(self.toks):
            if t.kind == "punct" and t.text in "([":
                paren += 1
            elif t.kind == "punct" and t.text in ")]":
                paren = max(0, paren - 1)
            if not (t.kind == "punct" and t.text == "{") or i == 0:
                continue
            p = self.toks[i - 1]
            touching = p.end == t.start
            if (p.text in ("=", "(", ",", "{", "return", "[", "?")
                    or (p.text == ":" and paren > 0)
                    or (touching and (p.kind == "ident" or p.text == ">") and p.text not in KEYWORDS)):
                opens.append(i)
        return opens

    def _elements(self, open_i: int) -> list[tuple[int, int]]:
        """The elements of the braced list opening at open_i, as token index ranges [a, b)."""
        close = self.match.get(open_i)
        if close is None:
            return []
        elems, a, i = [], open_i + 1, open_i + 1
        while i < close:
            t = self.toks[i]
            if t.kind == "punct" and t.text in "([{" and i in self.match:
                i = self.match[i] + 1
                continue
            if t.kind == "punct" and t.text == ",":
                if i > a:
                    elems.append((a, i))
                a = i + 1
            i += 1
        if close > a:
            elems.append((a, close))
        return elems

    def _array_size_edit(self, open_i: int, count: int, parent_of: dict[int, int]):
        """The edit that makes a std::array (or C array) of `count` elements one shorter."""
        outer = open_i
        p = parent_of.get(open_i)
        if p is not None and len(self._elements(p)) == 1:
            outer = p
        if outer == 0:
            return None
        j = outer - 1
        if self.toks[j].text == "=":
            j -= 1
        if j < 0:
            return None
        # The declaration back to the previous statement's end.
        k = j
        while k > 0 and self.toks[k - 1].text not in (";", "{", "}"):
            k -= 1
        decl = self.src[self.toks[k].start:self.toks[j].end]
        m = re.search(r"std::array\s*<.*,\s*(\d+)\s*>\s*[A-Za-z_]\w*\s*$", decl, re.S) or re.search(
            r"\[\s*(\d+)\s*\]\s*$", decl)
        if not m or int(m.group(1)) != count:
            return None
        s = self.toks[k].start + m.start(1)
        return (s, s + len(m.group(1)), str(count - 1))

    def _zero(self, a: int, b: int) -> bool:
        text = "".join(t.text for t in self.toks[a:b])
        return text in ("false", "nullptr", "{}", "0", "0u", "0U", "0.0", "0.0f", "0.f", "0.") or re.fullmatch(
            r"0[xX]0+|0[uUlLzZ]+", text) is not None

    def _element_kind(self, a: int, b: int) -> str:
        toks = self.toks[a:b]
        if toks[0].text == "{" and self.match.get(a) == b - 1:
            return "braced"
        if all(t.kind in ("string", "raw") for t in toks):
            return "string"
        if len(toks) <= 2 and is_literal(toks[-1]) and (len(toks) == 1 or toks[0].text == "-"):
            return "literal"
        if all(t.kind == "ident" or t.text == "::" for t in toks):
            return "name"
        return "expr"

    def lists(self) -> None:
        opens = self._init_list_opens()
        parent_of = {}
        for o in opens:
            for a, _ in self._elements(o):
                if self.toks[a].text == "{" and a in opens:
                    parent_of[a] = o
        for o in opens:
            elems = self._elements(o)
            if len(elems) < 2:
                continue
            size_edit = self._array_size_edit(o, len(elems), parent_of)
            # A list of like entries loses any one of them; the fields of a struct only the last
            # (which then takes its default): removing another would not compile.
            kinds = {self._element_kind(a, b) for a, b in elems}
            homogeneous = len(kinds) == 1 and "expr" not in kinds
            for k, (a, b) in enumerate(elems):
                if not homogeneous and (k + 1 < len(elems) or self._zero(a, b)):
                    continue  # a last field that holds its default is no change
                s, e = self.toks[a].start, self.toks[b - 1].end
                if k + 1 < len(elems):
                    edit = (s, self.toks[elems[k + 1][0]].start, "")
                else:
                    edit = (self.toks[elems[k - 1][1] - 1].end, e, "")
                text = " ".join(self.src[s:e].split())
                if len(text) > 50:
                    text = text[:47] + "..."
                edits = [edit] + ([size_edit] if size_edit else [])
                self.add("elem", s, f"list entry removed: {text}", edits)

    def _enclosing_call(self, i: int) -> str:
        depth = 0
        for j in range(i - 1, -1, -1):
            t = self.toks[j]
            if t.kind == "punct" and t.text in ")]}":
                depth += 1
            elif t.kind == "punct" and t.text in "([{":
                if depth == 0:
                    return self.toks[j - 1].text if t.text == "(" and j > 0 else ""
                depth -= 1
            elif depth == 0 and t.text == ";":
                return ""
        return ""

    def _constant_name(self, i: int) -> str:
        j = i - 1
        while j >= 0 and self.toks[j].kind == "string":
            j -= 1
        if j >= 1 and self.toks[j].text == "=" and self.toks[j - 1].kind == "ident":
            return self.toks[j - 1].text
        return ""

    def char_lists(self) -> None:
        call_re = re.compile(rf"^(?:{'|'.join(SET_CALLS)})$")
        for i, t in enumerate(self.toks):
            if t.kind != "string":
                continue
            if not (call_re.match(self._enclosing_call(i)) or self._constant_name(i) in self.set_names):
                continue
            q = t.text.index('"')
            body_start = t.start + q + 1
            for m in re.finditer(r"\\(?:[xX][0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)|.",
                                 t.text[q + 1:-1], re.S):
                s = body_start + m.start()
                self.add("char", s, f"character {m.group(0)!r} removed from {shorten(t.text)}",
                         [(s, s + len(m.group(0)), "")])

    def _char_test(self, a: int, b: int, ops: set[str]) -> bool:
        """Tokens [a, b) compare something with a constant (and, for a range, a second one)."""
        while self.toks[a].text == "(" and self.match.get(a) == b - 1:
            a, b = a + 1, b - 1
        parts, start, i = [], a, a
        while i < b:
            t = self.toks[i]
            if t.kind == "punct" and t.text in "([{" and i in self.match:
                i = self.match[i] + 1
                continue
            if t.text == "&&":
                parts.append((start, i))
                start = i + 1
            elif t.text == "||":
                return False
            i += 1
        parts.append((start, b))
        for pa, pb in parts:
            cmps = [k for k in range(pa, pb) if self.is_comparison(self.toks[k]) and self.depth0(pa, k)]
            if len(cmps) != 1 or self.toks[cmps[0]].text not in ops:
                return False
            k = cmps[0]
            if not ((k + 2 == pb and is_literal(self.toks[k + 1])) or (k - 1 == pa and is_literal(self.toks[pa]))):
                return False
            if any(self.toks[x].kind in ("string", "raw") for x in range(pa, pb)):
                return False
        return True

    def depth0(self, a: int, k: int) -> bool:
        i = a
        while i < k:
            t = self.toks[i]
            if t.kind == "punct" and t.text in "([{" and i in self.match:
                if self.match[i] > k:
                    return False
                i = self.match[i] + 1
                continue
            i += 1
        return True

    def _split(self, a: int, b: int, op: str) -> list[tuple[int, int]]:
        out, start, i = [], a, a
        while i < b:
            t = self.toks[i]
            if t.kind == "punct" and t.text in "([{" and i in self.match:
                i = self.match[i] + 1
                continue
            if t.text == op:
                out.append((start, i))
                start = i + 1
            i += 1
        out.append((start, b))
        return out

    def _drop_operand(self, operands, k, op_text, what="test against a constant dropped"):
        a, b = operands[k]
        if k == 0:
            edit = (self.toks[a].start, self.toks[operands[1][0]].start, "")
        else:
            edit = (self.toks[operands[k - 1][1] - 1].end, self.toks[b - 1].end, "")
        text = " ".join(self.src[self.toks[a].start:self.toks[b - 1].end].split())
        op = "elem" if op_text == "|" else "test"
        self.add(op, self.toks[a].start, f"{what} from its {op_text} chain: {text}", [edit])

    def tests(self) -> None:
        def walk(lo: int, hi: int) -> None:
            seg, i = lo, lo
            while i <= hi:
                if i == hi or self.toks[i].text in STOPS:
                    if i > seg:
                        segment(seg, i)
                    seg = i + 1
                    i += 1
                    continue
                t = self.toks[i]
                if t.kind == "punct" and t.text in "([{" and i in self.match:
                    walk(i + 1, self.match[i])
                    i = self.match[i] + 1
                    continue
                i += 1

        def segment(a: int, b: int) -> None:
            # Flags joined by | (a class's start characters, digit | letter): one dropped.
            if "elem" in self.ops:
                flags = self._split(a, b, "|")
                if len(flags) > 1 and all(y > x and all(t.kind == "ident" or t.text == "::" for t in self.toks[x:y])
                                          for x, y in flags):
                    for k in range(len(flags)):
                        self._drop_operand(flags, k, "|", "flag dropped")
            if "test" not in self.ops:
                return
            ors = self._split(a, b, "||")
            if len(ors) > 1:
                for k, (x, y) in enumerate(ors):
                    if y > x and self._char_test(x, y, COMPARISONS):
                        self._drop_operand(ors, k, "||")
            for x, y in ors:
                ands = self._split(x, y, "&&")
                if len(ands) > 1:
                    for k, (u, v) in enumerate(ands):
                        if v > u and self._char_test(u, v, {"!="}):
                            self._drop_operand(ands, k, "&&")

        walk(0, len(self.toks))


def shorten(s: str, n: int = 24) -> str:
    return s if len(s) <= n else s[: n - 4] + '..."'


def set_constant_names(texts: dict[str, str]) -> set[str]:
    """Named string constants that the folder uses as sets of characters."""
    # The tokens joined by single spaces: comments and preprocessor lines gone, one spacing.
    code = "\n".join(" ".join(t.text for t in tokenize(s)) for s in texts.values())
    names = set()
    for s in texts.values():
        toks = tokenize(s)
        for i, t in enumerate(toks):
            if t.kind == "string" and i >= 2 and toks[i - 1].text == "=" and toks[i - 2].kind == "ident":
                names.add(toks[i - 2].text)
    calls = "|".join(SET_CALLS)
    used = set()
    for name in names:
        n = re.escape(name)
        if (re.search(rf"\b(?:{calls}) \( {n}\b", code) or re.search(rf"\b\w*_set \w+ [({{] {n} [)}}]", code)
                or re.search(rf"\b{n} \. (?:find|find_first_of|find_first_not_of|contains) \(", code)
                or re.search(rf": {n} \)", code)):
            used.add(name)
    return used


def read_src(path) -> str:
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def write_src(path, text: str) -> None:
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def front_end_files(root: Path) -> list[str]:
    base = root / FRONT_END
    return sorted(p.relative_to(root).as_posix() for p in base.rglob("*") if p.is_file() and p.suffix in EXTENSIONS)


def generate(root: Path, ops=OPERATORS, texts: dict[str, str] | None = None) -> list[Mutant]:
    if texts is None:
        texts = {rel: read_src(root / rel) for rel in front_end_files(root)}
    names = set_constant_names(texts)
    out, seen = [], set()
    for rel, src in texts.items():
        for m in FileSites(rel, src, names).find_all(ops):
            key = hashlib.sha1((rel + "\0" + m.apply(src)).encode()).hexdigest()
            if key in seen:
                continue
            seen.add(key)
            out.append(m)
    assign_ids(out)
    return out


def assign_ids(mutants: list[Mutant]) -> None:
    counts: dict[str, int] = {}
    for m in mutants:
        base = m.name and f"named:{m.name}" or f"{m.file}:{m.line}:{m.col}:{m.op}"
        counts[base] = counts.get(base, 0) + 1
        m.uid = base if counts[base] == 1 else f"{base}#{counts[base]}"


# ---------------------------------------------------------------------------------------------
# Named mutants


def parse_named(path: Path, root: Path) -> list[Mutant]:
    """Blocks of `[name]`, optional `file:`, and pairs of `line:` (a regex) or `text:` (literal) and
    `with:`. Each regex must match in exactly one line of the files searched."""
    blocks, cur = [], None
    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        m = re.match(r"^\[(.+)\]\s*$", line)
        if m:
            cur = {"name": m.group(1).strip(), "file": None, "edits": [], "at": n}
            blocks.append(cur)
            continue
        m = re.match(r"^(file|line|text|with):\s?(.*)$", line)
        if not m or cur is None:
            raise SystemExit(f"{path}:{n}: expected [name], file:, line:, text: or with:")
        key, value = m.group(1), m.group(2)
        if key == "file":
            cur["file"] = value.strip()
        elif key in ("line", "text"):
            shown = f"/{value}/" if key == "line" else repr(value)
            cur["edits"].append([re.compile(value if key == "line" else re.escape(value)), None, shown])
        else:
            if not cur["edits"] or cur["edits"][-1][1] is not None:
                raise SystemExit(f"{path}:{n}: with: needs a line: or text: before it")
            cur["edits"][-1][1] = value
    files = front_end_files(root)
    mutants = []
    for b in blocks:
        chosen = [f for f in files if b["file"] is None or fnmatch.fnmatch(f, b["file"]) or f.endswith("/" + b["file"])]
        if b["file"] and not chosen and (root / b["file"]).is_file():
            chosen = [b["file"]]
        mut = Mutant("", 0, 0, "named", "", [], name=b["name"])
        problem = None
        for rx, repl, shown in b["edits"]:
            if repl is None:
                problem = "a line: without its with:"
                break
            hits = []
            for f in chosen:
                text = read_src(root / f)
                off = 0
                for ln, l in enumerate(text.split("\n"), 1):
                    for mm in rx.finditer(l):
                        hits.append((f, ln, off + mm.start(), off + mm.end(), mm.expand(repl)))
                    off += len(l) + 1
            if len(hits) != 1:
                problem = f"{shown} matches {len(hits)} places" + (
                    ": " + ", ".join(f"{h[0]}:{h[1]}" for h in hits[:5]) if hits else "")
                break
            f, ln, s, e, r = hits[0]
            if mut.file and mut.file != f:
                problem = "the edits of one named mutant must be in one file"
                break
            mut.file, mut.line = f, mut.line or ln
            mut.edits.append((s, e, r))
        if not b["edits"]:
            problem = "no line: or text:"
        mut.desc = problem and f"STALE: {problem}" or "; ".join(
            f"{shown} -> {repl!r}" for _, repl, shown in b["edits"])
        if problem:
            mut.op = "stale"
        mutants.append(mut)
    assign_ids(mutants)
    return mutants


# ---------------------------------------------------------------------------------------------
# Running


class Stopped(Exception):
    pass


class Runner:
    """Runs commands in their own process groups, so that a timeout or ^C ends all of them."""

    def __init__(self):
        self.lock = threading.Lock()
        self.procs: set[subprocess.Popen] = set()
        self.stopping = False

    def run(self, cmd, cwd=None, timeout=None, shell=False, stdin_data=None):
        if self.stopping:
            raise Stopped()
        proc = subprocess.Popen(cmd, cwd=cwd, shell=shell, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                stdin=subprocess.DEVNULL if stdin_data is None else subprocess.PIPE,
                                start_new_session=True)
        with self.lock:
            self.procs.add(proc)
        try:
            out, err = proc.communicate(stdin_data, timeout=timeout)
            return proc.returncode, out, err, False
        except subprocess.TimeoutExpired:
            kill_group(proc)
            out, err = proc.communicate()
            return None, out, err, True
        finally:
            with self.lock:
                self.procs.discard(proc)

    def stop(self):
        self.stopping = True
        with self.lock:
            for p in list(self.procs):
                kill_group(p)


def kill_group(proc: subprocess.Popen) -> None:
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


RUNNER = Runner()


def source_files(root: Path) -> list[str]:
    """The tree a worker copies: what git tracks, and untracked files it does not ignore."""
    try:
        out = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=root,
                             check=True, capture_output=True).stdout
        files = [f for f in out.decode("utf-8", "surrogateescape").split("\0") if f]
        return sorted(f for f in files if (root / f).is_file())
    except (OSError, subprocess.CalledProcessError):
        skip = re.compile(r"^(build[^/]*|\.git|\.venv)(/|$)")
        return sorted(p.relative_to(root).as_posix() for p in root.rglob("*")
                      if p.is_file() and not skip.match(p.relative_to(root).as_posix()))


class Worker:
    def __init__(self, index: int, args, files: list[str]):
        self.index, self.args = index, args
        self.dir = args.workdir / f"w{index}"
        self.src, self.build = self.dir / "src", self.dir / "build"
        self.files = files
        self.test_cmds: list = []

    def log(self, msg: str) -> None:
        print(f"[w{self.index}] {msg}", flush=True)

    def sync(self) -> None:
        root = self.args.root
        wanted = set(self.files)
        for f in self.files:
            dst = self.src / f
            data = (root / f).read_bytes()
            if not dst.is_file() or dst.read_bytes() != data:
                dst.parent.mkdir(parents=True, exist_ok=True)
                dst.write_bytes(data)
                shutil.copymode(root / f, dst)
        for p in sorted(self.src.rglob("*"), reverse=True):
            rel = p.relative_to(self.src).as_posix()
            if p.is_file() and rel not in wanted:
                p.unlink()
            elif p.is_dir() and not any(p.iterdir()):
                p.rmdir()

    def configure(self) -> None:
        gen = ["-G", "Ninja"] if shutil.which("ninja") else []
        if (self.build / "CMakeCache.txt").is_file():
            gen = []
        cmd = ["cmake", "-S", str(self.src), "-B", str(self.build), *gen, f"-DCMAKE_BUILD_TYPE={self.args.build_type}",
               "-DTNRULES_BUILD_BENCH=OFF", "-DTNRULES_BUILD_PYTHON=OFF", "-DTNRULES_BUILD_TESTS=ON",
               *self.args.cmake_arg]
        rc, out, err, _ = RUNNER.run(cmd)
        if rc != 0:
            raise SystemExit(f"[w{self.index}] cmake failed:\n{(out + err).decode(errors='replace')[-4000:]}")

    def choose_targets(self) -> None:
        if self.args.targets:
            self.targets = self.args.targets
            return
        rc, out, _, _ = RUNNER.run(["cmake", "--build", str(self.build), "--target", "help"])
        known = set(re.findall(r"^(?:\.\.\. )?([\w.-]+)(?::| |$)", out.decode(errors="replace"), re.M))
        self.targets = [t for t in DEFAULT_TARGETS if t in known] or list(DEFAULT_TARGETS[:2])

    def make(self, timeout):
        cmd = ["cmake", "--build", str(self.build), "-j", str(self.args.build_jobs), "--target", *self.targets]
        rc, out, err, timed_out = RUNNER.run(cmd, timeout=timeout)
        return rc == 0 and not timed_out, (out + err).decode(errors="replace"), timed_out

    def choose_tests(self) -> None:
        if self.args.test_cmd:
            cmd = self.args.test_cmd.replace("{build}", str(self.build)).replace("{src}", str(self.src))
            self.test_cmds = [("shell", cmd)]
            return
        binary = self.build / self.args.gtest_binary
        self.test_cmds = [("argv", [str(binary), f"--gtest_filter={self.args.gtest_filter}", "--gtest_fail_fast",
                                    "--gtest_brief=1"])]
        if self.args.ctest_regex:
            rc, out, _, _ = RUNNER.run(["ctest", "--test-dir", str(self.build), "-N", "-R", self.args.ctest_regex])
            names = re.findall(r"Test\s+#\d+:\s+(\S+)", out.decode(errors="replace"))
            names = [n for n in names if "." not in n]  # a GoogleTest case is run by the program above
            if names:
                regex = "^(" + "|".join(re.escape(n) for n in names) + ")$"
                self.test_cmds.append(("argv", ["ctest", "--test-dir", str(self.build), "-R", regex,
                                                "--no-tests=error", "--output-on-failure"]))
            self.ctest_names = names

    def test(self, timeout):
        """'passed', 'failed' or 'timeout', with the output of the last command."""
        start, text = time.monotonic(), ""
        for kind, cmd in self.test_cmds:
            left = None if timeout is None else max(1.0, timeout - (time.monotonic() - start))
            rc, out, err, timed_out = RUNNER.run(cmd, cwd=self.build, timeout=left, shell=(kind == "shell"))
            text = (out + err).decode(errors="replace")
            if timed_out:
                return "timeout", text
            if rc != 0:
                return "failed", text
        return "passed", text

    def explain(self, corpus: Path, timeout):
        cli = self.build / "tnrules"
        outs = {}
        for mode, flags in MODES:
            rc, out, err, timed_out = RUNNER.run([str(cli), *flags, "--explain", str(corpus)], timeout=timeout)
            outs[mode] = (rc, out, err, timed_out)
        return outs


# ---------------------------------------------------------------------------------------------
# The corpus


def build_corpus(args) -> tuple[Path, list[bytes]]:
    root, lines = args.root, []
    sources = args.corpus
    if not sources:
        sources = []
        bench = args.base_build / "bench" / "tnrules_bench_text"
        if bench.is_file():
            sources.append(f"cmd:{bench} --dump")
        else:
            print(f"note: {bench} not found (build the bench): its lines are not in the corpus", flush=True)
        if (root / "tests/golden/text").is_dir():
            sources += [str(f) for f in sorted((root / "tests/golden/text").glob("*.txt"))]
        if (root / "fuzz/corpus_normalize").is_dir():
            sources.append(str(root / "fuzz/corpus_normalize"))
    for s in sources:
        if s.startswith("cmd:"):
            rc, out, err, _ = RUNNER.run(s[4:], shell=True, timeout=600)
            if rc != 0:
                raise SystemExit(f"corpus command failed: {s[4:]}\n{err.decode(errors='replace')}")
            lines += out.split(b"\n")
            continue
        p = Path(s)
        files = sorted(x for x in p.rglob("*") if x.is_file()) if p.is_dir() else [p]
        for f in files:
            data = f.read_bytes()
            if "corpus_normalize" in f.parts:
                data = data[1:]  # the fuzzer's first byte picks the language
            if f.suffix == ".txt" and "golden" in f.parts:
                lines += golden_lines(data)
                continue
            lines += data.split(b"\n")
    seen, kept = set(), []
    for line in lines:
        if line.startswith(b"\t@") or line in seen:  # a span line of an --explain output
            continue
        seen.add(line)
        kept.append(line)
    path = args.workdir / "corpus.txt"
    path.write_bytes(b"\n".join(kept) + b"\n")
    return path, kept


def golden_lines(data: bytes) -> list[bytes]:
    """The lines of a text golden's input file: # starts a comment, and after `# escapes` \\xHH
    is a byte and \\\\ a backslash (tests/golden/text_golden.cpp)."""
    lines = [l[:-1] if l.endswith(b"\r") else l for l in data.split(b"\n")]
    escapes = any(l.strip() == b"# escapes" for l in lines)
    out = []
    for l in lines:
        if l.startswith(b"#"):
            continue
        if escapes:
            l = re.sub(rb"\\\\|\\x([0-9a-fA-F]{2})", lambda m: bytes([int(m.group(1), 16)]) if m.group(1) else b"\\", l)
        out.append(l)
    return out


def records(out: bytes) -> list[bytes]:
    """--explain output cut into one record per input line: the spoken line and its span lines."""
    recs: list[bytes] = []
    for line in out.split(b"\n")[:-1] if out.endswith(b"\n") else out.split(b"\n"):
        if line.startswith(b"\t@") and recs:
            recs[-1] += b"\n" + line
        else:
            recs.append(line)
    return recs


def first_difference(lines: list[bytes], ref, mut) -> dict:
    rrc, rout, rerr, _ = ref
    mrc, mout, merr, mto = mut
    if mto:
        return {"what": "the command hung on the corpus"}
    a, b = records(rout), records(mout)
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else b""
        y = b[i] if i < len(b) else b"(no output)"
        if x != y:
            return {"line": lines[i].decode(errors="replace") if i < len(lines) else "?",
                    "before": x.decode(errors="replace"), "after": y.decode(errors="replace")}
    if rerr != merr:
        return {"what": "standard error differs", "before": rerr.decode(errors="replace")[:400],
                "after": merr.decode(errors="replace")[:400]}
    return {"what": f"exit status {rrc} -> {mrc}"}


# ---------------------------------------------------------------------------------------------
# The run


@dataclass
class Result:
    mutant: Mutant
    status: str = ""  # killed timeout survived equivalent changes not_viable stale
    seconds: float = 0.0
    build_s: float = 0.0
    test_s: float = 0.0
    corpus_s: float = 0.0
    detail: dict = field(default_factory=dict)


def run_mutant(w: Worker, m: Mutant, args, corpus, corpus_lines, reference) -> Result:
    r = Result(m)
    t0 = time.monotonic()
    if m.op == "stale":
        r.status = "stale"
        return r
    path = w.src / m.file
    original = read_src(path)
    try:
        write_src(path, m.apply(original))
        ok, out, timed_out = w.make(args.build_timeout)
        r.build_s = time.monotonic() - t0
        if not ok:
            r.status = "not_viable"
            r.detail = {"build": "timed out" if timed_out else last_error(out)}
            return r
        t1 = time.monotonic()
        status, out = w.test(args.test_timeout)
        r.test_s = time.monotonic() - t1
        if status == "timeout":
            r.status = "timeout"
        elif status == "failed":
            r.status = "killed"
            r.detail = {"test": first_failure(out)}
        elif corpus is None:
            r.status = "survived"
        else:
            t2 = time.monotonic()
            outs = w.explain(corpus, args.corpus_timeout)
            r.corpus_s = time.monotonic() - t2
            r.status = "equivalent"
            for mode, _ in MODES:
                ref, mut = reference[mode], outs[mode]
                if mut[3] or (mut[0], mut[1], mut[2]) != ref[:3]:
                    r.status = "changes"
                    r.detail = {"mode": mode, **first_difference(corpus_lines, ref, mut)}
                    break
        return r
    finally:
        write_src(path, original)
        r.seconds = time.monotonic() - t0


def last_error(out: str) -> str:
    for line in out.splitlines():
        if "error" in line:
            return line.strip()[:300]
    return out.strip().splitlines()[-1][:300] if out.strip() else ""


def first_failure(out: str) -> str:
    for line in out.splitlines():
        if line.startswith("[  FAILED  ]") or "Failure" in line or "***Failed" in line:
            return line.strip()[:300]
    return ""


def select(mutants: list[Mutant], args) -> list[Mutant]:
    out = mutants
    if args.file:
        out = [m for m in out if any(f in m.file or fnmatch.fnmatch(m.file, f) for f in args.file)]
    if args.line:
        lo, _, hi = args.line.partition("-")
        lo, hi = int(lo), int(hi or lo)
        out = [m for m in out if lo <= m.line <= hi]
    if args.op:
        wanted = set(args.op.split(","))
        out = [m for m in out if m.op in wanted or m.op.rstrip("+-1") in wanted]
    if args.ids:
        ids = set(args.ids)
        out = [m for m in out if m.uid in ids]
    if args.sample and args.sample < len(out):
        out = random.Random(args.seed).sample(out, args.sample)
    return out


def print_list(mutants: list[Mutant], root: Path) -> None:
    lines_of: dict[str, list[str]] = {}
    for m in mutants:
        if m.file and m.file not in lines_of:
            lines_of[m.file] = read_src(root / m.file).split("\n")
        code = lines_of[m.file][m.line - 1].strip() if m.file and m.line else ""
        print(f"{m.uid}\t{m.desc}\t{code[:100]}")


def summarize(results: list[Result], args, timing: dict) -> int:
    gen = [r for r in results if not r.mutant.name]
    named = [r for r in results if r.mutant.name]
    count = {s: sum(1 for r in gen if r.status == s) for s in
             ("killed", "timeout", "survived", "equivalent", "changes", "not_viable")}
    viable = len(gen) - count["not_viable"]
    good = count["killed"] + count["timeout"] + count["equivalent"]
    print()
    print(f"mutants run: {len(gen)}   killed {count['killed']}, timeout {count['timeout']}, "
          f"survived {count['survived'] + count['equivalent'] + count['changes']} "
          f"(equivalent on the corpus {count['equivalent']}, changing a reading {count['changes']}"
          + (f", not compared {count['survived']}" if count["survived"] else "")
          + f"), not viable {count['not_viable']}")
    if viable:
        print(f"figure: killed + timeout + equivalent over viable = {good}/{viable} = {100.0 * good / viable:.1f} %")
    ran = [r for r in results if r.status not in ("stale",)]
    if ran:
        per = sum(r.seconds for r in ran) / len(ran)
        wall = (f"setup {timing['setup']:.0f} s, mutants {timing['mutants']:.0f} s wall with {args.jobs} workers; "
                if timing else "")
        print(f"time: {wall}per mutant {per:.1f} s (build {sum(r.build_s for r in ran) / len(ran):.1f}, "
              f"tests {sum(r.test_s for r in ran) / len(ran):.1f}, corpus "
              f"{sum(r.corpus_s for r in ran if r.corpus_s) / max(1, sum(1 for r in ran if r.corpus_s)):.1f} "
              f"when run)" + (f", {timing['mutants'] / len(ran):.2f} s wall" if timing else ""))
    for status, heading in (("changes", "survivors that change a reading (missing tests)"),
                            ("survived", "survivors, not compared on a corpus")):
        listed = [r for r in gen if r.status == status]
        if listed:
            print(f"\n{heading}:")
            for r in sorted(listed, key=lambda r: (r.mutant.file, r.mutant.line, r.mutant.col)):
                print_survivor(r, args.root)
    if named:
        print("\nnamed mutants:")
        shown = {"killed": "killed", "timeout": "killed (the tests hung)", "not_viable": "does not build",
                 "stale": "stale", "equivalent": "SURVIVED the tests (no reading change on the corpus)",
                 "changes": "SURVIVED the tests, changes a reading", "survived": "SURVIVED the tests"}
        for r in named:
            where = f"{r.mutant.file}:{r.mutant.line}; " if r.mutant.file else ""
            print(f"  {r.mutant.name}: {shown.get(r.status, r.status)}  ({where}{r.mutant.desc})")
            if r.status in ("changes", "survived"):
                print_survivor(r, args.root, indent="    ")
    return 0


def print_survivor(r: Result, root: Path, indent: str = "  ") -> None:
    m = r.mutant
    code = ""
    if m.file and m.line:
        code = read_src(root / m.file).split("\n")[m.line - 1].strip()
    print(f"{indent}{m.file}:{m.line}: {m.desc}   [{m.uid}]")
    if code:
        print(f"{indent}    code:   {code[:120]}")
    d = r.detail
    if "line" in d:
        print(f"{indent}    line ({d.get('mode')}): {d['line']}")
        before, after = d["before"].split("\n"), d["after"].split("\n")
        print(f"{indent}    before: {before[0]}")
        print(f"{indent}    after:  {after[0]}")
        # The spans that differ, as in a diff.
        for l in before[1:]:
            if l not in after[1:]:
                print(f"{indent}      - {l.lstrip()}")
        for l in after[1:]:
            if l not in before[1:]:
                print(f"{indent}      + {l.lstrip()}")
    elif d:
        print(f"{indent}    {d}")


def save(results: list[Result], path: Path) -> None:
    data = [{"id": r.mutant.uid, "name": r.mutant.name, "file": r.mutant.file, "line": r.mutant.line,
             "col": r.mutant.col, "op": r.mutant.op, "desc": r.mutant.desc, "status": r.status,
             "seconds": round(r.seconds, 2), "build_s": round(r.build_s, 2), "test_s": round(r.test_s, 2),
             "corpus_s": round(r.corpus_s, 2), "detail": r.detail} for r in results]
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def load_results(path: Path) -> list[Result]:
    results = []
    for p in json.loads(path.read_text(encoding="utf-8")):
        m = Mutant(p["file"], p["line"], p["col"], p["op"], p["desc"], [], name=p["name"], uid=p["id"])
        results.append(Result(m, p["status"], p["seconds"], p["build_s"], p["test_s"], p["corpus_s"], p["detail"]))
    return results


def run(args) -> int:
    root = args.root
    if args.summarize:
        results = load_results(Path(args.summarize))
        summarize(results, args, None)
        return 0
    mutants = [] if args.only_named else generate(root, args.ops)
    if args.rerun:
        prior = json.loads(Path(args.rerun).read_text(encoding="utf-8"))
        args.ids = (args.ids or []) + [p["id"] for p in prior if p["status"] in ("changes", "survived")]
    chosen = select(mutants, args)
    if args.named is not None:
        chosen += parse_named(Path(args.named), root)
    if args.list:
        print_list(chosen, root)
        print(f"{len(chosen)} mutants", file=sys.stderr)
        return 0
    if not chosen:
        print("no mutants chosen")
        return 1
    chosen.sort(key=lambda m: (m.file, m.line, m.col))  # a worker keeps to one file as long as it can

    t_setup = time.monotonic()
    args.workdir.mkdir(parents=True, exist_ok=True)
    files = source_files(root)
    workers = [Worker(i, args, files) for i in range(min(args.jobs, len(chosen)))]
    errors: list[str] = []

    def setup(w: Worker) -> None:
        try:
            w.sync()
            w.configure()
            w.choose_targets()
            w.log("building the unmutated tree: " + " ".join(w.targets))
            ok, out, _ = w.make(None)
            if not ok:
                errors.append(f"[w{w.index}] the unmutated tree does not build:\n{out[-3000:]}")
                return
            w.choose_tests()
            t = time.monotonic()
            status, out = w.test(None)
            w.baseline_s = time.monotonic() - t
            if status != "passed":
                errors.append(f"[w{w.index}] the unmutated tree fails its tests:\n{out[-3000:]}")
        except Stopped:
            errors.append("stopped")

    threads = [threading.Thread(target=setup, args=(w,)) for w in workers]
    try:
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    except KeyboardInterrupt:
        RUNNER.stop()
        for t in threads:
            t.join()
        return 130
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    w0 = workers[0]
    print("tests: " + " && ".join(c if k == "shell" else " ".join(c) for k, c in w0.test_cmds), flush=True)
    if args.test_timeout is None:
        args.test_timeout = max(30.0, 10 * max(w.baseline_s for w in workers))
    corpus = reference = None
    lines: list[bytes] = []
    if not args.no_corpus:
        corpus, lines = build_corpus(args)
        t = time.monotonic()
        reference = w0.explain(corpus, None)
        ref_s = time.monotonic() - t
        if args.corpus_timeout is None:
            args.corpus_timeout = max(30.0, 20 * ref_s)
        print(f"corpus: {len(lines)} lines ({corpus}), read in 3 modes in {ref_s:.1f} s", flush=True)
    timing = {"setup": time.monotonic() - t_setup}

    todo: queue.Queue = queue.Queue()
    for m in chosen:
        todo.put(m)
    results: list[Result] = []
    lock = threading.Lock()
    t_run = time.monotonic()

    def work(w: Worker) -> None:
        while not RUNNER.stopping:
            try:
                m = todo.get_nowait()
            except queue.Empty:
                return
            try:
                r = run_mutant(w, m, args, corpus, lines, reference)
            except Stopped:
                return
            with lock:
                results.append(r)
                label = m.name and f"[{m.name}] " or ""
                print(f"[{len(results)}/{len(chosen)}] {r.status:10} {label}{m.file}:{m.line} {m.desc[:70]} "
                      f"({r.seconds:.1f} s)", flush=True)

    threads = [threading.Thread(target=work, args=(w,)) for w in workers]
    interrupted = False
    try:
        for t in threads:
            t.start()
        for t in threads:
            while t.is_alive():
                t.join(0.5)
    except KeyboardInterrupt:
        interrupted = True
        RUNNER.stop()
        for t in threads:
            t.join()
    timing["mutants"] = time.monotonic() - t_run
    order = {m.uid: i for i, m in enumerate(chosen)}
    results.sort(key=lambda r: order[r.mutant.uid])
    out = args.results or args.workdir / "results.json"
    save(results, out)
    report = io.StringIO()
    with contextlib.redirect_stdout(report):
        summarize(results, args, timing)
    print(report.getvalue(), end="")
    report_path = out.with_suffix(".txt")
    report_path.write_text(report.getvalue(), encoding="utf-8")
    print(f"\nresults: {out}, this report: {report_path}" + (" (interrupted)" if interrupted else ""))
    return 130 if interrupted else 0


# ---------------------------------------------------------------------------------------------
# Self-test: the mutant finder on a snippet, and on the folder itself.

SNIPPET = r"""#include <array>  // 7 < 8
#define LIMIT 24
constexpr std::array<int, 3> xs = {10, 20, 30};
constexpr std::u32string_view marks = U"到至";
bool dash(char32_t c) { return c == '-' || c == 0x2013 || (c >= 0xF900 && c <= 0xFAFF); }
bool url_char(char32_t c) { return c > 0x20 && c != '<' && c != '>'; }
bool f(unsigned a, unsigned b) { return static_cast<int>(a) < 5 && !g(b) || a >= b; }
bool m(char32_t c) { return contains(marks, c) || std::strchr("+-", static_cast<int>(c)) != nullptr; }
const char* words = "not 7 a list";  /* 9 == 9 */
struct s { int x; };
ROW(url, 10, digit | letter | currency, "an example 5");
"""


def self_test(root: Path) -> int:
    found = generate(root, OPERATORS, {"snippet.cpp": SNIPPET})
    descs = {(m.line, m.desc) for m in found}
    texts = {m.apply(SNIPPET) for m in found}
    failures = []

    def expect(cond, what):
        if not cond:
            failures.append(what)

    expect(not any(m.line in (1, 2, 9, 10) for m in found), "mutants in a comment, a preprocessor line or a plain string")
    expect(not any(m.line == 3 and m.desc.startswith("3 ->") for m in found), "a template argument mutated")
    expect(SNIPPET.replace("{10, 20, 30}", "{10, 30}").replace("<int, 3>", "<int, 2>") in texts,
           "a list entry removed, its std::array size kept")
    expect(SNIPPET.replace("U\"到至\"", "U\"至\"") in texts, "a character of a named set kept")
    expect(SNIPPET.replace('"+-"', '"+"') in texts, "a character of a strchr list kept")
    expect(SNIPPET.replace(" || c == 0x2013", "") in texts, "a code point test kept in its chain")
    expect(SNIPPET.replace(" || (c >= 0xF900 && c <= 0xFAFF)", "") in texts, "a range test kept in its chain")
    expect(SNIPPET.replace(" && c != '<'", "") in texts, "an excluded character kept in its && chain")
    expect(SNIPPET.replace("0x2013", "0x2014") in texts and SNIPPET.replace("0x2013", "0x2012") in texts,
           "a code point constant not moved by one")
    expect(SNIPPET.replace("a) < 5", "a) <= 5") in texts, "a comparison not swapped")
    expect(not any("static_cast<=" in t or "cast<int>=" in t for t in texts), "a template bracket swapped")
    expect(SNIPPET.replace("!g(b)", "g(b)") in texts, "a ! not dropped")
    expect(SNIPPET.replace("5 && !g", "5 || !g") in texts, "&& not swapped")
    expect(len(texts) == len(found), "two mutants give the same text")
    expect(not any(m.line == 7 and m.op == "test" for m in found), "a test on no constant dropped")
    expect(SNIPPET.replace("digit | letter | currency", "digit | currency") in texts
           and SNIPPET.replace("digit | letter | currency", "letter | currency") in texts, "a flag kept")
    expect(not any(m.line == 11 and m.op not in ("int+1", "int-1", "elem") for m in found), "a macro row's string")
    # The folder itself: every mutant changes its file, and the named ones apply.
    real = generate(root)
    expect(len(real) > 0, "no mutants in " + FRONT_END)
    for m in real:
        src = read_src(root / m.file)
        if m.apply(src) == src:
            failures.append(f"{m.uid} changes nothing")
            break
    named = root / "tools" / "mutants_named.txt"
    if named.is_file():  # it must parse, and each fault must still be found: when code moves, its
        # pattern moves with it (a stale one would no longer put its fault in)
        stale = [m.name for m in parse_named(named, root) if m.op == "stale"]
        if stale:
            failures.append("stale named mutants (adjust tools/mutants_named.txt): " + "; ".join(stale))
    for f in failures:
        print("FAIL:", f)
    ops = {}
    for m in real:
        k = m.op.rstrip("+-1")
        ops[k] = ops.get(k, 0) + 1
    print(f"{len(real)} mutants in {FRONT_END}: " + ", ".join(f"{k} {v}" for k, v in sorted(ops.items())))
    print(f"self-test: {len(failures)} failed" if failures else "self-test passed")
    return 1 if failures else 0


def main(argv=None) -> int:
    here = Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", type=Path, default=here, help="the repository (default: this script's)")
    ap.add_argument("--workdir", type=Path, help="the workers' trees and the results (default: BUILD/mutate)")
    ap.add_argument("--base-build", type=Path, help="the unmutated build with the bench (default: SOURCE/build)")
    ap.add_argument("--list", action="store_true", help="list the mutants chosen, run none")
    ap.add_argument("--self-test", action="store_true", help="check the mutant finder and exit")
    ap.add_argument("--op", help="only these operators, comma-separated: " + ",".join(OPERATORS))
    ap.add_argument("--file", action="append", help="only files whose path contains this (or matches the glob)")
    ap.add_argument("--line", help="only mutants on this line or range of lines (N or N-M)")
    ap.add_argument("--ids", nargs="+", help="only the mutants with these ids (as --list prints them)")
    ap.add_argument("--rerun", help="only the survivors recorded in this results file")
    ap.add_argument("--sample", type=int, help="a random subset of K mutants")
    ap.add_argument("--seed", type=int, default=0, help="the seed of --sample (default 0)")
    ap.add_argument("--named", nargs="?", const="", default=None,
                    help="also run the named mutants of this file (default tools/mutants_named.txt)")
    ap.add_argument("--only-named", action="store_true", help="run only the named mutants")
    ap.add_argument("--jobs", type=int, default=6, help="parallel workers (default 6)")
    ap.add_argument("--build-jobs", type=int, default=1, help="each worker's build parallelism (default 1)")
    ap.add_argument("--build-type", default="Release", help="the workers' CMAKE_BUILD_TYPE (default Release)")
    ap.add_argument("--cmake-arg", action="append", default=[], help="another argument for the workers' cmake")
    ap.add_argument("--targets", nargs="+",
                    help="what a mutant rebuilds (default: tnrules_text_tests tnrules_cli tnrules_text_golden, "
                    "those the build has)")
    ap.add_argument("--gtest-binary", default="tests/tnrules_text_tests",
                    help="the test program, in the build (default tests/tnrules_text_tests)")
    ap.add_argument("--gtest-filter", default="*",
                    help="its --gtest_filter (default *; with tests/tnrules_tests: 'RunningText*:TextCommand*')")
    ap.add_argument("--ctest-regex", default="golden.*(text|explain|span)|(text|explain|span).*golden",
                    help="CTest tests run after it (not GoogleTest cases); '' for none")
    ap.add_argument("--test-cmd", help="a shell command instead ({build}, {src}: the worker's trees); 0 = passed")
    ap.add_argument("--build-timeout", type=float, default=900, help="seconds (default 900)")
    ap.add_argument("--test-timeout", type=float, help="seconds (default: 10 times the unmutated run, 30 at least)")
    ap.add_argument("--corpus", action="append", help="files or folders of lines, or cmd:COMMAND printing them "
                    "(default: the bench's --dump, tests/golden/text/, fuzz/corpus_normalize/)")
    ap.add_argument("--corpus-timeout", type=float, help="seconds (default: 20 times the unmutated run, 30 at least)")
    ap.add_argument("--no-corpus", action="store_true", help="do not compare survivors on the corpus")
    ap.add_argument("--summarize", metavar="RESULTS", help="print the report of an earlier run's results file")
    ap.add_argument("--results", type=Path, help="where the results go (default WORKDIR/results.json)")
    args = ap.parse_args(argv)
    args.root = args.source.resolve()
    args.base_build = (args.base_build or args.root / "build").resolve()
    args.workdir = (args.workdir or args.base_build / "mutate").resolve()
    if args.named == "":
        args.named = str(args.root / "tools" / "mutants_named.txt")
    args.ops = tuple(OPERATORS)
    if args.op:
        bad = [o for o in args.op.split(",") if o not in OPERATORS]
        if bad:
            ap.error(f"unknown operator {bad[0]}; known: {','.join(OPERATORS)}")
    if args.only_named and args.named is None:
        args.named = str(args.root / "tools" / "mutants_named.txt")
    if args.self_test:
        return self_test(args.root)
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
