// The rules that read every number inside a span of text and copy the rest unchanged. They share
// one walk and differ in what makes up a number and how it is read.
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

constexpr auto number_cell = [](const char_cell& c) { return is_number_cell(c); };

void read_numbers_zh(std::string_view in, Out out) {
  char_cell previous;  // the character just before the current number
  bool after_zhi = false;
  walk_numbers(
      in, number_cell, number_cell,
      [&](const char_cell& c) {
        out.append(c.view());
        previous = c;
      },
      [&](std::string_view number, const char_cell& stop, std::size_t) {
        if (stop == "之") after_zhi = true;
        if (previous != "第" && digit_value(number) == 2 && is_cjk_char(stop.view()) && !after_zhi) {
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
  read_each_number(in, out, [](std::string_view number, Out o, std::size_t) { DPTSFW(number, o, 1); });
}

void N2SSTF(std::string_view in, Out out, int /*variant*/) {
  read_each_number(in, out, [](std::string_view number, Out o, std::size_t) { read_shorter_zh(number, o); });
}

void N2IWND(std::string_view in, Out out, int variant) {
  std::size_t i = 0;
  char_cell first;
  utf8_take_char(in, i, first);
  if (variant == 2 && !is_open_bracket(first.view())) {
    NEIWND(in, out, variant);
    return;
  }
  const auto digit = [](const char_cell& c) { return is_digit_cell(c); };
  walk_numbers(
      in, digit, digit, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view number, const char_cell& stop, std::size_t) {
        NTISFW(number, out.end(), variant);
        out.append(stop.view());
      });
}

}  // namespace tnrules
