"""The package as Python users meet it: language names, spans as Spans or tuples, Span places in
str indices, signatures, the type stubs (and mypy on a typed sample), tnrules.dask imported only
when used, and the sdist."""

import ast
import copy
import inspect
import os
import pathlib
import pickle
import re
import site
import subprocess
import sys
import tarfile

import pytest

import tnrules

PACKAGE = pathlib.Path(tnrules.__file__).resolve().parent
HERE = pathlib.Path(__file__).resolve().parent
SOURCE = pathlib.Path(os.environ.get("TNRULES_SOURCE_DIR") or HERE.parents[1])


@pytest.mark.parametrize("alias, name", [("zh", "mandarin"), ("en", "english"), ("auto", "auto")])
def test_language_names(alias, name):
    line = "我買了2個，Order 12.5 today, 2024/4/6"
    assert tnrules.normalize(line, alias) == tnrules.normalize(line, name)
    assert tnrules.tag(line, alias) == tnrules.tag(line, name)
    assert tnrules.normalize_lines([line], alias) == [tnrules.normalize(line, name)]


def test_the_languages_read_differently():
    assert tnrules.normalize("12.5", "zh") == "十二點五"
    assert tnrules.normalize("12.5", "en") == "twelve point five"


@pytest.mark.parametrize("language", ["fr", "", "ZH", "chinese", "Auto"])
def test_an_unknown_language_is_refused_by_every_call(language):
    for call in (lambda: tnrules.normalize("1", language), lambda: tnrules.tag("1", language),
                 lambda: tnrules.normalize_lines(["1"], language), lambda: tnrules.tag_lines(["1"], language)):
        with pytest.raises(ValueError, match="language must be 'auto', 'zh'"):
            call()


def test_spans_as_plain_tuples_read_as_spans_do():
    line = "我買了2個，花了12.5元。"
    spans = tnrules.tag(line)
    tuples = [(s.offset, s.length, s.code, s.variant) for s in spans]
    assert tnrules.normalize(line, spans=tuples) == tnrules.normalize(line, spans=spans) == tnrules.normalize(line)
    mixed = [spans[0], (spans[1].offset, spans[1].length, "NTISFW", 1)]
    assert tnrules.normalize(line, spans=mixed) == "我買了兩個，花了一二五元。"
    assert tnrules.normalize(line, spans=[[9, 4, "NTISFW", 1]]) == "我買了二，花了12.5元。"  # any sequence of four


@pytest.mark.parametrize(
    "spans, error",
    [
        ([(9, 4, "NTISFW")], TypeError),  # three fields
        ([(9, 4, "NTISFW", 1, 0)], TypeError),  # five
        (["NTISFW"], TypeError),
        ([5], TypeError),
        ([("9", 4, "NTISFW", 1)], TypeError),
        ([(-1, 4, "NTISFW", 1)], ValueError),
        ([(9, 4, "NTISFW", 2**40)], ValueError),
        ([(9, 4, "NOSUCH", 1)], tnrules.Error),
        ([(9, 400, "NTISFW", 1)], tnrules.Error),
    ],
)
def test_bad_spans(spans, error):
    with pytest.raises(error):
        tnrules.normalize("我買了2個，花了12.5元。", spans=spans)


@pytest.mark.parametrize("line", ["我買了2個，花了12.5元。", "café 3 über 12.5", "\U0001F600 12 \U00020000 3", "12"])
def test_span_start_and_end_are_str_indices(line):
    spans = tnrules.tag(line)
    assert spans
    for s in spans:
        assert line[s.start : s.end] == s.text
        assert line.encode()[s.offset : s.offset + s.length].decode() == s.text
    assert tnrules.tag(line.encode()) == spans
    assert [(s.start, s.end) for s in tnrules.tag(line.encode())] == [(s.start, s.end) for s in spans]


def test_a_span_is_the_tuple_of_its_six_fields():
    s = tnrules.tag("我買了2個")[0]
    assert (s.start, s.end) == (3, 5)
    offset, length, text, kind, code, variant = s
    assert (offset, length, text, kind, code, variant) == (9, 4, "2個", "number", s.code, 1)
    assert len(s) == 6 and s == tnrules.Span(9, 4, "2個", "number", s.code, 1)
    assert s._fields == ("offset", "length", "text", "kind", "code", "variant")
    assert "start=3, end=5" in repr(s)
    assert eval(repr(s), {"Span": tnrules.Span}).start == 3


def test_span_start_and_end_through_copies_and_replace():
    s = tnrules.tag("我買了2個")[0]
    for c in (pickle.loads(pickle.dumps(s)), copy.copy(s), copy.deepcopy(s)):
        assert c == s and (c.start, c.end) == (3, 5)
    assert (s._replace(code="NTISFW").start, s._replace(code="NTISFW").end) == (3, 5)
    moved = s._replace(offset=0)
    assert (moved.start, moved.end) == (None, None)  # not known for a moved span
    assert s._replace(offset=0, start=0, end=2).start == 0
    hand = tnrules.Span(0, 1, "1", "number", "NTISFW", 1)
    assert (hand.start, hand.end) == (None, None) and "start" not in repr(hand)


# Signatures: the public functions are Python functions, and the stubs say what they take.

SIGNATURES = {
    "read": "(code, span, variant=1)",
    "normalize": "(text, language='auto', spans=None, wording='line', lexicon=None)",
    "tag": "(text, language='auto', wording='line', lexicon=None)",
    "normalize_lines": "(lines, language='auto', *, threads=1, wording='line', lexicon=None)",
    "tag_lines": "(lines, language='auto', *, threads=1, wording='line', lexicon=None)",
    "rules": "()",
    "readers": "()",
    "version": "()",
}


@pytest.mark.parametrize("name, signature", sorted(SIGNATURES.items()))
def test_signatures(name, signature):
    function = getattr(tnrules, name)
    assert str(inspect.signature(function)) == signature
    assert function.__doc__


def stub_functions(path):
    """{name: [(parameter, kind, default source or None)]} of the functions of a stub file."""
    tree = ast.parse(path.read_text(encoding="utf-8"))
    functions = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef) and not node.name.startswith("_"):
            a = node.args
            positional = a.posonlyargs + a.args
            defaults = [None] * (len(positional) - len(a.defaults)) + list(a.defaults)
            params = [(p.arg, "positional", d) for p, d in zip(positional, defaults)]
            params += [(p.arg, "keyword", d) for p, d in zip(a.kwonlyargs, a.kw_defaults)]
            functions[node.name] = [(n, k, None if d is None else ast.unparse(d)) for n, k, d in params]
    return functions


def runtime_parameters(function):
    kinds = {inspect.Parameter.KEYWORD_ONLY: "keyword"}
    return [(p.name, kinds.get(p.kind, "positional"),
             None if p.default is inspect.Parameter.empty else repr(p.default).replace('"', "'"))
            for p in inspect.signature(function).parameters.values()]


@pytest.mark.parametrize("stub, module_name", [("__init__.pyi", "tnrules"), ("dask.pyi", "tnrules.dask")])
def test_the_stubs_match_the_functions(stub, module_name):
    if module_name == "tnrules.dask":
        pytest.importorskip("dask")
    import importlib

    module = importlib.import_module(module_name)
    functions = stub_functions(PACKAGE / stub)
    public = {n for n in module.__all__ if inspect.isfunction(getattr(module, n))}
    assert set(functions) == public
    for name, params in functions.items():
        stubbed = [(n, k, None if d is None else d.replace('"', "'")) for n, k, d in params]
        assert stubbed == runtime_parameters(getattr(module, name)), name


def test_the_examples_of_the_help_read_as_shown():
    import doctest

    assert doctest.testmod(tnrules).failed == 0


def test_the_package_is_marked_typed():
    assert (PACKAGE / "py.typed").exists()
    assert (PACKAGE / "__init__.pyi").exists()


def test_mypy_accepts_the_typed_sample_and_rejects_the_bad_one(tmp_path):
    pytest.importorskip("mypy")
    good, bad = HERE / "typed_samples" / "good.py", HERE / "typed_samples" / "bad.py"
    env = dict(os.environ)
    # An installed package is found through the interpreter; one on PYTHONPATH (a build tree)
    # through MYPYPATH.
    installed = any(str(PACKAGE).startswith(str(pathlib.Path(p).resolve()) + os.sep) for p in site.getsitepackages())
    env.pop("MYPYPATH", None)
    if not installed:
        env["MYPYPATH"] = str(PACKAGE.parent)
    run = subprocess.run(
        [sys.executable, "-m", "mypy", "--no-incremental", "--cache-dir", str(tmp_path / "cache"),
         "--python-executable", sys.executable, "--strict", "--no-error-summary", "--show-error-codes",
         str(good), str(bad)],
        capture_output=True, text=True, env=env, cwd=tmp_path)
    errors = {}
    for line in run.stdout.splitlines():
        found = re.match(r"(.*?):(\d+): (error|note): (.*)", line)
        assert found, line
        if found.group(3) == "error":
            errors.setdefault(pathlib.Path(found.group(1)).name, set()).add(int(found.group(2)))
    assert "good.py" not in errors, run.stdout
    marked = {n for n, text in enumerate(bad.read_text(encoding="utf-8").splitlines(), 1) if text.rstrip().endswith("# error")}
    assert errors.get("bad.py") == marked, run.stdout + run.stderr


def test_import_tnrules_does_not_import_dask():
    code = "import sys, tnrules; tnrules.normalize('1'); assert 'dask' not in sys.modules, 'dask imported'"
    subprocess.run([sys.executable, "-c", code], check=True, env=dict(os.environ))


def test_tnrules_dask_is_imported_on_first_use():
    pytest.importorskip("dask")
    code = ("import sys, tnrules; f = tnrules.dask.normalize_partition; "
            "assert 'tnrules.dask' in sys.modules and 'dask' in sys.modules; print(f(['12']))")
    run = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True, text=True)
    assert run.stdout.strip() == "['十二']"
    with pytest.raises(AttributeError):
        tnrules.no_such_name  # noqa: B018


def test_the_sdist_has_what_building_needs_and_no_corpus(tmp_path):
    backend = SOURCE / "python" / "backend"
    if not (backend / "tnrules_build.py").exists():
        pytest.skip("no source tree beside the tests")
    code = ("import sys; sys.path.insert(0, sys.argv[1]); import tnrules_build; "
            "print(tnrules_build.build_sdist(sys.argv[2]))")
    name = subprocess.run([sys.executable, "-c", code, str(backend), str(tmp_path)], check=True,
                          capture_output=True, text=True).stdout.strip()
    with tarfile.open(tmp_path / name) as sdist:
        names = [n.split("/", 1)[1] for n in sdist.getnames() if "/" in n]
    for needed in ["pyproject.toml", "CMakeLists.txt", "README.md", "LICENSE", "PKG-INFO",
                   "python/backend/tnrules_build.py", "python/module.cpp", "python/CMakeLists.txt",
                   "python/tnrules/__init__.py", "python/tnrules/__init__.pyi", "python/tnrules/py.typed",
                   "python/tnrules/dask.py", "include/tnrules/tnrules.hpp", "src/rules.def", "tools/tnrules.cpp"]:
        assert needed in names, needed
    assert any(n.startswith("src/running_text/") for n in names)
    for n in names:
        assert not re.match(r"(bench|fuzz)/corpus|tests/golden/text/", n), n
        assert not n.startswith(".git/") and not re.match(r"build[^/]*/", n), n
    assert len(names) < 500
