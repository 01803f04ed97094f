// TN_ZH_MATH: an expression in Mandarin, with the signs the rules leave as written: 二小於等於四,
// 正負二, 三x加五等於十一 (a variable stays a letter), 負一加二, 負三分之一, 加一 for a +1 alone.
// TN_ZH_PAIR: two numbers over a slash that are no fraction, as a pair: 血壓130/85
// 一百三十、八十五.
#include <array>

#include "../core/cells.hpp"
#include "../core/math_tokens.hpp"
#include "../core/scratch.hpp"
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"
#include "readers_zh.hpp"

namespace tnrules {

namespace {

std::string_view op_words(math_op o, bool unary, bool first) {
  switch (o) {
    case math_op::plus:
      // A sign before a number alone, as in a chat's +1, is 加; before a term inside, 正.
      return unary && !first ? "正" : "加";
    case math_op::minus:
      return unary ? "負" : "減";
    case math_op::times:
      return "乘";
    case math_op::divide:
    case math_op::slash:
      return "除以";
    case math_op::equals:
      return "等於";
    case math_op::not_equal:
      return "不等於";
    case math_op::approx:
      return "約等於";
    case math_op::less:
      return "小於";
    case math_op::greater:
      return "大於";
    case math_op::less_equal:
      return "小於等於";
    case math_op::greater_equal:
      return "大於等於";
    case math_op::plus_minus:
      return "正負";
    case math_op::minus_plus:
      return "負正";
    default:
      return "";
  }
}

// ^2 的平方, ^3 的三次方, ^-3 的負三次方, as HSAESF reads them.
void power_words(std::string_view caret, Out out) {
  std::string_view e = caret.substr(1);
  if (!e.empty() && e.front() == '{') e = e.substr(1, e.size() >= 2 ? e.size() - 2 : 0);
  out.append("的");
  if (e == "2") return out.append("平方");
  if (const std::size_t s = sign_end(e, 0)) {
    out.append("負");
    e.remove_prefix(s);
  }
  if (!e.empty() && (e[0] < '0' || e[0] > '9'))
    out.append(e);
  else
    DPTSFW(e, out.end(), 1);
  out.append("次方");
}

}  // namespace

void TN_ZH_MATH(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  expression_tokens e;
  if (!e.read(in)) return N2SWND(in, out, 1);
  for (std::size_t i = 0; i < e.size(); ++i) {
    const expression_tokens::token& k = e[i];
    switch (k.role) {
      case math_role::number:
        if (e.fraction_at(i)) {
          FRACSFW(in.substr(k.t.begin, e[i + 2].t.end - k.t.begin), out.end(), 1);
          i += 2;
        } else {
          DPTSFW(e.text(i), out.end(), 1);
        }
        break;
      case math_role::variable:
        out.append(e.text(i));
        break;
      case math_role::constant:
        out.append(e.text(i) == "π" ? "派" : "無限大");
        break;
      case math_role::unary:
      case math_role::binary:
        out.append(op_words(k.t.op, k.role == math_role::unary, i == 0));
        break;
      case math_role::power:
        power_words(e.text(i), out);
        break;
    }
  }
  if (e.end() < in.size()) N2SWND(in.substr(e.end()), out.end(), 1);
}

void TN_ZH_PAIR(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  const std::size_t a = quantity_number_end(in, 0);
  const std::size_t s = a > 0 ? slash_end(in, a) : 0;
  const std::size_t b = s ? quantity_number_end(in, s) : 0;
  if (!s || b == s || b != in.size()) return N2SWND(in, out, 1);
  DPTSFW(in.substr(0, a), out.end(), 1);
  out.append("、");
  DPTSFW(in.substr(s), out.end(), 1);
}

}  // namespace tnrules
