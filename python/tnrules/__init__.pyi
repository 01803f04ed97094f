# The types of the tnrules package, for type checkers (py.typed marks the package as typed).
import os
from typing import Iterable, List, Literal, NamedTuple, Optional, Tuple, Union

# Names of the stubs alone (underscored: they are not in the module).
_Language = Literal["auto", "zh", "en", "mandarin", "english"]
_Wording = Literal["line", "fixed", "thread"]
_Text = Union[str, bytes]
_Path = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]

class Error(ValueError):
    offset: Optional[int]
    line: Optional[int]

class Lexicon:
    def __init__(self, path: _Path) -> None: ...
    @staticmethod
    def from_text(text: _Text, name: str = "lexicon") -> Lexicon: ...
    def __len__(self) -> int: ...

_LexiconLike = Optional[Union[Lexicon, _Path]]

class _SpanFields(NamedTuple):
    offset: int
    length: int
    text: str
    kind: str
    code: str
    variant: int

class Span(_SpanFields):
    start: Optional[int]
    end: Optional[int]
    def __new__(
        cls,
        offset: int,
        length: int,
        text: str,
        kind: str,
        code: str,
        variant: int,
        start: Optional[int] = ...,
        end: Optional[int] = ...,
    ) -> Span: ...
    def _replace(
        self,
        *,
        offset: int = ...,
        length: int = ...,
        text: str = ...,
        kind: str = ...,
        code: str = ...,
        variant: int = ...,
        start: Optional[int] = ...,
        end: Optional[int] = ...,
    ) -> Span: ...

# A span chosen by a host: a Span, or (offset, length, code, variant) with byte offsets.
_SpanLike = Union[Span, Tuple[int, int, str, int]]

def read(code: _Text, span: _Text, variant: int = 1) -> str: ...
def normalize(
    text: _Text,
    language: _Language = "auto",
    spans: Optional[Iterable[_SpanLike]] = None,
    wording: _Wording = "line",
    lexicon: _LexiconLike = None,
) -> str: ...
def tag(text: _Text, language: _Language = "auto", wording: _Wording = "line", lexicon: _LexiconLike = None) -> List[Span]: ...
def normalize_lines(
    lines: Iterable[_Text],
    language: _Language = "auto",
    *,
    threads: int = 1,
    wording: _Wording = "line",
    lexicon: _LexiconLike = None,
) -> List[str]: ...
def tag_lines(
    lines: Iterable[_Text],
    language: _Language = "auto",
    *,
    threads: int = 1,
    wording: _Wording = "line",
    lexicon: _LexiconLike = None,
) -> List[List[Span]]: ...
def rules() -> List[Tuple[str, str]]: ...
def readers() -> List[Tuple[str, str]]: ...
def version() -> str: ...

__version__: str
__all__ = ["Error", "Lexicon", "Span", "normalize", "normalize_lines", "read", "readers", "rules", "tag", "tag_lines", "version"]
