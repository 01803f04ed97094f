// Written notation turned into Mandarin: powers with a caret, Roman numerals in Chinese text.
#include <string>
#include <vector>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

constexpr std::string_view caret = "^";

bool is_dash(std::string_view cell) { return in_cells(cell, dash_cells); }

// The first character of the text, or an empty view.
std::string_view first_char(std::string_view text) {
  char_cell c;
  std::size_t i = 0;
  utf8_take_char(text, i, c);
  return text.substr(0, i);
}

}  // namespace

void LATEXT(std::string_view in, Out out, int /*variant*/) {
  // Tokens are pieces of the input: a run of digits and points, or one other character. Braces
  // and spaces only separate. However many tokens there are, each is read by the same rules.
  std::vector<std::string_view> tokens;
  constexpr std::size_t none = std::string_view::npos;
  std::size_t number_start = none, before = 0, i = 0;
  char_cell c;
  while (before = i, utf8_take_char(in, i, c)) {
    if (is_digit_or_point(c)) {
      if (number_start == none) number_start = before;
      continue;
    }
    if (number_start != none) tokens.push_back(in.substr(number_start, before - number_start));
    number_start = none;
    if (c == "{" || c == "}" || in_cells(c, space_cells)) continue;
    tokens.push_back(in.substr(before, i - before));
  }
  if (number_start != none) tokens.push_back(in.substr(number_start, before - number_start));

  for (std::size_t k = 0; k < tokens.size(); ++k) {
    std::string_view t = tokens[k];
    if (is_dash(t)) {
      // A dash after a number is a minus sign; anywhere else it is a negative sign.
      out.append(k > 0 && has_digit_char(tokens[k - 1]) ? "減" : "負");
    } else if (t == caret) {
      // The exponent runs up to and including its first token with a digit.
      out.append("的");
      while (++k < tokens.size()) {
        if (is_dash(tokens[k]))
          out.append("負");
        else
          N2SWND(tokens[k], out.end(), 1);
        if (has_digit_char(tokens[k])) break;
      }
      out.append("次方");
    } else {
      N2SWND(t, out.end(), 1);
    }
  }
}

void HSAESF(std::string_view in, Out out, int /*variant*/) {
  // The base: every character before the first caret, spaces dropped. Without a caret the
  // whole input is the base and the exponent is empty, read as 次方 alone: the reading keeps
  // the shape of a power, which is what the host asked this rule for.
  std::string base;
  bool has_caret = false;
  std::size_t i = 0;
  char_cell c;
  while (utf8_take_char(in, i, c)) {
    if (c == caret) {
      has_caret = true;
      break;
    }
    if (!in_cells(c, space_cells)) base.append(c.view());
  }
  std::string_view b(base);
  std::string_view dash = first_char(b);
  if (is_dash(dash)) {
    out.append("負");
    b.remove_prefix(dash.size());
  }
  N2SWND(b, out.end(), 1);

  std::string_view exponent = has_caret ? in.substr(i, c_length(in) - i) : std::string_view();
  while (!exponent.empty() && exponent.front() == ' ') exponent.remove_prefix(1);
  out.append("的");
  if (digit_value(exponent) == 2) {
    out.append("平方");
    return;
  }
  dash = first_char(exponent);
  if (is_dash(dash)) {
    out.append("負");
    exponent.remove_prefix(dash.size());
  }
  N2SWND(exponent, out.end(), 1);
  out.append("次方");
}

void RUTMSF(std::string_view in, Out out, int /*variant*/) {
  // Each stretch between ideographs is one numeral, written as its decimal digits.
  std::string working, pending, digits;
  auto convert_pending = [&] {
    if (pending.empty()) return;
    roman_to_decimal(pending, digits);
    working.append(digits);
    pending.clear();
  };
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    if (is_cjk_char(c.view())) {
      convert_pending();
      working.append(c.view());
    } else {
      pending.append(c.view());
    }
  }
  convert_pending();
  CH_N2SWND(working, out.end(), 0);
}

}  // namespace tnrules
