// Finding units, currencies and words of scale in text, and the steps over a quantity as written.
#include "units.hpp"

#include <algorithm>

#include "cells.hpp"
#include "scratch.hpp"
#include "utf8.hpp"

namespace tnrules {

namespace {

constexpr bool ascii_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool ascii_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The character at p, as a cell (empty at the end).
char_cell cell_at(std::string_view text, std::size_t p) {
  char_cell c;
  utf8_take_char(text, p, c);
  return c;
}

// A letter or a digit, ASCII or full-width, goes on at p: what a word of letters must not be
// followed by.
bool word_goes_on(std::string_view text, std::size_t p) {
  if (p >= text.size()) return false;
  if (ascii_alnum(text[p])) return true;
  const char a = ascii_form(cell_at(text, p).view());
  return static_cast<unsigned char>(text[p]) >= 0x80 && ascii_alnum(a);
}

// `w` is written at p, its ASCII letters in any case when `any_case`.
bool written_at(std::string_view text, std::size_t p, std::string_view w, bool any_case) {
  if (p > text.size() || text.size() - p < w.size()) return false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char a = text[p + i], b = w[i];
    if (a == b) continue;
    if (!any_case || !ascii_alpha(a) || lower(a) != lower(b)) return false;
  }
  return true;
}

bool superscript_at(std::string_view text, std::size_t p) {
  return text.substr(p, 2) == "²" || text.substr(p, 2) == "³";
}

// The rows of unit_rows by the first byte of their symbol (in either case where a row's case is
// free), so that a look-up tries only the few rows that can match.
struct unit_index {
  static constexpr std::size_t room = 24;
  std::array<std::array<std::uint8_t, room>, 256> rows{};
  std::array<std::uint8_t, 256> count{};
  constexpr unit_index() {
    for (std::size_t i = 0; i < unit_rows.size(); ++i) {
      const unit_row& u = unit_rows[i];
      const auto add = [&](unsigned char b) {
        for (std::size_t k = 0; k < count[b]; ++k)
          if (rows[b][k] == i) return;
        rows[b][count[b]++] = static_cast<std::uint8_t>(i);
      };
      const unsigned char b = static_cast<unsigned char>(u.symbol[0]);
      add(b);
      if ((u.flags & unit_any_case) && ascii_alpha(static_cast<char>(b))) {
        add(static_cast<unsigned char>(b | 0x20));
        add(static_cast<unsigned char>(b & ~0x20));
      }
    }
  }
};
constexpr unit_index units_by_first_byte;
static_assert([] {
  for (std::uint8_t n : units_by_first_byte.count)
    if (n > unit_index::room) return false;
  return unit_rows.size() < 256;
}());

}  // namespace

unit_found unit_at(std::string_view text, std::size_t p, bool after_slash, bool signed_number) {
  unit_found best;
  if (p >= text.size()) return best;
  const unsigned char lead = static_cast<unsigned char>(text[p]);
  for (std::size_t k = 0; k < units_by_first_byte.count[lead]; ++k) {
    const unit_row& u = unit_rows[units_by_first_byte.rows[lead][k]];
    if (((u.flags & unit_after_slash) && !after_slash) || ((u.flags & unit_signed) && !signed_number))
      continue;
    if (u.symbol.size() <= best.end - p && best.row != nullptr) continue;
    if (!written_at(text, p, u.symbol, (u.flags & unit_any_case) != 0)) continue;
    const std::size_t e = p + u.symbol.size();
    // A letter or digit after the symbol makes another word (5kmh); a superscript a longer row
    // would have taken (mm² is no row here).
    if (word_goes_on(text, e) || superscript_at(text, e)) continue;
    best = {&u, e};
  }
  return best;
}

per_found per_word_at(std::string_view text, std::size_t p) {
  per_found best;
  if (const unit_found u = unit_at(text, p, true); u && !(u.row->flags & unit_mandarin)) {
    best.en = u.row->en_one;
    best.zh = u.row->zh_after.empty() ? u.row->symbol : u.row->zh_after;
    best.end = u.end;
  }
  for (const per_row& w : per_rows) {
    if (!written_at(text, p, w.written, true) || word_goes_on(text, p + w.written.size())) continue;
    if (p + w.written.size() > best.end) best = {w.en, w.zh, p + w.written.size()};
  }
  return best;
}

namespace {

// The signs of currency_rows, and the ASCII sign a full-width one stands for after letters
// (ＮＴ＄ is NT$).
struct sign_form {
  std::string_view written, after_letters;
};
constexpr std::array<sign_form, 12> signs = {{{"$", "$"},
                                              {"＄", "$"},
                                              {"€", "€"},
                                              {"£", "£"},
                                              {"￡", "£"},
                                              {"¥", "¥"},
                                              {"￥", "¥"},
                                              {"₩", "₩"},
                                              {"₫", "₫"},
                                              {"฿", "฿"},
                                              {"₱", "₱"},
                                              {"₹", "₹"}}};

}  // namespace

currency_found currency_sign_at(std::string_view text, std::size_t p) {
  char letters[4];
  std::size_t n = 0, q = p;
  char_cell c;
  for (std::size_t i = q; n < 4 && utf8_take_char(text, i, c); q = i) {
    const char a = ascii_form(c.view());
    if (a < 'A' || a > 'Z') break;
    letters[n++] = a;
  }
  for (const sign_form& s : signs) {
    if (text.substr(q, s.written.size()) != s.written) continue;
    const std::size_t end = q + s.written.size();
    for (const currency_row& r : currency_rows) {
      if (r.kind != currency_sign) continue;
      const std::string_view w = r.written;
      const std::string_view sign = n == 0 ? s.written : s.after_letters;
      if (w.size() == n + sign.size() && w.substr(0, n) == std::string_view(letters, n) &&
          w.substr(n) == sign)
        return {&r, end};
    }
    return {};
  }
  return {};
}

currency_found currency_code_at(std::string_view text, std::size_t p, bool before_amount) {
  if (p + 3 > text.size()) return {};
  for (std::size_t i = p; i < p + 3; ++i)
    if (text[i] < 'A' || text[i] > 'Z') return {};
  if (word_goes_on(text, p + 3) && !(before_amount && digit_value(cell_at(text, p + 3)) >= 0)) return {};
  for (const currency_row& r : currency_rows)
    if (r.kind == currency_code && text.substr(p, 3) == r.written) return {&r, p + 3};
  return {};
}

scale_found scale_after(std::string_view text, std::size_t p, bool short_forms) {
  // A space and a letter, a letter (an abbreviation), or the first byte of 萬 億 千 百 兆: most
  // numbers are followed by none of them.
  if (p >= text.size()) return {};
  const unsigned char b = static_cast<unsigned char>(text[p]);
  if (b == ' ' ? !(p + 1 < text.size() && ascii_alpha(text[p + 1]))
               : !(ascii_alpha(static_cast<char>(b)) ? short_forms : (b == 0xE5 || b == 0xE7 || b == 0xE8)))
    return {};
  if (b >= 0x80) {
    for (const scale_row& s : scale_rows)
      if ((s.flags & scale_mandarin) && text.substr(p, s.written.size()) == s.written &&
          !(s.written == "萬" && text.substr(p + s.written.size(), 3) == "億"))
        // 千萬 and 百萬 stand before 萬 in the table, so the longest is found first.
        return {&s, p, p + s.written.size()};
    return {};
  }
  const bool spaced = p < text.size() && text[p] == ' ';
  const std::size_t w = spaced ? p + 1 : p;
  scale_found best;
  for (const scale_row& s : scale_rows) {
    const bool word = (s.flags & scale_word) != 0;
    if (!(word ? spaced : (short_forms && (s.flags & scale_short)))) continue;
    if (!written_at(text, w, s.written, word)) continue;
    const std::size_t e = w + s.written.size();
    if (word_goes_on(text, e)) continue;
    // An abbreviation ends at the end, a space or a mark that is no part of a word (5 T-shirts).
    if (!word && e < text.size() &&
        (text[e] == '-' || text[e] == '\'' || text[e] == '&' || text[e] == '.' || text[e] == '@'))
      continue;
    if (e > best.end) best = {&s, w, e};
  }
  return best;
}

namespace {

bool digit_at(std::string_view text, std::size_t p, std::size_t& end) {
  char_cell c;
  std::size_t i = p;
  if (!utf8_take_char(text, i, c) || digit_value(c) < 0) return false;
  end = i;
  return true;
}

}  // namespace

std::size_t quantity_number_end(std::string_view text, std::size_t p) {
  // As the front end reads a number: digits; thousands groups of three after a first group of
  // one to three digits without a leading zero (",ddd", or "，ddd" between full-width digits);
  // a point and digits. A point may also come first (.01).
  std::size_t q = p, e;
  char_cell c;
  {
    std::size_t i = p;
    if (utf8_take_char(text, i, c) && in_cells(c, decimal_point_cells) && digit_at(text, i, e)) {
      q = i;
      while (digit_at(text, q, e)) q = e;
      return q;
    }
  }
  std::size_t digits = 0;
  bool wide = false, leading_zero = false;
  while (digit_at(text, q, e)) {
    if (digits == 0) {
      wide = e - q == 3;
      leading_zero = text[q] == '0' || (wide && text.substr(q, 3) == "０");
    }
    ++digits;
    q = e;
  }
  if (digits == 0) return p;
  if (digits <= 3 && !(leading_zero && digits > 1)) {
    for (;;) {
      std::size_t i = q;
      if (!utf8_take_char(text, i, c) || !(c.view() == "," || (wide && c.view() == "，"))) break;
      // The group in the digits of its comma: ASCII after ",", full-width after "，".
      const std::size_t width = c.view() == "," ? 1 : 3;
      std::size_t g = i, n = 0;
      while (n < 4 && digit_at(text, g, e) && (n == 3 || e - g == width)) {
        g = e;
        ++n;
      }
      if (n != 3) break;
      q = g;
    }
  }
  std::size_t i = q;
  if (utf8_take_char(text, i, c) && in_cells(c, decimal_point_cells) && digit_at(text, i, e)) {
    q = i;
    while (digit_at(text, q, e)) q = e;
  }
  return q;
}

std::size_t slash_end(std::string_view text, std::size_t p) {
  std::size_t i = p;
  char_cell c;
  return utf8_take_char(text, i, c) && in_cells(c, slash_cells) ? i : 0;
}

std::size_t sign_end(std::string_view text, std::size_t p) {
  std::size_t i = p;
  char_cell c;
  return utf8_take_char(text, i, c) && (in_cells(c, dash_cells) || in_cells(c, plus_cells)) ? i : 0;
}

std::size_t quantity_range_end(std::string_view text, std::size_t p) {
  std::size_t i = skip_space(text, p);
  char_cell c;
  if (!utf8_take_char(text, i, c)) return 0;
  if (!is_range_mark(c) && c.view() != "到" && c.view() != "至") return 0;
  return skip_space(text, i);
}

std::size_t take_amount(std::string_view text, std::size_t p, amount_parts& a, bool short_scales) {
  a = {};
  const std::size_t q = quantity_number_end(text, p);
  if (q == p) return p;
  const std::string_view first = text.substr(p, q - p);
  const auto plain = [](std::string_view n) {
    std::size_t e = 0;
    for (std::size_t i = 0; i < n.size(); i = e)
      if (!digit_at(n, i, e)) return false;
    return true;
  };
  // A fraction: digits, a slash, digits.
  if (const std::size_t s = slash_end(text, q); s && plain(first)) {
    const std::size_t d = quantity_number_end(text, s);
    if (d > s && plain(text.substr(s, d - s))) {
      a.over = first;
      a.under = text.substr(s, d - s);
      return d;
    }
  }
  // A whole number and a fraction: 2 1/2.
  if (plain(first) && q < text.size() && text[q] == ' ') {
    const std::size_t n = quantity_number_end(text, q + 1);
    if (n > q + 1 && plain(text.substr(q + 1, n - q - 1))) {
      if (const std::size_t s = slash_end(text, n)) {
        const std::size_t d = quantity_number_end(text, s);
        if (d > s && plain(text.substr(s, d - s))) {
          a.number = first;
          a.over = text.substr(q + 1, n - q - 1);
          a.under = text.substr(s, d - s);
          return d;
        }
      }
    }
  }
  a.number = first;
  if (const scale_found sc = scale_after(text, q, short_scales)) {
    a.scale = sc.row;
    a.scale_text = text.substr(sc.begin, sc.end - sc.begin);
    return sc.end;
  }
  return q;
}

bool is_exactly_one(std::string_view number) { return number == "1" || number == "１"; }

void scaled_number(std::string_view number, int exponent, Out out) {
  basic_scratch_text<64> whole, fraction;
  bool point = false;
  for (std::size_t i = 0, e; i < number.size(); i = e) {
    if (digit_at(number, i, e)) {
      (point ? fraction : whole).push_back(static_cast<char>('0' + digit_value(number.substr(i, e - i))));
      continue;
    }
    char_cell c;
    e = i;
    utf8_take_char(number, e, c);
    point = point || in_cells(c, decimal_point_cells);
  }
  const std::size_t moved = std::min(fraction.size(), static_cast<std::size_t>(exponent));
  whole.append(fraction.view().substr(0, moved));
  for (std::size_t k = moved; k < static_cast<std::size_t>(exponent); ++k) whole.push_back('0');
  std::string_view w = whole.view();
  while (w.size() > 1 && w[0] == '0') w.remove_prefix(1);
  out.append(w.empty() ? std::string_view("0") : w);
  if (fraction.size() > moved) {
    out.push_back('.');
    out.append(fraction.view().substr(moved));
  }
}

namespace {

// A unit after an amount ending at `at`: right after it or after one space (not for the units
// written only attached). Its end, or 0.
std::size_t unit_after(std::string_view text, std::size_t at, unit_found& u, bool signed_number = false) {
  const std::size_t x = at < text.size() && text[at] == ' ' ? at + 1 : at;
  const unit_found f = unit_at(text, x, false, signed_number);
  if (!f || ((f.row->flags & unit_attached) && x != at)) return 0;
  u = f;
  return f.end;
}

bool plain_digits(std::string_view n) {
  std::size_t e = 0;
  for (std::size_t i = 0; i < n.size(); i = e)
    if (!digit_at(n, i, e)) return false;
  return !n.empty();
}

}  // namespace

bool parse_measure_span(std::string_view span, measure_span& m) {
  m = {};
  // A floor below ground: B1, B2F.
  if (!span.empty() && span[0] == 'B') {
    const std::size_t q = quantity_number_end(span, 1);
    if (q > 1 && plain_digits(span.substr(1, q - 1)) && (q == span.size() || span.substr(q) == "F")) {
      m.basement = span.substr(1, q - 1);
      return true;
    }
  }
  std::size_t p = 0;
  if (const std::size_t s = sign_end(span, 0)) {
    m.sign = span[0] == '+' || span.substr(0, 3) == "＋" || span.substr(0, 3) == "﹢" ? '+' : '-';
    p = s;
  }
  const std::size_t q = take_amount(span, p, m.first, false);
  if (q == p) return false;
  // Feet and inches: 5'11", 5′11″.
  if (!m.first.fraction() && m.first.scale == nullptr && plain_digits(m.first.number)) {
    std::size_t f = 0;
    if (span.substr(q, 1) == "'") f = q + 1;
    if (span.substr(q, 3) == "′") f = q + 3;
    if (f) {
      const std::size_t n = quantity_number_end(span, f);
      const std::string_view rest = span.substr(n);
      if (n > f && plain_digits(span.substr(f, n - f)) && (rest == "\"" || rest == "″")) {
        m.feet = m.first.number;
        m.inches = span.substr(f, n - f);
        return true;
      }
      return false;
    }
  }
  unit_found u1;
  const std::size_t e1 = unit_after(span, q, u1, m.sign != 0);
  std::size_t end = 0;
  // A range: 5-10 kg, 5kg-10kg, 5~10km.
  if (const std::size_t r = quantity_range_end(span, e1 ? e1 : q); r && !m.first.fraction()) {
    const std::size_t q2 = take_amount(span, r, m.second, false);
    unit_found u2;
    if (const std::size_t e2 = q2 > r && !m.second.fraction() ? unit_after(span, q2, u2) : 0;
        e2 && (!e1 || u1.row == u2.row)) {
      m.range = true;
      m.unit = u2.row;
      end = e2;
    } else {
      m.second = {};
    }
  }
  if (!end && e1) {
    m.unit = u1.row;
    end = e1;
  }
  if (!end) {
    // A fraction and a noun: 3/4 cup.
    if (m.first.fraction() && !m.first.mixed() && q + 1 < span.size() && span[q] == ' ') {
      // A unit written only attached elsewhere (5/8 in) is still that unit here.
      if (const unit_found u = unit_at(span, q + 1);
          u && u.end == span.size() && !(u.row->flags & unit_mandarin)) {
        m.unit = u.row;
        return true;
      }
      for (std::size_t i = q + 1; i < span.size(); ++i)
        if (!ascii_alpha(span[i])) return false;
      m.noun = span.substr(q + 1);
      return true;
    }
    end = q;  // only a rate's second unit may follow: 12/kg
  }
  if (const std::size_t s = slash_end(span, end)) {
    const unit_found v = unit_at(span, s, true);
    if (!v || (v.row->flags & unit_mandarin)) return false;
    m.per = v.row;
    end = v.end;
  }
  return end == span.size() && (m.unit != nullptr || m.per != nullptr);
}

bool parse_money_span(std::string_view span, money_span& m) {
  m = {};
  std::size_t p = 0;
  if (const currency_found c = currency_code_at(span, 0, true)) {
    m.currency = c.row;
    p = c.end < span.size() && span[c.end] == ' ' ? c.end + 1 : c.end;
  } else if (const currency_found s = currency_sign_at(span, 0)) {
    m.currency = s.row;
    p = skip_space(span, s.end);
  } else {
    // Capitals that name no currency before a sign: AB$5.
    std::size_t q = 0;
    char_cell letter;
    for (std::size_t i = 0; q < 16 && utf8_take_char(span, i, letter); q = i) {
      const char a = ascii_form(letter.view());
      if (a < 'A' || a > 'Z') break;
    }
    if (q > 0)
      if (const currency_found t = currency_sign_at(span, q)) p = skip_space(span, t.end);
  }
  std::size_t q = take_amount(span, p, m.first, true);
  if (q == p || m.first.fraction()) return false;
  if (const std::size_t r = quantity_range_end(span, q)) {
    std::size_t a = r;
    if (const currency_found t = currency_sign_at(span, r)) {
      a = skip_space(span, t.end);
      m.second_currency = true;
    }
    const std::size_t q2 = take_amount(span, a, m.second, true);
    if (q2 > a && !m.second.fraction()) {
      m.range = true;
      q = q2;
    } else {
      m.second = {};
      m.second_currency = false;
    }
  }
  if (p == 0) {
    // The code after the amount: 30 USD.
    const std::size_t x = q < span.size() && span[q] == ' ' ? q + 1 : q;
    const currency_found c = currency_code_at(span, x);
    if (!c) return false;
    m.currency = c.row;
    q = c.end;
  }
  for (std::string_view w : {"元人民幣", "人民幣", "日圓", "日幣", "元", "塊"})
    if (span.substr(q, w.size()) == w) {
      m.written_word = w;
      q += w.size();
      break;
    }
  if (const std::size_t s = slash_end(span, q); s && s < span.size()) {
    m.per_text = span.substr(s);
    const per_found w = per_word_at(span, s);
    if (w.end == span.size()) m.per = w;
    q = span.size();
  }
  return q == span.size();
}

}  // namespace tnrules
