// N2SWND_FT: the numbers of a span whose one or two numbers share the measure word that ends
// it (2-3個, 2到5天, 1999-2000年). The number 2 reads 兩 or 二 from the whole span, and a
// four-digit number before 年 reads as a year.
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "blocks.hpp"
#include "numbers.hpp"
#include "readers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

// The facts about the whole span that the reading of a 2 depends on.
struct span_facts {
  std::size_t numbers = 0;  // runs that start with a digit
  std::string_view prefix;  // what stands before the first number character
  std::string_view tail;    // what follows the last digit or space
};

span_facts gather_facts(std::string_view in) {
  span_facts f;
  char_cell c;
  bool in_run = false, prefix_done = false;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    bool number_char = is_number_cell(c.view());
    if (number_char && !prefix_done) {
      prefix_done = true;
      f.prefix = in.substr(0, i - c.len);
    }
    if (in_run && number_char) continue;
    in_run = is_digit_cell(c.view());
    if (in_run) ++f.numbers;
  }
  if (!prefix_done) f.prefix = in;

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

// What the first digit run at or after `from` is.
enum class next_number { none, three, other };

next_number number_after(std::string_view in, std::size_t from) {
  std::size_t digits = 0;
  int first = -1;
  char_cell c;
  for (std::size_t i = from; utf8_take_char(in, i, c);) {
    const int d = digit_value(c.view());
    if (d >= 0) {
      if (digits++ == 0) first = d;
    } else if (digits != 0) {
      break;
    }
  }
  if (digits == 0) return next_number::none;
  return digits == 1 && first == 3 ? next_number::three : next_number::other;
}

// The first character of NWMSFW's reading of the lone 2 `number` before `tail`. The points and
// commas that open the tail join the number and the rest is its word; when the tail holds no
// digit, the number's only digit is the 2, which the cardinal reads 兩 and every other reading
// 二. A tail with a digit (only in malformed text) is read through NWMSFW itself.
std::string_view two_before_tail(std::string_view number, std::string_view tail, std::string& scratch) {
  if (has_digit_char(tail)) {
    std::string span(number);
    span.append(tail);
    scratch.clear();
    NWMSFW(span, scratch, 1);
    std::size_t i = 0;
    char_cell c;
    utf8_take_char(scratch, i, c);
    return std::string_view(scratch).substr(0, i);
  }
  std::size_t i = 0, end = 0;
  char_cell c;
  while (utf8_take_char(tail, i, c) && is_number_cell(c)) end = i;
  const std::size_t chars = 1 + utf8_char_count(tail.substr(0, end));
  return reading_before(tail.substr(end), chars) == measured_reading::cardinal ? "兩" : "二";
}

std::string_view word_for_two(std::string_view number, next_number next, const span_facts& f,
                              std::string& scratch) {
  if (spaceless_text<3>(f.prefix) == "第") return "二";
  // Without a second number, the measure word decides, as it does for a lone number before it.
  if (next == next_number::none) return two_before_tail(number, f.tail, scratch);
  if (f.numbers > 2 || f.tail == "月" || f.tail == "號" || f.tail == "劑" || f.tail == "樓") return "二";
  return next == next_number::three ? "兩" : "二";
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
  std::string scratch;  // only for a 2 in malformed text
  read_each_number(in, out, [&](std::string_view number, Out o, std::size_t after) {
    if (digit_value(number) == 2)
      o.append(word_for_two(number, number_after(in, after), facts, scratch));
    else if (is_year_number(number, facts.tail))
      read_shorter_zh(number, o);
    else
      DPTSFW(number, o, 1);
  });
}

}  // namespace tnrules
