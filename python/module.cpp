// The Python module tnrules._tnrules: the C++ API, with the GIL released while a rule runs.
#include <pybind11/pybind11.h>

#include <string>
#include <string_view>
#include <vector>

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

// The lexicon= argument: None (the built-in entries alone), a Lexicon, or the path of a file to
// load (str, bytes or os.PathLike; loaded on every call: load a Lexicon once for many lines).
tnrules::lexicon lexicon_of(py::handle l) {
  if (l.is_none()) return {};
  if (py::isinstance<tnrules::lexicon>(l)) return l.cast<tnrules::lexicon>();
  py::object path = py::module_::import("os").attr("fspath")(l);
  std::string p = PyBytes_Check(path.ptr()) ? std::string(path.cast<py::bytes>()) : path.cast<std::string>();
  return tnrules::lexicon::load(p);
}

tnrules::normalize_options text_options(const std::string& language, const std::string& wording,
                                        py::handle lexicon) {
  tnrules::normalize_options o;
  o.lexicon = lexicon_of(lexicon);
  if (wording == "line")
    o.words = tnrules::wording::line;
  else if (wording == "fixed")
    o.words = tnrules::wording::fixed;
  else if (wording == "thread")
    o.words = tnrules::wording::thread;
  else
    throw py::value_error("wording must be 'line', 'fixed' or 'thread', not '" + wording + "'");
  if (language == "auto")
    o.lang = tnrules::language::automatic;
  else if (language == "mandarin")
    o.lang = tnrules::language::mandarin;
  else if (language == "english")
    o.lang = tnrules::language::english;
  else
    throw py::value_error("language must be 'auto', 'mandarin' or 'english', not '" + language + "'");
  return o;
}

// Host-chosen spans: any sequence of objects with offset, length, code and variant (the Span
// tuples tag() returns, changed or not). The codes are kept here for the length of the call.
std::vector<tnrules::tagged_span> spans_from(py::handle spans, std::vector<std::string>& codes) {
  std::vector<tnrules::tagged_span> out;
  py::list items = py::reinterpret_steal<py::list>(PySequence_List(spans.ptr()));  // any iterable
  if (!items) throw py::error_already_set();
  codes.reserve(items.size());
  for (py::handle item : items) {
    tnrules::tagged_span t;
    t.offset = item.attr("offset").cast<std::size_t>();
    t.length = item.attr("length").cast<std::size_t>();
    py::object keep;
    codes.emplace_back(utf8_bytes(item.attr("code"), keep, "code"));
    t.variant = item.attr("variant").cast<int>();
    out.push_back(t);
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i].code = codes[i].c_str();
  return out;
}

std::string normalize_text(py::handle text, const std::string& language, py::handle spans,
                           const std::string& wording, py::handle lexicon) {
  py::object keep;
  std::string_view t = utf8_bytes(text, keep, "text");
  const tnrules::normalize_options o = text_options(language, wording, lexicon);
  if (spans.is_none()) {
    py::gil_scoped_release released;
    return tnrules::normalize(t, o);
  }
  std::vector<std::string> codes;
  std::vector<tnrules::tagged_span> chosen = spans_from(spans, codes);
  py::gil_scoped_release released;
  return tnrules::normalize(t, chosen, o);
}

// (offset, length, text, kind, code, variant) per span; tnrules/__init__.py makes them Spans.
py::list tag_text(py::handle text, const std::string& language, const std::string& wording,
                  py::handle lexicon) {
  py::object keep;
  std::string_view t = utf8_bytes(text, keep, "text");
  tnrules::normalize_options o = text_options(language, wording, lexicon);
  std::vector<tnrules::tagged_span> spans;
  {
    py::gil_scoped_release released;
    spans = tnrules::tag(t, o);
  }
  py::list list;
  for (const tnrules::tagged_span& s : spans) {
    std::string_view piece = t.substr(s.offset, s.length);
    py::str piece_text(piece.data(), piece.size());
    list.append(py::make_tuple(s.offset, s.length, piece_text, s.kind, s.code, s.variant));
  }
  return list;
}

py::list info_list(const tnrules::rule_list& rules) {
  py::list list;
  for (const tnrules::rule_info& r : rules) list.append(py::make_tuple(r.code, r.description));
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
        "The reading of `span` (str or bytes) by the rule or reader of our own named `code`. Raises "
        "tnrules.Error for an unknown code or a bad span. Other threads run while the rule does; the "
        "date rules that vary their wording draw from a generator of the calling thread's own, which "
        "starts afresh on every new thread.");
  m.def(
      "rules", [] { return info_list(tnrules::rules()); },
      "rules() -> list of (code, description): the 87 rules, in table order");
  m.def(
      "readers", [] { return info_list(tnrules::readers()); },
      "readers() -> list of (code, description): the readers of our own (TN_EN_..., TN_ZH_...), in "
      "the order of their table; read() takes their codes as it takes the rules'");
  m.def("version", &tnrules::version, "version() -> the library's version, 'MAJOR.MINOR.PATCH'");
  py::class_<tnrules::lexicon>(
      m, "Lexicon",
      "Lexicon(path): the entries of a UTF-8 file of lines text<TAB>reading[<TAB>zh|en], "
      "read before any pattern where they stand as whole words (the longest first), beside "
      "the built-in entries (台北101, 7-11, 3M, ...), which an entry of the same text and "
      "language stands in for. zh or en reads an entry only where that language is read. "
      "Load it once and pass it to normalize(..., lexicon=) and tag(..., lexicon=) for "
      "every line: it is shared, never copied, and threads may use it at once. A bad file "
      "raises tnrules.Error naming its line.")
      .def(py::init([](py::handle path) { return lexicon_of(path); }), py::arg("path"))
      .def_static(
          "from_text",
          [](py::handle tsv, const std::string& name) {
            py::object keep;
            return tnrules::lexicon::from_text(utf8_bytes(tsv, keep, "text"), name);
          },
          py::arg("text"), py::arg("name") = "lexicon",
          "from_text(text, name='lexicon') -> Lexicon: the entries of the text of such a file; `name` "
          "stands for the file in messages")
      .def("__len__", &tnrules::lexicon::size, "the caller's entries (the built-in ones not counted)");
  m.def("normalize", &normalize_text, py::arg("text"), py::arg("language") = "auto",
        py::arg("spans") = py::none(), py::arg("wording") = "line", py::arg("lexicon") = py::none(),
        "normalize(text, language='auto', spans=None, wording='line', lexicon=None) -> str\n\n"
        "The spoken form of a line of running text (str or bytes): every span that needs reading "
        "(numbers, dates, times, money, URLs, ...) read by the rule made for it, everything else copied "
        "unchanged. `language` is 'auto' (each span by the words around it), 'mandarin' or 'english'. "
        "With `spans` (as tag() returns them, possibly changed), those spans are read instead of the ones "
        "the front end would find. `wording` is where the date words (日 or 號, 星期 or 禮拜) come from: "
        "'line' (a generator started afresh for the line, so that it reads the same wherever it is read), "
        "'fixed' (日 and 星期 always) or 'thread' (the calling thread's generator, as read() uses it). "
        "`lexicon` is a Lexicon, or the path of its file (loaded for this call alone), whose entries "
        "are read before the patterns; None reads the built-in entries alone. "
        "Raises tnrules.Error for text that is not valid UTF-8 or holds a NUL, "
        "for spans that are out of order, overlap, leave the text or name an unknown code, and for a "
        "bad lexicon file.");
  m.def("_tag", &tag_text, py::arg("text"), py::arg("language") = "auto", py::arg("wording") = "line",
        py::arg("lexicon") = py::none());
}
