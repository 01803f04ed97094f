// Dates and times: year/month/day and its ranges, year/month, dates written with 年 月 日, year
// spans, a/b as a date or a fraction, clock times and their ranges, race times, chapter and
// verse, ratios.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Words after which a/b is a date even when it could be a fraction.
constexpr std::u32string_view date_followers = U"起前後止到至開截出上發當晚早中凌午(（";
// Characters that name a weekday in brackets after a date.
constexpr std::u32string_view weekday_chars = U"一二三四五六日天";
// Words before a time of day's second end (上午9:00至下午5:00).
constexpr std::array<std::u32string_view, 8> day_parts = {U"上午", U"下午", U"中午", U"晚上",
                                                          U"早上", U"凌晨", U"傍晚", U"清晨"};
// Words that end the name of a book before a chapter and verse (約翰福音3:16).
constexpr std::u32string_view book_ends = U"音書記篇言傳歌";

// Words that make a:b a score or a ratio, not a time.
constexpr std::array<std::u32string_view, 5> ratio_words = {U"比分", U"比數", U"比例", U"比率", U"以"};

// Year, month, day: 2020/1/5, 2020-01-05, 2020.1.5, 109/1/5. Returns the end, or 0.
std::size_t ymd(const line& s, std::size_t p) {
  number y = s.read_int(p, 4);
  if (!y) return 0;
  const char32_t s1 = s.at(y.end);
  if (!is_date_sep(s1)) return 0;
  const bool four = y.digits == 4 && y.value >= 1000 && y.value <= 2999;
  const bool roc = y.digits >= 2 && y.digits <= 3 && y.value >= 50 && y.value <= 199 && !is_dash(s1);
  if (!four && !roc) return 0;
  number m = s.read_int(s.next(y.end), 2);
  if (!m || m.value < 1 || m.value > 12 || !same_sep(s1, s.at(m.end))) return 0;
  number d = s.read_int(s.next(m.end), 2);
  if (!d || d.value < 1 || d.value > 31) return 0;
  if (is_date_sep(s.at(d.end)) && is_digit(s.at(s.next(d.end))) && !is_dash(s.at(d.end)))
    return 0;  // a fourth field
  return d.end;
}

// A second end of a DTDYMD range: a whole date, a month and day, or a day.
std::size_t date_second_end(const line& s, std::size_t p) {
  if (std::size_t e = ymd(s, p)) return e;
  number m = s.read_int(p, 2);
  if (!m) return 0;
  if (s.field_at(m.end)) {
    number d = s.read_int(s.next(m.end), 2);
    if (d && m.value >= 1 && m.value <= 12 && d.value >= 1 && d.value <= 31 && !s.field_at(d.end))
      return d.end;
    return 0;
  }
  return m.value >= 1 && m.value <= 31 ? m.end : 0;
}

// (三) or （三） after a date; returns its end, or 0.
std::size_t weekday(const line& s, std::size_t p) {
  if (!is_open_paren(s.at(p))) return 0;
  std::size_t q = s.next(p);
  if (!contains(weekday_chars, s.at(q))) return 0;
  q = s.next(q);
  return is_close_paren(s.at(q)) ? s.next(q) : 0;
}

void year_month(const line& s, std::size_t p, best& b) {
  number y = s.read_int(p, 4);
  if (!y || y.digits != 4 || y.value < 1900 || y.value > 2099) return;
  const char32_t s1 = s.at(y.end);
  if (!is_slash(s1) && !is_dash(s1)) return;
  number m = s.read_int(s.next(y.end), 2);
  if (!m || m.value < 1 || m.value > 12) return;
  if (same_sep(s1, s.at(m.end)) && is_digit(s.at(s.next(m.end)))) return;  // a date or something else
  // A second year and month (2020/01-2020/03), or a second month (2020/10~12).
  if (std::size_t r = s.range_mark(m.end, true)) {
    number y2 = s.read_int(r, 4);
    if (y2 && y2.digits == 4 && y2.value >= 1900 && y2.value <= 2099 &&
        (is_slash(s.at(y2.end)) || is_dash(s.at(y2.end)))) {
      number m2 = s.read_int(s.next(y2.end), 2);
      if (m2 && m2.value >= 1 && m2.value <= 12 && !s.field_at(m2.end) && !is_digit(s.at(m2.end)))
        b.offer(m2.end, span_class::year_month_range);
    }
  }
  if (std::size_t r = s.range_mark(m.end, false)) {
    number m2 = s.read_int(r, 2);
    if (m2 && m2.value > m.value && m2.value <= 12 && !s.field_at(m2.end) && !is_digit(s.at(m2.end)))
      b.offer(m2.end, span_class::year_month);
  }
  b.offer(m.end, span_class::year_month);
}

// A date written with 年 月 日: 2020年1月5日, 民國109年, 12月25日, 3月.
void date_zh(const line& s, std::size_t p, best& b) {
  number first = s.read_int(p, 4);
  if (!first) return;
  std::size_t q = first.end;
  if (s.at(q) == U'年' && s.at(s.next(q)) != U'級') {
    number m = s.read_int(s.next(q), 2);
    const bool with_month = m && m.value >= 1 && m.value <= 12 && s.at(m.end) == U'月';
    const bool year = (first.digits == 4 && first.value >= 1000 && first.value <= 2999) ||
                      s.word_before(p, U"民國") || (first.digits >= 2 && with_month);
    if (!year) return;
    q = s.next(q);
    if (!with_month) return b.offer(q, span_class::date_zh);
    first = m;
    q = m.end;
  }
  if (s.at(q) != U'月' || first.value < 1 || first.value > 12 || first.digits > 2) return;
  q = s.next(q);
  number d = s.read_int(q, 2);
  if (d && d.value >= 1 && d.value <= 31 && (s.at(d.end) == U'日' || s.at(d.end) == U'號')) q = s.next(d.end);
  b.offer(q, span_class::date_zh);
}

// An abbreviated year span: 2019-20, 1990~95.
void year_span(const line& s, std::size_t p, best& b) {
  number y = s.read_int(p, 4);
  if (!y || y.digits != 4 || y.value < 1000 || y.value > 2999) return;
  const char32_t c = s.at(y.end);
  if (!is_range_mark(c)) return;
  number y2 = s.read_int(s.next(y.end), 2);
  if (!y2 || y2.digits != 2 || y2.value <= y.value % 100 || s.at(y2.end) == U'年') return;
  b.offer(y2.end, span_class::year_span);
}

// A month and day written 12月25日 (or 號), for the date-time range.
std::size_t month_day_zh(const line& s, std::size_t p) {
  number m = s.read_int(p, 2);
  if (!m || m.value < 1 || m.value > 12 || s.at(m.end) != U'月') return 0;
  number d = s.read_int(s.next(m.end), 2);
  if (!d || d.value < 1 || d.value > 31 || s.at(d.end) != U'日') return 0;
  return s.next(d.end);
}

// An hour and minutes: H:MM with H up to 24 and MM two digits up to 59.
std::size_t hour_minute(const line& s, std::size_t p) {
  number h = s.read_int(p, 2);
  if (!h || h.value > 24 || !is_colon(s.at(h.end))) return 0;
  std::size_t q = s.next(h.end);
  number m = s.read_int(q, 2);
  if (!m || m.digits != 2 || m.value > 59) return 0;
  return m.end;
}

}  // namespace

// Dates with separators and with 年 月 日, and year spans.
void match_dates(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  const number run = s.read_int(p, ~0u);
  if (!run) return;
  const char32_t f = s.at(run.end);
  if (f == U'年' || f == U'月') return date_zh(s, p, b);
  if (run.digits == 4 && is_range_mark(f)) year_span(s, p, b);
  if (run.digits == 4 && (is_slash(f) || is_dash(f))) year_month(s, p, b);
  if (!is_date_sep(f)) return;
  if (std::size_t e = ymd(s, p)) {
    if (std::size_t w = weekday(s, e == s.size() || s.at(e) != ' ' ? e : e + 1)) {
      b.offer(w, span_class::date_weekday);
    } else if (std::size_t r = s.range_mark(e, true)) {
      if (std::size_t e2 = date_second_end(s, r); e2 && !s.field_at(e2)) b.offer(e2, span_class::date_range);
    }
    b.offer(e, span_class::date);
  }
}

// a/b: a month and day, a fraction, a date with its year (year/month is match_dates').
void match_slash_pair(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  number a = s.read_int(p, 4);
  if (!a || !is_slash(s.at(a.end))) return;
  number d = s.read_int(s.next(a.end), 4);
  if (!d) return;
  const std::size_t e = d.end;
  if (is_slash(s.at(e))) {  // a third field: month/day/year or day/month/year
    number y = s.read_int(s.next(e), 4);
    if (!y || y.digits != 4 || s.field_at(y.end) || a.digits > 2 || d.digits > 2) return;
    if (a.value >= 1 && a.value <= 12 && d.value >= 1 && d.value <= 31)
      b.offer(y.end, span_class::month_day_year);
    else if (a.value >= 13 && a.value <= 31 && d.value >= 1 && d.value <= 12)
      b.offer(y.end, span_class::day_month_year);
    return;
  }
  if (is_point(s.at(e)) && is_digit(s.at(s.next(e)))) return;
  const bool calendar =
      a.digits <= 2 && d.digits <= 2 && a.value >= 1 && a.value <= 12 && d.value >= 1 && d.value <= 31;
  if (calendar) {
    if (std::size_t w = weekday(s, e)) return b.offer(w, span_class::month_day_weekday);
    if (std::size_t r = s.range_mark(e, false)) {
      std::size_t e2 = 0;
      number m2 = s.read_int(r, 2);
      if (m2 && is_slash(s.at(m2.end))) {
        number d2 = s.read_int(s.next(m2.end), 2);
        if (d2 && m2.value >= 1 && m2.value <= 12 && d2.value >= 1 && d2.value <= 31 && !s.field_at(d2.end))
          e2 = d2.end;
      } else if (m2 && m2.value > d.value && m2.value <= 31 && !s.field_at(m2.end)) {
        e2 = m2.end;  // 1/5~7: a bare second day
      }
      if (e2) return b.offer(e2, span_class::month_day_range);
    }
    // A proper fraction with a small denominator (3/4, 1/2) is a fraction unless the text
    // around it says it is a date.
    const bool fraction_like = a.value < d.value && d.value <= 12;
    const char32_t after = s.at(e);
    const bool date_cue = contains(date_followers, after) || (after == ' ' && is_digit(s.at(e + 1)));
    if (!fraction_like || date_cue) return b.offer(e, span_class::month_day);
  }
  if (a.value == 0 || d.value == 0 || a.leading_zero || d.leading_zero) return;
  if (a.digits == 4 && d.digits <= 2 && a.value >= 1900 && a.value <= 2099 && d.value <= 12)
    return;  // year/month
  b.offer(e, span_class::fraction);
}

// 12月25日 10:00-12月26日 12:00.
void match_datetime_range(const line& s, std::size_t p, best& b) {
  std::size_t q = month_day_zh(s, p);
  if (!q) return;
  q = s.skip_spaces(q);
  std::size_t t = hour_minute(s, q);
  if (!t || is_colon(s.at(t)) || is_digit(s.at(t))) return;
  // The rule ends the first time at a dash or a space.
  std::size_t r = s.skip_spaces(t);
  if (!is_dash(s.at(r)) &&
      !(r > t && (is_tilde(s.at(r)) || is_range_word(s.at(r))) && s.at(s.next(r)) == ' '))
    return;
  r = s.skip_spaces(s.next(r));
  if (std::size_t d = month_day_zh(s, r)) r = s.skip_spaces(d);
  std::size_t t2 = hour_minute(s, r);
  if (!t2 || is_colon(s.at(t2)) || is_digit(s.at(t2))) return;
  b.offer(t2, span_class::datetime_range);
}

// Numbers joined by colons: a clock time or a range of two, a race time, chapter and verse, a
// ratio or a score.
void match_clock(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  const char32_t before_p = s.before(p);
  number h = s.read_number(p);
  if (!h || !is_colon(s.at(h.end))) return;
  // Terms joined by colons: a ratio, a score, a chapter and verse.
  std::size_t q = h.end;
  unsigned terms = 1;
  bool decimals = !h.plain();
  while (is_colon(s.at(q)) && is_digit(s.at(s.next(q)))) {
    number t = s.read_number(s.next(q));
    decimals = decimals || !t.plain();
    q = t.end;
    ++terms;
  }
  const std::size_t terms_end = q;
  // Chapter and verse: after the name of a book (約翰福音3:16), or with its 節.
  std::size_t name_end = p > 0 && s.at(s.prev(p)) == ' ' ? s.prev(p) : p;
  const bool book = name_end > 0 && contains(book_ends, s.at(s.prev(name_end)));
  if (terms == 2 && !decimals && (book || s.at(terms_end) == U'節')) {
    std::size_t e = terms_end;
    if (is_range_mark(s.at(e)))
      if (number v = s.read_int(s.next(e), 3)) e = v.end;
    if (s.at(e) == U'節') e = s.next(e);
    return b.offer(e, span_class::verse);
  }
  // A race time: minutes, seconds with decimals, and perhaps a difference (1:45.32 (+0.85)).
  if (number m = s.read_int(p, 2); m && is_colon(s.at(m.end))) {
    number sec = s.read_int(s.next(m.end), 2);
    if (sec && sec.digits == 2 && sec.value <= 59 && is_point(s.at(sec.end)) &&
        is_digit(s.at(s.next(sec.end)))) {
      number frac = s.read_int(s.next(sec.end), 3);
      if (!frac || is_digit(s.at(frac.end)) || s.decimal_at(frac.end)) return;
      std::size_t e = frac.end;
      std::size_t r = s.skip_spaces(e);
      const bool paren = is_open_paren(s.at(r));
      const std::size_t sign = paren ? s.next(r) : r;
      if ((r > e || paren) && (is_plus(s.at(sign)) || is_dash(s.at(sign)))) {
        number diff = s.read_number(s.next(sign));
        if (diff && (!paren || is_close_paren(s.at(diff.end)))) e = paren ? s.next(diff.end) : diff.end;
      }
      return b.offer(e, span_class::race_time);
    }
  }
  const bool ratio_context = s.any_word_before<ratio_words>(p) || before_p == U'比';
  if (std::size_t hm = ratio_context ? 0 : hour_minute(s, p)) {
    if (is_colon(s.at(hm))) {
      number sec = s.read_int(s.next(hm), 2);
      if (sec && sec.digits == 2 && sec.value <= 59 && !is_colon(s.at(sec.end)) && !s.decimal_at(sec.end))
        b.offer(sec.end, span_class::time_seconds);
      return;
    }
    if (is_digit(s.at(hm)) || s.decimal_at(hm)) return;
    // A range of two times, the second perhaps after its part of the day.
    if (std::size_t r = s.range_mark(hm, true)) {
      for (auto w : day_parts)
        if (std::size_t e = s.word_at(r, w)) {
          r = e;
          break;
        }
      if (std::size_t t2 = hour_minute(s, r);
          t2 && !is_colon(s.at(t2)) && !is_digit(s.at(t2)) && !s.decimal_at(t2))
        b.offer(t2, span_class::time_range);
    }
    return b.offer(hm, span_class::time);
  }
  if (terms >= 2 && !is_digit(s.at(terms_end)) && !s.decimal_at(terms_end))
    b.offer(terms_end, decimals ? span_class::ratio_decimal : span_class::ratio);
}

}  // namespace tnrules::running_text
