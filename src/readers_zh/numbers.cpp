// TN_ZH_SCORE, TN_ZH_RANGE_TWO, TN_ZH_ROC_YEAR and TN_ZH_CODE: scores said with 比, a range from a
// lone 2 said 兩到, a year of the Republic said as a cardinal, and codes with their letters kept.
#include "../numbers/numbers.hpp"

#include "../core/ascii_cursor.hpp"
#include "../dates/dates.hpp"
#include "readers_zh.hpp"

namespace tnrules {

namespace {

// A cardinal that says 二 for a lone 2 (二比一, 民國二年).
void cardinal_two(std::string_view digits, Out out) { read_cardinal_zh(digits, out.end(), 0); }

}  // namespace

void TN_ZH_SCORE(std::string_view in, Out out, int /*variant*/) {
  ascii_cursor c(in);
  bool number_last = false;
  while (!c.done()) {
    const char f = c.peek();
    if (ascii_digit(f)) {
      cardinal_two(c.take_digits(), out);
      number_last = true;
    } else if (number_last && (f == ':' || f == '-') && ascii_digit(c.at(c.pos + 1))) {
      out.append("比");
      ++c.pos;
      number_last = false;
    } else {
      out.push_back(f);
      ++c.pos;
      number_last = false;
    }
  }
}

void TN_ZH_RANGE_TWO(std::string_view in, Out out, int /*variant*/) {
  ascii_cursor c(in);
  const std::string_view first = c.take_digits();
  const char mark = c.peek();
  if (first.empty() || (mark != '-' && mark != '~') || !ascii_digit(c.at(c.pos + 1)))
    return out.append(c.text());
  ++c.pos;
  // 2-3人: the first end read with its measure word's 兩, the second as a cardinal.
  read_cardinal_zh(first, out.end(), 1);
  out.append("到");
  read_cardinal_zh(c.take_digits(), out.end(), 1);
  out.append(c.rest());
}

void TN_ZH_ROC_YEAR(std::string_view in, Out out, int /*variant*/) {
  // The year before 年 as a cardinal (民國一百一十三年); the month and day after it as YMOMDT
  // reads them.
  ascii_cursor c(in);
  const std::string_view year = c.take_digits();
  if (year.empty()) return out.append(c.text());
  cardinal_two(year, out);
  const std::string_view rest = c.rest();
  if (rest.substr(0, 3) == "年") {
    out.append("年");
    if (rest.size() > 3) YMOMDT(rest.substr(3), out.end(), 1);
  } else {
    out.append(rest);
  }
}

void TN_ZH_CODE(std::string_view in, Out out, int /*variant*/) {
  ascii_cursor c(in);
  while (!c.done()) {
    const char f = c.peek();
    if (ascii_digit(f)) {
      // One or two digits in a name are a cardinal (PS4 PS四, A54 A五十四); a model number of
      // three digits or more, or one with a leading zero, is read digit by digit.
      const std::string_view d = c.take_digits();
      if (d.size() <= 2 && d[0] != '0') {
        cardinal_two(d, out);
      } else {
        for (char x : d) out.append(zh_digit_words[static_cast<std::size_t>(x - '0')]);
      }
    } else if (f == '.' && c.pos > 0 && ascii_digit(c.at(c.pos - 1)) && ascii_digit(c.at(c.pos + 1))) {
      out.append("點");
      ++c.pos;
      for (char x : c.take_digits()) out.append(zh_digit_words[static_cast<std::size_t>(x - '0')]);
    } else {
      out.push_back(f);
      ++c.pos;
    }
  }
}

}  // namespace tnrules
