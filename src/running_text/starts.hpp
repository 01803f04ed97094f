// The places of a line where a span may start, as the walk asks for them: at an ASCII letter
// after no ASCII letter or digit, an ASCII digit after no ASCII digit, an ASCII sign that starts
// a span, and the lead byte of a character byte_kinds decodes. Every place a span can start is
// among them (a character can start a span only where its lead byte is marked, and a letter or
// digit only where the character before makes no word with it); the walk checks each place it
// stops at exactly, so a place after a full-width letter or digit, which the bytes alone do not
// rule out, costs only that check.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "match.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tnrules::running_text {

#if defined(__SSE2__)
inline constexpr bool start_blocks = true;
#else
inline constexpr bool start_blocks = false;
#endif

// `blocks`: sixteen bytes at a time (SSE2), each block's places found once, as bits, for every
// stop the walk makes in it (the condition is the bytes' own, so it holds wherever the walk
// comes back to); otherwise a byte at a time, which is also what the tests hold the blocks to.
template <bool blocks = start_blocks>
class start_places {
 public:
  explicit start_places(std::string_view text) : t_(text) {}

  // The first place at or after p, or the end of the line.
  std::size_t next(std::size_t p) {
    const std::size_t n = t_.size();
    if constexpr (blocks) {
      if (n >= 16) {
        while (p < n) {
          if (p >= base_ && p - base_ < 16) {
            if (const unsigned m = mask_ >> (p - base_); m != 0)
              return p + static_cast<std::size_t>(std::countr_zero(m));
            p = base_ + 16;
            if (p >= n) break;
          }
          base_ = std::min(p, n - 16);  // the last block of a line overlaps the one before
          mask_ = block(base_);
        }
        return n;
      }
    }
    return bytewise(p);
  }

 private:
  // What the byte before p is: whether it is an ASCII letter or digit, and a digit.
  byte_kind kind_before(std::size_t p) const {
    return p > 0 ? byte_kinds[static_cast<unsigned char>(t_[p - 1])] : byte_kind::other;
  }

  std::size_t bytewise(std::size_t p) const {
    byte_kind before = kind_before(p);
    for (; p < t_.size(); ++p) {
      const byte_kind k = byte_kinds[static_cast<unsigned char>(t_[p])];
      switch (k) {
        case byte_kind::other:
          break;
        case byte_kind::letter:
          if (before != byte_kind::letter && before != byte_kind::digit) return p;
          break;
        case byte_kind::digit:
          if (before != byte_kind::digit) return p;
          break;
        case byte_kind::sign:
        case byte_kind::decode:
          return p;
      }
      before = k;
    }
    return t_.size();
  }

  // The bytes of one kind, for the comparisons of a block.
  template <byte_kind kind>
  static constexpr std::size_t count_of() {
    std::size_t k = 0;
    for (byte_kind b : byte_kinds) k += b == kind;
    return k;
  }
  template <byte_kind kind>
  static constexpr std::array<unsigned char, count_of<kind>()> bytes_of() {
    std::array<unsigned char, count_of<kind>()> a{};
    std::size_t k = 0;
    for (std::size_t b = 0; b < byte_kinds.size(); ++b)
      if (byte_kinds[b] == kind) a[k++] = static_cast<unsigned char>(b);
    return a;
  }

#if defined(__SSE2__)
  // The places among the sixteen bytes at `at`, as bits.
  std::uint32_t block(std::size_t at) const {
    static constexpr auto signs = bytes_of<byte_kind::sign>();
    static constexpr auto leads = bytes_of<byte_kind::decode>();
    const byte_kind k = kind_before(at);
    const unsigned alnum_in = k == byte_kind::letter || k == byte_kind::digit,
                   digit_in = k == byte_kind::digit;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t_.data() + at));
    // Letters: (v | 0x20) - 'a' below 26; digits: v - '0' below 10; as signed bytes offset by 0x80.
    const __m128i low = _mm_or_si128(v, _mm_set1_epi8(0x20));
    const __m128i letter = _mm_cmplt_epi8(_mm_add_epi8(low, _mm_set1_epi8(static_cast<char>(0x80 - 'a'))),
                                          _mm_set1_epi8(static_cast<char>(0x80 + 26)));
    const __m128i digit = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - '0'))),
                                         _mm_set1_epi8(static_cast<char>(0x80 + 10)));
    __m128i any = _mm_setzero_si128();
    for (unsigned char b : signs)
      any = _mm_or_si128(any, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(b))));
    for (unsigned char b : leads)
      any = _mm_or_si128(any, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(b))));
    const unsigned l = static_cast<unsigned>(_mm_movemask_epi8(letter));
    const unsigned d = static_cast<unsigned>(_mm_movemask_epi8(digit));
    const unsigned a = l | d;
    return static_cast<unsigned>(_mm_movemask_epi8(any)) | (l & ~((a << 1) | alnum_in)) |
           (d & ~((d << 1) | digit_in));
  }
#endif

  std::string_view t_;
  std::size_t base_ = std::string_view::npos;  // the current block
  std::uint32_t mask_ = 0;
};

}  // namespace tnrules::running_text
