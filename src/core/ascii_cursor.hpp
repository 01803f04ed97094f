// A span with its full-width letters, digits and punctuation folded to ASCII (other characters
// kept as they are), read from the front: the readers of our own parse the forms they read on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert.hpp"
#include "scratch.hpp"

namespace tnrules {

inline bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
inline bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The value of the ASCII digits of a text, saturating.
inline std::uint64_t digits_value(std::string_view d) {
  std::uint64_t v = 0;
  for (char c : d)
    if (ascii_digit(c) && v < 100000000000000000ULL) v = v * 10 + static_cast<unsigned>(c - '0');
  return v;
}

class ascii_cursor {
 public:
  explicit ascii_cursor(std::string_view span) { fold_to_ascii(span, text_, false); }
  ascii_cursor(const ascii_cursor&) = delete;
  ascii_cursor& operator=(const ascii_cursor&) = delete;

  std::size_t pos = 0;

  std::string_view text() const { return text_.view(); }
  bool done() const { return pos >= text().size(); }
  char at(std::size_t i) const { return i < text().size() ? text()[i] : '\0'; }
  char peek() const { return at(pos); }
  // The length of the run of ASCII digits, or letters, at i.
  std::size_t digits_at(std::size_t i) const {
    std::size_t n = 0;
    while (ascii_digit(at(i + n))) ++n;
    return n;
  }
  std::size_t letters_at(std::size_t i) const {
    std::size_t n = 0;
    while (ascii_letter(at(i + n))) ++n;
    return n;
  }
  // The run of digits, or letters, at pos (empty when none); moves past it.
  std::string_view take_digits() { return take(digits_at(pos)); }
  std::string_view take_letters() { return take(letters_at(pos)); }
  void skip_spaces() {
    while (peek() == ' ') ++pos;
  }
  // The characters of `w` at pos; moves past them.
  bool take_word(std::string_view w) {
    if (text().substr(pos < text().size() ? pos : text().size(), w.size()) != w) return false;
    pos += w.size();
    return true;
  }
  // The rest of the span from pos, which readers copy as it stands.
  std::string_view rest() const { return text().substr(pos < text().size() ? pos : text().size()); }

 private:
  std::string_view take(std::size_t n) {
    const std::string_view s = text().substr(pos, n);
    pos += n;
    return s;
  }
  scratch_text text_;
};

}  // namespace tnrules
