"""The Python module: readings, errors with their byte offsets, the rule list, the version, and
threads reading in parallel."""

import os
import pathlib
import re
import sys
import threading

import pytest

import tnrules


@pytest.mark.parametrize(
    "code, span, variant, expected",
    [
        ("NTISFW", "0912-345", 1, "零九一二三四五"),
        ("MMTDSF", "NT$1,200", 1, "一千兩百新台幣"),
        ("DPTSFW", "12.5", 2, "twelve point five "),
        ("NTISFW", b"0912-345", 1, "零九一二三四五"),
        ("NTISFW", "", 1, ""),
        (b"NTISFW", "12", 2, "一二"),
        ("HICTU8", "&#10;", 1, "\n"),
    ],
)
def test_read(code, span, variant, expected):
    assert tnrules.read(code, span, variant) == expected


def test_read_takes_keywords_and_variant_1_by_default():
    assert tnrules.read(code="DPTSFW", span="12.5", variant=2) == "twelve point five "
    assert tnrules.read("DPTSFW", "12.5") == tnrules.read("DPTSFW", "12.5", 1)


@pytest.mark.parametrize(
    "code, span, offset, message",
    [
        ("NOSUCH", "1", None, 'unknown rule code "NOSUCH"'),
        ("ntisfw", "1", None, "unknown rule code"),
        ("NTISFW", b"12\x80", 2, "not valid UTF-8 at byte offset 2"),
        ("NTISFW", b"\xc0\xaf", 0, "not valid UTF-8"),
        ("NTISFW", "a\0b", 1, "NUL byte at byte offset 1"),
        # Lone surrogates (as from surrogateescape decoding) are bad bytes at their UTF-8 offset.
        ("NTISFW", "ab\ud800", 2, "not valid UTF-8 at byte offset 2"),
        ("NTISFW", "中\udc80", 3, "not valid UTF-8 at byte offset 3"),
    ],
)
def test_errors_carry_the_byte_offset(code, span, offset, message):
    with pytest.raises(tnrules.Error) as info:
        tnrules.read(code, span)
    assert info.value.offset == offset
    assert message in str(info.value)
    assert isinstance(info.value, ValueError)


def test_error_is_a_value_error_with_an_offset_attribute():
    assert issubclass(tnrules.Error, ValueError)
    assert tnrules.Error("made here").offset is None
    with pytest.raises(ValueError):
        tnrules.read("NTISFW", b"\xff")


@pytest.mark.parametrize("args", [(1, "1"), ("NTISFW", 1), ("NTISFW", bytearray(b"1")), ("NTISFW", "1", "2")])
def test_wrong_types_raise_type_error(args):
    with pytest.raises(TypeError):
        tnrules.read(*args)


def test_rules():
    rules = tnrules.rules()
    assert len(rules) == 87
    assert rules[0] == ("NTISFW", "digits read one by one in Mandarin")
    assert len({code for code, _ in rules}) == 87
    for code, description in rules:
        assert re.fullmatch(r"[A-Z0-9_]{5,9}", code)
        assert isinstance(description, str) and description
        tnrules.read(code, "1")


def test_readers_of_our_own_beside_the_rules():
    readers = tnrules.readers()
    assert readers and ("TN_EN_DIGITS", "digits read one by one in English, everything else copied") in readers
    assert not {code for code, _ in readers} & {code for code, _ in tnrules.rules()}
    for code, description in readers:
        assert re.fullmatch(r"TN_(EN|ZH)_[A-Z0-9_]+", code) and len(code) <= 31
        assert isinstance(description, str) and description
        tnrules.read(code, "1")
    assert tnrules.read("TN_EN_DIGITS", "dial 911") == "dial nine one one "
    assert tnrules.read("TN_EN_DIGITS", b"\xef\xbc\x91", variant=2) == "one "
    with pytest.raises(tnrules.Error):
        tnrules.read("TN_EN_DIGITZ", "1")


def test_version_is_the_projects():
    assert tnrules.version() == tnrules.__version__
    assert re.fullmatch(r"\d+\.\d+\.\d+", tnrules.version())
    source = os.environ.get("TNRULES_SOURCE_DIR") or pathlib.Path(__file__).resolve().parents[2]
    cmake = pathlib.Path(source, "CMakeLists.txt")
    if not cmake.exists():
        pytest.skip("no source tree beside the tests")
    project = re.search(r"project\(tnrules VERSION (\d+\.\d+\.\d+)", cmake.read_text(encoding="utf-8"))
    assert project and tnrules.version() == project.group(1)


def test_a_long_span():
    span = "0912-345 " * 100_000
    assert tnrules.read("NTISFW", span) == "零九一二三四五" * 100_000


def test_other_threads_run_while_a_rule_does():
    # With a switch interval longer than the test, a thread that kept the GIL through read()
    # would let no other Python code run until read() returned.
    span = "9" * (1 << 20)
    started, seen, done = threading.Event(), threading.Event(), threading.Event()

    def reader():
        started.set()
        for _ in range(200):
            tnrules.read("NTISFW", span)
            if seen.is_set():
                break
        done.set()

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        thread = threading.Thread(target=reader)
        thread.start()
        started.wait()
        ran_during_read = not done.is_set()
        seen.set()
        thread.join()
    finally:
        sys.setswitchinterval(interval)
    assert ran_during_read


# The date rules here draw their wording (日 or 號, 星期 or 禮拜) from the calling thread's own
# generator, which starts afresh on every thread.
CALLS = [
    ("NTISFW", "0912-345", 1),
    ("DTDYMD", "2024/5/6", 1),
    ("MDTOMD", "5/6-5/8", 1),
    ("DSPFWW", "5月6日(一)", 1),
    ("DTDYMD", "2024/5/7", 1),
    ("MMTDSF", "NT$1,200", 1),
    ("DPTSFW", "3.14159", 2),
    ("MDWNDI", "12/25", 1),
] * 50


def read_calls():
    return [tnrules.read(code, span, variant) for code, span, variant in CALLS]


def test_threads_read_in_parallel_each_with_its_own_generator():
    results = {}

    def run(key):
        results[key] = read_calls()

    lone = threading.Thread(target=run, args=("lone",))
    lone.start()
    lone.join()
    threads = [threading.Thread(target=run, args=(i,)) for i in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for i in range(8):
        assert results[i] == results["lone"], f"thread {i}"
    words = "".join(results["lone"])
    assert "日" in words or "號" in words


# Running text: whole lines, the spans found in them, and host-chosen spans.


@pytest.mark.parametrize(
    "text, language, expected",
    [
        ("我買了2個，花了12.5元。", "auto", "我買了兩個，花了十二點五元。"),
        ("沒有數字的句子。", "auto", "沒有數字的句子。"),
        ("", "auto", ""),
        ("12.5", "english", "twelve point five"),
        (b"\xe6\x88\x91 3 \xe5\x80\x8b", "mandarin", "我 三 個"),
    ],
)
def test_normalize(text, language, expected):
    assert tnrules.normalize(text, language) == expected


def test_tag_gives_byte_offsets_rules_and_the_span_text():
    line = "我買了2個，花了12.5元。"
    spans = tnrules.tag(line)
    data = line.encode()
    assert [s.text for s in spans] == ["2個", "12.5"]
    for s in spans:
        assert data[s.offset : s.offset + s.length].decode() == s.text
        assert s.code in {code for code, _ in tnrules.rules()}
        assert tnrules.read(s.code, s.text, s.variant) in tnrules.normalize(line)


def test_normalize_reads_the_spans_a_host_chose():
    line = "我買了2個，花了12.5元。"
    spans = tnrules.tag(line)
    assert tnrules.normalize(line, spans=spans) == tnrules.normalize(line)
    digits = [s._replace(code="NTISFW", variant=1) for s in spans]
    assert tnrules.normalize(line, spans=digits) == "我買了二，花了一二五元。"
    assert tnrules.normalize(line, spans=[]) == line


@pytest.mark.parametrize(
    "call, offset",
    [
        (lambda: tnrules.normalize(b"ab\xff"), 2),
        (lambda: tnrules.tag("x\0y"), 1),
        (lambda: tnrules.normalize("12", spans=[tnrules.Span(0, 5, "12", "number", "N2SWND", 1)]), 0),
        (lambda: tnrules.normalize("12", spans=[tnrules.Span(0, 2, "12", "number", "NOSUCH", 1)]), 0),
    ],
)
def test_running_text_errors(call, offset):
    with pytest.raises(tnrules.Error) as info:
        call()
    assert info.value.offset == offset


def test_an_unknown_language_is_a_value_error():
    with pytest.raises(ValueError, match="language"):
        tnrules.normalize("12", "french")


def on_fresh_thread(f):
    result = []
    t = threading.Thread(target=lambda: result.append(f()))
    t.start()
    t.join()
    return result[0]


@pytest.mark.parametrize(
    "wording, expected",
    [
        ("line", ["二零二四年四月六號(禮拜六)"] * 10),
        ("fixed", ["二零二四年四月六日(星期六)"] * 10),
        # The thread's generator, carried from line to line as read() carries it.
        ("thread", on_fresh_thread(lambda: [tnrules.read("DTDYMD", "2024/4/6(六)") for _ in range(10)])),
    ],
)
def test_wording(wording, expected):
    line = "2024/4/6(六)"
    got = on_fresh_thread(lambda: [tnrules.normalize(line, wording=wording) for _ in range(10)])
    assert got == expected
    spans = tnrules.tag(line, wording=wording)
    assert on_fresh_thread(lambda: [tnrules.normalize(line, spans=spans, wording=wording) for _ in range(10)]) == expected


def test_a_line_leaves_the_threads_generator_alone():
    def reads(before):
        before()
        return [tnrules.read("MDWNDI", "12/25(三)") for _ in range(3)]

    assert on_fresh_thread(lambda: reads(lambda: tnrules.normalize("2024/4/6(六)"))) == on_fresh_thread(
        lambda: reads(lambda: None)
    )


def test_an_unknown_wording_is_a_value_error():
    with pytest.raises(ValueError, match="wording"):
        tnrules.normalize("12", wording="random")
    with pytest.raises(ValueError, match="wording"):
        tnrules.tag("12", wording="random")


@pytest.mark.parametrize(
    "text, expected",
    [
        ("The meeting is at 10:30 on March 5, 2024.", "The meeting is at ten thirty on March fifth, twenty twenty-four."),
        ("Call 555-1234 now.", "Call five five five, one two three four now."),
        ("She was born in 1998.", "She was born in nineteen ninety-eight."),
        ("8:00 a.m.準時開會", "上午八點準時開會"),
        ("民國113年", "民國一百一十三年"),
        ("5G手機與4K電視", "五G手機與四K電視"),
    ],
)
def test_readings_chosen_by_context(text, expected):
    assert tnrules.normalize(text) == expected


def test_a_lexicon_loaded_once_for_many_lines(tmp_path):
    path = tmp_path / "mine.tsv"
    path.write_text("新光三越\t新光三越百貨\nACME-3\tacme three\ten\n", encoding="utf-8")
    lexicon = tnrules.Lexicon(path)  # a PathLike
    assert len(lexicon) == 2
    assert tnrules.normalize("去新光三越和台北101", lexicon=lexicon) == "去新光三越百貨和台北一零一"
    assert tnrules.normalize("I bought ACME-3 today", lexicon=lexicon) == "I bought acme three today"
    assert tnrules.normalize("I bought ACME-3 today", lexicon=str(path)) == "I bought acme three today"
    assert tnrules.normalize("I bought ACME-3 today") == "I bought ACME-three today"
    spans = tnrules.tag("I bought ACME-3 today", lexicon=lexicon)
    assert [(s.text, s.kind, s.code) for s in spans] == [("ACME-3", "lexicon", "TN_EN_LEXICON")]
    assert tnrules.normalize("I bought ACME-3 today", spans=spans, lexicon=lexicon) == "I bought acme three today"
    assert len(tnrules.Lexicon.from_text("a\tb\n")) == 1


def test_a_bad_lexicon_names_its_line(tmp_path):
    path = tmp_path / "bad.tsv"
    path.write_text("a\tb\nno tab\n", encoding="utf-8")
    with pytest.raises(tnrules.Error) as e:
        tnrules.Lexicon(path)
    assert str(e.value) == f"{path}:2: no tab between the text and its reading"
    assert e.value.offset == 4
    with pytest.raises(tnrules.Error):
        tnrules.Lexicon.from_text("a\tb\tfr\n", "mine")
    with pytest.raises(tnrules.Error):
        tnrules.normalize("x", lexicon=tmp_path / "missing.tsv")
    with pytest.raises(TypeError):
        tnrules.normalize("x", lexicon=3)
