// Ranges of two dates joined by a dash or a tilde, read with 到 between the two ends.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "dates.hpp"

namespace tnrules {

namespace {

inline bool is_separator(const char_cell& c) {
  return in_cells(c, dash_cells) || in_cells(c, decimal_point_cells) || in_cells(c, slash_cells);
}

// A range split at its separator: the first end, and the second (absent without a separator).
struct range_ends {
  std::string_view first;
  std::string_view second;
  bool has_second = false;
};

// Splits at the first dash or tilde from `from` on.
range_ends split_at_dash_or_tilde(std::string_view text, std::size_t from) {
  range_ends r{text.substr(from), {}, false};
  std::size_t after;
  const std::size_t at = find_cell(text, from, range_mark_cells, after);
  if (after != at) {
    r.first = text.substr(from, at - from);
    r.second = text.substr(after);
    r.has_second = true;
  }
  return r;
}

// The two ends of MSDWDW and MDD2YM: the text before and after the first dash or tilde. With
// neither there is nothing to split, and both ends are empty texts.
range_ends split_both_ends(std::string_view in) {
  range_ends r = split_at_dash_or_tilde(in, 0);
  if (!r.has_second) r.first = {};
  return r;
}

}  // namespace

void read_day_month_zh(std::string_view text, Out out) {
  text = until_nul(text);
  char_cell c;
  for (std::size_t i = 0, at = 0; (at = i, utf8_take_char(text, i, c));) {
    if (in_cells(c, slash_cells)) {
      read_date_number_zh(text.substr(i), out);  // the month, written second, is spoken first
      out.append("月");
      read_date_number_zh(text.substr(0, at), out);
      append_day_word(out);
      return;
    }
  }
  // Without a slash the text is a day alone, as a month-day without a separator is.
  read_date_number_zh(text, out);
  append_day_word(out);
}

void MDTOMD(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  std::size_t from = append_prefix(in, out);
  // The range separator is the first tilde, or a dash that is the second separator.
  int separators = 0;
  char_cell c;
  for (std::size_t i = from, at = from; (at = i, utf8_take_char(in, i, c));) {
    if (is_digit_cell(c)) continue;
    if (is_separator(c)) ++separators;
    if (in_cells(c, tilde_cells) || (in_cells(c, dash_cells) && separators == 2)) {
      read_month_day_zh(in.substr(from, at - from), out);
      out.append("到");
      read_month_day_zh(in.substr(i), out);
      return;
    }
  }
  // No second end: the date is read alone.
  read_month_day_zh(in.substr(from), out);
}

void DMTODM(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  range_ends r = split_at_dash_or_tilde(in, append_prefix(in, out));
  read_day_month_zh(r.first, out);
  if (!r.has_second) return;  // no second end: the date is read alone
  out.append("到");
  read_day_month_zh(r.second, out);
}

void YMTYMT(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  // The first end runs over digits, spaces and one separator, up to the character that stops it.
  int separators = 0;
  std::size_t i = 0, first_end = in.size();
  char_cell c, stop;
  while (i < in.size()) {
    if (const auto b = static_cast<unsigned char>(in[i]); b - 1u < 0x7Fu) {  // ASCII a byte at a time
      ++i;
      if ((b >= '0' && b <= '9') || b == ' ' || b == '\t') continue;
      if ((b == '-' || b == '.' || b == '/') && ++separators == 1) continue;
      stop.bytes[0] = static_cast<char>(b);
      stop.len = 1;
      first_end = i - 1;
      break;
    }
    if (!utf8_take_char(in, i, c)) break;
    if (is_digit_cell(c) || in_cells(c, space_cells)) continue;
    if (is_separator(c) && ++separators == 1) continue;
    stop = c;
    first_end = i - c.len;
    break;
  }
  YMTSFW(in.substr(0, first_end), out.end(), variant);

  if (in_cells(stop, tilde_cells) || in_cells(stop, dash_cells)) {
    out.append("到");
  } else if (is_day_word(stop)) {
    replace_last_char(out, stop.view());
    return;
  } else if (is_cjk_char(stop.view())) {
    out.append(stop.view());  // a joining word such as 至
  } else {
    return;  // the end of the input, or no range
  }

  char_cell end;
  YMTSFW(second_date(in, i, end), out.end(), variant);
  if (is_day_word(end)) replace_last_char(out, end.view());
}

void MSDWDW(std::string_view in, Out out, int variant) {
  range_ends r = split_both_ends(until_nul(in));
  MDWNDI(r.first, out, variant);
  out.append("到");
  MDWNDI(r.second, out.end(), variant);
}

void MDD2YM(std::string_view in, Out out, int variant) {
  range_ends r = split_both_ends(until_nul(in));
  MDWNDI(r.first, out, variant);
  out.append("到");
  YMTSFW(r.second, out.end(), variant);
}

}  // namespace tnrules
