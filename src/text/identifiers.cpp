// Codes and labels whose digits are not quantities, or whose characters need converting before
// they can be read: dotted identifiers (EDNMNT), versions (VMPNDN), English numbered labels
// (EAWWON), a product name (EANAPN), digits written with the letter O (RUOEAO) and numbers in
// Chinese digit characters (CNWAAN).
#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

constexpr cell_list<4> letter_o_cells = {"o", "O", "Ｏ", "ｏ"};
// 〇 and ○ stand for zero; 零 is a word, not a digit character, and is left as it is.
constexpr cell_list<2> zh_zero_cells = {"〇", "○"};

// Start of the first digit character, or npos.
std::size_t first_digit(std::string_view in) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);)
    if (is_digit_cell(c)) return i - c.len;
  return std::string_view::npos;
}

}  // namespace

void EDNMNT(std::string_view in, Out out, int variant) {
  char_cell c;
  std::size_t i = 0;
  if (variant == 1) {
    while (utf8_take_char(in, i, c)) {
      if (in_cells(c, decimal_point_cells))
        out.append("點");
      else if (int d = digit_value(c.view()); d >= 0)
        out.append(zh_digit_words[static_cast<std::size_t>(d)]);
      else
        out.append(c.view());
    }
    return;
  }
  // English joins every piece with "-" and ends the reading with a space.
  std::size_t start = out.size();
  while (utf8_take_char(in, i, c)) {
    if (in_cells(c, decimal_point_cells)) {
      out.append("dot-");
    } else if (is_digit_cell(c)) {
      std::size_t before = out.size();
      read_digits_en(c.view(), out.end());
      if (out.size() > before && out.back() == ' ') out.resize(out.size() - 1);  // the word's space
      out.push_back('-');
    } else {
      out.append(c.view());
      out.push_back('-');
    }
  }
  if (out.size() > start) {
    out.resize(out.size() - 1);
    out.push_back(' ');
  }
}

void VMPNDN(std::string_view in, Out out, int variant) {
  out.clear();
  std::size_t rest = first_digit(in);
  out.append(in.substr(0, rest == std::string_view::npos ? c_length(in) : rest));
  if (rest == std::string_view::npos) return;

  scratch_text folded;
  fold_to_ascii(in.substr(rest), folded, false);
  // The integer part runs up to the first point; the rest is read digit by digit.
  char_cell c;
  std::size_t i = 0, tail = folded.size();
  while (utf8_take_char(folded, i, c)) {
    if (c == ".") {
      tail = i - c.len;
      break;
    }
  }
  const std::string_view integer = folded.view().substr(0, tail);
  const std::string_view after = folded.view().substr(tail);
  if (variant == 1) {
    read_cardinal_zh(integer, out.end(), 0);
    for (i = 0; utf8_take_char(after, i, c);) {
      if (c == ".")
        out.append("點");
      else if (c.len == 1 && c.bytes[0] >= '0' && c.bytes[0] <= '9')
        out.append(zh_digit_words[static_cast<std::size_t>(c.bytes[0] - '0')]);
    }
    return;
  }
  read_cardinal_en(integer, out.end());
  for (i = 0; utf8_take_char(after, i, c);) {
    if (c == ".")
      out.append("dot ");
    else if (c.len == 1 && c.bytes[0] >= '0' && c.bytes[0] <= '9')
      read_digits_en(c.view(), out.end());
  }
}

void EAWWON(std::string_view in, Out out, int /*variant*/) {
  std::size_t begin = first_digit(in);
  std::string_view label = in.substr(0, begin == std::string_view::npos ? c_length(in) : begin);
  // The number: digits and points from the first digit on; whatever follows is not read.
  std::string_view number;
  if (begin != std::string_view::npos) {
    char_cell c;
    std::size_t i = begin, end = begin;
    while (utf8_take_char(in, i, c) && is_digit_or_point(c)) end = i;
    number = in.substr(begin, end - begin);
  }
  scratch_text folded;
  fold_to_ascii(label, folded, true);
  if (folded == "NO.") {
    out.append("Number ");
  } else if (folded == "VOL.") {
    out.append("Volume ");
  } else {
    out.append(label);
    out.append(" ");
  }
  read_cardinal_en(number, out.end());
}

void EANAPN(std::string_view in, Out out, int variant) {
  scratch_text folded;
  fold_to_ascii(in, folded, true);
  if (folded == "A1PLUS")
    NEIWND(in, out, variant);
  else
    CH_N2SWND(in, out, variant);
}

void RUOEAO(std::string_view in, Out out, int /*variant*/) {
  char_cell c;
  std::size_t i = 0;
  if (has_decimal_point(in)) {
    while (utf8_take_char(in, i, c)) {
      if (int d = digit_value(c.view()); d >= 0)
        out.append(zh_digit_words[static_cast<std::size_t>(d)]);
      else if (in_cells(c, decimal_point_cells))
        out.append("點");
      else if (in_cells(c, letter_o_cells))
        out.append("零");
      else if (!is_latin_letter(c.view()))
        out.append(c.view());
    }
    return;
  }
  // Each run of digits and O letters is one number, read the shorter way.
  scratch_text number;
  while (utf8_take_char(in, i, c)) {
    if (is_digit_cell(c)) {
      number.append(c.view());
    } else if (in_cells(c, letter_o_cells)) {
      number.push_back('0');
    } else {
      if (!number.empty()) read_shorter_zh(number, out.end());
      number.clear();
      out.append(c.view());
    }
  }
  if (!number.empty()) read_shorter_zh(number, out.end());
}

void CNWAAN(std::string_view in, Out out, int /*variant*/) {
  scratch_text digits;
  bool mixed = false;
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    int d = cell_index(c.view(), zh_digit_words);
    if (d >= 1) {
      digits.push_back(static_cast<char>('0' + d));
    } else if (in_cells(c, zh_zero_cells)) {
      digits.push_back('0');
    } else {
      digits.append(c.view());
      mixed = true;
    }
  }
  if (mixed)
    N2SWND(digits, out, 1);
  else
    read_shorter_zh(digits, out);
}

}  // namespace tnrules
