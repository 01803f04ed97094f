// The Python module tnrules._tnrules: the C++ API, with the GIL released while a rule runs.
#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

#include "tnrules/tnrules.hpp"

namespace py = pybind11;

namespace {

// tnrules.Error, created once with the module and kept for the life of the process.
PyObject* error_type = nullptr;

// The UTF-8 bytes of a str, or the bytes of a bytes object; `keep` holds them when they had to be
// made. A str holding a lone surrogate is encoded with it as three bytes, so that the C++ API
// reports it, at the byte offset it has in that form, like any other bad byte.
std::string_view utf8_bytes(py::handle value, py::object& keep, const char* what) {
  if (PyUnicode_Check(value.ptr())) {
    Py_ssize_t n = 0;
    if (const char* p = PyUnicode_AsUTF8AndSize(value.ptr(), &n)) return {p, static_cast<std::size_t>(n)};
    PyErr_Clear();
    keep =
        py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(value.ptr(), "utf-8", "surrogatepass"));
    if (!keep) throw py::error_already_set();
    value = keep;
  }
  if (PyBytes_Check(value.ptr()))
    return {PyBytes_AS_STRING(value.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(value.ptr()))};
  throw py::type_error(std::string(what) + " must be str or bytes, not " +
                       std::string(py::str(py::type::of(value).attr("__name__"))));
}

std::string read_span(py::handle code, py::handle span, int variant) {
  py::object keep_code, keep_span;
  std::string_view c = utf8_bytes(code, keep_code, "code"), s = utf8_bytes(span, keep_span, "span");
  // str and bytes objects are immutable and held by the caller, so their bytes stay put while
  // other threads run.
  py::gil_scoped_release released;
  return tnrules::read(c, s, variant);
}

py::list rule_list() {
  py::list list;
  for (const tnrules::rule_info& r : tnrules::rules()) list.append(py::make_tuple(r.code, r.description));
  return list;
}

}  // namespace

PYBIND11_MODULE(_tnrules, m) {
  m.doc() = "Text-normalisation rules for Taiwan Mandarin and English speech synthesis.";
  py::options options;
  options.disable_function_signatures();  // each docstring opens with the signature in Python terms

  py::exception<tnrules::error> error(m, "Error", PyExc_ValueError);
  error.attr("offset") = py::none();
  error.doc() =
      "An unknown rule code, or a span that is not valid UTF-8 or holds a NUL character. `offset` is "
      "the byte offset of the bad input in the span's UTF-8 form, or None when the error is not about "
      "a byte.";
  error_type = error.inc_ref().ptr();
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const tnrules::error& e) {
      py::object instance = py::handle(error_type)(e.what());
      if (e.offset() != tnrules::error::npos) instance.attr("offset") = e.offset();
      PyErr_SetObject(error_type, instance.ptr());
    }
  });

  m.def("read", &read_span, py::arg("code"), py::arg("span"), py::arg("variant") = 1,
        "read(code, span, variant=1) -> str\n\n"
        "The reading of `span` (str or bytes) by the rule named `code`. Raises tnrules.Error for an "
        "unknown code or a bad span. Other threads run while the rule does; the date rules that vary "
        "their wording draw from a generator of the calling thread's own, which starts afresh on every "
        "new thread.");
  m.def("rules", &rule_list, "rules() -> list of (code, description), in table order");
  m.def("version", &tnrules::version, "version() -> the library's version, 'MAJOR.MINOR.PATCH'");
  // normalize(text, ...) and tag(text, ...) join these once the running-text front end is part of
  // the library; tnrules/__init__.py exports them.
}
