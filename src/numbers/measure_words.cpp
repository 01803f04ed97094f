// NWMSFW: a number before a measure word or a calendar word, whose reading the word decides.
#include <array>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "blocks.hpp"
#include "numbers.hpp"
#include "readers.hpp"

namespace tnrules {

namespace {

// Words before which a one-character number keeps 二 (二月, 二號, 二樓).
constexpr std::array<std::string_view, 9> plain_two_words = {"至", "月", "日", "年級", "時",
                                                             "號", "樓", "送", "兩"};

constexpr std::string_view zh_minus_word = "負";

// Whether a digit, a point and a digit follow one another somewhere in the text.
bool has_decimal_number(std::string_view text) {
  char_cell before_last, last, c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    if (is_digit_cell(c) && in_cells(last, decimal_point_cells) && is_digit_cell(before_last)) return true;
    before_last = last;
    last = c;
  }
  return false;
}

// Appends the characters of the text up to its first digit, a dash read as 負; returns the
// offset of that digit (the text's length when it has none).
std::size_t append_signed_prefix(std::string_view text, Out& out) {
  char_cell c;
  std::size_t i = 0;
  for (std::size_t here = 0; utf8_take_char(text, i, c); here = i) {
    if (is_digit_cell(c)) return here;
    out.append(in_cells(c, dash_cells) ? zh_minus_word : c.view());
  }
  return i;
}

}  // namespace

measured_reading reading_before(std::string_view tail, std::size_t number_chars) {
  const spaceless_text<6> word(tail);  // as long as the longest word, 年級
  if (word == "年" && number_chars == 4) return measured_reading::year;
  if (number_chars == 1)
    for (std::string_view w : plain_two_words)
      if (word == w) return measured_reading::plain_two;
  if (word == "折") return measured_reading::digit_by_digit;
  return measured_reading::cardinal;
}

void NWMSFW(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  std::size_t start = append_signed_prefix(in, out);
  if (has_decimal_number(in)) {
    // A decimal is read by the general reader. It hands this rule only a lone 2 and one
    // character, which holds no decimal, so the two never call each other more than once.
    N2SWND(in.substr(start), out.end(), 1);
    return;
  }
  std::size_t i = start;
  std::size_t end = start;
  char_cell c;
  while (utf8_take_char(in, i, c) && is_number_cell(c)) end = i;
  std::string_view number = in.substr(start, end - start);
  std::string_view tail = in.substr(end);
  switch (reading_before(tail, utf8_char_count(number))) {
    case measured_reading::year:
      read_shorter_zh(number, out.end());  // a year: 二零二四年, but 兩千年
      break;
    case measured_reading::plain_two:
      read_cardinal_zh(number, out.end(), 0);
      break;
    case measured_reading::digit_by_digit:
      NTISFW(number, out.end(), 0);  // a discount: 85折 reads 八五折
      break;
    case measured_reading::cardinal:
      read_cardinal_zh(number, out.end(), 1);
      break;
  }
  out.append(tail);
}

}  // namespace tnrules
