// Money and quantities: sums of money and prices per unit, percentages and per mille, angles.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

std::size_t currency_symbol_end(const line& s, std::size_t p) {
  return is_currency_sign(s.at(p)) ? s.next(p) : 0;
}

// The unit of a price per unit: m2, kg, 月, 件, 小時.
std::size_t unit_after_slash(const line& s, std::size_t p) {
  if (is_ascii_letter(s.at(p))) {
    std::size_t q = p;
    while (is_ascii_letter(s.at(q)) && q - p < 4) ++q;
    if (is_ascii_digit(s.at(q))) ++q;
    return is_word_char(s.at(q)) ? 0 : q;
  }
  for (auto w : unit_words)
    if (std::size_t e = s.word_at(p, w)) return e;
  return is_ideograph(s.at(p)) ? s.next(p) : 0;
}

// A percentage or per mille, optionally a range: 5%, 3.5%, 5%~10%, 3-5%, 5%至8%, 2‰. The number
// is at n; the span starts there or at the sign before it.
void percent(const line& s, std::size_t n, best& b) {
  number a = s.read_number(n);
  if (!a) return;
  std::size_t q = a.end;
  auto sign_at = [&](std::size_t x) {
    return (x < s.size() && (is_percent(s.at(x)) || s.at(x) == U'‰')) ? s.at(x) : U'\0';
  };
  char32_t mark = sign_at(q);
  std::size_t e = mark ? s.next(q) : 0;
  // A second end: after the first sign, or before the one sign of the range.
  std::size_t r = s.range_mark(mark ? e : q, true);
  if (r) {
    number c = s.read_number(r);
    if (c) {
      char32_t mark2 = sign_at(c.end);
      if (mark2 && (!mark || mark2 == mark)) {
        mark = mark2;
        e = s.next(c.end);
      }
    }
  }
  if (!mark) return;
  b.offer(e, mark == U'‰' ? span_class::per_mille : span_class::percent);
}

}  // namespace

// Money: NT$1,200, US$5, $500, €3, £2, a range of two amounts, a price per unit ($30/m2). The
// span starts at a currency code (up to three capitals, ASCII or full-width) or at its sign.
void match_money(const line& s, std::size_t q, best& b) {
  bool code = false;
  for (int letters = 0; letters < 3 && (is_upper(s.at(q)) || is_fw_capital(s.at(q))); ++letters) {
    q = s.next(q);
    code = true;
  }
  const std::size_t sym = q;
  if (!currency_symbol_end(s, q)) return;
  q = currency_symbol_end(s, q);
  number a = s.read_number(s.skip_spaces(q));
  if (!a) return;
  std::size_t e = a.end;
  // A range: a second amount after a dash, a tilde or 到.
  std::size_t m = s.skip_spaces(e);
  const char32_t c = s.at(m);
  if (is_range_mark(c) || c == U'到') {
    std::size_t r = s.skip_spaces(s.next(m));
    std::size_t t = r;
    while (is_upper(s.at(t)) && t - r < 3) ++t;
    if (std::size_t se = currency_symbol_end(s, t)) r = s.skip_spaces(se);
    if (number a2 = s.read_number(r)) e = a2.end;
  }
  if (!code && (s.at(sym) == '$' || s.at(sym) == 0xFF04) && is_slash(s.at(e))) {
    if (std::size_t u = unit_after_slash(s, s.next(e))) return b.offer(u, span_class::unit_price, e);
  }
  b.offer(e, span_class::money);
}

void match_percent(const line& s, std::size_t p, best& b) { percent(s, p, b); }

// A sign and a percentage: +5%, -3%.
void match_signed_percent(const line& s, std::size_t p, best& b) {
  if (sign_before_number(s, p)) percent(s, s.next(p), b);
}

// An angle: 25°30′15″, 121.5°, 25° 02′.
void match_angle(const line& s, std::size_t p, best& b) {
  number d = s.read_number(p);
  if (!d || s.at(d.end) != 0xB0) return;
  std::size_t e = s.next(d.end);
  number m = s.read_number(s.skip_spaces(e));
  if (m && (s.at(m.end) == 0x2032 || s.at(m.end) == '\'')) {
    e = s.next(m.end);
    number sec = s.read_number(s.skip_spaces(e));
    if (sec && (s.at(sec.end) == 0x2033 || s.at(sec.end) == '"')) e = s.next(sec.end);
  }
  b.offer(e, span_class::angle);
}

}  // namespace tnrules::running_text
