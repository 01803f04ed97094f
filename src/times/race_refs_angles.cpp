// Colon- and symbol-separated numbers that are not clock times: CRTSFW (race times with a
// difference), N2SCAC (chapter-and-verse references) and MASAFW (degrees, minutes, seconds).
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "times.hpp"

namespace tnrules {

namespace {

// One minutes or seconds field of an angle: spaces are passed over, digits and points collected
// into `field`; any other character ends the field and is consumed.
void angle_field(std::string_view text, std::size_t& i, text_buffer& field) {
  char_cell c;
  while (utf8_take_char(text, i, c)) {
    if (in_cells(c, space_cells)) continue;
    if (!is_digit_or_point(c)) break;
    field.append(c.view());
  }
}

// The run of digits and points that starts at `i`; `i` ends past the character that ends it.
std::string_view number_run(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  char_cell c;
  while (utf8_take_char(text, i, c))
    if (!is_digit_or_point(c)) return text.substr(start, i - c.len - start);
  return text.substr(start);
}

}  // namespace

void CRTSFW(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;
  std::string_view minutes = in;
  std::string_view seconds;
  scratch_text diff;
  if (const std::size_t colon = find_cell(in, 0, colon_cells, i); colon != in.size()) {
    minutes = in.substr(0, colon);
    seconds = number_run(in, i);
    while (utf8_take_char(in, i, c))
      if (is_digit_or_point(c)) diff.append(c.view());
  }

  if (variant == 1) {
    if (digit_value(minutes) == 2)
      out.append("兩");
    else
      N2SWND(minutes, out.end(), 1);
    out.append("分");
    N2SWND(seconds, out.end(), 1);
    out.append("秒");
    if (!diff.empty()) {
      out.append(" 差");
      N2SWND(diff, out.end(), 1);
    }
    return;
  }
  NESWND(minutes, out.end(), 2);
  out.append("minutes and ");
  NESWND(seconds, out.end(), 2);
  out.append("seconds ");
  if (!diff.empty()) {
    out.append("diff ");
    NESWND(diff, out.end(), 2);
  }
}

void N2SCAC(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  if (variant == 2) {
    NESWND(in, out, 2);
    return;
  }
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (!is_digit_cell(c)) {
      if (is_range_mark(c))
        out.append("到");
      else
        out.append(c.view());
      continue;
    }
    // A reference: chapters end at each colon, the verse at the first other character.
    std::size_t digits_start = i - c.len, digits_end = in.size();
    bool more;
    while ((more = utf8_take_char(in, i, c))) {
      if (is_digit_cell(c)) continue;
      if (in_cells(c, colon_cells)) {
        out.append("第");
        N2SWND(in.substr(digits_start, i - c.len - digits_start), out.end(), 1);
        out.append("章");
        digits_start = i;
      } else {
        digits_end = i - c.len;
        break;
      }
    }
    out.append("第");
    N2SWND(in.substr(digits_start, digits_end - digits_start), out.end(), 1);
    out.append("節");
    if (!more || c == "節") continue;  // the input's own 節 closes the reference
    out.append(is_range_mark(c) ? std::string_view("到") : c.view());
  }
}

void MASAFW(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  char_cell c;
  std::size_t i = 0;
  std::string_view degrees;
  while (utf8_take_char(in, i, c)) {
    if (is_digit_cell(c)) {
      i -= c.len;
      degrees = number_run(in, i);
      break;
    }
    out.append(c.view());
  }
  scratch_text minutes, seconds;
  angle_field(in, i, minutes);
  angle_field(in, i, seconds);

  if (variant == 1) {
    N2SWND(degrees, out.end(), 1);
    out.append("度");
    if (!minutes.empty()) {
      N2SWND(minutes, out.end(), 1);
      out.append("分");
    }
    if (!seconds.empty()) {
      N2SWND(seconds, out.end(), 1);
      out.append("秒");
    }
    return;
  }
  NESWND(degrees, out.end(), variant);
  out.append("degrees ");
  if (!minutes.empty()) {
    NESWND(minutes, out.end(), variant);
    out.append("minutes ");
  }
  if (!seconds.empty()) {
    NESWND(seconds, out.end(), variant);
    out.append("seconds ");
  }
}

}  // namespace tnrules
