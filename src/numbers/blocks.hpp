// What the number readers share inside the family to write without a heap: words as fixed-size
// blocks, a stack block flushed to the output, and the digits of a text read in place or taken
// one by one.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"

namespace tnrules {

// A piece of a reading of up to 15 bytes, copied as one 16-byte block: the bytes past the piece
// land in the destination's slack and are overwritten by the next piece.
struct word_block {
  char bytes[15] = {};
  std::uint8_t len = 0;

  constexpr void add(std::string_view w) {
    for (char c : w) bytes[len++] = c;
  }
};
static_assert(sizeof(word_block) == 16);

// Writes the block at `dst` and returns the end of its piece, or `dst` itself when not `keep`:
// the readers decide without branching, since the digits of real text are random.
inline char* put_block(char* dst, const word_block& w, bool keep = true) {
  std::memcpy(dst, &w, sizeof w);
  return dst + (keep ? w.len : 0);
}

// A block on the stack that collects a reading and appends it to the output in one go, flushing
// when full, so that readings of any length need no scratch string.
class stack_block {
 public:
  static constexpr std::size_t size = 512;

  explicit stack_block(Out out) : out_(out) {}
  stack_block(const stack_block&) = delete;
  stack_block& operator=(const stack_block&) = delete;

  // Room for `n` bytes (at most `size`) at the current end.
  char* room(std::size_t n) {
    if (at_ + n > size) flush();
    return bytes_ + at_;
  }
  void advance(std::size_t n) { at_ += n; }
  // Appends what the block holds. Called before the block goes out of scope.
  void flush() {
    out_.append(std::string_view(bytes_, at_));
    at_ = 0;
  }

 private:
  Out out_;
  std::size_t at_ = 0;
  char bytes_[size];
};

// The length of the run of ASCII digits that opens the text, tested eight bytes at a time.
inline std::size_t ascii_digit_run(std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t x;
      std::memcpy(&x, s + i, 8);
      // The top bit of each byte that is not a digit: below '0' the subtraction borrows, above
      // '9' the addition reaches 0x80. A borrow or carry only runs into the bytes after the
      // first such byte, which are not looked at.
      const std::uint64_t other = ((x - '0' * ones) | (x + (0x80 - '9' - 1) * ones)) & (0x80 * ones);
      if (other != 0) return i + static_cast<std::size_t>(std::countr_zero(other)) / 8;
    }
  }
  while (i < n && static_cast<unsigned char>(s[i] - '0') < 10) ++i;
  return i;
}

// Whether the text is nothing but ASCII digits up to its terminator (its end or a NUL), and so
// its digits can be read in place; `run` is the length of its opening run of ASCII digits.
inline bool digits_only(std::string_view text, std::size_t run) {
  return run == text.size() || text[run] == '\0';
}

// Hands each digit of the text to `f` as an ASCII digit, in order, as keep_digits finds them
// (full-width digits included, everything else skipped, up to the terminator); stops early when
// `f` returns false.
template <typename F>
void for_each_digit(std::string_view text, F f) {
  char_cell c;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b - 1u < 0x7Fu) {  // one ASCII byte, without building a cell
      if (static_cast<unsigned>(b - '0') < 10u && !f(static_cast<char>(b))) return;
      ++i;
      continue;
    }
    if (!utf8_take_char(text, i, c)) return;
    const int d = digit_value(c.view());
    if (d >= 0 && !f(static_cast<char>('0' + d))) return;
  }
}

// The Mandarin digit words, each three bytes and a NUL, copied four bytes at a time.
inline constexpr char zh_digit_bytes[10][4] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

}  // namespace tnrules
