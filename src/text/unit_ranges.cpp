// TADSRB: two numbers joined by a dash, a tilde, 到 or 至, each with an optional unit: floor
// ranges (3-5樓), year spans (2019-2020年), quantity ranges (5~10公斤) and differences (5-3).
#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

// A year-like range reads digit by digit (1998-2005 as 一九九八到二零零五): its first number
// lies between these years, and its second follows it by less than a century.
constexpr float earliest_year_like = 1000.0f;
constexpr float latest_year_like = 2100.0f;
constexpr float year_like_span = 100.0f;
// A year span before 年 has a year written in full, or an end cut to two digits (2019-20年).
constexpr std::size_t full_year_chars = 4;
constexpr std::size_t short_year_chars = 2;

bool is_lone_two(std::string_view number) { return digit_value(number) == 2; }

enum class separator { none, dash, tilde, word };

// The parts of the span as written.
struct unit_range {
  std::string_view prefix;      // everything before the first digit
  scratch_text first;           // the first number (spaces dropped when a unit follows it)
  std::string_view first_unit;  // from the first ideograph or Latin letter before the separator
  separator kind = separator::none;
  std::string_view separator_text;
  bool has_second = false;  // a digit after the separator
  scratch_text second;      // from the separator to its last digit, spaces dropped
  std::string_view tail;    // after the second number, as written
  scratch_text tail_unit;   // the tail without spaces
};

// The shapes of reading, chosen in this order.
enum class reading {
  unit_change,  // two different units around a dash: a negative sign (12月-3℃) or a dash
  second_two,   // the second number is a lone 2, read 兩 or 二 by the tail
  year_span,    // years before 年
  year_like,    // a range of years without 年, digit by digit
  plain,        // numbers joined by 到 or 減
};

separator separator_of(const char_cell& c) {
  if (in_cells(c, dash_cells)) return separator::dash;
  if (in_cells(c, tilde_cells)) return separator::tilde;
  if (c == "到" || c == "至") return separator::word;
  return separator::none;
}

// Where the unit of a stretch starts: at its first ideograph or Latin letter (its end without).
std::size_t unit_start(std::string_view stretch) {
  char_cell c;
  for (std::size_t j = 0;;) {
    const std::size_t k = j;
    if (!utf8_take_char(stretch, j, c)) return stretch.size();
    if (is_cjk_char(c.view()) || is_latin_letter(c.view())) return k;
  }
}

// Just past the last digit at or after `from`, found stepping back from the end; npos when no
// digit follows `from`.
std::size_t end_of_last_digit(std::string_view in, std::size_t from) {
  char_cell c;
  std::size_t p = in.size();
  while (p > from) {
    utf8_retreat(in, p);
    if (p < from) break;
    std::size_t q = p;
    utf8_take_char(in, q, c);
    if (digit_value(c.view()) >= 0) return q;
  }
  return std::string_view::npos;
}

void parse_unit_range(std::string_view in, unit_range& r) {
  char_cell c;
  std::size_t i = 0, at = 0;

  // The prefix: everything before the first digit.
  for (;;) {
    at = i;
    if (!utf8_take_char(in, i, c)) break;
    if (digit_value(c.view()) >= 0) {
      i = at;
      break;
    }
  }
  r.prefix = in.substr(0, i);

  // The first stretch runs from the first digit to the separator (or the end).
  const std::size_t stretch_begin = i;
  std::size_t stretch_end = in.size();
  std::size_t after_separator = in.size();
  for (;;) {
    at = i;
    if (!utf8_take_char(in, i, c)) {
      stretch_end = at;
      break;
    }
    r.kind = separator_of(c);
    if (r.kind != separator::none) {
      stretch_end = at;
      after_separator = i;
      r.separator_text = in.substr(at, c.len);
      break;
    }
  }

  const std::string_view stretch = in.substr(stretch_begin, stretch_end - stretch_begin);
  const std::size_t unit_at = unit_start(stretch);
  r.first.assign(stretch.substr(0, unit_at));
  r.first_unit = stretch.substr(unit_at);
  if (!r.first_unit.empty()) strip_spaces(r.first);

  // The second number ends at the last digit after the separator; the tail follows it.
  if (r.kind != separator::none) {
    const std::size_t second_end = end_of_last_digit(in, after_separator);
    r.has_second = second_end != std::string_view::npos;
    if (r.has_second) {
      r.second.assign(in.substr(after_separator, second_end - after_separator));
      strip_spaces(r.second);
      r.tail = in.substr(second_end);
    }
  }
  r.tail_unit.assign(r.tail);
  strip_spaces(r.tail_unit);
}

reading choose_reading(const unit_range& r, float first_value, float second_value) {
  const std::string_view tu = r.tail_unit;
  if (!r.first_unit.empty() && r.first_unit != tu && tu != "日" && tu != "月" && tu != "年" &&
      r.kind == separator::dash)
    return reading::unit_change;
  if (is_lone_two(r.second)) return reading::second_two;
  if (tu.starts_with("年") &&
      (utf8_char_count(r.first) == full_year_chars || utf8_char_count(r.second) == full_year_chars ||
       utf8_char_count(r.second) == short_year_chars))
    return reading::year_span;
  const float span = second_value - first_value;
  if (first_value >= earliest_year_like && first_value <= latest_year_like && span > 0.0f &&
      span < year_like_span && !has_decimal_point(r.first) && !has_decimal_point(r.second))
    return reading::year_like;
  return reading::plain;
}

void write_unit_range(const unit_range& r, reading how, float first_value, float second_value, Out out) {
  const std::string_view tu = r.tail_unit;
  // Without a second number there is no range to join: no joining word and no tail.
  std::string_view joining;
  if (r.has_second) joining = r.kind == separator::word ? r.separator_text : std::string_view("到");

  out.append(r.prefix);
  switch (how) {
    case reading::unit_change:
      if (r.first_unit == "年")
        read_shorter_zh(r.first, out.end());
      else
        DPTSFW(r.first, out.end(), 1);
      out.append(r.first_unit);
      out.append(r.first_unit == "月" || r.first_unit == "年" ? std::string_view("負") : r.separator_text);
      DPTSFW(r.second, out.end(), 1);
      break;
    case reading::second_two: {
      read_shorter_zh(r.first, out.end());
      out.append(r.first_unit);
      out.append(joining);
      const bool ordinal =
          tu.starts_with("月") || tu.starts_with("兩") || tu.starts_with("號") || tu.starts_with("樓");
      out.append(ordinal ? "二" : "兩");
      break;
    }
    case reading::year_span:
      read_shorter_zh(r.first, out.end());
      out.append(r.first_unit);
      out.append(joining);
      if (r.second.size() < r.first.size())
        NTISFW(r.second, out.end(), 0);
      else
        read_shorter_zh(r.second, out.end());
      break;
    case reading::year_like:
      N2IWND(r.first, out.end(), 1);
      out.append(r.first_unit);
      out.append(joining);
      N2IWND(r.second, out.end(), 1);
      break;
    case reading::plain:
      if (is_lone_two(r.first) && !r.first_unit.empty()) {
        scratch_text measured(r.first.view());
        measured.append(r.first_unit);
        NWMSFW(measured, out.end(), 0);  // chooses 兩 or 二 for the unit
      } else {
        DPTSFW(r.first, out.end(), 1);
        out.append(r.first_unit);
      }
      if (r.has_second && (r.kind == separator::dash || r.kind == separator::tilde)) {
        const bool to = second_value > first_value || r.kind == separator::tilde || tu == "μm" ||
                        (!r.first_unit.empty() && r.first_unit != tu);
        joining = to ? "到" : "減";
      }
      out.append(joining);
      DPTSFW(r.second, out.end(), 1);
      break;
  }
  out.append(r.tail);
}

}  // namespace

void TADSRB(std::string_view in, Out out, int /*variant*/) {
  unit_range r;
  parse_unit_range(until_nul(in), r);
  const float first_value = parse_decimal_value(r.first);
  const float second_value = parse_decimal_value(r.second);
  write_unit_range(r, choose_reading(r, first_value, second_value), first_value, second_value, out);
}

}  // namespace tnrules
