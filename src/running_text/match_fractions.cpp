// Fractions by their context: a/b as a share (的1/16) or a date (週三(3/6), 4/6領獎), two numbers
// after 血壓 as a pair, a whole number and a fraction (2 1/2), a fraction with an ordinal's
// letters (1/4th), 24/7, a sign and a fraction (-1/3). The plain a/b is match_slash_pair's.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Words right before a/b that make it a share.
constexpr std::array<std::u32string_view, 6> share_words = {U"相當於", U"的", U"占", U"佔", U"約", U"之"};
// Words near a/b that make it a date: after it, or before it.
constexpr std::array<std::u32string_view, 16> date_words_after = {
    U"舉行", U"舉辦", U"領獎", U"到期", U"截止", U"開幕", U"開賣", U"上映",
    U"開獎", U"公布", U"出發", U"報到", U"生效", U"開始", U"結束", U"當天"};
constexpr std::array<std::u32string_view, 5> date_words_before = {U"截止", U"到期", U"日期", U"期限",
                                                                  U"截至"};
constexpr std::u32string_view weekday_names = U"一二三四五六日天";
// Words before two numbers over a slash that make them a pair: blood pressure.
constexpr std::array<std::u32string_view, 4> pressure_words = {U"血壓", U"收縮壓", U"BP", U"blood pressure"};

// The position before p past spaces, a colon, 為, 是 or 約 (血壓：130/85, 血壓約130/85).
std::size_t label_before(const line& s, std::size_t p) {
  while (p > 0 && s.at(s.prev(p)) == ' ') p = s.prev(p);
  if (p > 0) {
    const char32_t c = s.at(s.prev(p));
    if (is_colon(c) || c == U'為' || c == U'是' || c == U'約') p = s.prev(p);
  }
  while (p > 0 && s.at(s.prev(p)) == ' ') p = s.prev(p);
  if (s.word_before(p, U" of")) p -= 3;  // blood pressure of 130/85
  return p;
}

template <std::size_t N>
bool word_ends_at(const line& s, std::size_t p, const std::array<std::u32string_view, N>& words) {
  for (auto w : words)
    if (s.word_before(p, w)) return true;
  return false;
}

// A weekday in brackets before the bracket a/b stands in: 本週三(3/6).
bool weekday_before_bracket(const line& s, std::size_t p) {
  if (!is_open_paren(s.before(p))) return false;
  const std::size_t q = s.prev(p);
  if (!contains(weekday_names, s.before(q))) return false;
  const std::size_t r = s.prev(q);
  return s.before(r) == U'週' || s.before(r) == U'周' || s.word_before(r, U"星期") ||
         s.word_before(r, U"禮拜");
}

// The first characters of date_words_after.
constexpr std::u32string_view date_word_firsts = U"舉領到截開上公出報生結當";

// A date word within the next few characters of the clause.
bool date_word_after(const line& s, std::size_t e) {
  std::size_t q = s.skip_spaces(e);
  for (int k = 0; k < 6 && q < s.size(); ++k) {
    if (contains(date_word_firsts, s.at(q)))
      for (auto w : date_words_after)
        if (s.word_at(q, w)) return true;
    const char32_t c = s.at(q);
    if (!is_ideograph(c)) return false;  // the clause, or the words, end
    q = s.next(q);
  }
  return false;
}

// a/b of whole numbers at p: its end, the two numbers, or 0.
std::size_t slash_pair(const line& s, std::size_t p, number& a, number& d) {
  a = s.read_int(p, 6);
  if (!a || !is_slash(s.at(a.end))) return 0;
  d = s.read_int(s.next(a.end), 6);
  if (!d || is_slash(s.at(d.end)) || s.decimal_at(d.end) || a.leading_zero || d.leading_zero) return 0;
  return d.end;
}

}  // namespace

void match_fraction_context(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  number a, d;
  const std::size_t e = slash_pair(s, p, a, d);
  if (!e || a.value == 0 || d.value == 0) return;
  const std::string_view t = s.text();
  // 24/7, said as it is written.
  if (a.value == 24 && d.value == 7 && a.digits == 2 && d.digits == 1 && !is_word_char(s.at(e)))
    b.offer(e, span_class::round_the_clock);
  // An ordinal's letters after a fraction: 1/4th, 1/3RD.
  if (e + 2 <= t.size() && !is_word_char(s.at(e + 2)))
    for (std::string_view x : {"ST", "ND", "RD", "TH"})
      if (s.ascii_at(e, x, true)) b.offer(e + 2, span_class::fraction_ordinal);
  if (is_word_char(s.at(e))) return;
  const std::size_t before = label_before(s, p);
  // The words looked for end in 壓, P or e (pressure), 止 期 限 至 (dates), 於 的 占 佔 約 之
  // (shares): one look at the character before most numbers has none of them.
  const char32_t last = s.before(before);
  if ((last == U'壓' || last == 'P' || last == 'e') && word_ends_at(s, before, pressure_words))
    return b.offer(e, span_class::pressure);
  const bool calendar = a.digits <= 2 && d.digits <= 2 && a.value <= 12 && d.value <= 31;
  const bool date = calendar && (weekday_before_bracket(s, p) || date_word_after(s, e) ||
                                 (contains(U"止期限至", last) && word_ends_at(s, before, date_words_before)));
  if (date) return b.offer(e, span_class::month_day);
  std::size_t q = p;
  while (q > 0 && s.at(s.prev(q)) == ' ') q = s.prev(q);
  if (contains(U"於的占佔約之", s.before(q)) && word_ends_at(s, q, share_words))
    return b.offer(e, span_class::fraction_share);
  // Numbers longer than a date's, which match_slash_pair leaves: 12639/12640.
  if (a.digits > 4 || d.digits > 4) b.offer(e, span_class::fraction);
}

// A whole number and a fraction: 2 1/2, 3 5/2.
void match_mixed_fraction(const line& s, std::size_t p, best& b) {
  if (s.joined_before(p)) return;
  const number w = s.read_int(p, 3);
  if (!w || w.leading_zero || s.at(w.end) != ' ') return;
  number a, d;
  const std::size_t e = slash_pair(s, w.end + 1, a, d);
  if (e && d.value != 0 && !is_word_char(s.at(e))) b.offer(e, span_class::fraction_mixed);
}

// A sign and a fraction: -1/3.
void match_signed_fraction(const line& s, std::size_t p, best& b) {
  if (!sign_before_number(s, p)) return;
  number a, d;
  const std::size_t e = slash_pair(s, s.next(p), a, d);
  if (e && d.value != 0 && !is_word_char(s.at(e))) b.offer(e, span_class::fraction_signed);
}

}  // namespace tnrules::running_text
