// UTF-8 stepping: the only code that interprets lead bytes.
#include "utf8.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "fatal.hpp"
#include "scratch.hpp"

namespace tnrules {

namespace {

inline unsigned char byte_at(std::string_view text, std::size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// Width of a character by its lead byte; 0 for a byte that cannot lead.
inline int lead_width(unsigned char b) {
  if (b < 0x80) return 1;
  if (b < 0xC0) return 0;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  if (b < 0xF8) return 4;
  if (b < 0xFC) return 5;
  if (b < 0xFE) return 6;
  return 0;
}

}  // namespace

int utf8_retreat_slow(std::string_view text, std::size_t& index) {
  if (index == 0) return 0;
  // The byte at index - k must be a lead of a k-byte character; positions before 0 never match.
  static constexpr unsigned char lo[7] = {0, 0x01, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
  static constexpr unsigned char hi[7] = {0, 0x7F, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD};
  for (std::size_t k = 1; k <= 6; ++k) {
    if (index < k) break;
    unsigned char b = byte_at(text, index - k);
    if (b >= lo[k] && b <= hi[k]) {
      index -= k;
      return static_cast<int>(k);
    }
  }
  std::string_view whole = text.substr(0, c_length(text));
  std::string msg =
      "line=\"" + std::string(whole) + "\", index=" + std::to_string(static_cast<int>(index)) + "\n";
  for (std::size_t k = 7; k-- > 0;) {
    // Positions before byte 0 print as 0.
    int v = index >= k ? static_cast<signed char>(byte_at(text, index - k)) : 0;
    msg += std::to_string(v);
    msg += k == 0 ? "\n" : " ";
  }
  msg += "Retreat error : not utf-8 format.\n";
  fatal(msg);
}

// The walk of utf8_char_count on from `pos`, which starts a character, with `count` characters
// before it.
std::size_t utf8_char_count_from(std::string_view text, std::size_t pos, std::size_t count) {
  const std::size_t length = c_length(text);
  while (pos < length) {
    int w = lead_width(static_cast<unsigned char>(text[pos]));
    if (w == 0) fatal("format error, " + std::string(text.substr(0, length)) + " is not utf8.\n");
    ++count;
    pos += static_cast<std::size_t>(w);
  }
  return count;
}

namespace {

// The check from `i`, where a character starts, to the end.
std::size_t invalid_offset_from(std::string_view text, std::size_t i, bool nul_ends) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  const std::size_t n = text.size();
  while (i < n) {
    // ASCII eight bytes at a time: most spans are mostly ASCII.
    for (std::uint64_t w; i + 8 <= n; i += 8) {
      std::memcpy(&w, text.data() + i, sizeof w);
      const std::uint64_t nul = nul_ends ? (w - ones) & ~w & highs : 0;
      if (((w & highs) | nul) != 0) break;
    }
    if (i == n) break;
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b == 0 && nul_ends) return i;
      ++i;
      continue;
    }
    // The commonest case in Chinese text: three bytes whose lead sets no bound on the second.
    if (b >= 0xE1 && b <= 0xEF && b != 0xED && i + 3 <= n &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80 &&
        (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80) {
      i += 3;
      continue;
    }
    int w;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      w = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      w = 3;
      if (b == 0xE0) lo = 0xA0;  // no overlong forms
      if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      w = 4;
      if (b == 0xF0) lo = 0x90;  // no overlong forms
      if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
      return i;
    }
    if (i + static_cast<std::size_t>(w) > n) return i;
    unsigned char b1 = static_cast<unsigned char>(text[i + 1]);
    if (b1 < lo || b1 > hi) return i;
    for (std::size_t k = 2; k < static_cast<std::size_t>(w); ++k) {
      unsigned char c = static_cast<unsigned char>(text[i + k]);
      if (c < 0x80 || c > 0xBF) return i;
    }
    i += static_cast<std::size_t>(w);
  }
  return std::string_view::npos;
}

#if defined(__SSE2__)
// Where the last character that starts before `i` starts, in text whose bytes before `i` are
// strict UTF-8 but for that character, which may go on past `i`: at most four bytes back.
std::size_t last_character_start(std::string_view text, std::size_t i) {
  if (i == 0) return 0;
  std::size_t j = i - 1;
  while (j > 0 && i - j < 4 && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) --j;
  return j;
}

// Sixteen bytes at a time: each byte's kind as bits (continuation, lead of 2, 3 or 4 bytes, one
// that leads nothing), the continuation bytes the leads call for (from the block before too)
// against those there, and the bounds E0, ED, F0 and F4 set on the byte after them. The first
// block that breaks any of it, and the last few bytes, are looked at a byte at a time from the
// last character that starts before them, which gives the offset the bytewise check gives.
std::size_t invalid_offset_blocks(std::string_view text, bool nul_ends) {
  const std::size_t n = text.size();
  const auto bits = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
  const auto byte = [](int b) { return _mm_set1_epi8(static_cast<char>(b)); };
  unsigned need = 0;     // continuations the block before calls for in this one, from bit 0
  unsigned bounded = 0;  // the bits of this block's first byte after E0, ED, F0 and F4: 1, 2, 4, 8
  // Whether the sixteen bytes at `at`, of which those of `real` are the text's, are strict UTF-8
  // so far (continuations the next block must hold are in `need`).
  const auto good = [&](const char* at, unsigned real) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const unsigned high = bits(v);
    if (nul_ends && (bits(_mm_cmpeq_epi8(v, _mm_setzero_si128())) & real) != 0) return false;
    if ((high | need | bounded) == 0) return true;  // ASCII
    // As signed bytes: 80-BF are -128 to -65, C2-DF -62 to -33, E0-EF -32 to -17, F0-F4 -16 to -12.
    const unsigned cont = bits(_mm_cmplt_epi8(v, byte(0xC0)));
    const unsigned lead2 = bits(_mm_and_si128(_mm_cmpgt_epi8(v, byte(0xC1)), _mm_cmplt_epi8(v, byte(0xE0))));
    const unsigned lead3 = bits(_mm_and_si128(_mm_cmpgt_epi8(v, byte(0xDF)), _mm_cmplt_epi8(v, byte(0xF0))));
    const unsigned lead4 = bits(_mm_and_si128(_mm_cmpgt_epi8(v, byte(0xEF)), _mm_cmplt_epi8(v, byte(0xF5))));
    const unsigned below_a0 = bits(_mm_cmplt_epi8(v, byte(0xA0)));  // 80 to 9F among the high bytes
    const unsigned below_90 = bits(_mm_cmplt_epi8(v, byte(0x90)));
    const unsigned e0 = bits(_mm_cmpeq_epi8(v, byte(0xE0))), ed = bits(_mm_cmpeq_epi8(v, byte(0xED)));
    const unsigned f0 = bits(_mm_cmpeq_epi8(v, byte(0xF0))), f4 = bits(_mm_cmpeq_epi8(v, byte(0xF4)));
    const unsigned calls = need | ((lead2 | lead3 | lead4) << 1) | ((lead3 | lead4) << 2) | (lead4 << 3);
    const unsigned after_e0 = (e0 << 1) | (bounded & 1), after_ed = (ed << 1) | ((bounded >> 1) & 1);
    const unsigned after_f0 = (f0 << 1) | ((bounded >> 2) & 1), after_f4 = (f4 << 1) | ((bounded >> 3) & 1);
    const unsigned out_of_bounds = (after_e0 & cont & below_a0) | (after_ed & cont & ~below_a0) |
                                   (after_f0 & cont & below_90) | (after_f4 & cont & ~below_90);
    const unsigned leads_nothing = high & ~(cont | lead2 | lead3 | lead4);
    if ((calls & 0xFFFF) != cont || ((out_of_bounds | leads_nothing) & 0xFFFF) != 0) return false;
    need = calls >> 16;
    bounded = (after_e0 >> 16) | ((after_ed >> 16) << 1) | ((after_f0 >> 16) << 2) | ((after_f4 >> 16) << 3);
    return true;
  };
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16)
    if (!good(text.data() + i, 0xFFFF)) break;
  if (i + 16 > n) {
    if (i == n && need == 0) return std::string_view::npos;
    // The last few bytes and zeros after them: a character they cut short calls for a
    // continuation among the zeros.
    char last[16] = {};
    std::memcpy(last, text.data() + i, n - i);
    if (good(last, (1u << (n - i)) - 1)) return std::string_view::npos;
  }
  return invalid_offset_from(text, last_character_start(text, i), nul_ends);
}
#endif

}  // namespace

std::size_t utf8_invalid_offset(std::string_view text, bool nul_ends) {
#if defined(__SSE2__)
  return invalid_offset_blocks(text, nul_ends);
#else
  return invalid_offset_from(text, 0, nul_ends);
#endif
}

std::size_t utf8_invalid_offset_bytewise(std::string_view text, bool nul_ends) {
  return invalid_offset_from(text, 0, nul_ends);
}

namespace {

// The UTF-8 bytes of a code point; returns how many.
std::size_t encode_utf8(char32_t cp, char* b) {
  if (cp < 0x80) {
    b[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    b[0] = static_cast<char>(0xC0 | (cp >> 6));
    b[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    b[0] = static_cast<char>(0xE0 | (cp >> 12));
    b[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    b[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  b[0] = static_cast<char>(0xF0 | (cp >> 18));
  b[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  b[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  b[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

}  // namespace

void append_utf8(std::string& out, char32_t cp) {
  char b[4];
  out.append(b, encode_utf8(cp, b));
}

void append_utf8(text_buffer& out, char32_t cp) {
  char b[4];
  out.append(std::string_view(b, encode_utf8(cp, b)));
}

}  // namespace tnrules
