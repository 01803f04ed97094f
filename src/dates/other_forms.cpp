// Dates in other forms: month/day inside text (MDWNDI), every month/day of a text (DSPFWW),
// month-first dates (FFDFCD) and dates already written with 年 月 日 (YMOMDT).
#include <string>

#include "dates.hpp"

namespace tnrules {

void MDWNDI(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  out.clear();
  std::size_t i = append_prefix(in, out);
  char_cell c;
  std::size_t start = i, date_end = i;
  char_cell stop;
  std::string_view rest;
  for (std::size_t at = i; (at = i, utf8_take_char(in, i, c));) {
    if (!is_digit_cell(c) && !in_cells(c, slash_cells)) {
      stop = c;
      date_end = at;
      utf8_retreat(in, i);
      rest = in.substr(i);
      break;
    }
    date_end = i;
  }
  read_month_day_zh(in.substr(start, date_end - start), out);

  char_cell head;
  std::size_t h = 0;
  utf8_take_char(rest, h, head);
  if (head == "日" || head == "號") {
    out.resize(out.size() >= 3 ? out.size() - 3 : 0);  // the input's own day word replaces the drawn one
    N2IWND(rest, out.end(), variant);
  } else if (is_open_bracket(stop.view())) {
    read_weekday_zh(rest, out);
  } else {
    N2IWND(rest, out.end(), variant);
  }
}

void DSPFWW(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  out.clear();
  std::size_t i = 0;
  char_cell c;
  while (utf8_take_char(in, i, c)) {
    if (!is_digit_cell(c)) {
      out.append(c.view());
      continue;
    }
    std::string run(c.view());
    char_cell stop;
    while (utf8_take_char(in, i, c)) {
      if (!is_digit_cell(c) && !in_cells(c, slash_cells)) {
        stop = c;
        break;
      }
      run.append(c.view());
    }
    read_month_day_zh(run, out);
    out.append(stop.view());
  }
}

void FFDFCD(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  // Where the month ends, the day begins, and the day ends (just after the second slash).
  std::size_t month_end = in.size(), day_start = in.size(), day_end = in.size();
  int slashes = 0;
  char_cell c;
  for (std::size_t i = 0, at = 0; (at = i, utf8_take_char(in, i, c));) {
    if (!in_cells(c, slash_cells)) continue;
    if (++slashes == 1) {
      month_end = at;
      day_start = i;
    } else {
      day_end = i;
      NTISFW(in.substr(i), out.end(), 0);
      out.append("年");
      break;
    }
  }
  read_date_number_zh(in.substr(0, month_end), out);
  out.append("月");
  read_date_number_zh(in.substr(day_start, day_end - day_start), out);
  append_day_word(out);
}

void YMOMDT(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  if (variant == 2) {
    NESWND(in, out, 2);
    return;
  }
  std::size_t i = 0;
  char_cell c;
  while (utf8_take_char(in, i, c)) {
    if (!is_digit_cell(c)) {
      out.append(c.view());
      continue;
    }
    std::string run(c.view());
    char_cell stop;
    while (utf8_take_char(in, i, c)) {
      if (!is_digit_cell(c)) {
        stop = c;
        break;
      }
      run.append(c.view());
    }
    if (stop == "年")
      NTISFW(run, out.end(), variant);  // years are read digit by digit
    else
      DPTSFW(run, out.end(), 1);
    out.append(stop.view());
  }
}

}  // namespace tnrules
