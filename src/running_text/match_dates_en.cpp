// Dates and years as English text writes them: a month's name and a day (March 5, 2024; 5 March;
// Jan-15-2020), numeric forms a Taiwan date never takes (01.10.2010, 15-01-2020, 11/17/05), a
// four-digit year where the words before it say it is one (in 1998), decades (1980s, '90s),
// spans of years (2019-2024) and years with their era (340 A.D.); and the years of the Republic
// (民國113年), read as a cardinal.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

constexpr std::array<std::string_view, 12> month_names = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                          "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                          "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// The month named by the letters at p (its name, its first three letters, or SEPT, in any
// case); the end of the word, or 0.
std::size_t month_at(const line& s, std::size_t p) {
  const std::size_t e = s.alnum_end(p);
  const std::size_t n = e - p;
  if (n < 3 || n > 9 || is_word_char(s.at(e))) return 0;
  for (std::size_t m = 0; m < month_names.size(); ++m) {
    const std::string_view name = month_names[m];
    if (n != name.size() && n != 3 && !(m == 8 && n == 4)) continue;
    if (n > name.size() || !s.ascii_at(p, name.substr(0, n), true)) continue;
    for (std::size_t i = p; i < e; ++i)
      if (!is_ascii_letter(s.at(i))) return 0;
    return e;
  }
  return 0;
}

// An ordinal suffix after a day: 5th, 1st; its end (p when none).
std::size_t suffix_end(const line& s, std::size_t p) {
  for (std::string_view x : {"st", "nd", "rd", "th", "ST", "ND", "RD", "TH"})
    if (s.ascii_at(p, x, false) && !is_ascii_letter(s.at(p + 2))) return p + 2;
  return p;
}

// A day of the month at p: one or two digits from 1 to 31 (and its suffix); its end, or 0.
std::size_t day_at(const line& s, std::size_t p) {
  const number d = s.read_int(p, 2);
  if (!d || d.value < 1 || d.value > 31 || !is_ascii_digit(s.at(p))) return 0;
  const std::size_t e = suffix_end(s, d.end);
  return is_word_char(s.at(e)) || s.decimal_at(e) ? 0 : e;
}

// A four-digit year from 1000 to 2099 at p, ending there; its end, or 0.
std::size_t year_at(const line& s, std::size_t p) {
  const number y = s.read_int(p, 4);
  if (!y || y.digits != 4 || y.end != p + 4 || y.value < 1000 || y.value > 2099) return 0;  // ASCII digits
  if (is_word_char(s.at(y.end)) || s.decimal_at(y.end) || (s.at(y.end) == ',' && is_digit(s.at(y.end + 1))))
    return 0;
  return y.end;
}

// After a day: ", 2024", " 2024", "-2020"; the end of the year, or `e` when none.
std::size_t year_after(const line& s, std::size_t e, bool dash) {
  std::size_t q = e;
  if (dash) {
    if (!is_dash(s.at(q))) return e;
    q = s.next(q);
  } else {
    if (s.at(q) == ',') ++q;
    if (s.at(q) != ' ') return e;
    q = s.skip_spaces(q);
  }
  const std::size_t y = year_at(s, q);
  return y ? y : e;
}

// Words before a four-digit number that make it a year.
constexpr std::array<std::u32string_view, 28> year_words = {
    U"in",     U"In",    U"since", U"Since",  U"by",    U"By",     U"until",  U"till",    U"from", U"From",
    U"before", U"after", U"After", U"during", U"circa", U"around", U"born",   U"through", U"year", U"Year",
    U"early",  U"late",  U"mid",   U"of",     U"to",    U"and",    U"spring", U"summer"};
// Words before "of" that make the number after it a year (the summer of 1998, the class of 2024).
constexpr std::array<std::u32string_view, 10> before_of = {
    U"summer", U"winter", U"spring", U"fall", U"autumn", U"class", U"end", U"start", U"middle", U"year"};

// The English word that ends at p (after the spaces before p); its start, or npos.
std::size_t word_before(const line& s, std::size_t p, std::size_t& end) {
  std::size_t w = p;
  while (w > 0 && s.at(s.prev(w)) == ' ') w = s.prev(w);
  end = w;
  if (w == p) return std::string_view::npos;
  std::size_t q = w;
  while (q > 0 && is_ascii_letter(s.before(q))) --q;
  return q < w ? q : std::string_view::npos;
}

// The year before "and" or "to" (1998 and 2004, from 1998 to 2004): a four-digit number.
bool year_before_word(const line& s, std::size_t word_start) {
  std::size_t q = word_start;
  while (q > 0 && s.at(s.prev(q)) == ' ') q = s.prev(q);
  if (q < 4) return false;
  const std::size_t y = q - 4;
  return is_ascii_digit(s.at(y)) && year_at(s, y) == q && !is_digit(s.before(y));
}

bool after_the(const line& s, std::size_t p) {
  std::size_t end;
  const std::size_t w = word_before(s, p, end);
  return w != std::string_view::npos && end - w == 3 && s.ascii_at(w, "THE", true);
}

}  // namespace

// March 5, 2024; Mar. 5; july 25 2012; Jan-15-2020; july 1506; March 5-7.
void match_month_name(const line& s, std::size_t p, best& b) {
  if (!is_ascii_letter(s.at(p)) || is_ascii_letter(s.before(p))) return;
  std::size_t q = month_at(s, p);
  if (!q) return;
  // may and march in lower case are verbs as often: a date only with its year (may 5, 2024).
  const bool verb = s.ascii_at(p, "may", false) || s.ascii_at(p, "march", false);
  if (s.at(q) == '.') ++q;
  const bool dash = is_dash(s.at(q)) && is_digit(s.at(s.next(q)));
  const std::size_t d = dash ? s.next(q) : s.at(q) == ' ' ? s.skip_spaces(q) : 0;
  if (!d || !is_ascii_digit(s.at(d))) return;
  if (const std::size_t y = year_at(s, d)) {
    if (!verb) b.offer(y, span_class::date_en);  // july 1506
    return;
  }
  std::size_t e = day_at(s, d);
  if (!e) return;
  const std::size_t with_year = year_after(s, e, dash);
  if (with_year != e) return b.offer(with_year, span_class::date_en);
  if (verb) return;
  // A second day: March 5-7.
  if (is_dash(s.at(e)) && !dash)
    if (const std::size_t e2 = day_at(s, s.next(e)); e2 && !is_dash(s.at(e2)))
      return b.offer(e2, span_class::date_en);
  b.offer(e, span_class::date_en);
}

// 5 March 2024; 25th jul 2012; 15 of May: the fifth of March (after "the", without it).
void match_day_month(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  const std::size_t d = day_at(s, p);
  if (!d) return;
  std::size_t q = d;
  if (s.at(q) == '-' || s.at(q) == '.')
    ++q;
  else if (s.at(q) == ' ')
    q = s.skip_spaces(q);
  else
    return;
  if (s.ascii_at(q, "of ", false)) q += 3;
  std::size_t e = month_at(s, q);
  if (!e) return;
  if (s.at(e) == '.') {
    // The point of a short form (Sept.), unless it ends the line; after a whole name it is the
    // full stop.
    const char32_t after = s.at(e + 1);
    const bool short_form =
        (e - q == 3 && !s.ascii_at(q, "MAY", true)) || (e - q == 4 && s.ascii_at(q, "SEPT", true));
    if (short_form && after != 0 && after != '\n' && after != '\r') ++e;
  }
  e = year_after(s, e, false);
  b.offer(e, after_the(s, p) ? span_class::date_en_day_the : span_class::date_en_day);
}

// 01.10.2010, 15-01-2020, 12-25-2020, 11/17/05: day first where the first number is above 12.
void match_numeric_date_en(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  const number a = s.read_int(p, 2);
  if (!a) return;
  const char32_t sep = s.at(a.end);
  if (!is_slash(sep) && !is_dash(sep) && sep != '.') return;
  const number m = s.read_int(s.next(a.end), 4);
  if (!m) return;
  // A month and a year: 08/2008, 08-2008 (a Taiwan date puts its year first).
  if (m.digits == 4) {
    if (a.value >= 1 && a.value <= 12 && m.value >= 1900 && m.value <= 2099 && !is_word_char(s.at(m.end)) &&
        !s.field_at(m.end) && !s.decimal_at(m.end) &&
        !(is_dash(s.at(m.end)) && is_digit(s.at(s.next(m.end)))) && s.unit_word_end(m.end) == 0)
      b.offer(m.end, span_class::month_year);
    return;
  }
  if (m.digits > 2 || !same_sep(sep, s.at(m.end)) || s.at(m.end) != sep) return;
  const number y = s.read_int(s.next(m.end), 4);
  if (!y || (y.digits != 4 && y.digits != 2) || is_word_char(s.at(y.end)) || s.field_at(y.end) ||
      s.decimal_at(y.end))
    return;
  if (is_slash(sep) && y.digits == 4) return;  // month/day/year is the rules' (FFDFCD)
  if (y.digits == 4 && (y.value < 1000 || y.value > 2099)) return;
  const bool month_first = a.value >= 1 && a.value <= 12 && m.value >= 1 && m.value <= 31;
  const bool day_first = a.value >= 13 && a.value <= 31 && m.value >= 1 && m.value <= 12;
  // Both at most 12 (08-08-2008): the month first in English, the day first as DMYTSF reads it.
  if (month_first && m.value <= 12 && y.digits == 4)
    b.offer(y.end, span_class::date_numeric_both);
  else if (month_first)
    b.offer(y.end, span_class::date_numeric_en);
  else if (day_first)
    b.offer(y.end, span_class::date_numeric_en_dmy);
}

// A four-digit year where the words before it say it is one: in 1998, since 2008, the summer of
// 1998, 1998 and 2004.
void match_year_en(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p) || is_digit(s.before(p))) return;
  const std::size_t e = year_at(s, p);
  if (!e || is_dash(s.at(e))) return;
  std::size_t end;
  const std::size_t w = word_before(s, p, end);
  if (w == std::string_view::npos || !s.any_word_before<year_words>(end)) return;
  const std::size_t len = end - w;
  if (len == 2 && s.ascii_at(w, "of", false)) {
    std::size_t end2;
    const std::size_t w2 = word_before(s, w, end2);
    bool season = false;
    if (w2 != std::string_view::npos)
      for (auto x : before_of) season = season || (end2 - w2 == x.size() && s.word_before(end2, x));
    if (!season) return;
  }
  if ((len == 3 && s.ascii_at(w, "and", false)) || (len == 2 && s.ascii_at(w, "to", false)))
    if (!year_before_word(s, w)) return;
  b.offer(e, span_class::year_en);
}

// A span of two years: 1980-1986, 2019–2024 (the second later, within a century).
void match_year_span_en(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p) || is_digit(s.before(p))) return;
  const number a = s.read_int(p, 4);
  if (!a || a.digits != 4 || a.value < 1100 || a.value > 2099 || a.end != p + 4 || !is_dash(s.at(a.end)))
    return;
  const std::size_t r = s.next(a.end);
  const std::size_t e = year_at(s, r);
  if (!e) return;
  const number c = s.read_int(r, 4);
  if (c.value <= a.value || c.value - a.value >= 100 || is_dash(s.at(e)) || is_percent(s.at(e)) ||
      s.unit_word_end(e) != 0)
    return;
  b.offer(e, span_class::year_span_en);
}

// Decades: 1980s, 1980's, 80s, '90s; a span of two (1960s-80s).
void match_decade(const line& s, std::size_t p, best& b) {
  std::size_t q = p;
  const bool apostrophe = s.at(q) == '\'';
  if (apostrophe) {
    if (is_word_char(s.before(q))) return;
    ++q;
  } else if (s.joined_before(p) || s.before(p) == '\'') {
    return;
  }
  const auto decade_end = [&](std::size_t x, bool short_ok) -> std::size_t {
    const number n = s.read_int(x, 4);
    if (!n || !is_ascii_digit(s.at(x)) || n.value % 10 != 0) return 0;
    if (!(n.digits == 4 || (n.digits == 2 && short_ok))) return 0;
    std::size_t e = n.end;
    if (s.at(e) == '\'') ++e;
    if (s.at(e) == ' ' && n.digits == 4 && (s.at(e + 1) == 's') && !is_word_char(s.at(e + 2))) ++e;  // 1980 s
    if (s.at(e) != 's' || is_word_char(s.at(e + 1))) return 0;
    return e + 1;
  };
  const std::size_t e = decade_end(q, true);
  if (!e) return;
  if (is_dash(s.at(e))) {
    std::size_t r = s.next(e);
    if (s.at(r) == '\'') ++r;
    if (const std::size_t e2 = decade_end(r, true)) return b.offer(e2, span_class::decade_en);
  }
  b.offer(e, span_class::decade_en);
}

// A year and its era: 340 A.D., 500 BC, 2934ad, AD 79.
void match_era(const line& s, std::size_t p, best& b) {
  const auto era_end = [&](std::size_t x) -> std::size_t {
    char letters[3];
    std::size_t n = 0, q = x;
    while (n < 3 && is_ascii_letter(s.at(q))) {
      letters[n++] = static_cast<char>(s.at(q) >= 'a' ? s.at(q) - 'a' + 'A' : s.at(q));
      ++q;
      if (s.at(q) == '.') ++q;
    }
    if (n < 2 || is_word_char(s.at(q))) return 0;
    const std::string_view w(letters, n);
    if (w != "AD" && w != "BC" && w != "CE" && w != "BCE") return 0;
    // A final point that ends the sentence stays outside.
    if (s.before(q) == '.' && (s.at(q) == 0 || s.at(q) == ' ' || s.at(q) == '\n')) --q;
    return q;
  };
  if (is_ascii_letter(s.at(p))) {  // AD 79
    if (!s.ascii_at(p, "AD ", false) && !s.ascii_at(p, "A.D. ", false)) return;
    const std::size_t q = s.skip_spaces(p + (s.at(p + 1) == 'D' ? 2 : 4));
    const number y = s.read_int(q, 4);
    if (y && is_ascii_digit(s.at(q)) && !is_word_char(s.at(y.end)) && !s.decimal_at(y.end))
      b.offer(y.end, span_class::era_year_en);
    return;
  }
  if (s.joined_before(p)) return;
  const number y = s.read_int(p, 4);
  if (!y || y.leading_zero) return;
  std::size_t q = y.end;
  if (s.at(q) == ' ') ++q;
  if (const std::size_t e = era_end(q)) b.offer(e, span_class::era_year_en);
}

// 民國113年, 民國113年1月5日, 民國80年代: the year a cardinal, the month and day as dates read them.
void match_roc_year(const line& s, std::size_t p, best& b) {
  if (!s.word_before(p, U"民國")) return;
  const number y = s.read_int(p, 3);
  if (!y || y.leading_zero || s.at(y.end) != U'年') return;
  std::size_t e = s.next(y.end);
  const number m = s.read_int(e, 2);
  if (m && m.value >= 1 && m.value <= 12 && s.at(m.end) == U'月') {
    e = s.next(m.end);
    const number d = s.read_int(e, 2);
    if (d && d.value >= 1 && d.value <= 31 && (s.at(d.end) == U'日' || s.at(d.end) == U'號'))
      e = s.next(d.end);
  }
  b.offer(e, span_class::roc_year);
}

}  // namespace tnrules::running_text
