// The scanning primitives every pattern family of the span finder reads a line with: characters
// at a position, steps, words before and after, numbers as written, and the best match so far.
// The finder only runs on strict UTF-8 (the line is checked first), so characters are decoded
// without checks.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chars.hpp"
#include "classes.hpp"
#include "word_lists.hpp"

namespace tnrules::running_text {

// A number as written: digits, optionally thousands groups with ASCII commas, optionally a point
// and digits.
struct number {
  std::size_t end = 0;  // past the number; 0: no number
  unsigned digits = 0;  // of the integer part
  unsigned frac = 0;    // digits after the point
  bool commas = false;
  bool leading_zero = false;  // the integer part starts with 0 and has more digits
  std::uint64_t value = 0;    // the integer part, saturating
  double real = 0;            // the value with its fraction, for comparisons
  explicit operator bool() const { return end != 0; }
  bool integer() const { return frac == 0; }
  bool plain() const { return frac == 0 && !commas; }
  bool lone_two() const { return digits == 1 && value == 2 && plain(); }
};

using class_set = std::bitset<class_count + 1>;

// The longest match at one position; between matches as long, the class of lower priority.
// Classes in `excluded` (not read in the language of their place) are not taken.
struct best {
  std::size_t end = 0;
  span_class what = span_class::unread;
  std::size_t aux = 0;  // a position some classes need (the slash of a unit price)
  const class_set* excluded = nullptr;
  void offer(std::size_t e, span_class c, std::size_t a = 0) {
    if (excluded != nullptr && excluded->test(static_cast<std::size_t>(c))) return;
    if (e > end || (e == end && priority(c) < priority(what))) {
      end = e;
      what = c;
      aux = a;
    }
  }
};

// One line of text and the primitives the patterns read it with. Patterns tried at one position
// read the same digits again and again: the last runs and numbers read are kept.
class line {
 public:
  explicit line(std::string_view text) : s_(text) {}

  std::string_view text() const { return s_; }
  std::size_t size() const { return s_.size(); }
  char byte(std::size_t p) const { return s_[p]; }

  // The character at p (0 at the end).
  char32_t at(std::size_t p) const {
    if (p >= s_.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s_[p]);
    if (c < 0x80) return c;
    std::size_t len;
    return utf8_decode(s_, p, len);
  }
  std::size_t next(std::size_t p) const { return p + utf8_lead_length(static_cast<unsigned char>(s_[p])); }
  std::size_t prev(std::size_t p) const { return utf8_start_before(s_, p); }
  char32_t before(std::size_t p) const {
    std::size_t start;
    return utf8_decode_before(s_, p, start);
  }

  // The value of the digit at p (ASCII or full-width), or -1; `len` its bytes.
  int digit_at(std::size_t p, std::size_t& len) const {
    if (p >= size()) return -1;
    const unsigned d = static_cast<unsigned char>(s_[p]) - unsigned{'0'};
    if (d <= 9) {
      len = 1;
      return static_cast<int>(d);
    }
    // U+FF10 to U+FF19: EF BC 90 to EF BC 99.
    if (d != 0xEFu - '0' || p + 2 >= size() || static_cast<unsigned char>(s_[p + 1]) != 0xBC) return -1;
    const unsigned f = static_cast<unsigned char>(s_[p + 2]) - 0x90u;
    if (f > 9) return -1;
    len = 3;
    return static_cast<int>(f);
  }

  std::size_t digits_end(std::size_t p) const { return digit_run(p).end; }
  // The run of digits at p (end 0 when there is none), kept for the next look at p.
  const number& digit_run(std::size_t p) const;

  // Where the last sign of an operation or equals sign of the line stands (+ × ÷ * x = and their
  // full-width forms), or 0 when there is none: an arithmetic expression needs one after its
  // first number. Found once for the line.
  std::size_t last_operation() const {
    if (last_operation_ == std::string_view::npos) last_operation_ = find_last_operation();
    return last_operation_;
  }
  // Where the last sign of relation, ±, ∓, π, ∞ or caret of the line stands, or 0 when there is
  // none: an expression that starts with a digit or a letter needs one after its start. Found once
  // for the line (match_math.cpp).
  std::size_t last_relation() const;
  // The end of the run of ASCII letters and digits at p.
  std::size_t alnum_end(std::size_t p) const {
    while (p < size() && is_ascii_alnum(static_cast<unsigned char>(s_[p]))) ++p;
    return p;
  }
  std::size_t skip_spaces(std::size_t p) const {
    while (p < size() && s_[p] == ' ') ++p;
    return p;
  }

  // p follows a separator that follows a digit (the 25 of 12/25, the 30 of 10:30): it is inside
  // a longer pattern, never the start of one. A colon after a word (時間：10:30) is punctuation.
  bool joined_before(std::size_t p) const {
    if (p == 0) return false;
    const char32_t c = before(p);
    return (is_date_sep(c) || is_colon(c)) && is_digit(before(prev(p)));
  }
  // A decimal point and a digit at p.
  bool decimal_at(std::size_t p) const { return is_point(at(p)) && is_digit(at(next(p))); }
  // A date separator and a digit at p: a date goes on (a full stop or a dash after it does not).
  bool field_at(std::size_t p) const { return is_date_sep(at(p)) && is_digit(at(next(p))); }
  bool word_char_before(std::size_t p) const { return is_word_char(before(p)); }

  // The characters of `w` stand at p; returns the position after them, or 0.
  std::size_t word_at(std::size_t p, std::u32string_view w) const {
    for (char32_t c : w) {
      if (p >= size() || at(p) != c) return 0;
      p = next(p);
    }
    return p;
  }
  // The characters of `w` end at p.
  bool word_before(std::size_t p, std::u32string_view w) const {
    for (std::size_t i = w.size(); i-- > 0;) {
      if (p == 0 || at(prev(p)) != w[i]) return false;
      p = prev(p);
    }
    return true;
  }
  bool ascii_at(std::size_t p, std::string_view w, bool any_case) const {
    if (s_.size() - p < w.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i) {
      char a = s_[p + i], b = w[i];
      if (any_case && a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
      if (a != b) return false;
    }
    return true;
  }
  // An at sign within `n` bytes from p: the cheap test before an e-mail address is looked for.
  bool at_sign_within(std::size_t p, std::size_t n) const {
    return std::memchr(s_.data() + p, '@', std::min(n, s_.size() - p)) != nullptr;
  }
  // Before p, skipping a space, and a colon or 為 or 是 (電話：, ID: , 驗證碼為), the position a
  // label word ends at.
  std::size_t label_end_before(std::size_t p) const {
    if (p == label_at_) return label_;
    label_at_ = p;
    if (p > 0 && s_[p - 1] == ' ') --p;
    if (p > 0) {
      const char32_t c = before(p);
      if (is_colon(c) || c == '#' || c == U'為' || c == U'是') p = prev(p);
    }
    if (p > 0 && s_[p - 1] == ' ') --p;
    return label_ = p;
  }
  // One of the words of the list ends at p (and, for a Latin word, a word starts there).
  template <const auto& words>
  bool any_word_before(std::size_t p) const {
    if (p == 0) return false;
    const unsigned char b = static_cast<unsigned char>(s_[p - 1]);
    if (b < 0x80 && !is_ascii_letter(b)) return false;  // no word ends in a digit or a sign
    // The words' last characters, gathered once: most numbers follow none of them.
    static constexpr last_chars<words> lasts{};
    const char32_t last = before(p);
    if (!lasts.has(last)) return false;
    for (auto w : words)
      if (w.back() == last && word_before(p, w) && !(is_ascii_letter(w[0]) && word_char_before(p - w.size())))
        return true;
    return false;
  }

  // A run of at most `max` digits (and no more: a longer run is no match).
  number read_int(std::size_t p, unsigned max) const {
    const number& n = digit_run(p);
    return n.digits > max ? number{} : n;
  }
  // A number at p: digits, thousands groups, a fraction.
  number read_number(std::size_t p) const {
    for (std::size_t i = 0; i < number_slots; ++i)
      if (number_at_[i] == p) return numbers_[i];
    const std::size_t i = next_number_++ % number_slots;
    number_at_[i] = p;
    scan_number(p, numbers_[i]);
    return numbers_[i];
  }

  // A memo for a look ahead that several positions of one stretch would repeat: looked for from
  // `from`, the first stop is at `stop`, and `hit` says whether it was what the look wanted. A
  // matcher keeps its own meaning of it; only match_math uses it.
  struct lookahead {
    std::size_t from = std::string_view::npos, stop = 0;
    bool hit = false;
  };
  lookahead& memo() const { return memo_; }

  // A measure word after a number: its length in bytes, or 0.
  std::size_t unit_word_end(std::size_t p) const {
    const char32_t c = at(p);
    if (!unit_starts.has(c)) return 0;
    for (auto w : unit_words)
      if (w[0] == c)
        if (std::size_t e = word_at(p, w)) return e;
    return next(p);
  }

  // The end of a range mark (a dash, a tilde, and with `words` 到 or 至, with spaces around it)
  // at p, or 0.
  std::size_t range_mark(std::size_t p, bool words) const {
    std::size_t q = skip_spaces(p);
    const char32_t c = at(q);
    if (!is_range_mark(c) && !(words && is_range_word(c))) return 0;
    return skip_spaces(next(q));
  }

 private:
  void scan_number(std::size_t p, number& n) const;

  std::string_view s_;
  // The last two runs read (an hour and its minutes, say).
  mutable std::size_t int_at_[2] = {std::string_view::npos, std::string_view::npos};
  mutable number ints_[2];
  mutable std::size_t next_int_ = 0;
  // The last numbers read: the matchers at one place read the number there and the one or two
  // after it, each of them.
  static constexpr std::size_t number_slots = 4;
  mutable std::size_t number_at_[number_slots] = {std::string_view::npos, std::string_view::npos,
                                                  std::string_view::npos, std::string_view::npos};
  mutable number numbers_[number_slots];
  mutable std::size_t next_number_ = 0;
  mutable lookahead memo_;
  mutable std::size_t label_at_ = std::string_view::npos, label_ = 0;
  mutable std::size_t last_operation_ = std::string_view::npos, last_relation_ = std::string_view::npos;
  std::size_t find_last_operation() const;
};

// The ASCII digits among eight bytes (the first at the lowest address): how many lead, and their
// value, or 8 when all eight are digits.
inline unsigned leading_digits(std::uint64_t w, std::uint64_t& value) {
  constexpr std::uint64_t ones = 0x0101010101010101ull;
  // A byte is a digit when its high nibble is 3 and its low one at most 9 (9 + 6 stays in the
  // nibble, 10 + 6 does not).
  const std::uint64_t other =
      ((w & (0xF0 * ones)) ^ (0x30 * ones)) | (((w & (0x0F * ones)) + 0x06 * ones) & (0xF0 * ones));
  const unsigned count = other == 0 ? 8 : static_cast<unsigned>(std::countr_zero(other)) / 8;
  if (count == 0 || count == 8) return count;
  // The digits' values moved to the top bytes, the bytes below them zeros, then combined in pairs,
  // fours and eights (the first digit, at the lowest byte, the most significant).
  std::uint64_t d = ((w & (0x0F * ones)) << (64 - 8 * count));
  d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFull;
  d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFull;
  d = (d * 10000 + (d >> 32)) & 0xFFFFFFFFull;
  value = d;
  return count;
}

inline const number& line::digit_run(std::size_t p) const {
  if (p == int_at_[0]) return ints_[0];
  if (p == int_at_[1]) return ints_[1];
  next_int_ ^= 1;
  int_at_[next_int_] = p;
  number& int_ = ints_[next_int_];
  number n;
  // The common run: one to seven ASCII digits that no full-width digit goes on from, read eight
  // bytes at a time.
  if (p + 8 <= s_.size()) {
    std::uint64_t w;
    std::memcpy(&w, s_.data() + p, sizeof w);
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t v = 0;
      const unsigned count = leading_digits(w, v);
      if (count > 0 && count < 8 && static_cast<unsigned char>(s_[p + count]) != 0xEF) {
        n.digits = count;
        n.value = v;
        n.leading_zero = count >= 2 && s_[p] == '0';
        n.end = p + count;
        n.real = static_cast<double>(v);
        int_ = n;
        return int_;
      }
    }
  }
  std::size_t q = p, len = 1;
  int first = -1;
  for (int d; (d = digit_at(q, len)) >= 0; q += len) {
    if (n.digits == 0) first = d;
    if (n.value < 100000000000000000ULL) n.value = n.value * 10 + static_cast<unsigned>(d);
    ++n.digits;
  }
  n.leading_zero = n.digits >= 2 && first == 0;
  n.end = n.digits ? q : 0;
  n.real = static_cast<double>(n.value);
  int_ = n;
  return int_;
}

inline void line::scan_number(std::size_t p, number& into) const {
  // Read into a copy: a store into the cache might touch the line's text, for all the compiler
  // knows, and the loops below would read its pointer again after every store.
  number n = digit_run(p);
  if (n.digits == 0) {
    into = n;
    return;
  }
  std::size_t q = n.end;
  // Thousands groups: ",ddd" after a first group of one to three digits; in full-width digits
  // "，ddd" too (２，４８０), as the rules read it. A full-width comma after other digits, or before
  // words (數學90，國文), is punctuation.
  if (n.digits <= 3 && !n.leading_zero) {
    const bool wide = is_fw_digit(at(p));
    for (;;) {
      if (q + 4 <= size() && s_[q] == ',' && is_ascii_digit(at(q + 1)) && is_ascii_digit(at(q + 2)) &&
          is_ascii_digit(at(q + 3)) && !is_digit(at(q + 4))) {
        for (std::size_t i = 1; i <= 3; ++i)
          if (n.value < 100000000000000000ULL) n.value = n.value * 10 + (at(q + i) - '0');
        q += 4;
      } else if (wide && q + 12 <= size() && at(q) == 0xFF0C && is_fw_digit(at(q + 3)) &&
                 is_fw_digit(at(q + 6)) && is_fw_digit(at(q + 9)) && !is_digit(at(q + 12))) {
        for (std::size_t i = 1; i <= 3; ++i)
          if (n.value < 100000000000000000ULL)
            n.value = n.value * 10 + static_cast<unsigned>(digit_of(at(q + 3 * i)));
        q += 12;
      } else {
        break;
      }
      n.commas = true;
      n.digits += 3;
    }
  }
  n.real = static_cast<double>(n.value);
  if (q < size() && is_point(at(q)) && is_digit(at(next(q)))) {
    double scale = 0.1;
    for (q = next(q); q < size() && is_digit(at(q)); q = next(q)) {
      if (n.frac < 18) n.real += digit_of(at(q)) * scale;
      scale /= 10;
      ++n.frac;
    }
  }
  n.end = q;
  into = n;
}

// The characters of last_operation, and the lead bytes of those that are not ASCII.
constexpr bool is_operation(char32_t c) {
  return is_plus(c) || c == '*' || c == 'x' || c == 'X' || c == 0xD7 || c == 0xFF0A || c == 0xF7 ||
         c == '=' || c == 0xFF1D;
}
// The bytes that start one of them: the ASCII signs and the lead bytes of the others.
inline constexpr std::array<bool, 256> operation_bytes = [] {
  std::array<bool, 256> t{};
  for (char32_t c = 0; c < 0x80; ++c) t[c] = is_operation(c);
  for (char32_t c : {char32_t{0xD7}, char32_t{0xF7}, char32_t{0xFF0A}, char32_t{0xFF1D}})
    t[utf8_lead_of(c)] = true;
  for (char32_t c : plus_points.points)
    if (c >= 0x80) t[utf8_lead_of(c)] = true;
  return t;
}();

inline std::size_t line::find_last_operation() const {
  std::size_t q = s_.size();
#if defined(__SSE2__)
  // Sixteen bytes at a time from the end: the bytes that may start one, then each of them.
  static constexpr auto starts = [] {
    std::array<unsigned char, 16> a{};
    std::size_t k = 0;
    for (std::size_t b = 0; b < 256; ++b)
      if (operation_bytes[b]) a[k++] = static_cast<unsigned char>(b);
    return std::pair{a, k};
  }();
  static_assert(starts.second <= 16, "more bytes than the comparisons below take");
  while (q >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s_.data() + q - 16));
    __m128i any = _mm_setzero_si128();
    for (std::size_t i = 0; i < starts.second; ++i)
      any = _mm_or_si128(any, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(starts.first[i]))));
    for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(any)); m != 0;
         m &= ~(0x8000u >> std::countl_zero(m << 16))) {
      const std::size_t at_q = q - 16 + (15 - static_cast<std::size_t>(std::countl_zero(m << 16)));
      if (is_operation(at(at_q))) return at_q;
    }
    q -= 16;
  }
#endif
  while (q-- > 0)
    if (operation_bytes[static_cast<unsigned char>(s_[q])] && is_operation(at(q))) return q;
  return 0;
}

// A matcher: tries one family of patterns at p and offers what it finds. Every matcher checks
// its own starting character and conditions: the finder's gates before it only save time, and
// the reference finder, which calls every matcher everywhere, holds them to that.
using matcher = void (*)(const line& s, std::size_t p, best& b);

}  // namespace tnrules::running_text
