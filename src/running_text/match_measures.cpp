// Measures: a number and its unit (5 km, 12kg, -5°C, 60 km/h, 120m², 5-10 kg, 4 1/2 lbs, 12/kg),
// feet and inches (5'11"), a fraction and a noun of measure (3/4 cup), floors (12F, B1). The
// units are core's table (core/units.hpp), which the readers read them from.
#include "../core/units.hpp"
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// English nouns of measure a fraction of one is said of: three quarters of a cup.
constexpr std::array<std::string_view, 30> fraction_nouns = {
    "cup",    "teaspoon", "tablespoon", "inch",  "foot",  "mile",  "yard", "pound",    "ounce",     "gallon",
    "quart",  "pint",     "liter",      "litre", "meter", "metre", "gram", "kilogram", "kilometer", "hour",
    "minute", "second",   "day",        "week",  "month", "year",  "acre", "dozen",    "stick",     "slice"};

// Words before a number that its unit reads before it (時速, 攝氏) or that name a speed already.
bool unit_named_before(const line& s, std::size_t p, const unit_row& u) {
  if (u.zh_before.empty()) return false;
  std::size_t q = p;
  while (q > 0 && s.at(s.prev(q)) == ' ') q = s.prev(q);
  const std::string_view before = s.text().substr(0, q);
  if (before.size() >= u.zh_before.size() && before.substr(before.size() - u.zh_before.size()) == u.zh_before)
    return true;
  // 車速, 風速, 限速, 均速: the speed is named (時速 is among them).
  return u.zh_before == "時速" && s.before(q) == U'速';
}

// A unit right after `e` or after one space there (the units written only attached, right
// after): its end, or 0.
std::size_t unit_end_after(const line& s, std::size_t e, unit_found& u, bool signed_number = false) {
  const std::size_t x = s.at(e) == ' ' ? e + 1 : e;
  const unit_found f = unit_at(s.text(), x, false, signed_number);
  if (!f || ((f.row->flags & unit_attached) && x != e)) return 0;
  u = f;
  return f.end;
}

// An amount at q: a number with a word of scale, a fraction, or a whole number and a fraction.
// Its end, or 0; `fraction` says which.
std::size_t amount_end(const line& s, std::size_t q, bool& fraction, number& n) {
  fraction = false;
  n = s.read_number(q);
  if (!n) return 0;
  if (n.plain() && n.digits <= 6 && is_slash(s.at(n.end))) {
    if (const number d = s.read_int(s.next(n.end), 6)) {
      if (is_slash(s.at(d.end)) || s.decimal_at(d.end)) return 0;  // a date, or no fraction
      fraction = true;
      return d.end;
    }
    return n.end;  // a rate's second unit may follow: 12/kg
  }
  if (n.plain() && n.digits <= 3 && s.at(n.end) == ' ') {
    if (const number w = s.read_int(n.end + 1, 6); w && is_slash(s.at(w.end)))
      if (const number d = s.read_int(s.next(w.end), 6);
          d && !is_slash(s.at(d.end)) && !s.decimal_at(d.end)) {
        fraction = true;
        return d.end;
      }
  }
  const scale_found sc = scale_after(s.text(), n.end, false);
  return sc ? sc.end : n.end;
}

}  // namespace

void match_measure(const line& s, std::size_t p, best& b) {
  std::size_t q = p;
  const bool sign = sign_before_number(s, p);
  if (sign) q = s.next(p);
  if (!is_digit(s.at(q))) return;
  bool fraction;
  number n;
  const std::size_t e = amount_end(s, q, fraction, n);
  if (!e) return;
  // Feet and inches: 5'11".
  if (!fraction && n.plain() && e == n.end && (s.at(e) == '\'' || s.at(e) == 0x2032)) {
    const number in = s.read_int(s.next(e), 2);
    if (in && (s.at(in.end) == '"' || s.at(in.end) == 0x2033) && !is_word_char(s.at(s.next(in.end))))
      b.offer(s.next(in.end), span_class::measure);
    return;
  }
  unit_found u;
  std::size_t end = unit_end_after(s, e, u, sign);
  // A range: 5-10 kg, 5kg-10kg, 5~10km. With its unit a dash is a range whichever end is larger.
  if (!fraction) {
    const std::size_t from = end ? end : e;
    std::size_t m = s.skip_spaces(from);
    const char32_t c = s.at(m);
    if (is_range_mark(c) || is_range_word(c)) {
      const std::size_t r = s.skip_spaces(s.next(m));
      const number n2 = s.read_number(r);
      unit_found u2;
      const std::size_t e2 = n2 ? unit_end_after(s, n2.end, u2) : 0;
      if (e2 && (!end || u2.row == u.row)) {
        u = u2;
        end = e2;
      }
    }
  }
  if (!end && fraction && !s.word_char_before(p)) {
    // A fraction and a noun: 3/4 cup, 5/8 inch.
    if (s.at(e) == ' ')
      for (std::string_view w : fraction_nouns)
        if (s.ascii_at(e + 1, w, false) && !is_word_char(s.at(e + 1 + w.size())))
          return b.offer(e + 1 + w.size(), span_class::fraction_of);
  }
  // The second unit of a rate: 12kg/kg, 3 cc/s; or a number and one: 12/kg.
  const std::size_t at = end ? end : e;
  if (is_slash(s.at(at)) && !fraction) {
    const unit_found v = unit_at(s.text(), s.next(at), true);
    if (v && !(v.row->flags & unit_mandarin)) end = v.end;
  }
  if (!end) return;
  if (u && (u.row->flags & unit_mandarin)) {
    if (!sign) b.offer(end, span_class::floor);  // no floor has a sign
    return;
  }
  b.offer(end, u && unit_named_before(s, p, *u.row) ? span_class::measure_named : span_class::measure);
}

// A floor below ground: B1, B2F, where the words around it say floor (停在B2, B1美食街).
void match_basement(const line& s, std::size_t p, best& b) {
  if (s.at(p) != 'B' || !is_ascii_digit(s.at(p + 1))) return;
  const number n = s.read_int(p + 1, 1);
  if (!n) return;
  std::size_t e = n.end;
  const bool f = s.at(e) == 'F';
  if (f) ++e;
  if (is_word_char(s.at(e))) return;
  static constexpr std::u32string_view before = U"在到至往去於停搭";
  static constexpr std::array<std::u32string_view, 8> after = {U"樓",   U"層",   U"停車", U"美食",
                                                               U"賣場", U"超市", U"大廳", U"出口"};
  bool floor = f || contains(before, s.before(p));
  for (auto w : after) floor = floor || s.word_at(e, w) != 0;
  if (floor) b.offer(e, span_class::floor);
}

}  // namespace tnrules::running_text
