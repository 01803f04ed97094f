// The rules that read every number inside a span of text and copy the rest unchanged. They share
// one walk and differ in what makes up a number and how it is read.
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"

namespace tnrules {

namespace {

bool is_number_cell(const char_cell& c) {
  return digit_value(c.view()) >= 0 || in_cells(c, decimal_point_cells) || in_cells(c, comma_cells);
}

// Walks the text: characters outside numbers go to `copy`, and each number, with the character
// that stopped it (empty at the end of the text), goes to `number`.
template <typename InNumber, typename Copy, typename Number>
void walk_numbers(std::string_view in, InNumber in_number, Copy copy, Number number) {
  std::string run;
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (!in_number(c)) {
      copy(c);
      continue;
    }
    run.assign(c.view());
    char_cell stop;
    while (utf8_take_char(in, i, stop) && in_number(stop)) run.append(stop.view());
    number(std::string_view(run), stop);
  }
}

void read_numbers_zh(std::string_view in, Out out) {
  char_cell previous;  // the character just before the current number
  bool after_zhi = false;
  walk_numbers(
      in, is_number_cell,
      [&](const char_cell& c) {
        out.append(c.view());
        previous = c;
      },
      [&](std::string_view number, const char_cell& stop) {
        if (stop == "之") after_zhi = true;
        if (previous != "第" && (number == "2" || number == "２") && is_cjk_char(stop.view()) && !after_zhi) {
          // The stop character is the measure word that decides between 兩 and 二.
          std::string measured(number);
          measured.append(stop.view());
          NWMSFW(measured, out.end(), 0);
          after_zhi = false;
        } else {
          // After 第 this is an ordinal: 第二, never 第兩.
          DPTSFW(number, out.end(), 1);
          out.append(stop.view());
        }
        previous = stop;
      });
}

}  // namespace

void N2SWND(std::string_view in, Out out, int variant) {
  if (variant == 2)
    NESWND(in, out, variant);
  else
    read_numbers_zh(in, out);
}

void CH_N2SWND(std::string_view in, Out out, int /*variant*/) {
  walk_numbers(
      in, is_number_cell, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view number, const char_cell& stop) {
        DPTSFW(number, out.end(), 1);
        out.append(stop.view());
      });
}

void N2SSTF(std::string_view in, Out out, int /*variant*/) {
  walk_numbers(
      in, is_number_cell, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view number, const char_cell& stop) {
        read_shorter_zh(number, out.end());
        out.append(stop.view());
      });
}

void N2IWND(std::string_view in, Out out, int variant) {
  std::size_t i = 0;
  char_cell first;
  utf8_take_char(in, i, first);
  if (variant == 2 && !is_open_bracket(first.view())) {
    NEIWND(in, out, variant);
    return;
  }
  walk_numbers(
      in, [](const char_cell& c) { return is_digit_cell(c); }, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view number, const char_cell& stop) {
        NTISFW(number, out.end(), variant);
        out.append(stop.view());
      });
}

}  // namespace tnrules
