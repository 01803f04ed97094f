// Clock times with a.m. or p.m. (8:00 a.m., 7pm, 7 p.m.), with a time zone (1:59 p.m. EST), and
// ranges of them (2pm-5pm); durations after the words that introduce them (花了2:05:30, took
// 1:01:01), or alone in a table's cell.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Time zones read letter by letter after a time.
constexpr std::array<std::string_view, 38> zones = {
    "EST",  "EDT",  "CST",  "CDT",  "MST",  "MDT",  "PST",  "PDT", "AKST", "AKDT", "HST", "GMT", "UTC",
    "BST",  "CET",  "CEST", "EET",  "EEST", "WET",  "WEST", "IST", "JST",  "KST",  "HKT", "SGT", "AEST",
    "AEDT", "ACST", "ACDT", "AWST", "NZST", "NZDT", "ET",   "PT",  "CT",   "MT",   "MSK", "WIB"};

// Words after which H:MM:SS or M:SS is a duration.
constexpr std::array<std::u32string_view, 11> duration_words = {
    U"花了", U"耗時", U"歷時", U"用時", U"費時", U"成績", U"跑完", U"完賽", U"用了", U"花費", U"費了"};
constexpr std::array<std::u32string_view, 10> duration_words_en = {
    U"took", U"Took", U"lasted", U"clocked", U"in", U"of", U"time", U"Time", U"record", U"finished"};

// A time at p: H, H:MM, H:MM:SS or H.MM (the point only with a.m. or p.m., which the caller
// checks). Returns its end and whether it has minutes, or 0.
std::size_t clock_at(const line& s, std::size_t p, bool& minutes, bool& point) {
  minutes = point = false;
  const number h = s.read_int(p, 2);
  if (!h || h.value > 24) return 0;
  std::size_t q = h.end;
  const char32_t sep = s.at(q);
  if (is_colon(sep) || sep == '.') {
    const number m = s.read_int(s.next(q), 2);
    if (m && m.digits == 2 && m.value <= 59) {
      minutes = true;
      point = sep == '.';
      q = m.end;
      if (!point && is_colon(s.at(q))) {
        const number sec = s.read_int(s.next(q), 2);
        if (!sec || sec.digits != 2 || sec.value > 59) return 0;
        q = sec.end;
      }
    } else if (is_digit(s.at(s.next(q)))) {
      return 0;
    }
  }
  if (is_digit(s.at(q)) || (is_colon(s.at(q)) && is_digit(s.at(s.next(q))))) return 0;
  return q;
}

// a.m., am, a.m, AM, a m, p.m. ... at p (after at most one space); its end with the final
// point, or 0. `bare_end` is where it ends without that point.
std::size_t half_at(const line& s, std::size_t p, std::size_t& bare_end) {
  if (s.at(p) == ' ') ++p;
  const char32_t h = s.at(p);
  if (h != 'a' && h != 'p' && h != 'A' && h != 'P') return 0;
  std::size_t q = p + 1;
  const bool dotted = s.at(q) == '.';
  if (dotted) ++q;
  if (s.at(q) == ' ' && dotted) ++q;
  if (s.at(q) != 'm' && s.at(q) != 'M') return 0;
  ++q;
  bare_end = q;
  if (s.at(q) == '.') return q + 1;
  return is_word_char(s.at(q)) ? 0 : q;
}

// A time zone at p (after at most one space): EST, utc, e.s.t; its end, or 0.
std::size_t zone_at(const line& s, std::size_t p) {
  if (s.at(p) == ' ') ++p;
  char letters[5];
  std::size_t n = 0, q = p;
  while (n < 5 && is_ascii_letter(s.at(q))) {
    letters[n++] = static_cast<char>(s.at(q) >= 'a' ? s.at(q) - 'a' + 'A' : s.at(q));
    ++q;
    if (s.at(q) == '.' && is_ascii_letter(s.at(q + 1))) ++q;  // e.s.t
  }
  if (n < 2 || is_word_char(s.at(q))) return 0;
  const std::string_view w(letters, n);
  for (std::string_view z : zones)
    if (z == w) return q;
  return 0;
}

// A final point that is also the full stop of the sentence (at 7 p.m. Then ...) is left out of
// the span, where a space or the end of the line follows it.
std::size_t without_full_stop(const line& s, std::size_t end, std::size_t bare_end) {
  if (end == bare_end) return end;
  const char32_t after = s.at(end);
  return after == 0 || after == ' ' || after == '\n' || after == '\r' ? bare_end : end;
}

// Words before a time that say its part of the day (下午4pm, 今晚8 pm).
constexpr std::array<std::u32string_view, 16> day_part_words = {
    U"上午", U"下午", U"中午", U"晚上", U"早上", U"凌晨", U"傍晚", U"清晨",
    U"午夜", U"今晚", U"今早", U"明早", U"昨晚", U"晚間", U"夜間", U"早晨"};

}  // namespace

void match_ampm(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p)) return;
  bool minutes, point;
  const std::size_t t = clock_at(s, p, minutes, point);
  if (!t) return;
  // Each reading needs a letter after the time (a.m. or p.m., a zone, "to"), after at most its
  // spaces, or a range's mark: most times have neither.
  if (const char32_t c = s.at(s.skip_spaces(t)); !is_ascii_letter(c) && !is_range_mark(c)) return;
  std::size_t bare = 0;
  const std::size_t half = half_at(s, t, bare);
  std::size_t before = p;
  while (before > 0 && s.at(s.prev(before)) == ' ') before = s.prev(before);
  const span_class said =
      s.any_word_before<day_part_words>(before) ? span_class::time_ampm_said : span_class::time_ampm;
  const span_class said_range = said == span_class::time_ampm_said ? said : span_class::time_range_ampm;
  if (!half && (point || !minutes)) {
    // A bare hour or a point needs its a.m. or p.m., unless it opens a range that has one
    // (2-5pm).
  } else if (!half) {
    // H:MM alone: a time zone after it makes it English.
    if (const std::size_t z = zone_at(s, t)) b.offer(z, span_class::time_zone_en);
  } else {
    if (const std::size_t z = zone_at(s, half))
      b.offer(z, span_class::time_zone_en);
    else
      b.offer(without_full_stop(s, half, bare), said);
  }
  // A range: the second time after a dash, a tilde or "to", with its a.m. or p.m.
  const std::size_t first_end = half ? half : t;
  std::size_t r = s.skip_spaces(first_end);
  if (is_range_mark(s.at(r)))
    r = s.skip_spaces(s.next(r));
  else if (r > first_end && s.ascii_at(r, "to ", false))
    r = s.skip_spaces(r + 2);
  else
    return;
  bool minutes2, point2;
  const std::size_t t2 = is_digit(s.at(r)) ? clock_at(s, r, minutes2, point2) : 0;
  if (!t2) return;
  std::size_t bare2 = 0;
  const std::size_t half2 = half_at(s, t2, bare2);
  if (!half2 || (!half && point)) return;
  if (const std::size_t z = zone_at(s, half2)) return b.offer(z, span_class::time_zone_en);
  b.offer(without_full_stop(s, half2, bare2), said_range);
}

void match_duration(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p)) return;
  const number a = s.read_int(p, 2);
  if (!a || !is_colon(s.at(a.end))) return;
  const number m = s.read_int(s.next(a.end), 2);
  if (!m || m.digits != 2 || m.value > 59) return;
  std::size_t e = m.end;
  bool seconds = false;
  if (is_colon(s.at(e))) {
    const number sec = s.read_int(s.next(e), 2);
    if (!sec || sec.digits != 2 || sec.value > 59) return;
    e = sec.end;
    seconds = true;
  }
  if (is_digit(s.at(e)) || is_colon(s.at(e)) || s.decimal_at(e) || is_word_char(s.at(e))) return;
  if (s.any_word_before<duration_words>(s.label_end_before(p))) return b.offer(e, span_class::duration);
  if (!seconds) return;
  // English: after took, lasted, in, a time of ...; or alone in a table's cell.
  std::size_t w = p;
  while (w > 0 && s.at(s.prev(w)) == ' ') w = s.prev(w);
  if (w < p && s.any_word_before<duration_words_en>(w)) return b.offer(e, span_class::duration_en);
  const char32_t before = s.before(w), after = s.at(s.skip_spaces(e));
  const auto cell_edge = [](char32_t c) { return c == 0 || c == '\t' || c == '|' || c == '\n' || c == '\r'; };
  if (cell_edge(before) && cell_edge(after)) b.offer(e, span_class::duration_en);
}

}  // namespace tnrules::running_text
