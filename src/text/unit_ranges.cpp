// TADSRB: two numbers joined by a dash, a tilde, 到 or 至, each with an optional unit: floor
// ranges (3-5樓), year spans (2019-2020年), quantity ranges (5~10公斤) and differences (5-3).
#include <string>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

bool is_lone_two(std::string_view number) { return digit_value(number) == 2; }

enum class separator { none, dash, tilde, word };

}  // namespace

void TADSRB(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0, at = 0;

  // The prefix: everything before the first digit, copied at once.
  for (;;) {
    at = i;
    if (!utf8_take_char(in, i, c)) break;
    if (digit_value(c.view()) >= 0) {
      i = at;
      break;
    }
    out.append(c.view());
  }

  // The first stretch runs from the first digit to the separator (or the end).
  const std::size_t stretch_begin = i;
  std::size_t stretch_end = in.size();
  std::size_t after_separator = in.size();
  separator kind = separator::none;
  std::string separator_text;
  for (;;) {
    at = i;
    if (!utf8_take_char(in, i, c)) {
      stretch_end = at;
      break;
    }
    if (in_cells(c, dash_cells))
      kind = separator::dash;
    else if (in_cells(c, tilde_cells))
      kind = separator::tilde;
    else if (c == "到" || c == "至")
      kind = separator::word;
    if (kind != separator::none) {
      stretch_end = at;
      after_separator = i;
      separator_text = c.view();
      break;
    }
  }

  // The first unit starts at the stretch's first ideograph or Latin letter.
  const std::string_view stretch = in.substr(stretch_begin, stretch_end - stretch_begin);
  std::size_t unit_at = stretch.size();
  for (std::size_t j = 0;;) {
    const std::size_t k = j;
    if (!utf8_take_char(stretch, j, c)) break;
    if (is_cjk_char(c.view()) || is_latin_letter(c.view())) {
      unit_at = k;
      break;
    }
  }
  std::string first(stretch.substr(0, unit_at));
  const std::string first_unit(stretch.substr(unit_at));
  if (!first_unit.empty()) strip_spaces(first);

  // The second number ends at the last digit after the separator; the tail follows it.
  std::string second, tail;
  bool has_second = false;
  if (kind != separator::none) {
    std::size_t p = in.size(), second_end = 0;
    while (p > after_separator) {
      utf8_retreat(in, p);
      if (p < after_separator) break;
      std::size_t q = p;
      utf8_take_char(in, q, c);
      if (digit_value(c.view()) >= 0) {
        has_second = true;
        second_end = q;
        break;
      }
    }
    if (has_second) {
      second = in.substr(after_separator, second_end - after_separator);
      strip_spaces(second);
      tail = in.substr(second_end);
    }
  }
  std::string tail_unit = tail;
  strip_spaces(tail_unit);

  const float first_value = parse_decimal_value(first);
  const float second_value = parse_decimal_value(second);

  // Without a second number there is no range to join: no joining word and no tail.
  std::string_view joining;
  if (has_second) joining = kind == separator::word ? std::string_view(separator_text) : std::string_view("到");

  const std::string_view tu = tail_unit;
  if (!first_unit.empty() && first_unit != tail_unit && tu != "日" && tu != "月" && tu != "年" &&
      kind == separator::dash) {
    // A dash between two different units is a negative sign (12月-3℃) or stays a dash.
    if (first_unit == "年")
      read_shorter_zh(first, out.end());
    else
      DPTSFW(first, out.end(), 1);
    out.append(first_unit);
    out.append(first_unit == "月" || first_unit == "年" ? std::string_view("負") : separator_text);
    DPTSFW(second, out.end(), 1);
  } else if (is_lone_two(second)) {
    read_shorter_zh(first, out.end());
    out.append(first_unit);
    out.append(joining);
    bool ordinal = tu.starts_with("月") || tu.starts_with("兩") || tu.starts_with("號") || tu.starts_with("樓");
    out.append(ordinal ? "二" : "兩");
  } else if (tu.starts_with("年") &&
             (utf8_char_count(first) == 4 || utf8_char_count(second) == 4 || utf8_char_count(second) == 2)) {
    read_shorter_zh(first, out.end());
    out.append(first_unit);
    out.append(joining);
    if (second.size() < first.size())
      NTISFW(second, out.end(), 0);
    else
      read_shorter_zh(second, out.end());
  } else if (first_value >= 1000.0f && first_value <= 2100.0f && second_value - first_value > 0.0f &&
             second_value - first_value < 100.0f && !has_decimal_point(first) && !has_decimal_point(second)) {
    N2IWND(first, out.end(), 1);
    out.append(first_unit);
    out.append(joining);
    N2IWND(second, out.end(), 1);
  } else {
    if (is_lone_two(first) && !first_unit.empty()) {
      NWMSFW(first + first_unit, out.end(), 0);  // chooses 兩 or 二 for the unit
    } else {
      DPTSFW(first, out.end(), 1);
      out.append(first_unit);
    }
    if (has_second && (kind == separator::dash || kind == separator::tilde)) {
      bool to = second_value > first_value || kind == separator::tilde || tu == "μm" ||
                (!first_unit.empty() && first_unit != tail_unit);
      joining = to ? "到" : "減";
    }
    out.append(joining);
    DPTSFW(second, out.end(), 1);
  }
  out.append(tail);
}

}  // namespace tnrules
