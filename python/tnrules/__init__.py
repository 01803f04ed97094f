"""tnrules: text-normalisation rules for Taiwan Mandarin and English speech synthesis.

    >>> import tnrules
    >>> tnrules.read("NTISFW", "0912-345")
    '零九一二三四五'
    >>> tnrules.read("DPTSFW", "12.5", variant=2)
    'twelve point five '

read(code, span, variant=1) reads a span with one rule; rules() lists the rules as
(code, description) pairs; version() gives the library's version. A bad code or span raises
tnrules.Error, a ValueError whose `offset` is the byte offset of the bad input in the span's UTF-8
form. Threads read in parallel: the GIL is released while a rule runs.
"""

from ._tnrules import Error, read, rules, version

# normalize(text, ...) and tag(text, ...), for running text, are exported here beside read()
# once the library's running-text front end lands.

__version__ = version()
__all__ = ["Error", "read", "rules", "version"]
