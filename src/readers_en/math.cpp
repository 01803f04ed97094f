// TN_EN_MATH: an expression in English: twenty minus eight, two times three, y equals x plus one,
// two is less than or equal to four, plus or minus two, three squared, one half plus one third.
// TN_EN_LETTERS: capitals joined by an ampersand, letter by letter: Q&A q and a.
#include <array>

#include "../core/cells.hpp"
#include "../core/math_tokens.hpp"
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"
#include "readers_en.hpp"

namespace tnrules {

namespace {

using readers_en::word;

std::string_view op_words(math_op o, bool unary) {
  switch (o) {
    case math_op::plus:
      return "plus";
    case math_op::minus:
      return "minus";
    case math_op::times:
      return "times";
    case math_op::divide:
    case math_op::slash:
      return "divided by";
    case math_op::equals:
      return "equals";
    case math_op::not_equal:
      return "does not equal";
    case math_op::approx:
      return "is approximately";
    case math_op::less:
      return "is less than";
    case math_op::greater:
      return "is greater than";
    case math_op::less_equal:
      return "is less than or equal to";
    case math_op::greater_equal:
      return "is greater than or equal to";
    case math_op::plus_minus:
      return "plus or minus";
    case math_op::minus_plus:
      return "minus or plus";
    default:
      return unary ? "" : "";
  }
}

// ^2 squared, ^3 cubed, ^-3 to the power of minus three, ^{n} to the power of n.
void power_words(std::string_view caret, Out out) {
  std::string_view e = caret.substr(1);
  if (!e.empty() && e.front() == '{') e = e.substr(1, e.size() >= 2 ? e.size() - 2 : 0);
  if (e == "2") return word(out, "squared");
  if (e == "3") return word(out, "cubed");
  word(out, "to the power of");
  if (const std::size_t s = sign_end(e, 0)) {
    word(out, "minus");
    e.remove_prefix(s);
  }
  if (!e.empty() && (e[0] < '0' || e[0] > '9'))
    word(out, e);
  else
    readers_en::number_words(e, out);
}

}  // namespace

void TN_EN_MATH(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  expression_tokens e;
  if (!e.read(in)) return NESWND(in, out, 1);
  for (std::size_t i = 0; i < e.size(); ++i) {
    const expression_tokens::token& k = e[i];
    switch (k.role) {
      case math_role::number:
        // a/b of two whole numbers reads as a fraction: one half plus one third.
        if (e.fraction_at(i)) {
          readers_en::fraction_words(e.text(i), e.text(i + 2), out);
          i += 2;
        } else {
          readers_en::number_words(e.text(i), out);
        }
        break;
      case math_role::variable:
        word(out, e.text(i));
        break;
      case math_role::constant:
        word(out, e.text(i) == "π" ? "pi" : "infinity");
        break;
      case math_role::unary:
      case math_role::binary: {
        std::string_view w = op_words(k.t.op, k.role == math_role::unary);
        // A sign of relation before the first term says no "is": ≥100 greater than or equal to one hundred.
        if (k.role == math_role::unary && w.substr(0, 3) == "is ") w.remove_prefix(3);
        word(out, w);
        break;
      }
      case math_role::power:
        power_words(e.text(i), out);
        break;
    }
  }
  // What the walk did not take (only where the span is no expression of the finder's).
  if (e.end() < in.size()) NESWND(in.substr(e.end()), out, 1);
}

void TN_EN_LETTERS(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    const char cap = latin_capital(c.view());
    if (cap != 0) {
      out.push_back(static_cast<char>(cap - 'A' + 'a'));
      out.push_back(' ');
    } else if (in_cells(c, ampersand_cells)) {
      word(out, "and");
    } else {
      out.append(c.view());
    }
  }
}

}  // namespace tnrules
