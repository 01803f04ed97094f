"""The build backend of the tnrules Python package (PEP 517), from the standard library alone.

It configures the CMake project with the interpreter that runs it, builds the module and writes
the wheel itself, so `pip install .` needs no network and no build requirements. The version is
the CMake project's; name, description, licence and Python versions come from pyproject.toml.

`pip install -e .` (PEP 660) builds the module in a kept build directory (build-editable, or
"build-dir") and installs a finder that imports the package's Python files from the source tree
and the module from that directory: edits to python/tnrules/*.py take effect at once; after a
change to the C++ code, `cmake --build build-editable --target tnrules_python` (or the same pip
command again) rebuilds the module.

The sdist holds the source tree (the files git tracks, or outside a checkout every file but
builds) without the corpora of the benchmarks and the fuzzer and the text golden test's lines,
which building does not need.

Settings (pip --config-settings, or the environment): "build-dir" (CMake build directory, kept;
default a temporary one, or build-editable for an editable install), "cmake-args" or CMAKE_ARGS
(extra CMake arguments), and CMAKE_BUILD_PARALLEL_LEVEL (jobs; default the number of processors).
"""

import base64
import csv
import fnmatch
import hashlib
import io
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import sysconfig
import tarfile
import tempfile
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]


# ---------------------------------------------------------------------------------------------
# Metadata


def _project_table():
    """The [project] table of pyproject.toml."""
    text = (ROOT / "pyproject.toml").read_text(encoding="utf-8")
    try:
        import tomllib
    except ImportError:  # before Python 3.11: the forms this file uses, key = "text" or ["a", "b"]
        table, inside = {}, False
        for line in text.splitlines():
            if line.startswith("["):
                inside = line.strip() == "[project]"
                continue
            entry = re.match(r'\s*([\w-]+)\s*=\s*(?:"([^"]*)"|\[([^\]]*)\])', line)
            if inside and entry:
                key, single, many = entry.groups()
                table[key] = single if single is not None else re.findall(r'"([^"]*)"', many)
        return table
    return tomllib.loads(text)["project"]


def _version():
    cmake = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*tnrules\s+VERSION\s+([0-9]+\.[0-9]+\.[0-9]+)", cmake)
    if not found:
        raise RuntimeError("no project version in CMakeLists.txt")
    return found.group(1)


def _metadata():
    project = _project_table()
    lines = [
        "Metadata-Version: 2.4",
        f"Name: {project['name']}",
        f"Version: {_version()}",
        f"Summary: {project['description']}",
        f"License-Expression: {project['license']}",
        "License-File: LICENSE",
        f"Requires-Python: {project['requires-python']}",
    ]
    readme = project.get("readme")
    if readme:
        lines.append("Description-Content-Type: text/markdown")
        return "\n".join(lines) + "\n\n" + (ROOT / readme).read_text(encoding="utf-8")
    return "\n".join(lines) + "\n"


def _dist_name():
    return f"{_project_table()['name']}-{_version()}"


# ---------------------------------------------------------------------------------------------
# The wheel's tag: the running interpreter and platform, since the wheel holds a compiled module.


def _tag():
    soabi = sysconfig.get_config_var("SOABI") or ""
    nodot = f"{sys.version_info[0]}{sys.version_info[1]}"
    if sys.implementation.name == "cpython":
        interpreter = f"cp{nodot}"
        abi = interpreter + ("d" if sysconfig.get_config_var("Py_DEBUG") else "")
        if sysconfig.get_config_var("Py_GIL_DISABLED"):
            abi += "t"
    elif sys.implementation.name == "pypy" and soabi.startswith("pypy"):
        interpreter = f"pp{nodot}"
        abi = "_".join(soabi.split("-")[:2])
    else:
        raise RuntimeError(f"tnrules builds for CPython and PyPy, not {sys.implementation.name}")
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"{interpreter}-{abi}-{platform}"


# ---------------------------------------------------------------------------------------------
# Building


def _setting(config_settings, key, environment=None):
    value = (config_settings or {}).get(key)
    if value is None and environment:
        value = os.environ.get(environment)
    return value


def _build_module(build_dir, config_settings):
    """Configures and builds the CMake project in build_dir; returns the built module's path."""
    cmake = shutil.which("cmake")
    if cmake is None:
        raise RuntimeError("building tnrules needs CMake 3.25 or later (Debian: cmake) on PATH")
    args = [
        cmake, "-S", str(ROOT), "-B", str(build_dir),
        "-DCMAKE_BUILD_TYPE=Release",
        "-DTNRULES_BUILD_PYTHON=ON",
        "-DTNRULES_BUILD_TESTS=OFF",
        "-DTNRULES_BUILD_BENCH=OFF",
        f"-DPython_EXECUTABLE={sys.executable}",
    ]
    args += shlex.split(_setting(config_settings, "cmake-args", "CMAKE_ARGS") or "")
    subprocess.run(args, check=True)
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
    subprocess.run([cmake, "--build", str(build_dir), "--target", "tnrules_python", "--parallel", jobs],
                   check=True)
    suffix = sysconfig.get_config_var("EXT_SUFFIX")
    built = sorted(pathlib.Path(build_dir, "python", "tnrules").glob("_tnrules*" + suffix))
    if not built:
        raise RuntimeError(f"the build made no _tnrules{suffix} in {build_dir}/python/tnrules")
    return built[0]


def _record_line(path, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return [path, f"sha256={digest}", str(len(data))]


def _dist_info_files(tag):
    """The files of the .dist-info directory but RECORD, as {name: bytes}."""
    wheel = f"Wheel-Version: 1.0\nGenerator: tnrules_build\nRoot-Is-Purelib: false\nTag: {tag}\n"
    return {
        "METADATA": _metadata().encode("utf-8"),
        "WHEEL": wheel.encode("utf-8"),
        "licenses/LICENSE": (ROOT / "LICENSE").read_bytes(),
    }


def _package_files():
    """The package's files but the module: its Python code, its type stubs and py.typed."""
    package = ROOT / "python" / "tnrules"
    found = [p for pattern in ("*.py", "*.pyi", "py.typed") for p in package.glob(pattern)]
    return sorted(found, key=lambda p: p.name)


def _write_wheel(wheel_directory, module=None, extra=None):
    """Writes the wheel: the package with `module`, or (for an editable install) only the files
    of `extra`, {name: bytes}."""
    tag = _tag()
    dist = _dist_name()
    dist_info = f"{dist}.dist-info"
    files = {}
    if module is not None:
        for source in _package_files():
            files[f"tnrules/{source.name}"] = source.read_bytes()
        files[f"tnrules/{module.name}"] = module.read_bytes()
    files.update(extra or {})
    for name, data in _dist_info_files(tag).items():
        files[f"{dist_info}/{name}"] = data

    record = io.StringIO()
    writer = csv.writer(record, lineterminator="\n")
    for name, data in files.items():
        writer.writerow(_record_line(name, data))
    writer.writerow([f"{dist_info}/RECORD", "", ""])
    files[f"{dist_info}/RECORD"] = record.getvalue().encode("utf-8")

    filename = f"{dist}-{tag}.whl"
    with zipfile.ZipFile(pathlib.Path(wheel_directory, filename), "w", zipfile.ZIP_DEFLATED) as whl:
        for name, data in files.items():
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            executable = module is not None and name.endswith(module.suffix)
            info.external_attr = (0o755 if executable else 0o644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            whl.writestr(info, data)
    return filename


# ---------------------------------------------------------------------------------------------
# The PEP 517 hooks


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    dist_info = pathlib.Path(metadata_directory, f"{_dist_name()}.dist-info")
    for name, data in _dist_info_files(_tag()).items():
        path = dist_info / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return dist_info.name


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    kept = _setting(config_settings, "build-dir")
    if kept:
        return _write_wheel(wheel_directory, _build_module(pathlib.Path(kept).resolve(), config_settings))
    with tempfile.TemporaryDirectory(prefix="tnrules-build-") as build_dir:
        return _write_wheel(wheel_directory, _build_module(build_dir, config_settings))


# What the sdist leaves out: the corpora of the benchmarks and of the fuzzer (thousands of files
# that no build reads) and the lines of the text golden test (data of the C++ tests, which the
# package's build does not build).
_SDIST_EXCLUDE = ["bench/corpus*", "fuzz/corpus*", "tests/golden/text/*"]  # fnmatch: * crosses a slash


def _source_files():
    """The files of the source tree: those git tracks, or, outside a checkout, all but builds."""
    try:
        git = ["git", "-C", str(ROOT), "ls-files", "-z", "--cached", "--others", "--exclude-standard"]
        listed = subprocess.run(git, check=True, capture_output=True).stdout.decode("utf-8").split("\0")
        return sorted(name for name in listed if name and (ROOT / name).is_file())
    except (OSError, subprocess.CalledProcessError):
        skip = re.compile(r"(^|/)(build[^/]*|\.git|__pycache__|\.cache)(/|$)")
        return sorted(str(p.relative_to(ROOT)).replace(os.sep, "/") for p in ROOT.rglob("*")
                      if p.is_file() and not skip.search(str(p.relative_to(ROOT)).replace(os.sep, "/")))


def _sdist_files():
    return [name for name in _source_files()
            if not any(fnmatch.fnmatchcase(name, pattern) for pattern in _SDIST_EXCLUDE)
            and not name.startswith(".git/") and name != ".git"]


def build_sdist(sdist_directory, config_settings=None):
    dist = _dist_name()
    filename = f"{dist}.tar.gz"
    with tarfile.open(pathlib.Path(sdist_directory, filename), "w:gz", format=tarfile.PAX_FORMAT) as sdist:
        for name in _sdist_files():
            sdist.add(str(ROOT / name), arcname=f"{dist}/{name}", recursive=False)
        pkg_info = _metadata().encode("utf-8")
        info = tarfile.TarInfo(f"{dist}/PKG-INFO")
        info.size = len(pkg_info)
        info.mode = 0o644
        sdist.addfile(info, io.BytesIO(pkg_info))
    return filename


# ---------------------------------------------------------------------------------------------
# Editable installs (PEP 660)

_FINDER = """\
# Installed by `pip install -e` of tnrules: imports the package tnrules from its source tree
# ({source}) and its compiled module from the build directory ({build}).
import importlib.abc
import importlib.util
import sys

SOURCE = {source!r}
BUILD = {build!r}


class _Finder(importlib.abc.MetaPathFinder):
    def find_spec(self, fullname, path=None, target=None):
        if fullname != "tnrules":
            return None
        return importlib.util.spec_from_file_location(
            "tnrules", SOURCE + "/__init__.py", submodule_search_locations=[SOURCE, BUILD])


def install():
    # First, so that a directory named tnrules in the current one does not hide the source tree.
    if not any(isinstance(f, _Finder) for f in sys.meta_path):
        sys.meta_path.insert(0, _Finder())
"""


def get_requires_for_build_editable(config_settings=None):
    return []


def prepare_metadata_for_build_editable(metadata_directory, config_settings=None):
    return prepare_metadata_for_build_wheel(metadata_directory, config_settings)


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    build_dir = pathlib.Path(_setting(config_settings, "build-dir") or ROOT / "build-editable").resolve()
    module = _build_module(build_dir, config_settings)
    source = (ROOT / "python" / "tnrules").as_posix()
    finder = _FINDER.format(source=source, build=module.parent.as_posix())
    extra = {
        "_tnrules_editable_finder.py": finder.encode("utf-8"),
        "_tnrules_editable.pth": b"import _tnrules_editable_finder; _tnrules_editable_finder.install()\n",
    }
    return _write_wheel(wheel_directory, extra=extra)
