// Expressions the arithmetic rule does not read: signs of relation (2 ≤ 4), ± (±2), variables
// (3x+5=11, y=x +1), a sign first (-1+2), powers inside (x^2+1), π and ∞; a difference with a
// spaced dash (20 - 8, read only in English); a plus sign and a short number (+1 in a chat);
// capitals joined by & (Q&A, read only in English). The tokens are core's (core/math_tokens.hpp),
// which the readers read them with.
#include "../core/math_tokens.hpp"
#include "match.hpp"

namespace tnrules::running_text {

namespace {

bool symbol_char(char32_t c) { return c == 0xB1 || c == 0x2213 || c == 0x3C0 || c == 0x221E; }

}  // namespace

void match_math(const line& s, std::size_t p, best& b) {
  const char32_t c = s.at(p);
  if (is_ascii_letter(c)) {
    if (is_ascii_letter(s.at(p + 1))) return;
  } else if (is_dash(c) || is_plus(c)) {
    if (!sign_before_number(s, p)) return;
  } else if (!is_digit(c) && !symbol_char(c)) {
    return;
  }
  const math_features f = walk_expression(s.text(), p, [](const math_token&, math_role) {});
  if (f.end == 0 || !f.number || is_word_char(s.at(f.end)) || s.decimal_at(f.end)) return;
  // ±2: a sign alone before a number.
  if (f.binaries == 0) {
    if (f.plus_minus && f.signed_start && !is_digit(c)) b.offer(f.end, span_class::math);
    return;
  }
  // A sign first makes an expression only with an operator other than a dash: +886-2-234 is a
  // telephone number's, -1+2 an expression.
  const bool special = f.comparison || f.plus_minus || f.letter || f.constant || f.power ||
                       (f.signed_start && f.binaries > f.minuses);
  // A letter is a variable only where something is said of it: = or a sign of relation.
  if (special && (!f.letter || f.relation)) b.offer(f.end, span_class::math);
}

// 20 - 8: two numbers and a dash with spaces on both sides, the second not larger (a rising pair
// is a range).
void match_difference(const line& s, std::size_t p, best& b) {
  const number a = s.read_number(p);
  if (!a || s.at(a.end) != ' ') return;
  const std::size_t m = s.skip_spaces(a.end);
  if (!is_dash(s.at(m)) || s.at(s.next(m)) != ' ') return;
  const number c = s.read_number(s.skip_spaces(s.next(m)));
  if (!c || a.real < c.real || is_word_char(s.at(c.end))) return;
  // Another operator after it makes an expression of its own kind.
  const char32_t after = s.at(s.skip_spaces(c.end));
  if (is_dash(after) || is_plus(after) || after == '=' || after == '/' || after == '*') return;
  b.offer(c.end, span_class::difference);
}

// +1 in a chat, the one said 加一: a plus sign and 1 that no number, word, unit or sign follows.
void match_plus_number(const line& s, std::size_t p, best& b) {
  if (!is_plus(s.at(p)) || !sign_before_number(s, p)) return;
  const number n = s.read_number(s.next(p));
  if (!n || !n.plain() || n.digits != 1 || n.value != 1) return;
  const char32_t after = s.at(n.end);
  if (is_word_char(after) || is_point(after) || is_percent(after) || after == 0xB0 ||
      measure_chars.has(after) || contains(unit_chars, after) || is_digit(s.at(s.skip_spaces(n.end))))
    return;  // +1 800 555 is no chat's +1
  b.offer(n.end, span_class::plus_number);
}

// Q&A, R&D: capitals joined by an ampersand.
void match_letters_and(const line& s, std::size_t p, best& b) {
  std::size_t q = p;
  while (is_upper(s.at(q)) && q - p < 3) ++q;
  if (q == p || s.at(q) != '&') return;
  const std::size_t r = q + 1;
  std::size_t e = r;
  while (is_upper(s.at(e)) && e - r < 3) ++e;
  if (e > r && !is_word_char(s.at(e)) && s.at(e) != '&') b.offer(e, span_class::letters_and);
}

}  // namespace tnrules::running_text
