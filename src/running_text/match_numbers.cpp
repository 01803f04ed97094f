// Numbers: plain numbers and their reading choices, ranges with their measure words, signed
// numbers, arithmetic and powers.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

constexpr std::u32string_view address_chars = U"路街巷弄段道衖里鄰";
// Words a range of numbers counts; before any other word 7-11 is the shop (7-11門市).
constexpr std::u32string_view range_units_after_7_11 =
    U"歲點月日號天人個年次時分秒倍成元度週周級名位樓層台期";

// A power's exponent after the base, which ends at `base_end`: 3^2, 10^-3, 10^{-3}.
void power_after(const line& s, std::size_t base_end, best& b) {
  if (s.at(base_end) != '^') return;
  std::size_t q = s.next(base_end);
  const bool braces = s.at(q) == '{';
  if (braces) q = s.next(q);
  if (is_dash(s.at(q))) q = s.next(q);
  number e = s.read_number(q);
  if (!e) return;
  if (braces) {
    if (s.at(e.end) != '}') return;
    return b.offer(s.next(e.end), span_class::power_tex);
  }
  if (!is_word_char(s.at(e.end))) b.offer(e.end, span_class::power);
}

}  // namespace

// Any other number: digits, thousands, decimals, and the reading choices of plain numbers.
void match_number(const line& s, std::size_t p, best& b) {
  const number n = s.read_number(p);
  if (!n) return;
  std::size_t e = n.end;
  if (s.at(e) == U'折') return b.offer(s.next(e), span_class::discount);
  // Digit by digit: a leading zero, a label before it, or an extension after a number (…6789#123).
  const bool extension = p >= 2 && s.byte(p - 1) == '#' && is_digit(s.before(p - 1));
  if (n.plain() && (n.leading_zero || extension || s.any_word_before<id_words>(s.label_end_before(p))))
    return b.offer(e, span_class::digits);
  const char32_t before = s.before(p);
  // Nine digits or more after 第 are an ordinal's cardinal (第111111111).
  if (n.plain() && n.digits >= 9 && before != U'第') return b.offer(e, span_class::long_number);
  // A lone 2 takes 兩 before a measure word, so the word is read with it (but 第2名 is 第二, and
  // the class of 6年2班 is 二班). Nor before 分之: a denominator is 二 (五又2分之1 五又二分之一).
  if (!n.lone_two() || before == U'第' || e >= s.size()) return b.offer(e, span_class::number);
  const char32_t after = s.at(e);
  const auto class_name = [&] {
    if (after != U'班' || before != U'年') return false;
    const char32_t grade = s.before(s.prev(p));
    return is_digit(grade) || contains(U"一二三四五六七八九十", grade);
  };
  if (measure_chars.has(after) && s.at(s.next(e)) != U'級' && !class_name() && !s.word_at(e, U"分之")) {
    const std::size_t word = s.unit_word_end(e);
    e = word ? word : s.next(e);
  }
  b.offer(e, span_class::number);
}

// Two numbers joined by a dash, a tilde, 到 or 至, with a measure word: 3-5樓, 5~10公斤,
// 1990-1995, 2019-20年, 2樓-5樓; and house numbers, 12-3號.
void match_range(const line& s, std::size_t p, best& b) {
  number a = s.read_number(p);
  if (!a || a.leading_zero) return;
  std::size_t q = a.end;
  std::size_t unit1 = s.unit_word_end(q);
  std::size_t unit1_begin = q;
  if (unit1) q = unit1;
  std::size_t m = s.skip_spaces(q);
  const char32_t sep = s.at(m);
  if (!is_range_mark(sep) && !is_range_word(sep)) return;
  std::size_t r = s.skip_spaces(s.next(m));
  number c = s.read_number(r);
  if (!c || c.leading_zero || is_colon(s.at(c.end)) || is_slash(s.at(c.end)) || is_percent(s.at(c.end)))
    return;
  std::size_t e = c.end;
  const std::string_view t = s.text();
  if (unit1) {
    std::size_t u2 = s.unit_word_end(e);
    if (!u2 || t.substr(e, u2 - e) != t.substr(unit1_begin, unit1 - unit1_begin)) return;
    e = u2;
  }
  // A house number: 12-3號 after a road, or with a smaller second number.
  if (!unit1 && is_dash(sep) && m == a.end && r == s.next(m) && a.integer() && c.integer() &&
      s.at(c.end) == U'號' && (contains(address_chars, s.before(p)) || a.value >= c.value))
    return b.offer(s.next(c.end), span_class::house_number);
  if (is_dash(sep) && !(a.real < c.real)) return;  // a score or a difference: each number alone
  std::size_t tail = unit1 ? 0 : s.unit_word_end(e);
  // 7-11 is the shop unless a word a range counts follows it (7-11歲, but 7-11門市).
  if (tail && a.plain() && a.value == 7 && c.plain() && c.value == 11 && is_dash(sep) &&
      !contains(range_units_after_7_11, s.at(e)) && tail == s.next(e))
    tail = 0;
  const bool two_three = !unit1 && a.lone_two() && c.plain() && c.value == 3 && c.digits == 1 &&
                         is_range_word(sep) && tail && !contains(U"月號劑樓年日", s.at(e));
  b.offer(tail ? tail : e, two_three ? span_class::range_two_three : span_class::range);
}

bool sign_before_number(const line& s, std::size_t p) {
  const char32_t c = s.at(p);
  if (!is_dash(c) && !is_plus(c)) return false;
  if (!is_digit(s.at(s.next(p))) || is_word_char(s.before(p)) || is_close_paren(s.before(p))) return false;
  std::size_t back = p;
  while (back > 0 && s.at(s.prev(back)) == ' ') back = s.prev(back);
  return !is_digit(s.before(back));  // 5 - 3: a minus between numbers, not a sign
}

// A minus sign and a number: -5, -2 (with the measure word of a lone 2).
void match_negative(const line& s, std::size_t p, best& b) {
  if (is_plus(s.at(p)) || !sign_before_number(s, p)) return;
  number a = s.read_number(s.next(p));
  std::size_t e = a.end;
  if (a.lone_two() && measure_chars.has(s.at(e))) {
    const std::size_t word = s.unit_word_end(e);
    return b.offer(word ? word : s.next(e), span_class::negative);
  }
  b.offer(e, a.lone_two() ? span_class::negative_two : span_class::negative);
}

// An arithmetic expression: 3+4=7, 2x3, 10÷2=5, 1/2+1/3.
void match_arithmetic(const line& s, std::size_t p, best& b) {
  number n = s.read_number(p);
  if (!n) return;
  std::size_t q = n.end, end = 0;
  bool equals = false, operation = false;
  // At most 16 operations: a longer chain (1-1-1-...) is no expression, and a bounded look
  // keeps the walk linear where such a chain is tried at each of its numbers.
  for (int ops = 0; ops < 16; ++ops) {
    std::size_t o = s.skip_spaces(q);
    const char32_t c = s.at(o);
    const bool times = c == 'x' || c == 'X' || c == '*' || c == 0xD7 || c == 0xFF0A;
    const bool op = is_plus(c) || times || c == 0xF7 || c == '=' || c == 0xFF1D || is_dash(c) || is_slash(c);
    if (!op) break;
    std::size_t r = s.skip_spaces(s.next(o));
    number m = s.read_number(r);
    if (!m) break;
    if (times && (is_ascii_letter(s.before(o)) || is_ascii_letter(s.at(m.end)))) break;
    equals = equals || c == '=' || c == 0xFF1D;
    operation = operation || is_plus(c) || times || c == 0xF7;
    q = end = m.end;
  }
  if (end && (equals || operation) && !is_word_char(s.at(end))) b.offer(end, span_class::arithmetic);
}

// A power of a number: 3^2, 10^{-3}.
void match_power(const line& s, std::size_t p, best& b) {
  number n = s.read_number(p);
  if (n) power_after(s, n.end, b);
}

// A power of a letter: x^2.
void match_letter_power(const line& s, std::size_t p, best& b) {
  if (is_ascii_letter(s.at(p))) power_after(s, s.next(p), b);
}

}  // namespace tnrules::running_text
