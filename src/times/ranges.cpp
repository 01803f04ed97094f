// Ranges whose ends are clock times: HMTOHM (two times of day) and MDHMTO (two date-times).
// Each time is read by HMTSFW, each date by N2SWND.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "times.hpp"

namespace tnrules {

namespace {

bool is_range_separator(const char_cell& c) {
  return in_cells(c, dash_cells) || in_cells(c, tilde_cells) || c == "到" || c == "至";
}

// Position of the next digit at or after `i`, or the end of the text when none follows.
std::size_t skip_to_digit(std::string_view text, std::size_t i) {
  char_cell c;
  while (utf8_take_char(text, i, c)) {
    if (is_digit_cell(c)) {
      utf8_retreat(text, i);
      break;
    }
  }
  return i;
}

// A date: the characters from `i` that are not spaces, up to and including the first 日, or up
// to the first space (which is left out) or the end. Returns the date and moves `i` past it.
std::string_view collect_date(std::string_view text, std::size_t& i, bool& has_colon) {
  const std::size_t start = i;
  std::size_t end = text.size();
  has_colon = false;
  char_cell c;
  while (utf8_take_char(text, i, c)) {
    if (in_cells(c, space_cells)) {
      end = i - c.len;
      break;
    }
    if (in_cells(c, colon_cells)) has_colon = true;
    if (c == "日") {
      end = i;
      break;
    }
  }
  return text.substr(start, end - start);
}

}  // namespace

void HMTOHM(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (is_range_separator(c)) {
      std::size_t sep = i;
      utf8_retreat(in, sep);
      HMTSFW(in.substr(0, sep), out.end(), variant);
      out.append(c == "到" || c == "至" ? c.view() : std::string_view("到"));
      HMTSFW(in.substr(i), out.end(), variant);
      return;
    }
  }
  // No separator: a single time, read as such rather than as a range with an empty end.
  HMTSFW(in, out.end(), variant);
}

void MDHMTO(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  std::size_t i = 0;
  bool has_colon = false;
  N2SWND(collect_date(in, i, has_colon), out.end(), 1);

  i = skip_to_digit(in, i);
  const std::size_t time_start = i;
  std::size_t time_end = in.size();
  char_cell c;
  while (utf8_take_char(in, i, c)) {
    if (in_cells(c, dash_cells) || in_cells(c, space_cells)) {
      time_end = i - c.len;
      break;
    }
  }
  HMTSFW(in.substr(time_start, time_end - time_start), out.end(), variant);

  // The second side. Missing parts are left out rather than read as empty ones: nothing after the
  // first time ends the reading there, a time without a date before it is read as the time, and
  // a date without a time after it is read alone.
  i = skip_to_digit(in, i);
  if (i == in.size()) return;
  out.append("到");
  std::size_t side = i;
  const std::string_view date = collect_date(in, i, has_colon);
  if (has_colon) {
    HMTSFW(in.substr(side), out.end(), variant);
    return;
  }
  N2SWND(date, out.end(), 1);
  i = skip_to_digit(in, i);
  if (i < in.size()) HMTSFW(in.substr(i), out.end(), variant);
}

}  // namespace tnrules
