"""Misuses of tnrules that a type checker must reject: each line marked "# error" (and no other)."""
import tnrules
import tnrules.dask


def main() -> None:
    tnrules.read(1, 2, 3, 4)  # error
    tnrules.read("NTISFW", 5)  # error
    tnrules.read("NTISFW", "1", variant="2")  # error
    count: int = tnrules.normalize("12")  # error
    tnrules.normalize("12", "french")  # error
    tnrules.normalize("12", spans=[(0, 2, "NTISFW")])  # error
    tnrules.normalize_lines(["1"], "auto", 4)  # error
    tnrules.normalize_lines([1, 2])  # error
    tnrules.tag("12")[0].offset.upper()  # error
    tnrules.tag("12")[0].start + 1  # error
    tnrules.dask.normalize_files(["a.txt"], "out", on_bad_line="ignore")  # error
    tnrules.normalize("12", lexicon=3)  # error
    tnrules.normalize_lines(["1"], wording="random")  # error
    print(count)
