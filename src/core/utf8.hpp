// UTF-8 stepping: the only code that interprets lead bytes. Text is a string_view; its end, or a
// NUL byte inside it, is the terminator, as for a C string.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tnrules {

class text_buffer;

// One character's bytes and a NUL. A forward step copies at most 7 bytes.
struct char_cell {
  char bytes[8] = {};
  std::uint8_t len = 0;

  std::string_view view() const { return {bytes, len}; }
  bool empty() const { return len == 0; }
  friend bool operator==(const char_cell& c, std::string_view s) { return c.view() == s; }
};

// Forward step: copies the character at `index` into `cell` and advances `index` past it.
// Returns false (cell empty, index unchanged) at the terminator. Never validates; never reads
// past the terminator (a character cut short by it is taken as far as it goes); a lead byte
// 0xFF is taken alone.
inline bool utf8_take_char(std::string_view text, std::size_t& index, char_cell& cell) {
  const unsigned char lead = index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
  cell.bytes[0] = static_cast<char>(lead);
  if (lead < 0x80) {  // the terminator, or a one-byte character: the common cases first
    cell.bytes[1] = '\0';
    cell.len = lead != 0;
    index += lead != 0;
    return lead != 0;
  }
  std::size_t i = index + 1;
  std::uint8_t n = 1;
  // A lead byte with k leading one-bits takes k bytes. 0xFF would take eight, more than a cell
  // holds, so it is taken alone like any other byte that cannot lead.
  if (lead != 0xFF) {
    for (unsigned mask = 0x40; lead & mask; mask >>= 1) {
      const unsigned char b = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
      if (b == 0) break;  // cut short by the terminator: stop there
      cell.bytes[n++] = static_cast<char>(b);
      ++i;
    }
  }
  cell.bytes[n] = '\0';
  cell.len = n;
  index = i;
  return true;
}

// Backward step: moves `index` back to the lead byte of the character ending before it and
// returns how many bytes it moved (0 at index 0). No lead byte within reach is fatal.
int utf8_retreat_slow(std::string_view text, std::size_t& index);  // the general search
inline int utf8_retreat(std::string_view text, std::size_t& index) {
  // Over one ASCII byte (not NUL), the common case, without the general search.
  if (index != 0 && index <= text.size() && static_cast<unsigned char>(text[index - 1]) - 1u < 0x7Fu) {
    --index;
    return 1;
  }
  return utf8_retreat_slow(text, index);
}

// Number of characters up to the terminator. An invalid lead byte is fatal.
std::size_t utf8_char_count_from(std::string_view text, std::size_t pos, std::size_t count);
inline std::size_t utf8_char_count(std::string_view text) {
  // ASCII characters, the common case, counted inline; the rest by the general walk.
  std::size_t pos = 0;
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) - 1u < 0x7Fu) ++pos;
  if (pos == text.size() || text[pos] == '\0') return pos;
  return utf8_char_count_from(text, pos, pos);
}

// The high bit of each zero byte of `v`, exact up to its first zero byte (the bytes above that
// may be marked too).
inline std::uint64_t zero_byte_marks(std::uint64_t v) {
  return (v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull;
}

// Byte length up to the terminator (the C string length of the text).
inline std::size_t c_length(std::string_view text) {
  // Rules measure their spans at every level: eight bytes at a time, for texts of a few dozen
  // bytes, costs less than the call to memchr, and the last few bytes are taken in one word too
  // rather than one at a time.
  const std::size_t n = text.size();
  const char* p = text.data();
  if (n > 64 || std::endian::native != std::endian::little) {
    const void* nul = std::memchr(p, 0, n);
    return nul == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(nul) - p);
  }
  const auto first_zero = [](std::uint64_t marks) {
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  };
  std::uint64_t v;
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::memcpy(&v, p + i, sizeof v);
      if (const std::uint64_t z = zero_byte_marks(v); z != 0) return i + first_zero(z);
    }
    if (i == n) return n;
    // The last eight bytes, overlapping some already found not zero.
    std::memcpy(&v, p + n - 8, sizeof v);
    const std::uint64_t z = zero_byte_marks(v);
    return z != 0 ? n - 8 + first_zero(z) : n;
  }
  // Fewer than eight bytes, gathered without reading past them into a word whose bytes above
  // them are zero: its first zero byte is at the terminator or at the end.
  const auto byte = [p](std::size_t k) { return std::uint64_t{static_cast<unsigned char>(p[k])} << (8 * k); };
  if (n >= 4) {
    std::uint32_t lo, hi;
    std::memcpy(&lo, p, sizeof lo);
    std::memcpy(&hi, p + n - 4, sizeof hi);
    v = lo | (std::uint64_t{hi} << (8 * (n - 4)));
  } else {
    v = n == 0 ? 0 : byte(0) | byte(n / 2) | byte(n - 1);
  }
  return first_zero(zero_byte_marks(v));
}

// The text up to its terminator.
inline std::string_view until_nul(std::string_view text) { return text.substr(0, c_length(text)); }

// Byte length of the character led by `lead` in strict UTF-8 (1 for a byte that leads nothing).
constexpr std::size_t utf8_lead_length(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The code point of the character at `index` of a strict UTF-8 text (one that
// utf8_invalid_offset passes), and in `len` its byte length. Never validates: text that is not
// strict UTF-8 gives a meaningless value, never a read past the character's bytes.
constexpr char32_t utf8_decode(std::string_view text, std::size_t index, std::size_t& len) {
  const auto b = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[index + i]));
  };
  const char32_t c = b(0);
  len = utf8_lead_length(static_cast<unsigned char>(c));
  if (index + len > text.size()) [[unlikely]]
    len = 1;
  switch (len) {
    case 1:
      return c;
    case 2:
      return ((c & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// The start of the character before `index` in a strict UTF-8 text (0 at 0): a step back over
// continuation bytes, for text already checked, where utf8_retreat's search is not needed.
constexpr std::size_t utf8_start_before(std::string_view text, std::size_t index) {
  if (index == 0) return 0;
  do --index;
  while (index > 0 && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80);
  return index;
}

// The code point of the character that ends at `index` of a strict UTF-8 text (0 at 0), and in
// `start` where it starts: utf8_start_before and utf8_decode at once, with ASCII and the
// three-byte characters of Chinese text first. Text that is not strict UTF-8 gives a meaningless
// value, never a read outside the text.
constexpr char32_t utf8_decode_before(std::string_view text, std::size_t index, std::size_t& start) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  if (index == 0 || index > text.size()) {
    start = index == 0 ? 0 : utf8_start_before(text, index);
    return 0;
  }
  const char32_t last = b(index - 1);
  if (last < 0x80) {
    start = index - 1;
    return last;
  }
  if (index >= 3 && (b(index - 3) & 0xF0) == 0xE0) {
    start = index - 3;
    return ((b(index - 3) & 0x0F) << 12) | ((b(index - 2) & 0x3F) << 6) | (last & 0x3F);
  }
  start = utf8_start_before(text, index);
  std::size_t len = 0;
  return utf8_decode(text, start, len);
}

// The code point of a cell of one character (a row of a character table).
constexpr char32_t utf8_code_point(std::string_view cell) {
  std::size_t len = 0;
  return cell.empty() ? 0 : utf8_decode(cell, 0, len);
}

// Offset of the first byte that breaks strict UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or npos when the whole text is strict UTF-8. With
// `nul_ends`, a NUL byte counts as breaking it too (where a C string would end early).
std::size_t utf8_invalid_offset(std::string_view text, bool nul_ends = false);
// The same a byte at a time (utf8_invalid_offset takes sixteen at a time where the processor has
// SSE2): what the tests hold it to.
std::size_t utf8_invalid_offset_bytewise(std::string_view text, bool nul_ends = false);

// Appends the UTF-8 encoding of a code point (caller checks it is a scalar value).
void append_utf8(std::string& out, char32_t cp);
void append_utf8(text_buffer& out, char32_t cp);

}  // namespace tnrules
