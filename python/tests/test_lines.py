"""normalize_lines and tag_lines: many lines on threads of the module's own, the same output as a
call per line, errors that name their line, and other Python threads running meanwhile."""

import random
import sys
import threading

import pytest

import tnrules

# Lines of every kind of str the module reads in place (ASCII, Latin-1, two-byte and four-byte
# characters), bytes, and lines whose wording the date rules choose.
LINES = [
    "我買了2個，花了12.5元。",
    "",
    "沒有數字的句子。",
    "He finished 1st out of 979 runners, with a time of 3:48.03.",
    "颱風於10/22(三)凌晨登陸，累積雨量達530毫米，8,637,971戶停電。",
    "2024/4/6(六)",
    "民國110年12月25日起，台北296歲以上長者可免費搭乘公車。",
    "café 3 über 12.5",
    "ÿ 7",
    "aĀ 5 Ω",
    "\U0001F600 12 \U00020000 3",
    b"\xe6\x88\x91 3 \xe5\x80\x8b",
    "原價$68,289，特價€35,695，全館5折，買2送1。",
    "詳情請見 https://example.com.tw/a?b=1 或寄信至 a.b@example.com。",
    "&#10;",
    "12.5\r",
]


def generated_lines(count, seed=7):
    rng = random.Random(seed)
    templates = [
        "{a}年{b}月{c}日({w})，共{d}人，花了{e}.{b}元。",
        "Order {d} shipped on {a}/{b}/{c}, {e}% off.",
        "第{b}季成長{e}.{c}%，自{a}/{b}/{c}起生效。",
        "café {d} über {e}",
        "\U0001F600 {d}",
        "{d}",
    ]
    return [
        rng.choice(templates).format(a=rng.randint(2015, 2030), b=rng.randint(1, 12), c=rng.randint(1, 28),
                                     d=rng.randint(0, 10**7), e=rng.randint(0, 999), w=rng.choice("一二三四五六日"))
        for _ in range(count)
    ]


@pytest.mark.parametrize("threads", [1, 4, 0])
@pytest.mark.parametrize("language", ["auto", "zh", "en"])
def test_normalize_lines_is_normalize_line_by_line(threads, language):
    expected = [tnrules.normalize(line, language) for line in LINES]
    assert tnrules.normalize_lines(LINES, language, threads=threads) == expected
    assert tnrules.normalize_lines(iter(LINES), language, threads=threads) == expected  # any iterable


def on_fresh_thread(f):
    result = []
    t = threading.Thread(target=lambda: result.append(f()))
    t.start()
    t.join()
    return result[0]


@pytest.mark.parametrize("wording", ["line", "fixed"])
def test_wording_by_line_or_fixed_is_the_same_on_any_thread(wording):
    lines = generated_lines(5000)
    expected = [tnrules.normalize(line, wording=wording) for line in lines]
    for threads in (1, 4):
        assert tnrules.normalize_lines(lines, threads=threads, wording=wording) == expected
    words = "".join(expected)
    assert ("號" in words or "禮拜" in words) == (wording == "line")


def test_wording_by_thread_on_one_thread_carries_the_callers_generator():
    lines = generated_lines(3000)
    expected = on_fresh_thread(lambda: [tnrules.normalize(line, wording="thread") for line in lines])
    assert on_fresh_thread(lambda: tnrules.normalize_lines(lines, threads=1, wording="thread")) == expected
    assert len(tnrules.normalize_lines(lines, threads=4, wording="thread")) == len(lines)
    with pytest.raises(ValueError, match="wording"):
        tnrules.normalize_lines(lines, wording="random")
    with pytest.raises(ValueError, match="wording"):
        tnrules.tag_lines(lines, wording="random")


def test_many_batches_read_the_same_on_one_thread_and_on_four():
    lines = generated_lines(30_000)  # several batches of lines
    one = tnrules.normalize_lines(lines, threads=1)
    assert tnrules.normalize_lines((line for line in lines), threads=4) == one
    assert one == [tnrules.normalize(line) for line in lines]
    assert tnrules.normalize_lines([], threads=4) == []
    assert tnrules.normalize_lines(["12"], threads=8) == ["十二"]  # fewer lines than threads


@pytest.mark.parametrize("threads", [1, 4])
def test_tag_lines_is_tag_line_by_line(threads):
    lines = LINES + generated_lines(3000)
    tagged = tnrules.tag_lines(lines, threads=threads)
    assert tagged == [tnrules.tag(line) for line in lines]
    for line, spans in zip(lines, tagged):
        text = line.decode() if isinstance(line, bytes) else line
        for s in spans:
            assert text[s.start : s.end] == s.text
            assert text.encode()[s.offset : s.offset + s.length].decode() == s.text


@pytest.mark.parametrize("threads", [1, 4])
@pytest.mark.parametrize(
    "bad, offset, message",
    [
        (b"ab\xffc", 2, "not valid UTF-8 at byte offset 2"),
        ("x\0y", 1, "NUL byte at byte offset 1"),
        ("中\udc80", 3, "not valid UTF-8 at byte offset 3"),  # a lone surrogate, at its UTF-8 offset
    ],
)
def test_a_bad_line_raises_naming_its_index_and_offset(threads, bad, offset, message):
    lines = generated_lines(20_000)
    lines[12_345] = bad
    lines[19_000] = b"\xff"  # a later bad line is not the one reported
    for call in (tnrules.normalize_lines, tnrules.tag_lines):
        with pytest.raises(tnrules.Error) as info:
            call(lines, threads=threads)
        assert info.value.line == 12_345
        assert info.value.offset == offset
        assert str(info.value).startswith("line 12345: ")
        assert message in str(info.value)


def test_error_line_is_none_outside_batches():
    assert tnrules.Error("made here").line is None
    with pytest.raises(tnrules.Error) as info:
        tnrules.normalize(b"\xff")
    assert info.value.line is None and info.value.offset == 0


@pytest.mark.parametrize("threads", [1, 4])
def test_a_line_that_is_not_text_is_a_type_error(threads):
    with pytest.raises(TypeError, match=r"lines\[2\] must be str or bytes, not int"):
        tnrules.normalize_lines(["1", "2", 3], threads=threads)
    with pytest.raises(TypeError):
        tnrules.normalize_lines(5)
    with pytest.raises(TypeError):
        tnrules.normalize_lines([bytearray(b"1")])


@pytest.mark.parametrize("threads", [1, 4])
def test_an_error_of_the_iterable_goes_through(threads):
    def lines():
        yield from generated_lines(10_000)
        raise RuntimeError("the source failed")

    with pytest.raises(RuntimeError, match="the source failed"):
        tnrules.normalize_lines(lines(), threads=threads)


def test_bad_arguments():
    with pytest.raises(ValueError, match="threads"):
        tnrules.normalize_lines(["1"], threads=-1)
    with pytest.raises(ValueError, match="language"):
        tnrules.normalize_lines(["1"], "fr")
    with pytest.raises(TypeError):
        tnrules.normalize_lines(["1"], "auto", 4)  # threads is a keyword


def test_other_threads_run_while_lines_are_read():
    # With a switch interval longer than the test, a call that kept the GIL while it read would
    # let no other Python code run until it returned.
    lines = ["9" * 4096] * 2000
    started, seen, done = threading.Event(), threading.Event(), threading.Event()

    def reader():
        started.set()
        for _ in range(100):
            tnrules.normalize_lines(lines, threads=2)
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


@pytest.mark.parametrize("threads", [1, 2])
def test_long_lines(threads):
    lines = ["中" * 700_000 + " 12", "3", "é" * 600_000, "\U0001F600" * 300_000 + "4", "abc " * 300_000 + "12"] * 2
    assert tnrules.normalize_lines(lines, threads=threads) == [tnrules.normalize(line) for line in lines]


@pytest.mark.parametrize("threads", [1, 4])
def test_a_lexicon_for_every_line(tmp_path, threads):
    path = tmp_path / "mine.tsv"
    path.write_text("新光三越\t新光三越百貨\nACME-3\tacme three\ten\n", encoding="utf-8")
    lexicon = tnrules.Lexicon(path)
    lines = ["去新光三越和台北101", "I bought ACME-3 today", "12.5"] * 3000
    expected = [tnrules.normalize(line, lexicon=lexicon) for line in lines]
    assert expected[:2] == ["去新光三越百貨和台北一零一", "I bought acme three today"]
    assert tnrules.normalize_lines(lines, threads=threads, lexicon=lexicon) == expected
    assert tnrules.normalize_lines(lines, threads=threads, lexicon=str(path)) == expected  # loaded once
    assert tnrules.tag_lines(lines[:3], threads=threads, lexicon=lexicon) == [tnrules.tag(l, lexicon=lexicon)
                                                                              for l in lines[:3]]
    with pytest.raises(tnrules.Error):
        tnrules.normalize_lines(lines, threads=threads, lexicon=tmp_path / "missing.tsv")


def test_str_subclasses_are_read_as_strs():
    class Line(str):
        pass

    lines = [Line("我買了2個"), Line("12"), Line("café 3")]
    assert tnrules.normalize_lines(lines, threads=2) == [tnrules.normalize(str(line)) for line in lines]
    assert tnrules.tag_lines(lines) == [tnrules.tag(str(line)) for line in lines]


def test_results_are_ordinary_strs():
    out = tnrules.normalize_lines(["abc", "é", "中", "\U0001F600", "ÿ", "", "12"], threads=2)
    assert out == ["abc", "é", "中", "\U0001F600", "ÿ", "", "十二"]
    # Equal strs hash and compare alike whatever made them (a str of the wrong width would not).
    assert {s: i for i, s in enumerate(out)}["中"] == 2
    assert [len(s) for s in out] == [3, 1, 1, 1, 1, 0, 2]
    assert "".join(out).encode("utf-8").decode("utf-8") == "".join(out)
