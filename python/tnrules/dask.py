"""tnrules on Dask: a corpus read over the cores of a machine or the machines of a cluster.

`import tnrules` does not import this module (nor Dask); `import tnrules.dask`, or the first use
of `tnrules.dask`, does. Every function takes `language` ('auto', 'zh' or 'mandarin', 'en' or
'english'), `wording` ('line', the default, 'fixed' or 'thread', as tnrules.normalize takes it:
with 'line' a line reads the same on whichever worker reads it) and `threads` (the threads each
task reads its lines on, as in tnrules.normalize_lines; 1 by default, since Dask already runs a
task on every worker thread) and `lexicon` (None, a tnrules.Lexicon, or the path of its file).
A Lexicon cannot be sent to another process: on a cluster give the path, which every worker must
see; it is loaded once for each partition or file.

Bags of lines (dask.bag.read_text):

    lines = dask.bag.read_text("corpus/*.txt")
    spoken = tnrules.dask.normalize_bag(lines)          # or lines.map_partitions(normalize_partition)
    spoken.to_textfiles("spoken/*.txt")

A text column of a data frame (pandas or dask.dataframe):

    df = tnrules.dask.normalize_column(df, "text")      # or into="spoken" for a new column
    df["spoken"] = tnrules.dask.normalize_series(df["text"])

Files, one output per input, as `tnrules --text` writes it:

    tnrules.dask.normalize_files(paths, "spoken/", client=client)
"""

import os
import secrets
from collections import namedtuple

import dask

import tnrules
from tnrules import _tnrules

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


def _split_newlines(lines):
    """The lines without the one LF that ends each (as dask.bag.read_text leaves it), and which
    had one."""
    bodies, ends = [], []
    for line in lines:
        if isinstance(line, str) and line.endswith("\n"):
            bodies.append(line[:-1])
            ends.append(True)
        elif isinstance(line, bytes) and line.endswith(b"\n"):
            bodies.append(line[:-1])
            ends.append(True)
        else:
            bodies.append(line)
            ends.append(False)
    return bodies, ends


def normalize_partition(lines, language="auto", *, threads=1, wording="line", lexicon=None):
    """A partition of a bag of lines (str or bytes) in its spoken form, as a list of str, for
    bag.map_partitions. A line that ends with a newline is read without it, as `tnrules --text`
    reads a line (a CR before it stays in the line), and its spoken form gets the newline back.
    A line that cannot be read raises tnrules.Error (`line`: its index in the partition)."""
    bodies, ends = _split_newlines(lines)
    spoken = tnrules.normalize_lines(bodies, language, threads=threads, wording=wording, lexicon=lexicon)
    return [s + "\n" if end else s for s, end in zip(spoken, ends)]


def tag_partition(lines, language="auto", *, threads=1, wording="line", lexicon=None):
    """The spans of every line of a partition (a list of tnrules.Span per line, as tnrules.tag
    gives them), a line's final newline left out as normalize_partition leaves it out."""
    bodies, _ = _split_newlines(lines)
    return tnrules.tag_lines(bodies, language, threads=threads, wording=wording, lexicon=lexicon)


def normalize_bag(bag, language="auto", *, threads=1, wording="line", lexicon=None):
    """A dask.bag of lines in its spoken form: normalize_partition over every partition."""
    return bag.map_partitions(normalize_partition, language, threads=threads, wording=wording, lexicon=lexicon)


def _text_dtype(dtype):
    """The dtype of a column's spoken form: the column's own for text (object, or pandas'
    string dtypes), object for any other (a category's values would not be its categories)."""
    return dtype if dtype == object or str(dtype).startswith("string") else object


def normalize_series(series, language="auto", *, threads=1, wording="line", lexicon=None):
    """A text column in its spoken form, with the same index, name and dtype: a pandas Series
    gives a pandas Series, a dask.dataframe Series a dask Series (read partition by partition).
    (A column of another dtype, such as category, gives an object column.) Missing values (None,
    NaN, pandas.NA) stay as they are; any other value that is not a str (or bytes) raises
    TypeError."""
    if dask.is_dask_collection(series):
        return series.map_partitions(normalize_series, language, threads=threads, wording=wording,
                                     lexicon=lexicon, meta=(series.name, _text_dtype(series.dtype)))
    present = series.notna()
    if bool(present.all()):
        spoken = tnrules.normalize_lines(series.tolist(), language, threads=threads, wording=wording,
                                         lexicon=lexicon)
        return series._constructor(spoken, index=series.index, name=series.name,
                                   dtype=_text_dtype(series.dtype))
    out = series.astype(_text_dtype(series.dtype))
    out[present] = tnrules.normalize_lines(series[present].tolist(), language, threads=threads,
                                           wording=wording, lexicon=lexicon)
    return out


def normalize_column(df, column, language="auto", *, into=None, threads=1, wording="line", lexicon=None):
    """A data frame (pandas or dask.dataframe) with its text column `column` in its spoken form,
    in place of the text, or in a column `into` beside it; the frame given is not changed."""
    spoken = normalize_series(df[column], language, threads=threads, wording=wording, lexicon=lexicon)
    return df.assign(**{into or column: spoken})


FileReport = namedtuple("FileReport", "path output lines errors")
FileReport.__doc__ = """What normalize_file did: the input `path`, the `output` written, the number
of `lines` read, and `errors`, a list of (line number from 1, message) for the lines that could
not be read (each written as an empty line, as `tnrules --text` writes it)."""

# The bytes of a file read at a time (the block read ends at its last newline).
_BLOCK = 1 << 22


def normalize_file(path, output, language="auto", *, threads=1, wording="line", lexicon=None):
    """Reads the file `path` as `tnrules --text` reads it and writes what the command would print
    to `output`, the same bytes: each line (up to an LF; a CR before the LF stays in the line, so
    CRLF files stay CRLF) in its spoken form followed by an LF, a last line without its LF read
    too, and a line that is not UTF-8 (or holds a NUL) written as an empty line and reported in
    the FileReport returned. The output is written to a temporary file beside it, renamed to
    `output` once complete, so that a reader never sees half a file; memory stays bounded
    whatever the file's size."""
    path, output = os.fspath(path), os.fspath(output)
    if lexicon is not None and not isinstance(lexicon, tnrules.Lexicon):
        lexicon = tnrules.Lexicon(lexicon)  # once for the file's blocks
    directory = os.path.dirname(os.path.abspath(output))
    os.makedirs(directory, exist_ok=True)
    temporary = os.path.join(directory, f".{os.path.basename(output)}.{secrets.token_hex(6)}.part")
    errors = []
    line = 1
    try:
        fd = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL | getattr(os, "O_BINARY", 0), 0o666)
        with open(path, "rb") as source, os.fdopen(fd, "wb") as target:
            rest = b""
            while True:
                block = source.read(_BLOCK)
                if not block:
                    break
                data = rest + block if rest else block
                cut = data.rfind(b"\n") + 1
                if cut == 0:  # no line ends in it yet: a long line, read on
                    rest = data
                    continue
                spoken, bad = _tnrules.normalize_block(data[:cut] if cut < len(data) else data,
                                                       language, threads, wording, lexicon, line)
                target.write(spoken)
                errors.extend((n, message) for n, message, _ in bad)
                line += data.count(b"\n", 0, cut)
                rest = data[cut:]
            if rest:
                spoken, bad = _tnrules.normalize_block(rest, language, threads, wording, lexicon, line)
                target.write(spoken)
                errors.extend((n, message) for n, message, _ in bad)
                line += 1
        os.replace(temporary, output)
    except BaseException:
        try:
            os.unlink(temporary)
        except OSError:
            pass
        raise
    return FileReport(path, output, line - 1, errors)


def normalize_files(paths, out_dir, client=None, language="auto", *, threads=1, wording="line", lexicon=None,
                    on_bad_line="raise"):
    """Reads every file of `paths` as normalize_file (and `tnrules --text`) reads it, one Dask
    task per file, and writes each output under `out_dir` with the input's file name. Returns the
    FileReports, in the order of `paths`.

    The tasks run on `client` (a dask.distributed Client) when one is given, else on Dask's
    default scheduler (the client made last, if any; else threads of this process). Every worker
    must see the inputs and `out_dir` at the same paths (a shared file system) and import
    tnrules itself. Two inputs of the same name, or an input that its output would replace, are
    refused (ValueError) before anything is written.

    on_bad_line: 'raise' (every file is still written, as the command writes it; then
    tnrules.Error is raised, naming the first bad line, with the reports in its `reports`), or
    'report' (the reports are returned, their `errors` to be checked)."""
    if on_bad_line not in ("raise", "report"):
        raise ValueError(f"on_bad_line must be 'raise' or 'report', not {on_bad_line!r}")
    paths = [os.fspath(p) for p in paths]
    out_dir = os.fspath(out_dir)
    outputs, seen = [], {}
    for path in paths:
        name = os.path.basename(path)
        if not name:
            raise ValueError(f"{path!r} names no file")
        if name in seen:
            raise ValueError(f"{seen[name]!r} and {path!r} would both be written as {name!r} in {out_dir!r}")
        seen[name] = path
        output = os.path.join(out_dir, name)
        if os.path.exists(output) and os.path.samefile(path, output):
            raise ValueError(f"the output of {path!r} would replace it")
        outputs.append(output)
    os.makedirs(out_dir, exist_ok=True)

    tasks = [
        dask.delayed(normalize_file, pure=False)(path, output, language, threads=threads, wording=wording,
                                                lexicon=lexicon,
                                                dask_key_name=f"tnrules-normalize_file-{k}-{os.path.basename(path)}")
        for k, (path, output) in enumerate(zip(paths, outputs))
    ]
    if client is None:
        reports = list(dask.compute(*tasks))
    else:
        reports = list(client.gather(client.compute(tasks)))

    bad = [(r, n, message) for r in reports for n, message in r.errors]
    if bad and on_bad_line == "raise":
        r, n, message = bad[0]
        files = len({r.path for r, _, _ in bad})
        error = tnrules.Error(f"{len(bad)} bad line{'s' if len(bad) > 1 else ''} in {files} "
                              f"file{'s' if files > 1 else ''}, the first {r.path} line {n}: {message}")
        error.reports = reports
        raise error
    return reports
