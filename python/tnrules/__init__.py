"""tnrules: text-normalisation rules for Taiwan Mandarin and English speech synthesis.

    >>> import tnrules
    >>> tnrules.read("NTISFW", "0912-345")
    '零九一二三四五'
    >>> tnrules.read("DPTSFW", "12.5", variant=2)
    'twelve point five '

    >>> tnrules.normalize("我買了2個，花了12.5元。")
    '我買了兩個，花了十二點五元。'

read(code, span, variant=1) reads a span with one rule; normalize(text, language='auto') reads a
whole line of running text, finding its spans and the rule for each; tag(text, language='auto')
lists the spans it would read (byte offsets in the text's UTF-8 form) so that a host can inspect
or change the choice and pass them back as normalize(text, spans=...); rules() lists the 87 rules
as (code, description) pairs, and readers() the readers of our own beside them (codes TN_EN_...
and TN_ZH_..., which read() takes like the rules'); version() gives the library's version. A bad
code or span raises tnrules.Error, a ValueError whose `offset` is the byte offset of the bad input
in the span's UTF-8 form. Threads read in parallel: the GIL is released while a rule runs.

normalize(..., wording='line') and tag(..., wording='line') take where the date words (日 or 號,
星期 or 禮拜) come from: 'line' (a generator started afresh for each line, so that a line reads the
same wherever it is read), 'fixed' (日 and 星期 always) or 'thread' (the thread's generator, which
read() draws from).

Lexicon(path) loads a lexicon once: lines text<TAB>reading[<TAB>zh|en], entries read before the
patterns where they stand as whole words, beside the built-in ones (台北101, 7-11, 3M, ...).
normalize(..., lexicon=...) and tag(..., lexicon=...) take it (or a path, loaded for that call).
"""

from collections import namedtuple

from ._tnrules import Error, Lexicon, _tag, normalize, read, readers, rules, version

Span = namedtuple("Span", "offset length text kind code variant")
Span.__doc__ = """A span of a line and the rule chosen for it: `offset` and `length` in bytes of the
line's UTF-8 form, `text` the span itself, `kind` what it is ('date', 'money', 'number', ...),
`code` and `variant` the rule that reads it."""


def tag(text, language="auto", wording="line", lexicon=None):
    """tag(text, language='auto', wording='line', lexicon=None) -> list of Span

    The spans normalize(text, language) reads, in text order, without reading them. `wording` is
    checked as normalize checks it; finding the spans draws no words, so it changes nothing. An
    entry of the lexicon (the built-in one, or `lexicon` beside it) has the kind 'lexicon'; pass
    the same lexicon to normalize(text, spans=..., lexicon=...) to read such spans back."""
    return [Span(*t) for t in _tag(text, language, wording, lexicon)]


__version__ = version()
__all__ = ["Error", "Lexicon", "Span", "normalize", "read", "readers", "rules", "tag", "version"]
