// Conversions of text: digits kept, characters folded to ASCII, spaces dropped, numbers parsed.
// All are locale-independent, and the parsers saturate instead of overflowing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cells.hpp"
#include "out.hpp"
#include "scratch.hpp"
#include "utf8.hpp"

namespace tnrules {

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

// Empties `out`, then appends the text's digits as ASCII digits.
void keep_digits(std::string_view text, Out out);
// The same into `dst`, which has room for text.size() bytes; returns the number of digits.
std::size_t keep_digits_to(std::string_view text, char* dst);

// The digits of a text, kept on the stack when the text is short: the number readers run on
// every number of every span, and a heap string per call would cost more than the reading.
class digit_string {
 public:
  explicit digit_string(std::string_view text) {
    char* dst = kept_.extend(text.size());
    kept_.resize(keep_digits_to(text, dst));
  }
  std::string_view view() const { return kept_.view(); }

 private:
  basic_scratch_text<64> kept_;
};
// Empties `out`, then appends digits, "." "/" "-" "~" for the matching classes; drops the rest.
void fold_number_chars(std::string_view text, Out out);
// The ASCII character a cell folds to: letters and digits of either width by their code, the
// punctuation classes (points, dashes, slashes, brackets, ...) by a table; 0 when it has none.
char ascii_fold(std::string_view cell);
// Appends an ASCII-folded copy of the text: each character that folds is written as its ASCII
// form (letters upper-cased when `upper`), a run of spaces ends in one " ", the rest is copied.
void fold_to_ascii(std::string_view text, Out out, bool upper);
// Removes every space_cells character from the text, in place.
void strip_spaces(std::string& text);
void strip_spaces(text_buffer& text);
// The value of the digits and points of the text, read with "." as the point whatever the
// locale (stops at a second point), rounded to float; 0 without digits.
float parse_decimal_value(std::string_view text);

// atoi without its faults: optional leading spaces and sign, then ASCII digits up to the first
// other byte; locale-independent; saturates at the 32-bit limits instead of overflowing.
std::int32_t parse_int32(std::string_view text);

}  // namespace tnrules
