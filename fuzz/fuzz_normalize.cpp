// Drives the running-text front end. The first byte picks the language (automatic, Mandarin,
// English), the rest is the text. Built with TNRULES_RECOVERABLE_FATAL, like the rules' harness,
// so that a rule that met the fatal path would unwind and be reported here.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/utf8.hpp"
#include "running_text/running_text.hpp"
#include "tnrules/normalize.h"
#include "tnrules/tnrules.hpp"

namespace {

constexpr std::size_t guard = 64;
constexpr unsigned char guard_byte = 0xA5;

[[noreturn]] void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s on a text of %zu bytes\n", what, text.size());
  std::abort();
}

bool strict(std::string_view s) { return tnrules::utf8_invalid_offset(s) == std::string_view::npos; }

// The C function: the text up to its first NUL, a buffer of the documented capacity and a guard.
void check_c(const std::string& text, int variant) {
  const std::size_t cap = tnrules_normalize_capacity(text.size());
  std::vector<unsigned char> buf(cap + guard, guard_byte);
  tnrules::restart_thread_random();
  const ptrdiff_t n = tnrules_normalize(text.c_str(), reinterpret_cast<char*>(buf.data()), cap, variant);
  for (std::size_t i = cap; i < cap + guard; ++i)
    if (buf[i] != guard_byte) fail("tnrules_normalize wrote past its capacity", text);
  if (!strict(text)) {
    if (n != TNRULES_ERR_UTF8) fail("tnrules_normalize took text that is not UTF-8", text);
    return;
  }
  if (n < 0) fail("tnrules_normalize failed on UTF-8 text", text);
  const std::string_view out(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(n));
  if (static_cast<std::size_t>(n) >= cap || buf[static_cast<std::size_t>(n)] != 0 ||
      out.find('\0') != out.npos)
    fail("tnrules_normalize returned a length that is not the line's", text);
  if (!strict(out)) fail("tnrules_normalize turned UTF-8 into something else", text);
}

// The C++ functions: spans in order, on character boundaries, and the line is the text between
// them, unchanged, with their readings in their places.
void check_cpp(const std::string& text, tnrules::language lang) {
  tnrules::normalize_options options;
  options.lang = lang;
  if (!strict(text) || text.find('\0') != std::string::npos) {
    try {
      tnrules::normalize(text, options);
    } catch (const tnrules::error&) {
      return;
    }
    fail("normalize took text that is not UTF-8 or holds a NUL", text);
  }
  std::vector<tnrules::tagged_span> spans;
  std::string line, again;
  std::vector<std::string> readings;
  try {
    spans = tnrules::tag(text, options);
    tnrules::restart_thread_random();
    line = tnrules::normalize(text, options);
    tnrules::restart_thread_random();
    again = tnrules::normalize(text, spans, &readings);
  } catch (const tnrules::error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    fail("normalize failed on UTF-8 text", text);
  }
  if (line != again) fail("normalize and its own spans gave two lines", text);
  std::string rebuilt;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const auto& s = spans[i];
    if (s.offset < pos || s.length == 0 || s.offset + s.length > text.size())
      fail("a span out of place", text);
    if (!strict(text.substr(s.offset, s.length))) fail("a span not on character boundaries", text);
    rebuilt.append(text, pos, s.offset - pos);
    rebuilt += readings[i];
    pos = s.offset + s.length;
  }
  rebuilt.append(text, pos);
  if (rebuilt != line) fail("text outside the spans was not copied as written", text);
}

// The finder against its reference, the walk that tries every matcher everywhere with no gates.
void check_reference(const std::string& text, tnrules::language lang) {
  if (!strict(text) || text.find('\0') != std::string::npos) return;
  std::vector<tnrules::running_text::found_span> fast, plain;
  tnrules::running_text::find_spans(text, lang, fast);
  tnrules::running_text::find_spans_reference(text, lang, plain);
  if (fast.size() != plain.size()) fail("the finder and its reference found other spans", text);
  for (std::size_t i = 0; i < fast.size(); ++i)
    if (fast[i].begin != plain[i].begin || fast[i].end != plain[i].end || fast[i].what != plain[i].what ||
        fast[i].english != plain[i].english)
      fail("the finder and its reference found other spans", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int variant = data[0] % 3;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  check_c(text.substr(0, tnrules::c_length(text)), variant);
  const tnrules::language lang = variant == 1   ? tnrules::language::mandarin
                                 : variant == 2 ? tnrules::language::english
                                                : tnrules::language::automatic;
  check_cpp(text, lang);
  check_reference(text, lang);
  return 0;
}
