// The numbers of one or two ASCII digits that dates and clock times are made of (months, days,
// hours, minutes), read from a table instead of through the general number readers, which cost
// more than the rest of a date's reading. Tests hold the table to those readers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../core/out.hpp"
#include "../core/word_block.hpp"
#include "../numbers/numbers.hpp"

namespace tnrules {

// The reading of 0 to 99: 零, 一 to 九, 十 to 十九, 二十 to 九十九 (二, never 兩). It is what DPTSFW
// (variant 1) gives for one or two ASCII digits, and the cardinal for one digit at variant 0 and
// for two digits, the first not 0, at either variant.
inline constexpr std::array<word_block, 100> small_readings = [] {
  std::array<word_block, 100> t{};
  for (std::size_t v = 0; v < 100; ++v) {
    if (v < 10) {
      t[v].add(zh_digit_words[v]);
      continue;
    }
    if (v >= 20) t[v].add(zh_digit_words[v / 10]);
    t[v].add("十");
    if (v % 10 != 0) t[v].add(zh_digit_words[v % 10]);
  }
  return t;
}();

// The value of a text of one or two ASCII digits, or -1 for any other text.
inline int small_number_value(std::string_view text) {
  const auto d = [&](std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(text[i]) - '0');
  };
  if (text.size() == 1) return d(0) <= 9 ? static_cast<int>(d(0)) : -1;
  if (text.size() == 2) return d(0) <= 9 && d(1) <= 9 ? static_cast<int>(10 * d(0) + d(1)) : -1;
  return -1;
}

// DPTSFW at variant 1 at the end of `out`, from the table for one or two ASCII digits.
inline void read_field_zh(std::string_view text, Out out) {
  if (const int v = small_number_value(text); v >= 0)
    small_readings[static_cast<std::size_t>(v)].append_to(out);
  else
    DPTSFW(text, out.end(), 1);
}

}  // namespace tnrules
