// Ranges whose ends are clock times: HMTOHM (two times of day) and MDHMTO (two date-times).
// Each time is read by HMTSFW, each date by N2SWND.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../dates/small_numbers.hpp"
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
  while (i < text.size()) {
    if (const auto b = static_cast<unsigned char>(text[i]); b - 1u < 0x7Fu) {  // ASCII a byte at a time
      if (b >= '0' && b <= '9') break;
      ++i;
      continue;
    }
    if (!utf8_take_char(text, i, c)) break;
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
  while (i < text.size()) {
    // ASCII a byte at a time: a space or a tab ends the date, a colon is noted.
    if (const auto b = static_cast<unsigned char>(text[i]); b - 1u < 0x7Fu) {
      if (b == ' ' || b == '\t') {
        end = i++;
        break;
      }
      has_colon |= b == ':';
      ++i;
      continue;
    }
    if (!utf8_take_char(text, i, c)) break;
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

// The date of a date-time as N2SWND reads it. The usual one, a month and a day of one or two ASCII
// digits each before 月 and 日 (the day word may be missing), is read from the table: its numbers
// are read as DPTSFW reads them, and a lone 2 before 月 or 日 is 二 there as well.
void read_date(std::string_view date, Out out) {
  std::size_t m = 0;
  while (m < date.size() && m < 3 && date[m] >= '0' && date[m] <= '9') ++m;
  const std::string_view month_word = "月", day_word = "日";
  if (m != 0 && m <= 2 && date.substr(m, 3) == month_word) {
    std::string_view day = date.substr(m + 3);
    if (day.size() > 3 && day.substr(day.size() - 3) == day_word) day.remove_suffix(3);
    const int month = small_number_value(date.substr(0, m)), d = small_number_value(day);
    if (d >= 0) {
      small_readings[static_cast<std::size_t>(month)].append_to(out);
      out.append(month_word);
      small_readings[static_cast<std::size_t>(d)].append_to(out);
      if (date.size() != m + 3 + day.size()) out.append(day_word);
      return;
    }
  }
  N2SWND(date, out.end(), 1);
}

}  // namespace

void HMTOHM(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;
  while (i < in.size()) {
    const std::size_t sep = i;
    bool separator;
    if (const auto b = static_cast<unsigned char>(in[i]); b - 1u < 0x7Fu) {  // ASCII a byte at a time
      ++i;
      c.bytes[0] = static_cast<char>(b);
      c.len = 1;
      separator = b == '-' || b == '~';
    } else if (utf8_take_char(in, i, c)) {
      separator = is_range_separator(c);
    } else {
      break;
    }
    if (separator) {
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
  read_date(collect_date(in, i, has_colon), out);

  i = skip_to_digit(in, i);
  const std::size_t time_start = i;
  std::size_t time_end = in.size();
  char_cell c;
  while (i < in.size()) {
    if (const auto b = static_cast<unsigned char>(in[i]); b - 1u < 0x7Fu) {  // ASCII a byte at a time
      if (b == '-' || b == ' ' || b == '\t') {
        time_end = i++;
        break;
      }
      ++i;
      continue;
    }
    if (!utf8_take_char(in, i, c)) break;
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
  read_date(date, out);
  i = skip_to_digit(in, i);
  if (i < in.size()) HMTSFW(in.substr(i), out.end(), variant);
}

}  // namespace tnrules
