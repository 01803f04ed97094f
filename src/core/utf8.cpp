// UTF-8 stepping: the only code that interprets lead bytes.
#include "utf8.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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

std::size_t utf8_invalid_offset(std::string_view text, bool nul_ends) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  std::size_t i = 0, n = text.size();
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
