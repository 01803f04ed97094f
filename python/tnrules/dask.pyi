# The types of tnrules.dask. Dask's own collections are typed Any: Dask has no stubs.
import os
from typing import Any, Iterable, List, Literal, NamedTuple, Optional, Tuple, TypeVar, Union

from . import Lexicon, Span

_Language = Literal["auto", "zh", "en", "mandarin", "english"]
_Wording = Literal["line", "fixed", "thread"]
_Text = Union[str, bytes]
_Path = Union[str, "os.PathLike[str]"]
_T = TypeVar("_T")
_LexiconLike = Optional[Union[Lexicon, str, bytes, "os.PathLike[str]"]]

class FileReport(NamedTuple):
    path: str
    output: str
    lines: int
    errors: List[Tuple[int, str]]

def normalize_partition(lines: Iterable[_Text], language: _Language = "auto", *, threads: int = 1, wording: _Wording = "line", lexicon: _LexiconLike = None) -> List[str]: ...
def tag_partition(lines: Iterable[_Text], language: _Language = "auto", *, threads: int = 1, wording: _Wording = "line", lexicon: _LexiconLike = None) -> List[List[Span]]: ...
def normalize_bag(bag: Any, language: _Language = "auto", *, threads: int = 1, wording: _Wording = "line", lexicon: _LexiconLike = None) -> Any: ...
def normalize_series(series: _T, language: _Language = "auto", *, threads: int = 1, wording: _Wording = "line", lexicon: _LexiconLike = None) -> _T: ...
def normalize_column(df: _T, column: str, language: _Language = "auto", *, into: Optional[str] = None, threads: int = 1, wording: _Wording = "line", lexicon: _LexiconLike = None) -> _T: ...
def normalize_file(path: _Path, output: _Path, language: _Language = "auto", *, threads: int = 1, wording: _Wording = "line", lexicon: _LexiconLike = None) -> FileReport: ...
def normalize_files(
    paths: Iterable[_Path],
    out_dir: _Path,
    client: Any = None,
    language: _Language = "auto",
    *,
    threads: int = 1,
    wording: _Wording = "line",
    lexicon: _LexiconLike = None,
    on_bad_line: Literal["raise", "report"] = "raise",
) -> List[FileReport]: ...

__all__ = [
    "FileReport",
    "normalize_bag",
    "normalize_column",
    "normalize_file",
    "normalize_files",
    "normalize_partition",
    "normalize_series",
    "tag_partition",
]
