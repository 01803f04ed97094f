// Money and quantities: sums of money and prices per unit, percentages and per mille, angles.
#include <algorithm>

#include "../core/units.hpp"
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

// The words of a currency written after an amount with a bare dollar or yen sign.
constexpr std::array<std::u32string_view, 6> currency_words_after = {U"元人民幣", U"人民幣", U"日圓",
                                                                     U"日幣",     U"元",     U"塊"};

// Words that name the renminbi, so that a yen sign near them is the renminbi's (¥500人民幣).
bool renminbi_near(const line& s, std::size_t p, std::size_t e) {
  // A bounded look on either side keeps the walk linear.
  const std::string_view t = s.text();
  const std::size_t from = p > 48 ? p - 48 : 0;
  const std::string_view around = t.substr(from, std::min(t.size(), e + 48) - from);
  for (std::string_view w : {"人民幣", "RMB", "CNY"})
    if (around.find(w) != std::string_view::npos) return true;
  return false;
}

// The end of a word of scale after an amount that ends at `e` (3.5 million, $5k, 3.5萬), or e.
std::size_t scale_end(const line& s, std::size_t e) {
  const scale_found sc = scale_after(s.text(), e, true);
  return sc ? sc.end : e;
}

}  // namespace

// Money: NT$1,200, US$5, $500, €3, £2, USD 30, $3.5 million, NT$3.5萬, a range of two amounts,
// a price per unit ($30/m2, £10/wk). The span starts at a currency code (up to three capitals,
// ASCII or full-width) or at its sign.
void match_money(const line& s, std::size_t q, best& b) {
  const std::size_t start = q;
  const std::string_view t = s.text();
  bool code = false, code_alone = false;
  std::size_t amount_at = 0;
  // A currency code and a number: USD 30, CNY1.25.
  if (const currency_found c = currency_code_at(t, q, true)) {
    const std::size_t n = s.at(c.end) == ' ' ? c.end + 1 : c.end;
    if (is_digit(s.at(n))) {
      amount_at = n;
      code = code_alone = true;
    }
  }
  std::size_t sym = q;
  if (!code_alone) {
    for (int letters = 0; letters < 3 && (is_upper(s.at(q)) || is_fw_capital(s.at(q))); ++letters) {
      q = s.next(q);
      code = true;
    }
    sym = q;
    if (!currency_symbol_end(s, q)) return;
    amount_at = s.skip_spaces(currency_symbol_end(s, q));
  }
  // $.01: an amount may start at its point.
  number a = s.read_number(s.decimal_at(amount_at) ? s.next(amount_at) : amount_at);
  if (!a) return;
  std::size_t e = scale_end(s, a.end);
  const bool scaled = e != a.end;
  // A range: a second amount after a dash, a tilde or 到.
  std::size_t m = s.skip_spaces(e);
  const char32_t c = s.at(m);
  if (is_range_mark(c) || c == U'到') {
    std::size_t r = s.skip_spaces(s.next(m));
    std::size_t u = r;
    while (is_upper(s.at(u)) && u - r < 3) ++u;
    if (std::size_t se = currency_symbol_end(s, u)) r = s.skip_spaces(se);
    if (number a2 = s.read_number(r)) e = scale_end(s, a2.end);
  }
  const char32_t sign = code_alone ? 0 : s.at(sym);
  const bool dollar = !code && (sign == '$' || sign == 0xFF04);
  if (dollar && !scaled && is_slash(s.at(e))) {
    if (std::size_t u = unit_after_slash(s, s.next(e))) return b.offer(u, span_class::unit_price, e);
  }
  // Any other price per unit: £10/wk, $5k/mo.
  if (is_slash(s.at(e))) {
    const per_found w = per_word_at(t, s.next(e));
    if (w.end != 0 && !is_word_char(s.at(w.end))) return b.offer(w.end, span_class::money);
  }
  const bool yen = !code && (sign == 0xA5 || sign == 0xFFE5);
  // The word of a bare dollar or yen sign written after its amount is read once (咖啡$30元,
  // ¥500人民幣).
  if (dollar || yen)
    for (std::u32string_view w : currency_words_after)
      if (std::size_t we = s.word_at(e, w)) {
        e = we;
        break;
      }
  b.offer(e, yen && renminbi_near(s, start, e) ? span_class::money_rmb : span_class::money);
}

// A number and a currency code after it: 30 USD, 1.25 CNY.
void match_money_code_after(const line& s, std::size_t p, best& b) {
  const number a = s.read_number(p);
  if (!a) return;
  const std::size_t e = scale_end(s, a.end);
  const std::size_t x = s.at(e) == ' ' ? e + 1 : e;
  if (const currency_found c = currency_code_at(s.text(), x)) b.offer(c.end, span_class::money);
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
