// Scores and ranges read by the words around them: 以5-3獲勝 and 比數是21:19 (五比三, 二十一比十九),
// a dash between two numbers in English that is no rising range (won 110-102, one hundred ten to
// one hundred two), and a range from a lone 2 before a measure word (2-3人, 兩到三人).
#include <algorithm>

#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Words before a score, and after it.
constexpr std::array<std::u32string_view, 7> score_before = {U"比數", U"比分", U"戰績",  U"以",
                                                             U"比賽", U"終場", U"總比分"};
constexpr std::array<std::u32string_view, 18> score_after = {
    U"獲勝", U"擊敗", U"勝出", U"取勝", U"戰勝", U"落敗", U"險勝", U"大勝", U"完封",
    U"擊退", U"逆轉", U"晉級", U"拿下", U"收下", U"勝",   U"敗",   U"贏",   U"輸"};

bool score_word_after(const line& s, std::size_t e) {
  const std::size_t q = s.skip_spaces(e);
  static constexpr auto firsts = [] {
    std::array<char32_t, score_after.size()> a{};
    for (std::size_t i = 0; i < score_after.size(); ++i) a[i] = score_after[i][0];
    return a;
  }();
  const char32_t c = s.at(q);
  if (std::find(firsts.begin(), firsts.end(), c) == firsts.end()) return false;
  for (std::u32string_view w : score_after)
    if (s.word_at(q, w)) return true;
  return false;
}

}  // namespace

void match_score(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p) || is_digit(s.before(p))) return;
  const number a = s.read_int(p, 3);
  if (!a) return;
  const char32_t sep = s.at(a.end);
  if (!is_colon(sep) && !is_dash(sep)) return;
  const number c = s.read_int(s.next(a.end), 3);
  if (!c) return;
  const std::size_t e = c.end;
  if (is_word_char(s.at(e)) || s.decimal_at(e) || is_colon(s.at(e)) || is_percent(s.at(e)) ||
      (is_date_sep(s.at(e)) && is_digit(s.at(s.next(e)))))
    return;
  if (s.any_word_before<score_before>(s.label_end_before(p)) || score_word_after(s, e))
    b.offer(e, span_class::score);
}

// A dash between two numbers that is no rising range: a score or a result, read with "to" in
// English (the Mandarin reading keeps the numbers apart).
void match_dash_pair(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p) || is_digit(s.before(p))) return;
  const number a = s.read_number(p);
  if (!a || !a.plain() || a.leading_zero || !is_dash(s.at(a.end))) return;
  const std::size_t r = s.next(a.end);
  if (!is_digit(s.at(r))) return;
  const number c = s.read_number(r);
  if (!c || !c.plain() || c.leading_zero || a.value < c.value) return;
  const std::size_t e = c.end;
  if (is_word_char(s.at(e)) || is_percent(s.at(e)) || s.decimal_at(e) ||
      ((is_date_sep(s.at(e)) || is_colon(s.at(e))) && is_digit(s.at(s.next(e)))))
    return;
  b.offer(e, span_class::dash_pair);
}

// 2-3人, 2~3天: the lone 2 is said 兩 before the measure word, as 2到3個 is.
void match_range_two(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p) || is_digit(s.before(p)) || s.before(p) == U'第') return;
  const number a = s.read_number(p);
  if (!a || !a.lone_two()) return;
  const char32_t mark = s.at(a.end);
  if (!is_dash(mark) && !is_tilde(mark)) return;
  const number c = s.read_number(s.next(a.end));
  if (!c || !c.plain() || c.leading_zero || c.value <= 2) return;
  const std::size_t e = c.end;
  if (!measure_chars.has(s.at(e)) || s.word_at(e, U"年級")) return;
  const std::size_t u = s.unit_word_end(e);
  b.offer(u ? u : s.next(e), span_class::range_two);
}

}  // namespace tnrules::running_text
