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
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../core/word_block.hpp"

namespace tnrules {

// Writes a word_block (a piece of a reading copied as one 16-byte block: the bytes past the piece
// land in the destination's slack and are overwritten by the next piece) at `dst` and returns the end of its
// piece, or `dst` itself when not `keep`: the readers decide without branching, since the digits of real text
// are random.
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

// The top bit of every byte of `x` (an unsigned word of text) that is not an ASCII digit: below
// '0' the subtraction borrows, above '9' the addition reaches 0x80. A borrow or carry runs only
// into the bytes after the first such byte, so a word is flagged exactly when it holds one.
template <typename Word>
Word non_digit_bytes(Word x) {
  constexpr Word ones = static_cast<Word>(~Word{0}) / 0xFF;  // 0x0101...
  return static_cast<Word>(((x - '0' * ones) | (x + (0x80 - '9' - 1) * ones)) & (0x80 * ones));
}

// Whether the text is ASCII digits and nothing else, tested a word at a time with overlapping
// loads: no branch on where the digits end, which is what a random number costs most.
inline bool all_ascii_digits(std::string_view text) {
  const char* s = text.data();
  const std::size_t n = text.size();
  const auto load = [s](auto& x, std::size_t at) {
    std::memcpy(&x, s + at, sizeof x);
    return x;
  };
  if (n >= 8) {
    std::uint64_t x = 0;
    std::uint64_t flagged = non_digit_bytes(load(x, 0)) | non_digit_bytes(load(x, n - 8));
    for (std::size_t i = 8; i + 8 < n; i += 8) flagged |= non_digit_bytes(load(x, i));  // past 16
    return flagged == 0;
  }
  if (n >= 4) {
    std::uint32_t x = 0;
    return (non_digit_bytes(load(x, 0)) | non_digit_bytes(load(x, n - 4))) == 0;
  }
  const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c - '0') < 10); };
  if (n == 0) return true;
  return (digit(s[0]) & digit(s[n / 2]) & digit(s[n - 1])) != 0;  // every byte of one to three
}

// A text with its spaces (space_cells) dropped, as strip_spaces drops them, kept on the stack
// up to N bytes: enough to compare it with words of at most N bytes, none of which a longer text
// equals.
template <std::size_t N>
class spaceless_text {
 public:
  explicit spaceless_text(std::string_view text) {
    char_cell c;
    for (std::size_t i = 0; utf8_take_char(text, i, c);) {
      if (in_cells(c, space_cells)) continue;
      if (size_ + c.len > N) {
        longer_ = true;
        return;
      }
      std::memcpy(bytes_ + size_, c.bytes, c.len);
      size_ += c.len;
    }
  }
  bool operator==(std::string_view w) const { return !longer_ && std::string_view(bytes_, size_) == w; }

 private:
  char bytes_[N];
  std::size_t size_ = 0;
  bool longer_ = false;
};

// The Mandarin digit words, each three bytes and a NUL, copied four bytes at a time.
inline constexpr char zh_digit_bytes[10][4] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

}  // namespace tnrules
