// Dates in other forms: month/day inside text (MDWNDI), every month/day of a text (DSPFWW),
// month-first dates (FFDFCD) and dates already written with 年 月 日 (YMOMDT).
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "../numbers/walk.hpp"
#include "dates.hpp"

namespace tnrules {

namespace {

constexpr auto digit = [](const char_cell& c) { return is_digit_cell(c); };

// The walk of DSPFWW and YMOMDT: a digit starts a run that goes on while `in_run` holds, the run
// is handed to `read(run, stop)` with the character that ended it (empty at the end of the
// span), and that character is copied after the reading; other characters are copied.
template <typename InRun, typename Reader>
void read_each_run(std::string_view in, Out out, InRun in_run, Reader read) {
  walk_numbers(
      in, digit, in_run, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view run, const char_cell& stop, std::size_t) {
        read(run, stop);
        out.append(stop.view());
      });
}

}  // namespace

void MDWNDI(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  out.clear();
  std::size_t i = append_prefix(in, out);
  char_cell c;
  std::size_t start = i, date_end = i;
  char_cell stop;
  std::string_view rest;
  for (std::size_t at = i; (at = i) < in.size();) {
    // ASCII a byte at a time: digits and the slash go on, any other character stops the date.
    if (const auto b = static_cast<unsigned char>(in[i]); b - 1u < 0x7Fu) {
      if ((b >= '0' && b <= '9') || b == '/') {
        date_end = ++i;
        continue;
      }
      stop.bytes[0] = static_cast<char>(b);
      stop.len = 1;
      date_end = at;
      rest = in.substr(at);
      break;
    }
    if (!utf8_take_char(in, i, c)) break;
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
  if (rest.empty()) return;  // nothing follows the date: the readers below would write nothing

  char_cell head;
  std::size_t h = 0;
  utf8_take_char(rest, h, head);
  if (is_day_word(head)) {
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
  read_each_run(
      in, out, [](const char_cell& c) { return is_digit_cell(c) || in_cells(c, slash_cells); },
      [out](std::string_view run, const char_cell&) { read_month_day_zh(run, out); });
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
  read_each_run(in, out, digit, [out, variant](std::string_view run, const char_cell& stop) {
    if (stop == "年")
      NTISFW(run, out.end(), variant);  // years are read digit by digit
    else
      DPTSFW(run, out.end(), 1);
  });
}

}  // namespace tnrules
