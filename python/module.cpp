// The Python module tnrules._tnrules: the C++ API, with the GIL released while a rule runs, and
// batches of lines read on threads of its own. tnrules/__init__.py wraps it in functions with
// Python signatures.
#include <pybind11/pybind11.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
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
// load (str, bytes or os.PathLike; loaded on every call: load a Lexicon once for many calls).
tnrules::lexicon lexicon_of(py::handle l) {
  if (l.is_none()) return {};
  if (py::isinstance<tnrules::lexicon>(l)) return l.cast<tnrules::lexicon>();
  py::object path = py::module_::import("os").attr("fspath")(l);
  std::string p = PyBytes_Check(path.ptr()) ? std::string(path.cast<py::bytes>()) : path.cast<std::string>();
  return tnrules::lexicon::load(p);
}

// The language by any of its names (the short ones are the ISO 639-1 codes of the two), where the
// date rules' words come from, and the lexicon.
tnrules::normalize_options text_options(const std::string& language, const std::string& wording,
                                        py::handle lexicon) {
  tnrules::normalize_options o;
  if (language == "auto")
    o.lang = tnrules::language::automatic;
  else if (language == "mandarin" || language == "zh")
    o.lang = tnrules::language::mandarin;
  else if (language == "english" || language == "en")
    o.lang = tnrules::language::english;
  else
    throw py::value_error("language must be 'auto', 'zh' ('mandarin') or 'en' ('english'), not '" + language +
                          "'");
  if (wording == "line")
    o.words = tnrules::wording::line;
  else if (wording == "fixed")
    o.words = tnrules::wording::fixed;
  else if (wording == "thread")
    o.words = tnrules::wording::thread;
  else
    throw py::value_error("wording must be 'line', 'fixed' or 'thread', not '" + wording + "'");
  o.lexicon = lexicon_of(lexicon);
  return o;
}

// Host-chosen spans: Spans (anything with offset, length, code and variant), or plain
// (offset, length, code, variant) tuples. The codes are kept here for the length of the call.
std::vector<tnrules::tagged_span> spans_from(py::handle spans, std::vector<std::string>& codes) {
  std::vector<tnrules::tagged_span> out;
  py::list items = py::reinterpret_steal<py::list>(PySequence_List(spans.ptr()));  // any iterable
  if (!items) throw py::error_already_set();
  codes.reserve(items.size());
  std::size_t index = 0;
  for (py::handle item : items) {
    py::object offset, length, code, variant;
    if (py::hasattr(item, "offset")) {
      offset = item.attr("offset");
      length = item.attr("length");
      code = item.attr("code");
      variant = item.attr("variant");
    } else if (PySequence_Check(item.ptr()) && !PyUnicode_Check(item.ptr()) && !PyBytes_Check(item.ptr()) &&
               PySequence_Size(item.ptr()) == 4) {
      py::sequence fields = py::reinterpret_borrow<py::sequence>(item);
      offset = fields[0];
      length = fields[1];
      code = fields[2];
      variant = fields[3];
    } else {
      PyErr_Clear();
      throw py::type_error("spans[" + std::to_string(index) +
                           "] must be a Span or an (offset, length, code, variant) tuple, not " +
                           std::string(py::str(py::type::of(item).attr("__name__"))));
    }
    auto number = [&](const py::object& v, const char* field, auto model) {
      if (!PyLong_Check(v.ptr()))
        throw py::type_error("spans[" + std::to_string(index) + "]: " + field + " must be int, not " +
                             std::string(py::str(py::type::of(v).attr("__name__"))));
      try {
        return v.cast<decltype(model)>();
      } catch (const py::cast_error&) {
        throw py::value_error("spans[" + std::to_string(index) + "]: " + field +
                              " out of range: " + std::string(py::str(v)));
      }
    };
    tnrules::tagged_span t;
    t.offset = number(offset, "offset", std::size_t{});
    t.length = number(length, "length", std::size_t{});
    py::object keep;
    codes.emplace_back(utf8_bytes(code, keep, "code"));
    t.variant = number(variant, "variant", int{});
    out.push_back(t);
    ++index;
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

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// (offset, length, text, kind, code, variant, start, end) per span: offset and length in bytes,
// start and end in characters (the text's str indices). tnrules/__init__.py makes them Spans.
py::list span_tuples(std::string_view text, const std::vector<tnrules::tagged_span>& spans) {
  py::list list;
  std::size_t pos = 0, chars = 0;  // chars: the characters of text[0, pos)
  auto advance = [&](std::size_t to) {
    for (; pos < to; ++pos) chars += is_continuation(text[pos]) ? 0 : 1;
    return chars;
  };
  for (const tnrules::tagged_span& s : spans) {
    std::string_view piece = text.substr(s.offset, s.length);
    py::str piece_text(piece.data(), piece.size());
    const std::size_t start = advance(s.offset), end = advance(s.offset + s.length);
    list.append(py::make_tuple(s.offset, s.length, piece_text, s.kind, s.code, s.variant, start, end));
  }
  return list;
}

py::list tag_text(py::handle text, const std::string& language, const std::string& wording,
                  py::handle lexicon) {
  py::object keep;
  std::string_view t = utf8_bytes(text, keep, "text");
  const tnrules::normalize_options o = text_options(language, wording, lexicon);
  std::vector<tnrules::tagged_span> spans;
  {
    py::gil_scoped_release released;
    spans = tnrules::tag(t, o);
  }
  return span_tuples(t, spans);
}

py::list info_list(const tnrules::rule_list& rules) {
  py::list list;
  for (const tnrules::rule_info& r : rules) list.append(py::make_tuple(r.code, r.description));
  return list;
}

// ---------------------------------------------------------------------------------------------
// Many lines on many threads. The calling thread, under the GIL, only takes each line's object
// (and keeps it alive) and makes each result's object; worker threads of the call's own do the
// rest without the GIL: a str's characters to UTF-8, the reading, and the reading to the
// characters of its str. Lines go in batches, two at a time, so that the calling thread takes one
// batch and delivers the one before while the workers read.

// CPython's str holds its characters in one array of 1, 2 or 4 bytes each, which other threads
// may read while the object is alive; PyPy's does not, so there the calling thread converts.
#if defined(PYPY_VERSION)
constexpr bool read_str_in_place = false;
#else
constexpr bool read_str_in_place = true;
#endif

// A line as the workers see it: UTF-8 bytes (kind 0), or a str's array of `length` characters of
// `kind` bytes each.
struct line_in {
  const void* data = nullptr;
  std::size_t length = 0;
  int kind = 0;
};

line_in take_line(py::handle value, py::object& keep, std::size_t index) {
  if (PyUnicode_Check(value.ptr())) {
    if constexpr (read_str_in_place) {
#if PY_VERSION_HEX < 0x030C0000 && !defined(PYPY_VERSION)
      if (PyUnicode_READY(value.ptr()) != 0) throw py::error_already_set();
#endif
#if !defined(PYPY_VERSION)
      const std::size_t n = static_cast<std::size_t>(PyUnicode_GET_LENGTH(value.ptr()));
      if (PyUnicode_IS_ASCII(value.ptr())) return {PyUnicode_DATA(value.ptr()), n, 0};
      return {PyUnicode_DATA(value.ptr()), n, static_cast<int>(PyUnicode_KIND(value.ptr()))};
#endif
    }
    std::string_view v = utf8_bytes(value, keep, "line");
    return {v.data(), v.size(), 0};
  }
  if (PyBytes_Check(value.ptr()))
    return {PyBytes_AS_STRING(value.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(value.ptr())), 0};
  throw py::type_error("lines[" + std::to_string(index) + "] must be str or bytes, not " +
                       std::string(py::str(py::type::of(value).attr("__name__"))));
}

// Eight bytes at a time: a word is ASCII when no byte has its high bit set.
constexpr std::uint64_t high_bits = 0x8080808080808080ull;

// A str's characters in UTF-8; a lone surrogate in three bytes, as "surrogatepass" writes it, so
// that the library reports it at its byte offset like any other bad byte.
template <class Unit>
void append_utf8(const Unit* p, std::size_t n, std::string& out) {
  const std::size_t at = out.size();
  out.resize(at + n * (sizeof(Unit) == 1 ? 2 : sizeof(Unit) == 2 ? 3 : 4));
  char* w = out.data() + at;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t c = p[i];
    if (c < 0x80) {
      *w++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *w++ = static_cast<char>(0xC0 | (c >> 6));
      *w++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *w++ = static_cast<char>(0xE0 | (c >> 12));
      *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *w++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *w++ = static_cast<char>(0xF0 | (c >> 18));
      *w++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *w++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out.resize(static_cast<std::size_t>(w - out.data()));
}

// The line's UTF-8 form: the line itself, or made in `scratch`.
std::string_view utf8_of(const line_in& line, std::string& scratch) {
  if (line.kind == 0) return {static_cast<const char*>(line.data), line.length};
  scratch.clear();
  if (line.kind == 1)
    append_utf8(static_cast<const std::uint8_t*>(line.data), line.length, scratch);
  else if (line.kind == 2)
    append_utf8(static_cast<const std::uint16_t*>(line.data), line.length, scratch);
  else
    append_utf8(static_cast<const std::uint32_t*>(line.data), line.length, scratch);
  return scratch;
}

bool all_ascii(std::string_view u) {
  const char* p = u.data();
  std::size_t i = 0;
  for (std::uint64_t w; i + 8 <= u.size(); i += 8)
    if (std::memcpy(&w, p + i, 8), (w & high_bits) != 0) return false;
  for (; i < u.size(); ++i)
    if (static_cast<unsigned char>(p[i]) & 0x80) return false;
  return true;
}

// Room for a str's characters, kept from line to line (not cleared, unlike a std::string's).
struct unit_buffer {
  unsigned char* room(std::size_t n) {
    if (n > capacity) {
      capacity = std::max<std::size_t>({n, 2 * capacity, 256});
      data.reset(new unsigned char[capacity]);
    }
    return data.get();
  }
  std::unique_ptr<unsigned char[]> data;
  std::size_t capacity = 0;
};

// A reading as the characters of a str of the smallest kind that holds them (as CPython requires
// of every str): `length` characters of 1, 2 or 4 bytes in `units`, all at most `maxchar`; or,
// with `utf8` set, the reading itself in `text`, to be decoded under the GIL (on PyPy, or if a
// reading were ever not well-formed UTF-8, so that Python reports it). The reading is copied into
// `units` rather than kept, so that the worker that made it frees it: memory given back by
// another thread than the one that took it costs a lock on the allocator's side.
struct text_out {
  unit_buffer units;
  std::size_t length = 0;
  std::uint32_t maxchar = 0;
  bool utf8 = false;
  std::string text;
};

// UTF-8 to 16-bit units: false when a character needs more or the text is not well-formed. (The
// str's kind is chosen from the greatest unit written, so even an overlong form, which the
// library does not write, could not give a str of the wrong kind.)
bool decode_16(std::string_view u, std::uint16_t* w, std::size_t& length, std::uint32_t& top) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(u.data());
  const unsigned char* const end = p + u.size();
  std::uint16_t* const first = w;
  std::uint32_t t = 0;
  while (p < end) {
    if (std::uint64_t x; *p < 0x80 && end - p >= 8 && (std::memcpy(&x, p, 8), (x & high_bits) == 0)) {
      for (int k = 0; k < 8; ++k) w[k] = p[k];
      w += 8;
      p += 8;
      continue;
    }
    const std::uint32_t c = *p;
    std::uint32_t cp;
    if (c < 0x80) {
      cp = c;
      p += 1;
    } else if (c >= 0xE0) {  // (x ^ 0x80) & 0xC0 is 0 for a continuation byte x alone
      if (c >= 0xF0 || end - p < 3 || (((p[1] ^ 0x80u) | (p[2] ^ 0x80u)) & 0xC0) != 0) return false;
      cp = (c & 0x0F) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
      p += 3;
    } else {
      if (c < 0xC0 || end - p < 2 || ((p[1] ^ 0x80u) & 0xC0) != 0) return false;
      cp = (c & 0x1F) << 6 | (p[1] & 0x3Fu);
      p += 2;
    }
    *w++ = static_cast<std::uint16_t>(cp);
    t = std::max(t, cp);
  }
  length = static_cast<std::size_t>(w - first);
  top = t;
  return true;
}

// UTF-8 to 32-bit units, for a reading with a character past U+FFFF.
bool decode_32(std::string_view u, std::uint32_t* w, std::size_t& length, std::uint32_t& top) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(u.data());
  const unsigned char* const end = p + u.size();
  std::uint32_t* const first = w;
  std::uint32_t t = 0;
  auto more = [&](int k) {  // the k continuation bytes after the lead are there
    if (end - p <= k) return false;
    for (int j = 1; j <= k; ++j)
      if ((p[j] & 0xC0) != 0x80) return false;
    return true;
  };
  while (p < end) {
    const std::uint32_t c = *p;
    std::uint32_t cp;
    if (c < 0x80) {
      cp = c;
      p += 1;
    } else if (c >= 0xC2 && c < 0xE0 && more(1)) {
      cp = (c & 0x1F) << 6 | (p[1] & 0x3Fu);
      p += 2;
    } else if (c >= 0xE0 && c < 0xF0 && more(2)) {
      cp = (c & 0x0F) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
      p += 3;
    } else if (c >= 0xF0 && c < 0xF5 && more(3)) {
      cp = (c & 0x07) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
      p += 4;
    } else {
      return false;
    }
    *w++ = cp;
    t = std::max(t, cp);
  }
  length = static_cast<std::size_t>(w - first);
  top = t;
  return t >= 0x10000 && t <= 0x10FFFF;  // else not the smallest kind (an overlong form)
}

void to_text_out(const std::string& reading, text_out& out) {
  out.utf8 = false;
  const std::string_view u = reading;
  if (!read_str_in_place) {
    out.utf8 = true;
    out.text = reading;
    return;
  }
  if (all_ascii(u)) {  // the bytes are the characters
    out.length = u.size();
    out.maxchar = 0x7F;
    if (!u.empty()) std::memcpy(out.units.room(u.size()), u.data(), u.size());
    return;
  }
  std::uint32_t top = 0;
  unsigned char* room = out.units.room(2 * u.size());
  if (decode_16(u, reinterpret_cast<std::uint16_t*>(room), out.length, top)) {
    if (top < 0x100) {  // Latin-1: one byte each, narrowed in place
      const std::uint16_t* from = reinterpret_cast<const std::uint16_t*>(room);
      for (std::size_t i = 0; i < out.length; ++i) room[i] = static_cast<unsigned char>(from[i]);
      out.maxchar = 0xFF;
    } else {
      out.maxchar = 0xFFFF;
    }
    return;
  }
  room = out.units.room(4 * u.size());
  if (decode_32(u, reinterpret_cast<std::uint32_t*>(room), out.length, top)) {
    out.maxchar = 0x10FFFF;
    return;
  }
  out.utf8 = true;
  out.text = reading;
}

py::object text_object(text_out& t) {
  py::object s;
  if (t.utf8) {
    s = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(t.text.data(), static_cast<Py_ssize_t>(t.text.size()), nullptr));
    t.text = std::string();
  } else {
#if !defined(PYPY_VERSION)
    s = py::reinterpret_steal<py::object>(
        PyUnicode_New(static_cast<Py_ssize_t>(t.length), static_cast<Py_UCS4>(t.maxchar)));
    if (s && t.length != 0)
      std::memcpy(PyUnicode_DATA(s.ptr()), t.units.data.get(),
                  t.length * static_cast<std::size_t>(PyUnicode_KIND(s.ptr())));
#endif
  }
  if (t.units.capacity > (1u << 20)) t.units = unit_buffer();  // a very long line's room is not kept
  return s;
}

// The spans of a line, and where each starts and ends in characters.
struct tag_out {
  std::vector<tnrules::tagged_span> spans;
  std::vector<std::size_t> chars;  // start and end of each span, in characters
};

// A line that could not be read: its index among all the lines of the call, the error, and the
// byte offset in the line (npos when the error is not about a byte).
struct line_error {
  std::size_t index;
  std::string what;
  std::size_t offset;
  bool out_of_memory = false;  // raised as MemoryError, not as a bad line
};

// Work for the pool: `size` lines, run(i) reading line i; run must not throw.
struct work {
  virtual ~work() = default;
  virtual void run(std::size_t i, std::string& scratch) = 0;
  std::size_t size = 0;
  // Kept by the pool, under its mutex.
  std::size_t next = 0, finished = 0;

  void fail(std::size_t i, const char* message, std::size_t offset, bool out_of_memory = false) {
    std::lock_guard<std::mutex> lock(errors_mutex);
    errors.push_back({first + i, message, offset, out_of_memory});
  }
  template <class Read>
  void guarded(std::size_t i, Read read) {
    try {
      read();
    } catch (const tnrules::error& e) {
      fail(i, e.what(), e.offset());
    } catch (const std::bad_alloc& e) {
      fail(i, e.what(), tnrules::error::npos, true);
    } catch (const std::exception& e) {
      fail(i, e.what(), tnrules::error::npos);
    }
  }
  const line_error* first_error() const {
    const line_error* e = nullptr;
    for (const line_error& x : errors)
      if (e == nullptr || x.index < e->index) e = &x;
    return e;
  }

  std::size_t first = 0;  // the index of this work's line 0 among the call's lines
  std::mutex errors_mutex;
  std::vector<line_error> errors;
};

// A batch of lines of normalize_lines (Result text_out) or tag_lines (Result tag_out).
template <class Result>
struct lines_work final : work {
  lines_work(const tnrules::normalize_options& o, std::size_t first_index) : options(o) {
    first = first_index;
  }

  void run(std::size_t i, std::string& scratch) override {
    guarded(i, [&] {
      std::string_view line = utf8_of(in[i], scratch);
      if constexpr (std::is_same_v<Result, text_out>) {
        to_text_out(tnrules::normalize(line, options), out[i]);  // the reading freed here
      } else {
        tag_out& t = out[i];
        t.spans = tnrules::tag(line, options);
        t.chars.clear();
        std::size_t pos = 0, chars = 0;  // chars: the characters of line[0, pos)
        for (const tnrules::tagged_span& s : t.spans)
          for (std::size_t to : {s.offset, s.offset + s.length}) {
            for (; pos < to; ++pos) chars += is_continuation(line[pos]) ? 0 : 1;
            t.chars.push_back(chars);
          }
      }
    });
  }

  void seal() {
    size = in.size();
    out.resize(size);
  }

  // Ready to take the lines from `first_index` on; the results stay, to be replaced.
  void reset(std::size_t first_index) {
    first = first_index;
    in.clear();
    keep.clear();
    bytes = next = finished = 0;
    errors.clear();
  }

  tnrules::normalize_options options;
  std::vector<line_in> in;
  std::vector<py::object> keep;  // the line objects (or their UTF-8), touched under the GIL only
  std::size_t bytes = 0;
  std::vector<Result> out;
};

// Worker threads that share out the lines of the work handed to them, a few lines at a time, in
// the order the work came. The thread that waits for a batch reads lines of the queue meanwhile,
// as one more worker.
class pool {
 public:
  pool(unsigned threads, std::size_t grain) : grain_(grain) {
    for (unsigned k = 0; k < threads; ++k) threads_.emplace_back([this] { loop(); });
  }
  ~pool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    more_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  pool(const pool&) = delete;
  pool& operator=(const pool&) = delete;

  void submit(work& w) {
    if (w.size == 0) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(&w);
    }
    more_.notify_all();
  }
  // Returns once every line of `w` is read, having read lines of the queue while there were any.
  void wait(work& w, std::string& scratch) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (w.finished != w.size) {
      if (queue_.empty())
        done_.wait(lock);
      else
        run_some(lock, scratch);
    }
  }

 private:
  void loop() {
    std::string scratch;  // the worker's UTF-8 form of the str it reads
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      more_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      run_some(lock, scratch);
    }
  }

  // Reads the next few lines of the first work of the queue, which holds some, without the lock.
  void run_some(std::unique_lock<std::mutex>& lock, std::string& scratch) {
    work& w = *queue_.front();
    const std::size_t begin = w.next, end = std::min(w.size, begin + grain_);
    w.next = end;
    if (end == w.size) queue_.pop_front();
    lock.unlock();
    for (std::size_t i = begin; i < end; ++i) w.run(i, scratch);
    lock.lock();
    w.finished += end - begin;
    if (w.finished == w.size) done_.notify_all();
  }

  std::size_t grain_;
  std::mutex mutex_;
  std::condition_variable more_, done_;
  std::deque<work*> queue_;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

unsigned thread_count(int threads) {
  if (threads < 0)
    throw py::value_error("threads must be 0 (one per core) or more, not " + std::to_string(threads));
  if (threads == 0) return std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(threads);
}

// Lines handed to each thread at a time, and the workers worth starting beside the calling thread
// (which reads too while it waits) for `lines` lines on `threads` threads in all.
std::size_t grain_for(std::size_t lines, unsigned threads) {
  return std::clamp<std::size_t>(lines / (std::size_t{threads} * 8), 1, 64);
}
unsigned workers_for(std::size_t lines, unsigned threads, std::size_t grain) {
  return static_cast<unsigned>(std::clamp<std::size_t>((lines + grain - 1) / grain, 1, threads)) - 1;
}

// A line that could not be read, as tnrules.Error: "line I: ..." with `line` (the index) and
// `offset` (the byte offset in the line's UTF-8 form, or None).
[[noreturn]] void raise_line_error(const line_error& e) {
  if (e.out_of_memory) {
    PyErr_NoMemory();
    throw py::error_already_set();
  }
  py::object instance = py::handle(error_type)("line " + std::to_string(e.index) + ": " + e.what);
  instance.attr("line") = e.index;
  if (e.offset != tnrules::error::npos) instance.attr("offset") = e.offset;
  PyErr_SetObject(error_type, instance.ptr());
  throw py::error_already_set();
}

// A batch's lines. On the calling thread alone, few, so that a batch stays in the cache from its
// reading to its delivery; on worker threads, enough for every worker to keep reading while the
// calling thread delivers the batch before (smaller batches leave the workers waiting).
std::size_t batch_lines(unsigned threads) {
  return threads == 1 ? 256 : std::min<std::size_t>(8192, 1024 * std::size_t{threads});
}
std::size_t batch_bytes(unsigned threads) {
  return threads == 1 ? std::size_t{1} << 16
                      : std::min<std::size_t>(1 << 21, (1 << 18) * std::size_t{threads});
}

template <class Result>
py::list read_lines(py::handle lines, const std::string& language, int threads_asked,
                    const std::string& wording, py::handle lexicon) {
  using batch = lines_work<Result>;
  const tnrules::normalize_options options = text_options(language, wording, lexicon);
  const unsigned threads = thread_count(threads_asked);
  py::iterator it = py::iter(lines);
  py::list results;
  const std::size_t lines_per_batch = batch_lines(threads), bytes_per_batch = batch_bytes(threads);
  std::size_t count = 0;  // lines taken from the iterable
  bool exhausted = false;

  // Delivered batches are used again, so that a line's result is freed by the worker that
  // replaces it rather than by the calling thread.
  std::vector<std::unique_ptr<batch>> spare;
  auto next_batch = [&] {
    std::unique_ptr<batch> b;
    if (spare.empty()) {
      b = std::make_unique<batch>(options, count);
    } else {
      b = std::move(spare.back());
      spare.pop_back();
      b->reset(count);
    }
    while (b->in.size() < lines_per_batch && b->bytes < bytes_per_batch) {
      PyObject* item = PyIter_Next(it.ptr());
      if (item == nullptr) {
        if (PyErr_Occurred()) throw py::error_already_set();
        exhausted = true;
        break;
      }
      py::object line = py::reinterpret_steal<py::object>(item), keep;
      const line_in v = take_line(line, keep, count);
      b->in.push_back(v);
      b->keep.push_back(keep ? std::move(keep) : std::move(line));
      b->bytes += v.length * (v.kind == 0 ? 1 : static_cast<std::size_t>(v.kind));
      ++count;
    }
    b->seal();
    return b;
  };
  auto deliver = [&](batch& b) {
    if (const line_error* e = b.first_error()) raise_line_error(*e);
    for (std::size_t i = 0; i < b.size; ++i) {
      py::object r;
      if constexpr (std::is_same_v<Result, text_out>) {
        r = text_object(b.out[i]);
      } else {
        const tag_out& t = b.out[i];
        py::handle line = b.keep[i];
        const bool is_str = PyUnicode_Check(line.ptr());
        py::list spans;
        for (std::size_t k = 0; k < t.spans.size(); ++k) {
          const tnrules::tagged_span& s = t.spans[k];
          const std::size_t start = t.chars[2 * k], end = t.chars[2 * k + 1];
          py::object piece;
          if (is_str && b.in[i].kind != 0)  // the str's own characters
            piece = py::reinterpret_steal<py::object>(PyUnicode_Substring(
                line.ptr(), static_cast<Py_ssize_t>(start), static_cast<Py_ssize_t>(end)));
          else  // UTF-8 bytes: those of the line, or of a str that is its own UTF-8
            piece = py::reinterpret_steal<py::object>(
                PyUnicode_DecodeUTF8(static_cast<const char*>(b.in[i].data) + s.offset,
                                     static_cast<Py_ssize_t>(s.length), nullptr));
          if (!piece) throw py::error_already_set();
          spans.append(py::make_tuple(s.offset, s.length, piece, s.kind, s.code, s.variant, start, end));
        }
        r = std::move(spans);
      }
      if (!r || PyList_Append(results.ptr(), r.ptr()) != 0) throw py::error_already_set();
    }
    b.keep.clear();
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();  // Ctrl-C between batches
  };

  if (threads == 1) {  // on the calling thread, as normalize() line by line would read them
    std::string scratch;
    while (!exhausted) {
      std::unique_ptr<batch> b = next_batch();
      {
        py::gil_scoped_release released;
        for (std::size_t i = 0; i < b->size; ++i) b->run(i, scratch);
      }
      deliver(*b);
      spare.push_back(std::move(b));
    }
    return results;
  }

  // The batches outlive the pool, whose workers may still hold one when an error unwinds.
  std::deque<std::unique_ptr<batch>> in_flight;
  in_flight.push_back(next_batch());
  const std::size_t first = in_flight.front()->size, grain = grain_for(first, threads);
  pool p(workers_for(first, threads, grain), grain);
  std::string scratch;
  p.submit(*in_flight.front());
  while (!in_flight.empty()) {
    if (!exhausted && in_flight.size() < 2) {
      in_flight.push_back(next_batch());
      p.submit(*in_flight.back());
    }
    {
      py::gil_scoped_release released;
      p.wait(*in_flight.front(), scratch);
    }
    deliver(*in_flight.front());
    spare.push_back(std::move(in_flight.front()));
    in_flight.pop_front();
  }
  return results;
}

py::list normalize_lines(py::handle lines, const std::string& language, int threads,
                         const std::string& wording, py::handle lexicon) {
  return read_lines<text_out>(lines, language, threads, wording, lexicon);
}

py::list tag_lines(py::handle lines, const std::string& language, int threads, const std::string& wording,
                   py::handle lexicon) {
  return read_lines<tag_out>(lines, language, threads, wording, lexicon);
}

// The lines of a block of a file, as bytes, read as `tnrules --text` reads them.
struct block_work final : work {
  explicit block_work(const tnrules::normalize_options& o) : options(o) {}
  void run(std::size_t i, std::string&) override {
    guarded(i, [&] { out[i] = tnrules::normalize(in[i], options); });
  }
  tnrules::normalize_options options;
  std::vector<std::string_view> in;
  std::vector<std::string> out;
};

// Split at each LF (a CR before it stays in the line), a last line without its LF read too; each
// line's spoken form followed by an LF, an empty line for a line that cannot be read. Returns
// (bytes, [(line number counted from first_line, message, offset or None), ...]).
py::tuple normalize_block(py::bytes data, const std::string& language, int threads_asked,
                          const std::string& wording, py::handle lexicon, std::size_t first_line) {
  const tnrules::normalize_options options = text_options(language, wording, lexicon);
  const unsigned threads = thread_count(threads_asked);
  const std::string_view text(PyBytes_AS_STRING(data.ptr()),
                              static_cast<std::size_t>(PyBytes_GET_SIZE(data.ptr())));
  block_work b(options);
  std::size_t total = 0;
  {
    py::gil_scoped_release released;
    for (std::size_t start = 0; start < text.size();) {
      const void* nl = std::memchr(text.data() + start, '\n', text.size() - start);
      const std::size_t end =
          nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
      b.in.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    b.size = b.in.size();
    b.out.resize(b.size);
    if (threads == 1) {
      std::string scratch;
      for (std::size_t i = 0; i < b.size; ++i) b.run(i, scratch);
    } else {
      const std::size_t grain = grain_for(b.size, threads);
      pool p(workers_for(b.size, threads, grain), grain);
      std::string scratch;
      p.submit(b);
      p.wait(b, scratch);
    }
    std::sort(b.errors.begin(), b.errors.end(),
              [](const line_error& x, const line_error& y) { return x.index < y.index; });
    for (const std::string& s : b.out) total += s.size() + 1;
  }
  py::bytes joined =
      py::reinterpret_steal<py::bytes>(PyBytes_FromStringAndSize(nullptr, static_cast<Py_ssize_t>(total)));
  if (!joined) throw py::error_already_set();
  {
    char* p = PyBytes_AS_STRING(joined.ptr());
    py::gil_scoped_release released;
    for (const std::string& s : b.out) {
      std::memcpy(p, s.data(), s.size());
      p += s.size();
      *p++ = '\n';
    }
  }
  py::list errors;
  for (const line_error& e : b.errors) {
    if (e.out_of_memory) raise_line_error(e);
    errors.append(
        py::make_tuple(first_line + e.index, e.what,
                       e.offset == tnrules::error::npos ? py::object(py::none()) : py::int_(e.offset)));
  }
  return py::make_tuple(joined, errors);
}

}  // namespace

PYBIND11_MODULE(_tnrules, m) {
  m.doc() = "Text-normalisation rules for Taiwan Mandarin and English speech synthesis (the compiled part).";
  py::options options;
  options.disable_function_signatures();  // tnrules/__init__.py gives the public functions theirs

  py::exception<tnrules::error> error(m, "Error", PyExc_ValueError);
  error.attr("offset") = py::none();
  error.attr("line") = py::none();
  error.doc() =
      "An unknown rule code, or a span or a line that is not valid UTF-8 or holds a NUL character. "
      "`offset` is the byte offset of the bad input in the span's (or the line's) UTF-8 form, or None "
      "when the error is not about a byte; `line` is the index of the bad line for the calls that "
      "read many lines, None otherwise.";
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

  m.def("read", &read_span, py::arg("code"), py::arg("span"), py::arg("variant") = 1);
  m.def("rules", [] { return info_list(tnrules::rules()); });
  m.def("readers", [] { return info_list(tnrules::readers()); });
  m.def("version", &tnrules::version);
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
  m.def("normalize", &normalize_text, py::arg("text"), py::arg("language"), py::arg("spans"),
        py::arg("wording"), py::arg("lexicon"));
  m.def("tag", &tag_text, py::arg("text"), py::arg("language"), py::arg("wording"), py::arg("lexicon"));
  m.def("normalize_lines", &normalize_lines, py::arg("lines"), py::arg("language"), py::arg("threads"),
        py::arg("wording"), py::arg("lexicon"));
  m.def("tag_lines", &tag_lines, py::arg("lines"), py::arg("language"), py::arg("threads"),
        py::arg("wording"), py::arg("lexicon"));
  m.def("normalize_block", &normalize_block, py::arg("data"), py::arg("language"), py::arg("threads"),
        py::arg("wording"), py::arg("lexicon"), py::arg("first_line"));
}
