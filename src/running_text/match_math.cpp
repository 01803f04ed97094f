// Expressions the arithmetic rule does not read: signs of relation (2 ≤ 4), ± (±2), variables
// (3x+5=11, y=x +1), a sign first (-1+2), powers inside (x^2+1), π and ∞; a difference with a
// spaced dash (20 - 8, read only in English); a plus sign and a short number (+1 in a chat);
// capitals joined by & (Q&A, read only in English). The tokens are core's (core/math_tokens.hpp),
// which the readers read them with.
#include "../core/math_tokens.hpp"
#include "match.hpp"

namespace tnrules::running_text {

namespace {

bool symbol_char(char32_t c) {
  return c == 0xB1 || c == 0x2213 || c == 0x3C0 || c == 0x221E || c == 0x2264 || c == 0x2265 || c == 0x2260 ||
         c == 0x2248 || c == 0x2266 || c == 0x2267;
}

bool ascii_alpha(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// Whether something only this matcher reads (a sign of relation other than =, ±, a letter alone,
// π, ∞, a caret) stands in the stretch of expression characters from p. A look over bytes
// first, so that chains of numbers and dashes (1-1-1-...) are not walked at each of their numbers;
// the line's memo keeps the stretch looked over, so each byte of it is looked at about once.
bool special_at(std::string_view t, std::size_t q, std::size_t& len) {
  const unsigned char b = static_cast<unsigned char>(t[q]);
  len = 1;
  if (b < 0x80) {
    if (b == '<' || b == '>' || b == '^') return true;
    if (ascii_alpha(b))
      return !(q > 0 && ascii_alpha(static_cast<unsigned char>(t[q - 1]))) &&
             !(q + 1 < t.size() && ascii_alpha(static_cast<unsigned char>(t[q + 1])));
    return false;
  }
  len = utf8_lead_length(b);
  const std::string_view c = t.substr(q, 3);
  return t.substr(q, 2) == "±" || t.substr(q, 2) == "π" || c == "≤" || c == "≥" || c == "≠" || c == "≈" ||
         c == "≦" || c == "≧" || c == "∓" || c == "∞";
}
// A character an expression may hold.
bool expression_char(std::string_view t, std::size_t q) {
  const unsigned char b = static_cast<unsigned char>(t[q]);
  if (b < 0x80)
    return (b >= '0' && b <= '9') || ascii_alpha(b) || b == ' ' || b == '.' || b == ',' || b == '+' ||
           b == '-' || b == '*' || b == '/' || b == '=' || b == '{' || b == '}' || b == '<' || b == '>' ||
           b == '^';
  // × ÷ ± π, and the three-byte forms (− – ≤ ∞, full-width digits and signs).
  return b == 0xC3 || b == 0xC2 || b == 0xCF || b == 0xE2 || b == 0xEF;
}
bool special_ahead(const line& s, std::size_t p) {
  // The first stop at or after p decides: the end of the stretch of expression characters, a word
  // of letters, or something only this matcher reads. A stop depends on the text alone, so the
  // memo's stop answers every position from where it was looked for up to it, and the next look
  // starts past it: each byte is looked over about once, however the positions come.
  line::lookahead& m = s.memo();
  if (m.from != std::string_view::npos && p >= m.from && p <= m.stop) return m.hit;
  const std::string_view t = s.text();
  std::size_t q = p, len = 1;
  while (q < t.size() && expression_char(t, q) && !special_at(t, q, len)) {
    if (ascii_alpha(static_cast<unsigned char>(t[q]))) break;  // a word of letters ends the stretch
    q += len;
  }
  const bool found = q < t.size() && expression_char(t, q) && special_at(t, q, len);
  m = {p, q, found};
  return found;
}
}  // namespace

// The tokens walk_expression counts as a relation (= ＝ ﹦ ≠ ≈ < > ≤ ≥, and <= >=), ± ∓, a constant
// or a caret, by the characters they start with.
std::size_t line::last_relation() const {
  if (last_relation_ != std::string_view::npos) return last_relation_;
  last_relation_ = 0;
  for (std::size_t q = s_.size(); q-- > 0;) {
    const unsigned char b = static_cast<unsigned char>(s_[q]);
    if (b == '=' || b == '<' || b == '>' || b == '^') return last_relation_ = q;
    if (b != 0xEF && b != 0xE2 && b != 0xC2 && b != 0xCF) continue;
    const char32_t c = at(q);
    if (c == 0xFF1D || c == 0xFE66 || c == 0x2260 || c == 0x2248 || c == 0x2264 || c == 0x2265 || c == 0xB1 ||
        c == 0x2213 || c == 0x3C0 || c == 0x221E)
      return last_relation_ = q;
  }
  return 0;
}

void match_math(const line& s, std::size_t p, best& b) {
  const char32_t c = s.at(p);
  if (is_ascii_letter(c)) {
    if (is_ascii_letter(s.at(p + 1))) return;
    // A variable is followed by an operator, a sign of relation or a caret (y=x, x ≤ 3, x^2).
    const std::size_t q = s.skip_spaces(p + 1);
    const unsigned char o = q < s.size() ? static_cast<unsigned char>(s.byte(q)) : 0;
    if (!(o == '=' || o == '+' || o == '-' || o == '<' || o == '>' || o == '^' || o == '*' || o == '/' ||
          o >= 0x80))
      return;
    // A variable needs a relation after it (below).
    if (s.last_relation() <= p) return;
  } else if (is_dash(c) || is_plus(c)) {
    if (!sign_before_number(s, p)) return;
  } else if (!symbol_char(c) && !(is_digit(c) && special_ahead(s, p) && s.last_relation() > p)) {
    // From a digit, what makes an expression this matcher's (below) is a relation, ±, a
    // constant or a power: a variable alone is not enough.
    return;
  }
  const math_features f = walk_expression(s.text(), p, [](const math_token&, math_role) {});
  if (f.end == 0 || !f.number || is_word_char(s.at(f.end)) || s.decimal_at(f.end)) return;
  // ±2, ≥100: a sign or a sign of relation alone before a number.
  if (f.binaries == 0) {
    if ((f.plus_minus || f.comparison) && f.signed_start && !is_digit(c)) b.offer(f.end, span_class::math);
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
