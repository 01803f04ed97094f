// N2SWND_FT: the numbers of a span whose one or two numbers share the measure word that ends
// it (2-3個, 2到5天, 1999-2000年). The number 2 reads 兩 or 二 from the whole span, and a
// four-digit number before 年 reads as a year.
#include <string>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

// The facts about the whole span that the reading of a 2 depends on.
struct span_facts {
  std::size_t numbers = 0;  // runs that start with a digit
  std::string prefix;       // what stands before the first number character, without spaces
  std::string_view tail;    // what follows the last digit or space
};

span_facts gather_facts(std::string_view in) {
  span_facts f;
  char_cell c;
  bool in_run = false, prefix_done = false;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    bool number_char = is_number_cell(c.view());
    if (!number_char && !prefix_done) f.prefix.append(c.view());
    if (number_char) prefix_done = true;
    if (in_run && number_char) continue;
    in_run = is_digit_cell(c.view());
    if (in_run) ++f.numbers;
  }
  strip_spaces(f.prefix);

  // Walking back from the end, the tail starts after the last digit or space.
  std::size_t end = in.size();
  while (end > 0) {
    std::size_t at = end;
    utf8_retreat(in, at);
    std::size_t j = at;
    utf8_take_char(in, j, c);
    if (is_digit_cell(c.view()) || in_cells(c, space_cells)) {
      f.tail = in.substr(end);
      break;
    }
    end = at;
  }
  return f;
}

// The digits of the first digit run at or after `from`, as ASCII; empty when no digit follows.
std::string next_number(std::string_view in, std::size_t from) {
  std::string digits;
  char_cell c;
  for (std::size_t i = from; utf8_take_char(in, i, c);) {
    int d = digit_value(c.view());
    if (d >= 0)
      digits.push_back(static_cast<char>('0' + d));
    else if (!digits.empty())
      break;
  }
  return digits;
}

std::string_view word_for_two(std::string_view number, std::string_view next, const span_facts& f,
                              int variant, std::string& scratch) {
  if (f.prefix == "第") return "二";
  if (next.empty()) {
    // The measure word decides, as it does for a lone number before it; keep its first character.
    std::string span(number);
    span.append(f.tail);
    scratch.clear();
    NWMSFW(span, scratch, variant);
    std::size_t i = 0;
    char_cell c;
    utf8_take_char(scratch, i, c);
    return std::string_view(scratch).substr(0, i);
  }
  if (f.numbers > 2 || f.tail == "月" || f.tail == "號" || f.tail == "劑" || f.tail == "樓") return "二";
  return next == "3" ? "兩" : "二";
}

bool is_year_number(std::string_view number, std::string_view tail) {
  if (!tail.starts_with("年")) return false;
  char_cell c;
  std::size_t count = 0, i = 0;
  std::string_view first;
  for (std::size_t at = 0; utf8_take_char(number, i, c); at = i) {
    if (!is_digit_cell(c.view())) return false;
    if (++count == 1) first = number.substr(at, i - at);
  }
  return count == 4 && (digit_value(first) == 1 || digit_value(first) == 2);
}

}  // namespace

void N2SWND_FT(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  if (variant == 2) {
    NESWND(in, out, variant);
    return;
  }
  const span_facts facts = gather_facts(in);
  std::string scratch;
  read_each_number(in, out, [&](std::string_view number, Out o, std::size_t after) {
    if (digit_value(number) == 2)
      o.append(word_for_two(number, next_number(in, after), facts, variant, scratch));
    else if (is_year_number(number, facts.tail))
      read_shorter_zh(number, o);
    else
      DPTSFW(number, o, 1);
  });
}

}  // namespace tnrules
