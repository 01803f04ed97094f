// The WebAssembly module's interface, for js/index.js: plain C functions over the C++ API. Each
// call leaves its result (a text, a table of spans, or an error and its offset) in this module's
// own storage, where the JavaScript side reads it before it makes the next call. The module has no
// threads, so one set of results is enough.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "tnrules/tnrules.hpp"

#define TNRULES_JS_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace {

// What the last call gave.
struct results {
  std::string text;  // the spoken line, or the reading of a span
  std::vector<tnrules::tagged_span> spans;
  std::vector<std::string> readings;  // each span's reading as the line holds it
  std::vector<std::uint32_t> table;   // spans_per_row words a span, below
  std::string error;
  std::int32_t error_offset = -1;  // byte offset of the bad input, or -1
};

results last;

// A row of the table of spans: byte offset, byte length, kind (a NUL-terminated string), code,
// variant, and the reading's address and length (0, 0 when not read).
constexpr std::size_t spans_per_row = 7;

std::uint32_t address(const void* p) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Language 0 automatic, 1 Mandarin, 2 English; wording 0 line, 1 fixed, 2 thread (index.js checks
// them).
tnrules::normalize_options options_of(int language, int wording) {
  tnrules::normalize_options o;
  o.lang = language == 1   ? tnrules::language::mandarin
           : language == 2 ? tnrules::language::english
                           : tnrules::language::automatic;
  o.words = wording == 1   ? tnrules::wording::fixed
            : wording == 2 ? tnrules::wording::thread
                           : tnrules::wording::line;
  return o;
}

void fill_table(bool with_readings) {
  last.table.clear();
  last.table.reserve(last.spans.size() * spans_per_row);
  for (std::size_t i = 0; i < last.spans.size(); ++i) {
    const tnrules::tagged_span& s = last.spans[i];
    const std::string* reading = with_readings ? &last.readings[i] : nullptr;
    last.table.insert(
        last.table.end(),
        {static_cast<std::uint32_t>(s.offset), static_cast<std::uint32_t>(s.length), address(s.kind),
         address(s.code), static_cast<std::uint32_t>(s.variant), reading ? address(reading->data()) : 0u,
         reading ? static_cast<std::uint32_t>(reading->size()) : 0u});
  }
}

// Runs `f`, turning what it throws into the error of the last call: 0 on success, 1 on failure.
template <class F>
int guarded(F f) {
  last.text.clear();
  last.spans.clear();
  last.readings.clear();
  last.table.clear();
  last.error.clear();
  last.error_offset = -1;
  try {
    f();
    return 0;
  } catch (const tnrules::error& e) {
    last.error = e.what();
    if (e.offset() != tnrules::error::npos) last.error_offset = static_cast<std::int32_t>(e.offset());
  } catch (const std::bad_alloc&) {
    last.error = "out of memory";
  } catch (const std::exception& e) {
    last.error = e.what();
  }
  last.text.clear();
  last.spans.clear();
  last.readings.clear();
  last.table.clear();
  return 1;
}

}  // namespace

TNRULES_JS_EXPORT void* tnrules_js_alloc(std::size_t size) { return std::malloc(size ? size : 1); }
TNRULES_JS_EXPORT void tnrules_js_free(void* p) { std::free(p); }

// The spoken form of the text.
TNRULES_JS_EXPORT int tnrules_js_normalize(const char* text, std::size_t size, int language, int wording) {
  return guarded([&] { last.text = tnrules::normalize({text, size}, options_of(language, wording)); });
}

// The spans of the text; with `read` also the spoken form and each span's reading.
TNRULES_JS_EXPORT int tnrules_js_tag(const char* text, std::size_t size, int language, int wording,
                                     int read) {
  return guarded([&] {
    std::string_view t(text, size);
    const tnrules::normalize_options o = options_of(language, wording);
    last.spans = tnrules::tag(t, o);
    if (read) last.text = tnrules::normalize(t, last.spans, o, &last.readings);
    fill_table(read != 0);
  });
}

// The spoken form of the text with a host's spans: `rows` holds four words a span (byte offset,
// byte length, address of the NUL-terminated code, variant).
TNRULES_JS_EXPORT int tnrules_js_read_spans(const char* text, std::size_t size, const std::uint32_t* rows,
                                            std::size_t count, int wording) {
  return guarded([&] {
    last.spans.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t* r = rows + 4 * i;
      last.spans[i].offset = r[0];
      last.spans[i].length = r[1];
      last.spans[i].kind = "";
      last.spans[i].code = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(r[2]));
      last.spans[i].variant = static_cast<int>(static_cast<std::int32_t>(r[3]));
    }
    last.text = tnrules::normalize({text, size}, last.spans, options_of(0, wording), &last.readings);
    // The codes are the caller's, freed after the call: the table keeps none of them.
    for (tnrules::tagged_span& s : last.spans) s.code = "";
    fill_table(true);
  });
}

// The reading of one span by one rule.
TNRULES_JS_EXPORT int tnrules_js_read(const char* code, std::size_t code_size, const char* span,
                                      std::size_t span_size, int variant) {
  return guarded([&] { tnrules::read({code, code_size}, {span, span_size}, variant, last.text); });
}

TNRULES_JS_EXPORT const char* tnrules_js_text() { return last.text.data(); }
TNRULES_JS_EXPORT std::size_t tnrules_js_text_size() { return last.text.size(); }
TNRULES_JS_EXPORT const std::uint32_t* tnrules_js_spans() { return last.table.data(); }
TNRULES_JS_EXPORT std::size_t tnrules_js_span_count() { return last.table.size() / spans_per_row; }
TNRULES_JS_EXPORT const char* tnrules_js_error() { return last.error.c_str(); }
TNRULES_JS_EXPORT std::int32_t tnrules_js_error_offset() { return last.error_offset; }

// The rules (list 0) and the readers of our own (list 1).
namespace {
tnrules::rule_list listed(int list) { return list == 1 ? tnrules::readers() : tnrules::rules(); }
}  // namespace

TNRULES_JS_EXPORT std::size_t tnrules_js_rule_count(int list) { return listed(list).size(); }
TNRULES_JS_EXPORT const char* tnrules_js_rule_code(int list, std::size_t i) { return listed(list)[i].code; }
TNRULES_JS_EXPORT const char* tnrules_js_rule_description(int list, std::size_t i) {
  return listed(list)[i].description;
}
TNRULES_JS_EXPORT const char* tnrules_js_version() { return tnrules::version(); }
