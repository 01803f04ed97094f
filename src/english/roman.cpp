// Roman numerals: the Unicode numeral characters as letters, the value of a numeral, and
// PRNTPG, a regnal name such as "Arno VIII" read as "Arno the eighth ".
#include <charconv>
#include <cstdint>
#include <limits>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "english.hpp"

namespace tnrules {

// clang-format off
const std::array<roman_row, 32> roman_numeral_cells = {{
    {"Ⅰ", "I"},    {"Ⅱ", "II"},   {"Ⅲ", "III"},  {"Ⅳ", "IV"},   {"Ⅴ", "V"},    {"Ⅵ", "VI"},
    {"Ⅶ", "VII"},  {"Ⅷ", "VIII"}, {"Ⅸ", "IX"},   {"Ⅹ", "X"},    {"Ⅺ", "XI"},   {"Ⅻ", "XII"},
    {"Ⅼ", "L"},    {"Ⅽ", "C"},    {"Ⅾ", "D"},    {"Ⅿ", "M"},    {"ⅰ", "i"},    {"ⅱ", "ii"},
    {"ⅲ", "iii"},  {"ⅳ", "iv"},   {"ⅴ", "v"},    {"ⅵ", "vi"},   {"ⅶ", "vii"},  {"ⅷ", "viii"},
    {"ⅸ", "ix"},   {"ⅹ", "x"},    {"ⅺ", "xi"},   {"ⅻ", "xii"},  {"ⅼ", "l"},    {"ⅽ", "c"},
    {"ⅾ", "d"},    {"ⅿ", "m"},
}};
// clang-format on

namespace {

// One greedy step of the scan at p. A unit letter (I X C M) takes up to two more of itself, or
// the five or ten above it as a subtractive pair; a five letter (V L D) takes up to three units
// after it. Any other letter is worth 0.
struct group {
  std::int32_t value;
  std::size_t step;
};

struct roman_digit {
  char unit, five, ten;  // 0 where the numeral has no such letter
  std::int32_t value;
};
constexpr roman_digit roman_digits[] = {
    {'I', 'V', 'X', 1}, {'X', 'L', 'C', 10}, {'C', 'D', 'M', 100}, {'M', 0, 0, 1000}};

group roman_group(std::string_view s, std::size_t p) {
  auto at = [&](std::size_t k) { return p + k < s.size() ? s[p + k] : '\0'; };
  const char c = s[p];
  for (const roman_digit& d : roman_digits) {
    if (c == d.unit) {
      if (at(1) == d.unit && at(2) == d.unit) return {3 * d.value, 3};
      if (at(1) == d.unit) return {2 * d.value, 2};
      if (d.five != 0 && at(1) == d.five) return {4 * d.value, 2};
      if (d.ten != 0 && at(1) == d.ten) return {9 * d.value, 2};
      return {d.value, 1};
    }
    if (d.five != 0 && c == d.five) {
      std::size_t n = 0;
      while (n < 3 && at(n + 1) == d.unit) ++n;
      return {(5 + static_cast<std::int32_t>(n)) * d.value, n + 1};
    }
  }
  return {0, 1};
}

}  // namespace

std::int32_t roman_value(std::string_view letters) {
  letters = letters.substr(0, c_length(letters));
  constexpr std::int32_t limit = std::numeric_limits<std::int32_t>::max();
  std::int32_t sum = 0;
  for (std::size_t p = 0; p < letters.size();) {
    group g = roman_group(letters, p);
    // A numeral may be of any length: saturate rather than overflow.
    sum = g.value > limit - sum ? limit : sum + g.value;
    p += g.step;
  }
  return sum;
}

void roman_to_decimal(std::string_view text, Out out) {
  // The letters are sized by the text's character count, and counting ends the process on a
  // byte that cannot start a character, as every count does.
  const std::size_t count = utf8_char_count(text);
  scratch_text letters;
  letters.reserve(count + 1);
  std::size_t i = 0;
  char_cell first;
  utf8_take_char(text, i, first);
  if (is_latin_letter(first.view())) {
    keep_letters_upper(text, letters);
  } else {
    scratch_text spelled;
    spelled.reserve(4 * count + 1);
    char_cell c;
    for (std::size_t j = 0; utf8_take_char(text, j, c);)
      if (const int row = roman_numeral_row(c); row >= 0)
        spelled.append(roman_numeral_cells[static_cast<std::size_t>(row)].letters);
    keep_letters_upper(spelled, letters);
  }
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, roman_value(letters));
  (void)ec;
  out.assign(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void PRNTPG(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  std::size_t cut = in.find_last_of(" \t");
  std::size_t numeral_start = cut == std::string_view::npos ? 0 : cut + 1;
  std::string_view prefix = in.substr(0, numeral_start);
  std::string_view numeral = in.substr(numeral_start);

  basic_scratch_text<16> decimal;
  roman_to_decimal(numeral, decimal);
  scratch_text cardinal;
  read_cardinal_en(decimal, cardinal);
  scratch_text ordinal;
  to_ordinal_en(cardinal, ordinal);

  out.clear();
  out.append(prefix);
  out.append("the ");
  out.append(ordinal);
  out.append(" ");
}

}  // namespace tnrules
