"""tnrules.dask: bag partitions, data frame columns, and files read on a cluster of two worker
processes, the output byte for byte that of `tnrules --text`."""

import os
import pathlib
import shutil
import subprocess
import threading

import pytest

dask = pytest.importorskip("dask")
pd = pytest.importorskip("pandas")
distributed = pytest.importorskip("distributed")
import dask.bag as db  # noqa: E402
import dask.dataframe as dd  # noqa: E402

import tnrules  # noqa: E402
import tnrules.dask as td  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = pathlib.Path(os.environ.get("TNRULES_SOURCE_DIR") or HERE.parents[1])


def command():
    """The tnrules command of the build whose module is tested (CTest names it), else of build/."""
    for candidate in (os.environ.get("TNRULES_CLI"), SOURCE / "build" / "tnrules"):
        if candidate and os.access(candidate, os.X_OK):
            return str(candidate)
    pytest.skip("no tnrules command (TNRULES_CLI) to compare with")


def text_command(path, *options):
    """What `tnrules --text [OPTIONS] FILE` prints, and its exit status."""
    run = subprocess.run([command(), *options, "--text", str(path)], capture_output=True)
    return run.stdout, run.returncode


# Files of every shape --text meets: CRLF lines, a line that is not UTF-8, one with a NUL, blank
# lines, no final newline, an empty file, a file of one newline, English readings before a CR.
FILES = {
    "news.txt": "我買了2個，花了12.5元。\n颱風於10/22(三)凌晨登陸，累積雨量達530毫米。\n\n2024/4/6(六)\n".encode(),
    "crlf.txt": "第1行 12.5\r\n2nd line 3:48.03\r\n\r\nlast 7\r\n".encode(),
    "bad.txt": b"ok 1\nab\xffc 2\nx\x00y 3\n\xe4\xb8\nend 4",
    "no_newline.txt": "原價$68,289，特價€35,695".encode(),
    "empty.txt": b"",
    "newline.txt": b"\n",
    "english.txt": b"Tickets cost 16 each\r\nOrder 12.5 today\n",
}


@pytest.fixture(scope="module")
def corpus(tmp_path_factory):
    root = tmp_path_factory.mktemp("corpus")
    paths = []
    for name, data in FILES.items():
        path = root / name
        path.write_bytes(data)
        paths.append(path)
    return paths


@pytest.fixture(scope="module")
def client():
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       dashboard_address=None, silence_logs=40)
    with distributed.Client(cluster) as c:
        yield c
    cluster.close()


def check_outputs(corpus, out_dir, reports):
    assert [r.path for r in reports] == [str(p) for p in corpus]
    for path, report in zip(corpus, reports):
        output = out_dir / path.name
        assert report.output == str(output)
        expected, status = text_command(path)
        assert output.read_bytes() == expected, path.name
        assert (status != 0) == bool(report.errors), path.name
        assert report.lines == expected.count(b"\n")


def test_files_on_a_cluster_of_two_worker_processes(corpus, client, tmp_path):
    assert len(client.scheduler_info()["workers"]) == 2
    out_dir = tmp_path / "spoken"
    reports = td.normalize_files(corpus, out_dir, client=client, on_bad_line="report")
    check_outputs(corpus, out_dir, reports)
    bad = {r.path: r.errors for r in reports if r.errors}
    assert list(bad) == [str(corpus[2])]
    assert [n for n, _ in bad[str(corpus[2])]] == [2, 3, 4]
    assert "not valid UTF-8 at byte offset 2" in bad[str(corpus[2])][0][1]
    assert "NUL byte at byte offset 1" in bad[str(corpus[2])][1][1]
    # Each worker process imports the same tnrules.
    assert list(client.run(lambda: __import__("tnrules").version()).values()) == [tnrules.version()] * 2


def test_bad_lines_raise_once_every_file_is_written(corpus, client, tmp_path):
    out_dir = tmp_path / "spoken"
    with pytest.raises(tnrules.Error) as info:
        td.normalize_files(corpus, out_dir, client=client)
    assert "3 bad lines in 1 file, the first" in str(info.value)
    assert f"{corpus[2]} line 2: text is not valid UTF-8" in str(info.value)
    check_outputs(corpus, out_dir, info.value.reports)


def test_files_on_the_default_scheduler(corpus, tmp_path):
    with dask.config.set(scheduler="threads"):
        reports = td.normalize_files(corpus, tmp_path, on_bad_line="report", threads=2)
    check_outputs(corpus, tmp_path, reports)
    assert not list(tmp_path.glob(".*.part"))  # no temporary file left behind


def test_a_file_read_in_many_blocks_is_read_as_one(corpus, tmp_path, monkeypatch):
    lines = [f"第{k}行，共{k * 37}人，{k}/{k % 12 + 1}/{k % 28 + 1}，12.5%\r" for k in range(3000)]
    data = ("\n".join(lines) + "\nab\xff\n" + "x" * 5000 + " 12\n" + "結尾 3").encode("utf-8", "surrogateescape")
    data = data.replace("ab\xff".encode("utf-8", "surrogateescape"), b"ab\xff")
    path = tmp_path / "big.txt"
    path.write_bytes(data)
    monkeypatch.setattr(td, "_BLOCK", 1000)  # blocks that cut lines, and a line longer than a block
    report = td.normalize_file(path, tmp_path / "out" / "big.txt", threads=3)
    expected, status = text_command(path)
    assert (tmp_path / "out" / "big.txt").read_bytes() == expected
    assert status == 1 and [n for n, _ in report.errors] == [3001] and report.lines == 3003


@pytest.mark.parametrize("language, wording, options", [("en", "fixed", ["-v", "2", "--wording", "fixed"]),
                                                       ("zh", "thread", ["-v", "1", "--wording", "thread"])])
def test_files_in_a_language_and_a_wording_as_the_command_reads_them(corpus, tmp_path, language, wording, options):
    # Each file read by a new thread, as the command reads it in a new process, so that even the
    # thread's generator gives the same words.
    def read(path):
        result = []
        t = threading.Thread(target=lambda: result.append(td.normalize_file(path, tmp_path / path.name, language,
                                                                            wording=wording)))
        t.start()
        t.join()
        return result[0]

    reports = [read(p) for p in corpus]
    for path, report in zip(corpus, reports):
        expected, status = text_command(path, *options)
        assert (tmp_path / path.name).read_bytes() == expected, path.name
        assert (status != 0) == bool(report.errors)


def test_files_with_a_lexicon_as_the_command_reads_them(corpus, client, tmp_path):
    lexicon = tmp_path / "mine.tsv"
    lexicon.write_text("颱風\t颱風警報\nOrder\tthe order\ten\n", encoding="utf-8")
    out_dir = tmp_path / "spoken"
    reports = td.normalize_files(corpus, out_dir, client=client, lexicon=str(lexicon), on_bad_line="report")
    for path, report in zip(corpus, reports):
        expected, _ = text_command(path, "--lexicon", str(lexicon))
        assert (out_dir / path.name).read_bytes() == expected, path.name
    assert "颱風警報" in (out_dir / "news.txt").read_text(encoding="utf-8")
    spoken = td.normalize_partition(["Order 3\n"], lexicon=tnrules.Lexicon(lexicon))
    assert spoken == [tnrules.normalize("Order 3", lexicon=tnrules.Lexicon(lexicon)) + "\n"]


def test_files_refused_before_anything_is_written(corpus, tmp_path):
    other = tmp_path / "other"
    other.mkdir()
    shutil.copy(corpus[0], other / corpus[0].name)
    with pytest.raises(ValueError, match="would both be written as 'news.txt'"):
        td.normalize_files([corpus[0], other / corpus[0].name], tmp_path / "out")
    with pytest.raises(ValueError, match="would replace it"):
        td.normalize_files([other / corpus[0].name], other)
    with pytest.raises(ValueError, match="on_bad_line"):
        td.normalize_files([corpus[0]], tmp_path / "out", on_bad_line="skip")
    assert not (tmp_path / "out").exists()
    assert (other / corpus[0].name).read_bytes() == FILES["news.txt"]


def test_a_missing_input_raises(tmp_path):
    with pytest.raises(FileNotFoundError):
        td.normalize_files([tmp_path / "missing.txt"], tmp_path / "out")
    assert not list((tmp_path / "out").iterdir())


@pytest.mark.parametrize("threads", [1, 3])
def test_bag_partitions_keep_each_lines_newline(threads):
    lines = ["我買了2個\n", "12.5\r\n", "no newline 3", "\n", "", b"7\n"]
    expected = [tnrules.normalize("我買了2個") + "\n", tnrules.normalize("12.5\r") + "\n", tnrules.normalize("no newline 3"),
                "\n", "", "七\n"]
    assert td.normalize_partition(lines, threads=threads) == expected
    bag = db.from_sequence(lines * 10, npartitions=4)
    assert td.normalize_bag(bag, "auto", threads=threads).compute() == expected * 10
    assert bag.map_partitions(td.normalize_partition, "en").compute() == td.normalize_partition(lines * 10, "en")
    tagged = td.tag_partition(["我買了2個\n"], "zh", threads=threads)
    assert tagged == [tnrules.tag("我買了2個", "zh")]


def test_bags_read_from_text_files(corpus, tmp_path):
    good = [p for p in corpus if p.name in ("news.txt", "english.txt", "no_newline.txt")]
    spoken = td.normalize_bag(db.read_text([str(p) for p in good], linedelimiter="\n"))
    expected = b"".join(text_command(p)[0] for p in good).decode()
    got = "".join(line if line.endswith("\n") else line + "\n" for line in spoken.compute())
    assert got == expected


def test_a_bad_line_in_a_bag_raises_from_the_worker(client):
    with pytest.raises(tnrules.Error) as info:
        client.compute(td.normalize_bag(db.from_sequence(["1\n", "x\x00\n"], npartitions=1))).result()
    assert info.value.line == 1 and info.value.offset == 1  # through pickling, back from the worker
    assert "NUL byte" in str(info.value)


def frame():
    return pd.DataFrame({"id": range(6), "text": ["我買了2個", None, "12.5", float("nan"), "", "2024/4/6(六)"]})


def test_a_pandas_column():
    df = frame()
    out = td.normalize_column(df, "text", "zh", into="spoken")
    assert list(out.columns) == ["id", "text", "spoken"]
    assert out["text"].equals(df["text"])
    spoken = out["spoken"].tolist()
    assert spoken[0::2] == [tnrules.normalize(t, "zh") for t in df["text"][0::2]]
    assert spoken[1] is None and pd.isna(spoken[3])
    replaced = td.normalize_column(df, "text")
    assert replaced["text"].tolist()[2] == "十二點五" and df["text"][2] == "12.5"


def test_a_dask_dataframe_column_partition_by_partition():
    df = frame()
    ddf = dd.from_pandas(df, npartitions=3)
    out = td.normalize_column(ddf, "text", threads=2)
    assert isinstance(out, dd.DataFrame)
    expected = td.normalize_column(df, "text")
    pd.testing.assert_frame_equal(out.compute(), expected)
    series = ddf["text"].map_partitions(td.normalize_series, "en", meta=("text", object))
    pd.testing.assert_series_equal(series.compute(), td.normalize_series(df["text"], "en"))


def test_series_keep_index_name_and_a_string_dtype():
    s = pd.Series(["1", pd.NA, "2個"], index=[10, 20, 30], name="t", dtype="string")
    out = td.normalize_series(s)
    assert out.dtype == s.dtype and out.name == "t" and list(out.index) == [10, 20, 30]
    assert out[10] == "一" and out[20] is pd.NA and out[30] == "兩個"
    categories = td.normalize_series(pd.Series(["1", "1", "2"], dtype="category"))
    assert categories.dtype == object and categories.tolist() == ["一", "一", "二"]
    with pytest.raises(TypeError):
        td.normalize_series(pd.Series(["1", 2]))
