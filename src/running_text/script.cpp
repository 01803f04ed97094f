// The language choice's look at a line: its ordinary English words, and what it holds.
#include "script.hpp"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "../core/per_thread.hpp"

namespace tnrules::running_text {

namespace {

constexpr std::array<std::string_view, 30> units_after_numbers = {
    "am",  "pm",   "kg",  "km",   "cm", "mm", "mg", "lb", "lbs", "oz", "ml", "mph", "kph", "hr",  "hrs",
    "min", "mins", "sec", "secs", "ms", "ft", "yd", "mi", "kb",  "mb", "gb", "tb",  "kw",  "kwh", "hz"};

// Whether the text holds an ASCII letter: sixteen bytes at a time where the processor has SSE2.
bool any_ascii_letter(std::string_view t) {
  const auto* d = reinterpret_cast<const unsigned char*>(t.data());
  std::size_t p = 0;
#if defined(__SSE2__)
  for (; p + 16 <= t.size(); p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + p));
    const __m128i low = _mm_or_si128(v, _mm_set1_epi8(0x20));  // (v | 0x20) - 'a' below 26, as signed bytes
    if (_mm_movemask_epi8(_mm_cmplt_epi8(_mm_add_epi8(low, _mm_set1_epi8(static_cast<char>(0x80 - 'a'))),
                                         _mm_set1_epi8(static_cast<char>(0x80 + 26)))) != 0)
      return true;
  }
#endif
  for (; p < t.size(); ++p)
    if ((d[p] | 0x20) >= 'a' && (d[p] | 0x20) <= 'z') return true;
  return false;
}

}  // namespace

latin_runs::latin_runs(const line& s, std::size_t begin, std::size_t end)
    : words_(per_thread<scratch>().words), barriers_(per_thread<scratch>().barriers) {
  words_.clear();
  barriers_.clear();
  const std::string_view t = s.text();
  bool open = false;  // barriers_ ends with the first and the last of barriers since the last word
  const auto barrier = [&](std::size_t q) {
    if (open) {
      barriers_.back() = q;
      return;
    }
    barriers_.push_back(q);
    barriers_.push_back(q);
    open = true;
  };
  for (std::size_t p = begin; p < end;) {
    const unsigned char b = static_cast<unsigned char>(t[p]);
    if (b >= 0xE5 && b <= 0xE9) {  // an ideograph of U+5000 to U+9FFF, without decoding
      barrier(p);
      p += 3;
      continue;
    }
    if (b >= 0x80) {  // no such character stops a clause; an ideograph, kana or hangul is a barrier
      std::size_t len;
      if (script_of(utf8_decode(t, p, len)) == script::cjk) barrier(p);
      p += len;
      continue;
    }
    if (is_ascii_letter(b)) {
      std::size_t q = p;
      bool lower = true;
      while (q < end && is_ascii_letter(static_cast<unsigned char>(t[q]))) {
        lower = lower && t[q] >= 'a';
        ++q;
      }
      if (lower && q - p >= 2 && ordinary_edges(s, p, q)) {
        words_.push_back({p, q});
        open = false;
      }
      p = q;
      continue;
    }
    if (script_of(b) == script::stop && !(b == '.' && q_is_word(s, p + 1))) barrier(p);
    ++p;
  }
}

bool latin_runs::ordinary_edges(const line& s, std::size_t p, std::size_t q) {
  const char32_t before = s.before(p), after = s.at(q);
  const auto joiner = [](char32_t c) {
    return c == '.' || c == '@' || c == '/' || c == '_' || c == '-' || c == ':' || c == '\'' || c == '#';
  };
  if (is_digit(before) || joiner(before) || is_digit(after) || joiner(after)) return false;
  if (before == ' ' && p >= 2 && is_digit(s.before(p - 1))) {
    const std::string_view w = s.text().substr(p, q - p);
    for (std::string_view unit : units_after_numbers)
      if (w == unit) return false;
  }
  return true;
}

line_kind kind_of(std::string_view line_text) {
  line_kind k;
  const auto* d = reinterpret_cast<const unsigned char*>(line_text.data());
  const std::size_t n = line_text.size();
  std::size_t p = 0;
  while (p < n && !k.chinese) {
    const unsigned char b = d[p];
    if (b < 0x80) {
      k.latin = k.latin || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
      ++p;
      continue;
    }
    // An ideograph of U+4E00 to U+9FFF, the most common, without decoding.
    if ((b >= 0xE5 && b <= 0xE9) || (b == 0xE4 && p + 1 < n && d[p + 1] >= 0xB8)) {
      k.chinese = true;
      break;
    }
    std::size_t len;
    const char32_t c = utf8_decode(line_text, p, len);
    k.chinese = script_of(c) == script::cjk;
    k.latin = k.latin || script_of(c) == script::latin;
    p += len;
  }
  // The rest of a Chinese line only for ASCII letters.
  if (!k.latin) k.latin = any_ascii_letter(line_text.substr(p));
  return k;
}

// Latin letters in [begin, end) outside the spans from `first` on.
bool letters_outside(std::string_view text, std::size_t begin, std::size_t end,
                     const std::vector<found_span>& spans, std::size_t first) {
  std::size_t p = begin;
  for (std::size_t i = first; i <= spans.size(); ++i) {
    const std::size_t stop = i < spans.size() ? spans[i].begin : end;
    for (; p < stop; ++p) {
      if (is_ascii_letter(static_cast<unsigned char>(text[p]))) return true;
    }
    if (i < spans.size()) p = std::max(p, spans[i].end);
  }
  return false;
}

}  // namespace tnrules::running_text
