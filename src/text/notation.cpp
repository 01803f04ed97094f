// Written notation turned into Mandarin: powers with a caret, Roman numerals in Chinese text.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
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

// The tokens of LATEXT in order: a run of digits and points, or one other character. Braces and
// spaces only separate.
class latex_tokens {
 public:
  explicit latex_tokens(std::string_view in) : in_(in) {}
  // The next token, or false at the end.
  bool next(std::string_view& token) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t number_start = none;
    char_cell c;
    for (;;) {
      const std::size_t before = i_;
      if (!utf8_take_char(in_, i_, c)) {
        if (number_start == none) return false;
        token = in_.substr(number_start, before - number_start);
        return true;
      }
      if (is_digit_or_point(c)) {
        if (number_start == none) number_start = before;
        continue;
      }
      if (number_start != none) {
        // The character that ended the number is looked at again for the next token.
        token = in_.substr(number_start, before - number_start);
        i_ = before;
        return true;
      }
      if (c == "{" || c == "}" || in_cells(c, space_cells)) continue;
      token = in_.substr(before, i_ - before);
      return true;
    }
  }

 private:
  std::string_view in_;
  std::size_t i_ = 0;
};

void LATEXT(std::string_view in, Out out, int /*variant*/) {
  // However many tokens there are, each is read by the same rules; a token is judged by itself
  // and the one before it.
  latex_tokens tokens(in);
  std::string_view t, previous;
  bool has_previous = false;
  while (tokens.next(t)) {
    if (is_dash(t)) {
      // A dash after a number is a minus sign; anywhere else it is a negative sign.
      out.append(has_previous && has_digit_char(previous) ? "減" : "負");
    } else if (t == caret) {
      // The exponent runs up to and including its first token with a digit.
      out.append("的");
      while (tokens.next(t)) {
        if (is_dash(t))
          out.append("負");
        else
          N2SWND(t, out.end(), 1);
        if (has_digit_char(t)) break;
      }
      out.append("次方");
    } else {
      N2SWND(t, out.end(), 1);
    }
    previous = t;
    has_previous = true;
  }
}

void HSAESF(std::string_view in, Out out, int /*variant*/) {
  // The base: every character before the first caret, spaces dropped. Without a caret the
  // whole input is the base and the exponent is empty, read as 次方 alone: the reading keeps
  // the shape of a power, which is what the host asked this rule for.
  scratch_text base;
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
  std::string_view b = base.view();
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
  scratch_text working, pending, digits;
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
