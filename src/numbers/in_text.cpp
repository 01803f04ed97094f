// The rules that read every number inside a span of text and copy the rest unchanged. They share
// one walk and differ in what makes up a number and how it is read.
#include <cstring>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

void read_numbers_zh(std::string_view in, Out out) {
  bool after_zhi = false;
  const auto number_char = [](const char_cell& c) { return is_number_char(c); };
  read_number_runs(in, out, number_char, [&](const number_run& run) {
    if (run.stop == "之") after_zhi = true;
    if (run.before != "第" && digit_value(run.number) == 2 && is_cjk_char(run.stop.view()) && !after_zhi) {
      // The stop character is the measure word that decides between 兩 and 二: the number is
      // one character, so the two fit in a cell's room.
      char measured[2 * sizeof run.stop.bytes];
      std::memcpy(measured, run.number.data(), run.number.size());
      std::memcpy(measured + run.number.size(), run.stop.bytes, run.stop.len);
      NWMSFW(std::string_view(measured, run.number.size() + run.stop.len), out.end(), 0);
      after_zhi = false;
      return true;
    }
    // After 第 this is an ordinal: 第二, never 第兩.
    DPTSFW(run.number, out.end(), 1);
    return false;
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
  read_number_runs(in, out, digit, [&](const number_run& run) {
    NTISFW(run.number, out.end(), variant);
    return false;
  });
}

}  // namespace tnrules
