// English number words: digit by digit, the cardinal in groups of three, and the two rules that
// read the numbers inside English text. Every word written is followed by one space.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "blocks.hpp"
#include "numbers.hpp"
#include "readers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

constexpr std::string_view en_hundred_word = "hundred";
// Eleven groups of three: en_scales names nothing above nonillion.
constexpr std::size_t max_cardinal_en_digits = 3 * en_scales.size();

// A group of three is read from two tables: the hundreds ("seven hundred ") and the 100
// readings of the tens and units ("seventy-seven "), then its scale word. The tables are padded
// with empty rows to a power of two, so that an index masked to it stays inside them even when
// the bytes read were not digits (the reading is then thrown away).
constexpr std::array<word_block, 16> en_hundreds_table() {
  std::array<word_block, 16> t{};
  for (std::size_t h = 1; h < 10; ++h) {
    t[h].add(en_small_numbers[h]);
    t[h].add(" ");
    t[h].add(en_hundred_word);
    t[h].add(" ");
  }
  return t;
}
constexpr std::array<word_block, 128> en_tens_units_table() {
  std::array<word_block, 128> t{};
  for (std::size_t v = 1; v < 100; ++v) {
    if (v < 20) {
      t[v].add(en_small_numbers[v]);
    } else {
      t[v].add(en_tens[v / 10]);
      if (v % 10 != 0) {
        t[v].add("-");
        t[v].add(en_small_numbers[v % 10]);
      }
    }
    t[v].add(" ");
  }
  return t;
}
constexpr std::array<word_block, en_scales.size()> en_scales_table() {
  std::array<word_block, en_scales.size()> t{};
  for (std::size_t n = 1; n < t.size(); ++n) {
    t[n].add(en_scales[n]);
    t[n].add(" ");
  }
  return t;
}
constexpr auto en_hundreds = en_hundreds_table();
constexpr auto en_tens_units = en_tens_units_table();
constexpr auto en_scale_words = en_scales_table();

// Each digit word with its space, padded to eight bytes.
constexpr std::array<std::array<char, 8>, 10> en_digit_words_table() {
  std::array<std::array<char, 8>, 10> t{};
  for (std::size_t d = 0; d < 10; ++d) {
    for (std::size_t k = 0; k < en_small_numbers[d].size(); ++k) t[d][k] = en_small_numbers[d][k];
    t[d][en_small_numbers[d].size()] = ' ';
  }
  return t;
}
constexpr auto en_digit_words = en_digit_words_table();

// The longest group reads "seven hundred seventy-seven quadrillion ".
constexpr std::size_t most_bytes_per_group = 14 + 14 + 12;
constexpr std::size_t cardinal_room = most_bytes_per_group * en_scales.size() + sizeof(word_block);

constexpr std::size_t not_plain = static_cast<std::size_t>(-1);

// Writes the cardinal of the text at `dst`, which has cardinal_room bytes, when the text is 1 to
// 33 ASCII digits and nothing else, and returns its length (0 when every digit is 0); returns
// not_plain for any other text. The bytes are tested as they are read, a group at a time, so
// that a plain number costs no separate pass and no branch on its length. A group of three
// zeros writes nothing, not even its scale word.
[[gnu::always_inline]] inline std::size_t write_plain_cardinal_en(std::string_view text, char* const dst) {
  const char* s = text.data();
  std::size_t n = text.size();
  if (n == 0 || n > max_cardinal_en_digits) return not_plain;
  std::size_t zeros = 0;
  while (zeros < n && s[zeros] == '0') ++zeros;
  if (zeros == n) return 0;
  s += zeros;
  n -= zeros;
  std::size_t scale = (n - 1) / 3;
  const std::size_t head = n - 3 * scale;
  // The leading group, as if padded with zeros on the left.
  const auto value = [](char c) { return static_cast<std::size_t>(static_cast<unsigned char>(c)) - '0'; };
  // Masks instead of branches on the length: all ones where the digit is there.
  const std::size_t two = std::size_t{0} - static_cast<std::size_t>(head >= 2),
                    three = std::size_t{0} - static_cast<std::size_t>(head == 3);
  const std::size_t u = value(s[head - 1]), t = value(s[(head - 2) & two]) & two, h0 = value(s[0]) & three;
  bool other = (u > 9) | (t > 9) | (h0 > 9);
  std::size_t h = h0 & 15, tu = (10 * t + u) & 127;
  s += head;
  char* p = dst;
  for (;;) {
    p = put_block(p, en_hundreds[h]);
    p = put_block(p, en_tens_units[tu]);
    p = put_block(p, en_scale_words[scale], h + tu != 0);
    if (scale == 0) break;
    --scale;
    // The group and the byte before it (the last digit read) in one load.
    std::uint32_t x;
    std::memcpy(&x, s - 1, 4);
    other |= non_digit_bytes(x) != 0;
    if constexpr (std::endian::native == std::endian::little) {
      // The values p h t u, times ten plus themselves shifted by one place, give 10t + u in
      // the third byte.
      const std::uint32_t v = x - 0x30303030u;
      h = (v >> 8) & 15;
      tu = ((v * 10 + (v >> 8)) >> 16) & 127;
    } else {
      h = value(s[0]) & 15;
      tu = (10 * value(s[1]) + value(s[2])) & 127;
    }
    s += 3;
  }
  return other ? not_plain : static_cast<std::size_t>(p - dst);
}

// Appends a cardinal written at `block`: "zero " when every digit is 0.
[[gnu::always_inline]] inline void append_cardinal_en(const char* block, std::size_t n, Out out) {
  out.append(n != 0 ? std::string_view(block, n)
                    : std::string_view(en_digit_words[0].data(), en_small_numbers[0].size() + 1));
}

}  // namespace

void read_digits_en(std::string_view text, Out out) {
  stack_block block(out);
  for_each_digit(text, [&block](char d) {
    const auto& w = en_digit_words[static_cast<std::size_t>(d - '0')];
    std::memcpy(block.room(w.size()), w.data(), w.size());
    block.advance(en_small_numbers[static_cast<std::size_t>(d - '0')].size() + 1);
    return true;
  });
  block.flush();
}

void read_cardinal_en(std::string_view text, Out out) {
  char block[cardinal_room];
  if (const std::size_t n = write_plain_cardinal_en(text, block); n != not_plain) {
    append_cardinal_en(block, n, out);
    return;
  }
  // Every digit counts towards the limit, the leading zeros included.
  char kept[max_cardinal_en_digits];
  std::size_t n = 0;
  bool too_long = false;
  for_each_digit(text, [&](char d) {
    if (n == max_cardinal_en_digits) {
      too_long = true;
      return false;
    }
    kept[n++] = d;
    return true;
  });
  if (too_long)
    read_digits_en(text, out);
  else if (n != 0)
    append_cardinal_en(block, write_plain_cardinal_en(std::string_view(kept, n), block), out);
}

namespace {

// read_plain_cardinal_en, inlined where it is the common case.
[[gnu::always_inline]] inline bool plain_cardinal_en(std::string_view text, Out out) {
  if (text.empty() || text.size() > max_cardinal_en_digits) return false;
  // Straight into the output when it has the room with the slack: no copy.
  if (char* const dst = out.spare(most_bytes_per_group * ((text.size() + 2) / 3) + sizeof(word_block))) {
    const std::size_t n = write_plain_cardinal_en(text, dst);
    if (n == not_plain) return false;
    if (n == 0) {  // every digit 0
      out.append(std::string_view(en_digit_words[0].data(), en_small_numbers[0].size() + 1));
      return true;
    }
    out.commit(n);
    return true;
  }
  char block[cardinal_room];
  const std::size_t n = write_plain_cardinal_en(text, block);
  if (n == not_plain) return false;
  append_cardinal_en(block, n, out);
  return true;
}

}  // namespace

bool read_plain_cardinal_en(std::string_view text, Out out) { return plain_cardinal_en(text, out); }

void read_decimal_en(std::string_view text, Out out) {
  // The most common: digits alone, read here without a call more.
  if (plain_cardinal_en(text, out)) return;
  read_decimal_en_rest(text, out);
}

void NEIWND(std::string_view in, Out out, int /*variant*/) {
  const auto digit = [](const char_cell& c) { return is_digit_cell(c); };
  read_number_runs(in, out, digit, [&](const number_run& run) {
    if (!out.empty() && out.back() != ' ') out.push_back(' ');
    read_digits_en(run.number, out);
    return false;
  });
}

void NESWND(std::string_view in, Out out, int /*variant*/) {
  const auto number_char = [](const char_cell& c) { return is_number_char(c); };
  read_number_runs(in, out, number_char, [&](const number_run& run) {
    if (!out.empty()) {
      // The character before the number: no space after a space or a dash.
      std::string_view written = out.view();
      std::size_t last = written.size();
      utf8_retreat(written, last);
      std::string_view before = written.substr(last);
      if (!in_cells(before, space_cells) && !in_cells(before, dash_cells)) out.push_back(' ');
    }
    read_decimal_en(run.number, out);
    // A dash after the number follows its last word directly.
    if (in_cells(run.stop, dash_cells) && !out.empty() && out.back() == ' ') out.resize(out.size() - 1);
    return false;
  });
}

}  // namespace tnrules
