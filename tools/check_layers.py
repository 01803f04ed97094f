#!/usr/bin/env python3
"""Checks the include graph of src/ against the library's layers.

A file may include headers of its own layer and of the layers below it. The graph, bottom-up:
core (the toolkit) -> numbers -> english, dates, times -> quantities, text -> readers_en,
readers_zh (the readers of our own, which may use every rule family but not each other) -> api ->
running_text (the front end for whole lines, which reaches the rules only through api: the tables and
the functions of api/functions.hpp);
times may use dates, quantities and text may use english. The manifest (src/rules.def) and the header that
declares a family's rules from it (src/declare_rules.hpp) belong to no layer and may be included
anywhere. Nothing below api may include every family. Exit status 1 on a violation.

    tools/check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

RULE_FAMILIES = {"numbers", "english", "dates", "times", "quantities", "text"}
FAMILIES = RULE_FAMILIES | {"readers_en", "readers_zh"}
ALLOWED = {
    "core": {"core"},
    "numbers": {"core", "numbers"},
    "english": {"core", "numbers", "english"},
    "dates": {"core", "numbers", "dates"},
    "times": {"core", "numbers", "dates", "times"},
    "quantities": {"core", "numbers", "english", "quantities"},
    "text": {"core", "numbers", "english", "text"},
    # The readers of our own sit above the rules, whose number readers they call.
    "readers_en": {"core", "readers_en"} | RULE_FAMILIES,
    "readers_zh": {"core", "readers_zh"} | RULE_FAMILIES,
    "api": {"core", "api"} | FAMILIES,
    # The front end for whole lines sits above the api layer it calls the rules through.
    "running_text": {"core", "api", "running_text"},
}
UNLAYERED = {"rules.def", "declare_rules.hpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    src = (root / "src").resolve()
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".cpp", ".hpp", ".h", ".def"} or not path.is_file():
            continue
        rel = path.relative_to(src)
        layer = rel.parts[0] if len(rel.parts) > 1 else None
        if layer is not None and layer not in ALLOWED:
            faults.append(f"{rel}: folder {layer} is no known layer")
            continue
        reached = set()
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if name.startswith("tnrules/"):
                continue  # the public headers
            target = (path.parent / name).resolve()
            if not target.is_file():
                target = (src / name).resolve()
            if not target.is_file() or src not in target.parents:
                faults.append(f"{rel}: includes {name}, which is no file under src/")
                continue
            trel = target.relative_to(src)
            if len(trel.parts) == 1:
                if trel.name not in UNLAYERED:
                    faults.append(f"{rel}: includes {name}, which belongs to no layer")
                continue
            tlayer = trel.parts[0]
            reached.add(tlayer)
            if layer is not None and tlayer not in ALLOWED[layer]:
                faults.append(f"{rel}: {layer} includes {trel}, a header of {tlayer} above it")
        if layer != "api" and FAMILIES <= reached:
            faults.append(f"{rel}: includes every family, which only api may")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) break the layers")
        return 1
    print("the includes of src/ keep to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
