// UTF-8 stepping: the only code that interprets lead bytes. Text is a string_view; its end, or a
// NUL byte inside it, is the terminator, as for a C string.
#pragma once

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

// Byte length up to the terminator (the C string length of the text).
inline std::size_t c_length(std::string_view text) {
  // Rules measure their spans at every level: eight bytes at a time, for texts of a few dozen
  // bytes, costs less than the call to memchr.
  if (text.size() > 64) {
    const void* nul = std::memchr(text.data(), 0, text.size());
    return nul == nullptr ? text.size()
                          : static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
  }
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t v;
    std::memcpy(&v, text.data() + i, sizeof v);
    if (((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0) break;  // a zero byte
  }
  while (i < text.size() && text[i] != '\0') ++i;
  return i;
}

// The text up to its terminator.
inline std::string_view until_nul(std::string_view text) { return text.substr(0, c_length(text)); }

// Offset of the first byte that breaks strict UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or npos when the whole text is strict UTF-8.
std::size_t utf8_invalid_offset(std::string_view text);

// Appends the UTF-8 encoding of a code point (caller checks it is a scalar value).
void append_utf8(std::string& out, char32_t cp);
void append_utf8(text_buffer& out, char32_t cp);

}  // namespace tnrules
