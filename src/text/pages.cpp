// Page and chapter ranges: PN2SFW (a reference written with P, such as P3-5 or pp.12-15) and
// RWPOST (a range with a label, such as 第3-第5章 or Chapter 3 - 5).
#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

constexpr cell_list<4> page_letter_cells = {"P", "p", "Ｐ", "ｐ"};

}  // namespace

void PN2SFW(std::string_view in, Out out, int variant) {
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (in_cells(c, page_letter_cells)) break;
    out.append(c.view());
  }
  // After the P only digits and range marks count; the first mark splits the two numbers.
  // Without a mark the second number is empty, and the joining word is still written.
  scratch_text first, second;
  bool ranged = false;
  while (utf8_take_char(in, i, c)) {
    bool digit = is_digit_cell(c);
    if (!digit && !is_range_mark(c)) continue;
    if (!ranged && !digit) {
      ranged = true;
      continue;
    }
    (ranged ? second : first).append(c.view());
  }
  N2SWND(first, out, variant);
  out.append(variant == 1 ? "到" : "to ");
  N2SWND(second, out, variant);
}

void RWPOST(std::string_view in, Out out, int variant) {
  std::size_t length = c_length(in);
  scratch_text label, middle;
  std::string_view first, second;
  char_cell c;
  std::size_t i = 0;
  bool numbered = false;
  while (utf8_take_char(in, i, c)) {
    if (is_digit_cell(c)) {
      numbered = true;
      break;
    }
    if (!in_cells(c, space_cells)) label.append(c.view());
  }
  if (numbered) {
    // The character that ends the first number is dropped with it.
    const std::size_t first_start = i - c.len;
    std::size_t first_end = length;
    while (utf8_take_char(in, i, c)) {
      if (!is_digit_cell(c)) {
        first_end = i - c.len;
        break;
      }
    }
    first = in.substr(first_start, first_end - first_start);
    while (utf8_take_char(in, i, c)) {
      if (is_digit_cell(c)) {
        std::size_t begin = i - c.len;
        second = in.substr(begin, length - begin);
        break;
      }
      if (!in_cells(c, space_cells) && !is_range_mark(c)) middle.append(c.view());
    }
  }
  scratch_text folded;
  fold_to_ascii(label, folded, true);
  bool pages = folded.view().starts_with("PP");

  if (variant == 1) {
    if (!pages) out.append(label);
    N2SWND(first, out, 1);
    out.append("到");
    if (!pages) out.append(middle);
    N2SWND(second, out, 1);
    if (pages) out.append("頁");
    return;
  }
  // English repeats the label before the second number; the middle text is not spoken.
  auto append_label = [&] {
    if (pages) {
      out.append("Pages ");
    } else {
      out.append(label);
      out.append(" ");
    }
  };
  append_label();
  NESWND(first, out, variant);
  out.append("to ");
  append_label();
  NESWND(second, out, variant);
}

}  // namespace tnrules
