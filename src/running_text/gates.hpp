// The gates of the span finder's dispatch: what the characters after the digits at a digit, or
// after the word at a letter, are, and for each matcher a cheap test of them that tells where it
// cannot match. A gate only saves time: every matcher checks all its conditions itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "match.hpp"

namespace tnrules::running_text::gates {

// What the characters after the digits at a digit, or after the word at a letter, are: the
// gates test them before a matcher runs.
struct context {
  std::size_t run = 0;      // the end of the digit run, or of the word's ASCII letters and digits
  unsigned digits = 0;      // at a digit: the digits of the run
  std::uint64_t value = 0;  // at a digit: the run's value (saturating)
  classified f;             // the character there
  number n;                 // at a digit: the number there
  classified g;             // at a digit: the character after the number
  classified h;             // at a digit: the first character after the number and its spaces
  bool digit = false;       // at a letter: the word holds an ASCII digit
  bool upper_only = true;   // at a letter: the word is capitals only

  context() = default;
  // At a digit: every member set once (a context cleared first and then written costs a block
  // clear at every digit).
  context(const number& run_at, classified after_run, const number& number_at, classified after_number,
          classified after_spaces)
      : run(run_at.end),
        digits(run_at.digits),
        value(run_at.value),
        f(after_run),
        n(number_at),
        g(after_number),
        h(after_spaces),
        digit(false),
        upper_only(false) {}
};

using gate = bool (*)(const line& s, std::size_t p, const context& x);

struct dispatch_entry {
  gate allows;
  matcher match;
};

inline bool always(const line&, std::size_t, const context&) { return true; }

// --- at a digit: the character after the digits (or the number) must be able to go on with it
// A character of an address's local part (as match_email reads it: R&D@ too) or its at sign.
inline bool digit_email(const line& s, std::size_t p, const context& x) {
  return x.f < 0x80 && x.f != ' ' &&
         (is_ascii_letter(x.f) || x.f == '@' || x.f == '.' || x.f == '_' || x.f == '%' || x.f == '+' ||
          x.f == '-' || x.f == '&') &&
         s.at_sign_within(p, 65);
}
inline bool digit_token(const line& s, std::size_t p, const context& x) {
  return (x.f == 'M' || x.f == 'T' || is_dash(x.f)) && (s.at(p) == '3' || s.at(p) == '7' || s.at(p) == '9');
}
inline bool digit_hex(const line&, std::size_t, const context& x) { return x.f == 'x' || x.f == 'X'; }
inline bool digit_month(const line&, std::size_t, const context& x) { return x.f == U'月'; }
// The dates written in Chinese order: a year (four digits, 1000 to 2999, or a Republic year of
// two or three, 50 to 199, before a slash or a point), a month before 月, anything up to four
// digits before 年.
inline bool digit_date_zh(const line&, std::size_t, const context& x) {
  if (x.f == U'年') return x.digits <= 4;
  if (x.f == U'月') return x.digits <= 2 && x.value >= 1 && x.value <= 12;
  if (x.digits == 4) return x.value >= 1000 && x.value <= 2999 && (is_date_sep(x.f) || is_tilde(x.f));
  return (x.digits == 2 || x.digits == 3) && x.value >= 50 && x.value <= 199 &&
         (is_slash(x.f) || is_point(x.f));
}
inline bool digit_colon(const line&, std::size_t, const context& x) { return is_colon(x.f) || is_colon(x.g); }
inline bool digit_phone(const line& s, std::size_t p, const context& x) {
  return digit_of(s.at(p)) == 0 || (!is_word_char(x.f) && x.f != '.' && x.run - p <= 6 &&
                                    s.any_word_before<phone_words>(s.label_end_before(p)));
}
inline bool digit_percent(const line&, std::size_t, const context& x) {
  return is_percent(x.g) || x.g == U'‰' || is_range_mark(x.h) || is_range_word(x.h);
}
inline bool digit_slash(const line&, std::size_t, const context& x) { return is_slash(x.f); }
// An operator after the number, and a sign of an operation or an equals sign somewhere after it.
inline bool digit_operator(const line& s, std::size_t p, const context& x) {
  const classified h = x.h;
  return (h < 0x80 ? h == '+' || h == '-' || h == '*' || h == 'x' || h == 'X' || h == '=' || h == '/'
                   : (h == 0xD7 || h == 0xF7 || is_plus(h) || is_dash(h) || is_slash(h) || h == 0xFF0A ||
                      h == 0xFF1D)) &&
         s.last_operation() > p;
}
// A code, or a word of scale before it (3.5 million USD, 30萬 TWD).
// The words of scale a number may stand before, one bit each.
inline constexpr ideograph_set scale_words(U"萬億千百兆");
inline bool digit_code_after(const line&, std::size_t, const context& x) {
  const char32_t h = x.h;
  return is_upper(h) || h == 'k' || h == 'm' || h == 'b' || h == 't' || scale_words.has(x.g);
}
// A unit, a slash, a range, a word of scale or a fraction's whole number may follow.
inline bool digit_measure(const line&, std::size_t, const context& x) {
  const char32_t h = x.h, g = x.g;
  return is_ascii_letter(h) || h == 0xB0 || h == 0xBA || h == 0x2103 || h == 0x2109 || h == 0xB5 ||
         h == 0x3BC || h == '\'' || h == 0x2032 || is_slash(g) || is_range_mark(h) || is_range_word(h) ||
         scale_words.has(g) || (g == ' ' && is_digit(h));
}
inline bool digit_mixed(const line&, std::size_t, const context& x) { return x.f == ' ' && is_digit(x.h); }
// An operator, a sign of relation, a variable or a constant after the number.
inline bool digit_math(const line&, std::size_t, const context& x) {
  const char32_t h = x.h;
  return (h < 0x80 && h != 0 && std::strchr("+-*xX=/<>^", static_cast<int>(h)) != nullptr) ||
         is_ascii_letter(x.g) || h == 0xD7 || h == 0xF7 || is_plus(h) || is_dash(h) || is_slash(h) ||
         h == 0xFF0A || h == 0xFF1D || h == 0x2573 || h == 0xFE61 || h == 0xFE66 ||
         (h >= 0x2260 && h <= 0x2267) || h == 0x2248 || h == 0xB1 || h == 0x2213 || h == 0x3C0 || h == 0x221E;
}
inline bool digit_difference(const line&, std::size_t, const context& x) {
  return x.g == ' ' && is_dash(x.h);
}
inline bool digit_caret(const line&, std::size_t, const context& x) { return x.g == '^'; }
// Three dotted numbers or more (the point after the second ends the number read here), or 802.11.
inline bool digit_point(const line&, std::size_t, const context& x) {
  return x.f == '.' && (x.g == '.' || (x.digits == 3 && x.value == 802));
}
inline bool digit_degree(const line&, std::size_t, const context& x) { return x.g == 0xB0; }
inline bool digit_suffix(const line&, std::size_t, const context& x) {
  const classified f = x.f;
  return f == 's' || f == 'n' || f == 'r' || f == 't' || f == 'S' || f == 'N' || f == 'R' || f == 'T';
}
// A range mark after the number, or a measure word and a range mark (2樓-5樓).
inline bool digit_range(const line& s, std::size_t, const context& x) {
  if (is_range_mark(x.h) || is_range_word(x.h)) return true;
  if (!unit_starts.has(x.g)) return false;  // no measure or unit word after the number
  const std::size_t g1 = s.next(x.n.end);
  const char32_t a1 = s.at(g1), a2 = s.at(s.next(g1));
  if (!(is_range_mark(a1) || is_range_word(a1) || is_range_mark(a2) || is_range_word(a2) || a1 == ' ' ||
        a2 == ' '))
    return false;
  const std::size_t u = s.unit_word_end(x.n.end);
  if (!u) return false;
  const char32_t after_unit = s.at(s.skip_spaces(u));
  return is_range_mark(after_unit) || is_range_word(after_unit);
}

inline bool half_letter(char32_t c) { return c == 'a' || c == 'p' || c == 'A' || c == 'P'; }
// Minutes, a.m. or p.m., or a range of times, after the hour.
// An hour of at most two digits, up to 24, first.
inline bool digit_ampm(const line&, std::size_t, const context& x) {
  if (x.digits > 2 || x.value > 24) return false;
  const char32_t f = x.f;
  if (f == ' ') return half_letter(x.h) || x.h == 't' || is_range_mark(x.h);
  return is_colon(f) || f == '.' || half_letter(f) || is_range_mark(f);
}
// An ordinal's suffix, or a month's name after the day.
inline bool digit_day_month(const line& s, std::size_t, const context& x) {
  const char32_t f = x.f;
  if (f == ' ') return is_ascii_letter(x.h);
  if (f == '-' || f == '.') return is_ascii_letter(s.at(x.run + 1));
  return f == 's' || f == 'n' || f == 'r' || f == 't' || f == 'S' || f == 'N' || f == 'R' || f == 'T';
}
// Four digits after a space (the space before the word before a year), or a year from 1100 to
// 2099 before a dash (the first of a span of two).
inline bool digit_year_en(const line& s, std::size_t p, const context& x) {
  return x.run - p == 4 && p > 0 && s.at(s.prev(p)) == ' ';
}
inline bool digit_year_span(const line&, std::size_t p, const context& x) {
  return x.run - p == 4 && x.digits == 4 && x.value >= 1100 && x.value <= 2099 && is_dash(x.f);
}
inline bool digit_decade(const line& s, std::size_t, const context& x) {
  return x.f == 's' || x.f == '\'' || (x.f == ' ' && s.at(x.run + 1) == 's');
}
inline bool era_letter(char32_t c) {
  return c == 'a' || c == 'A' || c == 'b' || c == 'B' || c == 'c' || c == 'C';
}
inline bool digit_era(const line& s, std::size_t, const context& x) {
  return era_letter(x.f) || (x.f == ' ' && era_letter(s.at(x.run + 1)));
}
inline bool digit_year_char(const line&, std::size_t, const context& x) { return x.f == U'年'; }
inline bool digit_phone_en(const line& s, std::size_t p, const context& x) {
  return (x.run - p == 3 || (x.run - p == 1 && s.at(p) == '1')) && (x.f == '-' || x.f == '.' || x.f == ' ') &&
         is_ascii_digit(s.at(x.run + 1));
}
// A label or a word of calling can stand before the digits, or they are a service's number, or
// a word of calling follows them.
// Two to ten digits that no letter, digit, colon or point goes on from. In English a label's word
// ends in a letter, before the digits or before the spaces, colon, # or point that follow it; in
// Mandarin there are three to six digits, and a listed number starts with 1 or 0.
inline bool digit_service(const line& s, std::size_t p, const context& x) {
  if (x.run - p < 2 || x.digits < 2 || x.digits > 10 || is_word_char(x.f) || is_colon(x.f)) return false;
  const char32_t b = s.before(p);
  if (b == ' ' || b == ':' || b == '#' || b == '.' || is_ascii_letter(b)) return true;
  if (x.digits > 6 || x.digits < 3) return false;
  return s.at(p) == '1' || s.at(p) == '0' || b == '/' || b == U'打' || b == U'或' || b == U'、' ||
         b == U'和' || b == U'及' || x.h == U'打' || x.h == U'報' || x.h == U'求';
}
inline bool digit_dash(const line&, std::size_t, const context& x) { return is_dash(x.f); }
inline bool digit_cue_after(const line&, std::size_t, const context& x) {
  return x.f == U'後' || x.f == U'號' || x.f == U'路' || x.f == U'次' || x.f == U'車' || x.f == U'班';
}
// Letters after the digits, a hyphen, or a point, digits and a dash (5.1-channel).
inline bool digit_code(const line&, std::size_t, const context& x) {
  return is_ascii_letter(x.f) || x.f == '-' || (x.f == '.' && is_dash(x.g));
}
inline bool digit_model(const line& s, std::size_t p, const context& x) {
  return x.run - p >= 3 && p > 0 && s.byte(p - 1) == ' ';
}
inline bool digit_score(const line&, std::size_t, const context& x) {
  return x.digits <= 3 && (is_colon(x.f) || is_dash(x.f));
}
// At most two digits before a colon.
inline bool digit_duration(const line&, std::size_t, const context& x) {
  return x.digits <= 2 && is_colon(x.f);
}
// The month or day of an English numeric date, at most two digits, before a slash, a dash, or a
// point and a second number of two digits and a point, or of four (a year).
inline bool digit_date_en(const line&, std::size_t, const context& x) {
  return x.digits <= 2 && (is_slash(x.f) || is_dash(x.f) || (x.f == '.' && (x.g == '.' || x.n.frac == 4)));
}
inline bool digit_dash_pair(const line&, std::size_t, const context& x) { return is_dash(x.g); }
inline bool digit_two_range(const line& s, std::size_t p, const context& x) {
  return digit_of(s.at(p)) == 2 && (is_dash(x.f) || is_tilde(x.f));
}

// --- at a letter: what the word holds and what follows it
inline bool punct_after(const context& x) {
  const classified f = x.f;
  return f == ':' || f == '.' || f == '@' || f == '&' || f == '+' || f == '#' || f == '\'' || f == '-' ||
         f == '_' || f == '%';
}
inline bool letter_url(const line&, std::size_t, const context& x) { return x.f == ':' || x.f == '.'; }
inline bool letter_email(const line& s, std::size_t p, const context& x) {
  return (punct_after(x) || x.digit) && s.at_sign_within(p, 65);
}
inline bool letter_token(const line&, std::size_t, const context& x) { return punct_after(x) || x.digit; }
inline bool letter_money(const line& s, std::size_t p, const context& x) {
  // A sign's capitals (NT$), or a code before its number (USD 30, CNY1.25).
  return (x.upper_only && x.run - p <= 3) || (x.run - p > 3 && is_upper(s.at(p)) && is_upper(s.at(p + 1)) &&
                                              is_upper(s.at(p + 2)) && is_ascii_digit(s.at(p + 3)));
}
inline bool letter_version(const line& s, std::size_t p, const context& x) {
  return (x.digit || is_fw_digit(x.f)) && (s.at(p) == 'v' || s.at(p) == 'V');  // v1.2, v１.２
}
inline bool letter_dotted_id(const line&, std::size_t p, const context& x) {
  return x.run == p + 1 && x.f == '.';
}
inline bool letter_label(const line&, std::size_t, const context& x) { return x.f == '.'; }
inline bool letter_pages(const line& s, std::size_t p, const context& x) {
  return (s.at(p) == 'P' || s.at(p) == 'p') && (x.digit || x.f == '.' || x.f == ' ');
}
inline bool letter_regnal(const line& s, std::size_t p, const context& x) {
  return x.f == ' ' && !x.digit && is_upper(s.at(p));
}
inline bool letter_roman(const line&, std::size_t, const context& x) { return x.upper_only && !x.digit; }
inline bool letter_power(const line&, std::size_t p, const context& x) {
  return x.run == p + 1 && x.f == '^';
}
inline bool letter_code(const line&, std::size_t, const context& x) {
  return x.digit || x.f == '-' || x.f == '.';
}
inline bool letter_math(const line&, std::size_t p, const context& x) { return x.run == p + 1; }
inline bool letter_and(const line&, std::size_t, const context& x) { return x.f == '&' && x.upper_only; }
inline bool letter_basement(const line& s, std::size_t p, const context& x) {
  return x.digit && s.at(p) == 'B' && x.run - p <= 3;
}
// A month's name, and a day or a year after it.
inline bool letter_month(const line& s, std::size_t p, const context& x) {
  if (x.digit || x.run - p < 3 || x.run - p > 9) return false;
  std::size_t q = x.run;
  if (s.at(q) == '.') ++q;
  if (is_dash(s.at(q))) return is_digit(s.at(s.next(q)));
  return s.at(q) == ' ' && is_ascii_digit(s.at(s.skip_spaces(q)));
}
inline bool letter_era(const line& s, std::size_t p, const context&) { return s.at(p) == 'A'; }
inline bool letter_digit(const line&, std::size_t, const context& x) { return x.digit; }

}  // namespace tnrules::running_text::gates
