// The places of a line where a span may start, as the walk asks for them: at an ASCII letter
// after no ASCII letter or digit, an ASCII digit after no ASCII digit, an ASCII sign that starts
// a span, and the lead byte of a character byte_kinds decodes but the full-width comma (unless
// an entry of the lexicon may start with it). Every place a span can start is among them (a
// character can start a span only where its lead byte is marked, and a letter or digit only
// where the character before makes no word with it); the walk checks each place it stops at
// exactly, so a place after a full-width letter or digit, which the bytes alone do not rule
// out, costs only that check.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../api/lexicon_access.hpp"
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
  // `commas`: whether the full-width comma is a place (an entry of the lexicon may start with
  // it). It starts no span and makes no word, and is the most common character the walk would
  // decode in Chinese text.
  explicit start_places(std::string_view text, bool commas = true) : t_(text), commas_(commas) {}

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

  // The full-width comma, EF BC 8C, at p.
  bool comma_at(std::size_t p) const {
    return p + 2 < t_.size() && static_cast<unsigned char>(t_[p]) == 0xEF &&
           static_cast<unsigned char>(t_[p + 1]) == 0xBC && static_cast<unsigned char>(t_[p + 2]) == 0x8C;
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
          return p;
        case byte_kind::decode:
          if (commas_ || !comma_at(p)) return p;
          break;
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

  // The runs of consecutive lead bytes the walk decodes, first and last.
  static constexpr std::size_t lead_run_count = [] {
    std::size_t k = 0;
    for (std::size_t b = 0x80; b < 256; ++b)
      k += byte_kinds[b] == byte_kind::decode && byte_kinds[b - 1] != byte_kind::decode;
    return k;
  }();
  static constexpr std::array<std::pair<unsigned, unsigned>, lead_run_count> lead_runs = [] {
    std::array<std::pair<unsigned, unsigned>, lead_run_count> a{};
    std::size_t k = 0;
    for (unsigned b = 0x80; b < 256; ++b)
      if (byte_kinds[b] == byte_kind::decode) {
        if (byte_kinds[b - 1] != byte_kind::decode) a[k++].first = b;
        a[k - 1].second = b;
      }
    return a;
  }();
  static_assert(lead_runs.front().first > 0x80 && lead_runs.back().second < 0xFF,
                "the runs are compared as signed bytes, from one past 0x80 to one short of 0xFF");

#if defined(__SSE2__)
  // The places among the sixteen bytes at `at`, as bits.
  std::uint32_t block(std::size_t at) const {
    static constexpr auto signs = bytes_of<byte_kind::sign>();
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
    // The lead bytes it decodes, by their runs (as signed bytes, all of them below zero).
    for (const auto& [first, last] : lead_runs)
      any = _mm_or_si128(any, _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(first - 1))),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(last + 1)))));
    unsigned places = static_cast<unsigned>(_mm_movemask_epi8(any));
    if (!commas_) {
      // The commas that start in the block, the last two by their bytes after it.
      const __m128i comma = _mm_and_si128(
          _mm_and_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xEF))),
                        _mm_cmpeq_epi8(_mm_srli_si128(v, 1), _mm_set1_epi8(static_cast<char>(0xBC)))),
          _mm_cmpeq_epi8(_mm_srli_si128(v, 2), _mm_set1_epi8(static_cast<char>(0x8C))));
      unsigned commas = static_cast<unsigned>(_mm_movemask_epi8(comma)) & 0x3FFFu;
      if ((places >> 14) != 0)
        commas |= (comma_at(at + 14) ? 1u << 14 : 0u) | (comma_at(at + 15) ? 1u << 15 : 0u);
      places &= ~commas;
    }
    const unsigned l = static_cast<unsigned>(_mm_movemask_epi8(letter));
    const unsigned d = static_cast<unsigned>(_mm_movemask_epi8(digit));
    const unsigned a = l | d;
    return places | (l & ~((a << 1) | alnum_in)) | (d & ~((d << 1) | digit_in));
  }
#else
  // Without SSE2 (WebAssembly, say) the same bits a byte at a time, for start_places<true>.
  std::uint32_t block(std::size_t at) const {
    std::uint32_t m = 0;
    byte_kind before = kind_before(at);
    for (std::size_t i = 0; i < 16; ++i) {
      const byte_kind k = byte_kinds[static_cast<unsigned char>(t_[at + i])];
      const bool place =
          k == byte_kind::sign || (k == byte_kind::decode && (commas_ || !comma_at(at + i))) ||
          (k == byte_kind::letter && before != byte_kind::letter && before != byte_kind::digit) ||
          (k == byte_kind::digit && before != byte_kind::digit);
      if (place) m |= std::uint32_t{1} << i;
      before = k;
    }
    return m;
  }
#endif

  std::string_view t_;
  bool commas_;
  std::size_t base_ = std::string_view::npos;  // the current block
  std::uint32_t mask_ = 0;
};

// The places where an entry of the lexicon may start (the lexicon's own first test) that are no
// start_places: the entries that start with no letter, digit or character the walk decodes
// (台北101: the walk passes over ideographs). Found by the entries' first two bytes a block at a
// time where they are few, then each place by the lexicon's test.
class lexicon_places {
 public:
  lexicon_places(const lexicon_table& lexicon, std::string_view text) : lexicon_(lexicon), t_(text) {
    for (unsigned char b : lexicon.single_bytes())
      if (byte_kinds[b] == byte_kind::other) add(b, -1);
    for (std::uint16_t pair : lexicon.first_pairs())
      if (byte_kinds[pair >> 8] == byte_kind::other) add(static_cast<unsigned char>(pair >> 8), pair & 0xFF);
    if (count_ == 0 && !bytewise_) {  // none: every look-up answers the end
      from_ = 0;
      found_ = t_.size();
    }
  }

  // The first such place at or after p, or the end of the line.
  std::size_t next(std::size_t p) {
    if (p <= found_ && p >= from_) return found_;  // none between the last look-up and its answer
    from_ = p;
    found_ = find(p);
    return found_;
  }

 private:
  static constexpr std::size_t most = 8;

  void add(unsigned char b0, int b1) {
    if (count_ == most) {
      bytewise_ = true;
      return;
    }
    first_[count_] = b0;
    second_[count_] = b1;
    ++count_;
  }

  bool starts_at(std::size_t q) const {
    return lexicon_.may_lead(static_cast<unsigned char>(t_[q])) && lexicon_.may_start(t_, q) &&
           byte_kinds[static_cast<unsigned char>(t_[q])] == byte_kind::other;
  }

  std::size_t find(std::size_t p) const {
    const std::size_t n = t_.size();
#if defined(__SSE2__)
    if (!bytewise_) {
      for (; p + 16 <= n; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t_.data() + p));
        const __m128i next = _mm_srli_si128(v, 1);
        unsigned m = 0;
        for (std::size_t i = 0; i < count_; ++i) {
          const unsigned lead = static_cast<unsigned>(
              _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(first_[i])))));
          // The second byte of the last one is in the next block: taken as it may be.
          const unsigned both = second_[i] < 0
                                    ? lead
                                    : lead & (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(
                                                  next, _mm_set1_epi8(static_cast<char>(second_[i]))))) |
                                              0x8000u);
          m |= both;
        }
        for (; m != 0; m &= m - 1) {
          const std::size_t q = p + static_cast<std::size_t>(std::countr_zero(m));
          if (starts_at(q)) return q;
        }
      }
    }
#endif
    for (; p < n; ++p)
      if (starts_at(p)) return p;
    return n;
  }

  const lexicon_table& lexicon_;
  std::string_view t_;
  unsigned char first_[most] = {};
  int second_[most] = {};
  std::size_t count_ = 0;
  bool bytewise_ = false;
  std::size_t from_ = std::string_view::npos, found_ = 0;
};

}  // namespace tnrules::running_text
