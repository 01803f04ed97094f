"""tnrules: text-normalisation rules for Taiwan Mandarin and English speech synthesis.

    >>> import tnrules
    >>> tnrules.read("NTISFW", "0912-345")
    '零九一二三四五'
    >>> tnrules.read("DPTSFW", "12.5", variant=2)
    'twelve point five '

    >>> tnrules.normalize("我買了2個，花了12.5元。")
    '我買了兩個，花了十二點五元。'
    >>> tnrules.normalize_lines(["買了2個", "12.5"], "en", threads=4)
    ['買了two 個', 'twelve point five']

read(code, span, variant=1) reads a span with one rule; normalize(text, language='auto') reads a
whole line of running text, finding its spans and the rule for each; tag(text, language='auto')
lists the spans it would read so that a host can inspect or change the choice and pass them back
as normalize(text, spans=...); normalize_lines and tag_lines do the same for many lines at once,
on several threads; rules() lists the 87 rules as (code, description) pairs, and readers() the
readers of our own beside them (codes TN_EN_... and TN_ZH_..., which read() takes like the
rules'); version() gives the library's version. `language` is 'auto', 'zh' (or 'mandarin') or 'en' (or 'english'). A bad code,
span or line raises tnrules.Error, a ValueError whose `offset` is the byte offset of the bad input
in its UTF-8 form. The GIL is released while the library reads, so threads read in parallel.
tnrules.dask (imported on first use) spreads corpora over a Dask cluster.

The functions that read lines take `wording`, where the date words (日 or 號, 星期 or 禮拜) come
from: 'line' (the default: a generator started afresh for each line, so that a line reads the
same wherever and whenever it is read, on any thread or machine), 'fixed' (日 and 星期 always) or
'thread' (the generator of the thread that reads the line, carried from line to line, which
read() draws from).

Lexicon(path) loads a lexicon once: lines text<TAB>reading[<TAB>zh|en], entries read before the
patterns where they stand as whole words, beside the built-in ones (台北101, 7-11, 3M, ...). The
functions that read lines take it as lexicon=... (or a path, loaded for that call).
"""

from collections import namedtuple as _namedtuple

from . import _tnrules
from ._tnrules import Error, Lexicon

_SpanFields = _namedtuple("Span", "offset length text kind code variant")


class Span(_SpanFields):
    """A span of a line and the rule chosen for it: `offset` and `length` in bytes of the line's
    UTF-8 form, `text` the span itself, `kind` what it is ('date', 'money', 'number', ...), `code`
    and `variant` the rule that reads it. `start` and `end` give the same place in characters, as
    indices of the line's str (line[span.start:span.end] == span.text); they are None for a Span
    made by hand without them, and for one whose offset or length _replace changed.

    A Span is a tuple of its six fields (start and end are not among them), so it compares,
    unpacks and indexes as those six."""

    start = None
    end = None

    def __new__(cls, offset, length, text, kind, code, variant, start=None, end=None):
        self = _SpanFields.__new__(cls, offset, length, text, kind, code, variant)
        if start is not None or end is not None:
            self.start, self.end = start, end
        return self

    def _replace(self, **changes):
        moved = "offset" in changes or "length" in changes  # its characters are not known here
        start = changes.pop("start", None if moved else self.start)
        end = changes.pop("end", None if moved else self.end)
        new = _SpanFields._replace(self, **changes)
        if start is not None or end is not None:
            new.start, new.end = start, end
        return new

    def __repr__(self):
        text = _SpanFields.__repr__(self)
        if self.start is None and self.end is None:
            return text
        return f"{text[:-1]}, start={self.start!r}, end={self.end!r})"


def read(code, span, variant=1):
    """The reading of `span` (str or bytes) by the rule or reader of our own named `code`.

    Raises tnrules.Error for an unknown code or a bad span. Other threads run while the rule does;
    the date rules that vary their wording draw from a generator of the calling thread's own, which
    starts afresh on every new thread."""
    return _tnrules.read(code, span, variant)


def normalize(text, language="auto", spans=None, wording="line", lexicon=None):
    """The spoken form of a line of running text (str or bytes).

    Every span that needs reading (numbers, dates, times, money, URLs, ...) is read by the rule
    made for it, everything else copied unchanged. `language` is 'auto' (each span by the words
    around it), 'zh' or 'mandarin', 'en' or 'english'. With `spans` (Spans as tag() returns them,
    possibly changed, or plain (offset, length, code, variant) tuples, byte offsets), those spans
    are read instead of the ones the front end would find. `wording` is 'line', 'fixed' or
    'thread' (see the module's help). `lexicon` is a Lexicon, or the path of its file (loaded for
    this call alone), whose entries are read before the patterns; None reads the built-in entries
    alone. Raises tnrules.Error for text that is not valid UTF-8 or holds a NUL, for spans that
    are out of order, overlap, leave the text or name an unknown code, and for a bad lexicon
    file."""
    return _tnrules.normalize(text, language, spans, wording, lexicon)


def tag(text, language="auto", wording="line", lexicon=None):
    """The spans normalize(text, language) reads, in text order, without reading them: a list of
    Span, with byte offsets (offset, length) and str indices (start, end). `wording` is checked as
    normalize checks it; finding the spans draws no words, so it changes nothing. An entry of the
    lexicon (the built-in one, or `lexicon` beside it) has the kind 'lexicon'; pass the same
    lexicon to normalize(text, spans=..., lexicon=...) to read such spans back."""
    return [Span(*t) for t in _tnrules.tag(text, language, wording, lexicon)]


def normalize_lines(lines, language="auto", *, threads=1, wording="line", lexicon=None):
    """normalize() of every line of `lines` (an iterable of str or bytes), as a list of str in the
    same order, equal to [normalize(line, language, wording=wording, lexicon=lexicon) for line in
    lines] (a lexicon given by its path is loaded once for the call).

    The lines are read on `threads` threads (0: one per core), the calling thread and worker
    threads of the call's own, with the GIL released while they are read, a batch at a time, so
    that an iterable of any length is taken without first being copied whole. With threads=1 the
    calling thread alone reads them. (With wording='thread' and more than one thread, each thread
    draws from its own generator, so the words then depend on which thread read which line.) A
    line that cannot be
    read raises tnrules.Error, "line I: ...", with `line` its index and `offset` the byte offset
    in it; no list is returned then."""
    return _tnrules.normalize_lines(lines, language, threads, wording, lexicon)


def tag_lines(lines, language="auto", *, threads=1, wording="line", lexicon=None):
    """tag() of every line of `lines`, as a list (one list of Span per line), read on `threads`
    threads as normalize_lines reads them."""
    return [[Span(*t) for t in spans] for spans in _tnrules.tag_lines(lines, language, threads, wording, lexicon)]


def rules():
    """The 87 rules as (code, description) pairs, in table order."""
    return _tnrules.rules()


def readers():
    """The readers of our own (TN_EN_..., TN_ZH_...) as (code, description) pairs, in the order of
    their table; read() takes their codes as it takes the rules'."""
    return _tnrules.readers()


def version():
    """The library's version, 'MAJOR.MINOR.PATCH'."""
    return _tnrules.version()


def __getattr__(name):
    # tnrules.dask is imported when first asked for, so that `import tnrules` never imports Dask.
    if name == "dask":
        import importlib

        return importlib.import_module(".dask", __name__)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


__version__ = version()
__all__ = ["Error", "Lexicon", "Span", "normalize", "normalize_lines", "read", "readers", "rules", "tag",
           "tag_lines", "version"]
