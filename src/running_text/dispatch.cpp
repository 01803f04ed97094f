// The dispatch of the span finder: for each character a span can start with, its matchers, each
// behind a gate, a cheap test of the characters after the digits or the word that tells where
// the matcher cannot match. A gate only saves time: every matcher checks all its conditions
// itself, and the reference finder, which runs every matcher everywhere, holds it to that. The
// order of the entries decides nothing: a tie is settled by the classes' priorities.
#include <array>
#include <cstring>
#include <utility>

#include "match.hpp"

namespace tnrules::running_text {

namespace {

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

bool always(const line&, std::size_t, const context&) { return true; }

// --- at a digit: the character after the digits (or the number) must be able to go on with it
// A character of an address's local part (as match_email reads it: R&D@ too) or its at sign.
bool digit_email(const line& s, std::size_t p, const context& x) {
  return x.f < 0x80 && x.f != ' ' &&
         (is_ascii_letter(x.f) || x.f == '@' || x.f == '.' || x.f == '_' || x.f == '%' || x.f == '+' ||
          x.f == '-' || x.f == '&') &&
         s.at_sign_within(p, 65);
}
bool digit_token(const line& s, std::size_t p, const context& x) {
  return (x.f == 'M' || x.f == 'T' || is_dash(x.f)) && (s.at(p) == '3' || s.at(p) == '7' || s.at(p) == '9');
}
bool digit_hex(const line&, std::size_t, const context& x) { return x.f == 'x' || x.f == 'X'; }
bool digit_month(const line&, std::size_t, const context& x) { return x.f == U'月'; }
// The dates written in Chinese order: a year (four digits, 1000 to 2999, or a Republic year of
// two or three, 50 to 199, before a slash or a point), a month before 月, anything up to four
// digits before 年.
bool digit_date_zh(const line&, std::size_t, const context& x) {
  if (x.f == U'年') return x.digits <= 4;
  if (x.f == U'月') return x.digits <= 2 && x.value >= 1 && x.value <= 12;
  if (x.digits == 4) return x.value >= 1000 && x.value <= 2999 && (is_date_sep(x.f) || is_tilde(x.f));
  return (x.digits == 2 || x.digits == 3) && x.value >= 50 && x.value <= 199 &&
         (is_slash(x.f) || is_point(x.f));
}
bool digit_colon(const line&, std::size_t, const context& x) { return is_colon(x.f) || is_colon(x.g); }
bool digit_phone(const line& s, std::size_t p, const context& x) {
  return digit_of(s.at(p)) == 0 || (!is_word_char(x.f) && x.f != '.' && x.run - p <= 6 &&
                                    s.any_word_before<phone_words>(s.label_end_before(p)));
}
bool digit_percent(const line&, std::size_t, const context& x) {
  return is_percent(x.g) || x.g == U'‰' || is_range_mark(x.h) || is_range_word(x.h);
}
bool digit_slash(const line&, std::size_t, const context& x) { return is_slash(x.f); }
// An operator after the number, and a sign of an operation or an equals sign somewhere after it.
bool digit_operator(const line& s, std::size_t p, const context& x) {
  const classified h = x.h;
  return (h < 0x80 ? h == '+' || h == '-' || h == '*' || h == 'x' || h == 'X' || h == '=' || h == '/'
                   : (h == 0xD7 || h == 0xF7 || is_plus(h) || is_dash(h) || is_slash(h) || h == 0xFF0A ||
                      h == 0xFF1D)) &&
         s.last_operation() > p;
}
// A code, or a word of scale before it (3.5 million USD, 30萬 TWD).
// The words of scale a number may stand before, one bit each.
constexpr ideograph_set scale_words(U"萬億千百兆");
bool digit_code_after(const line&, std::size_t, const context& x) {
  const char32_t h = x.h;
  return is_upper(h) || h == 'k' || h == 'm' || h == 'b' || h == 't' || scale_words.has(x.g);
}
// A unit, a slash, a range, a word of scale or a fraction's whole number may follow.
bool digit_measure(const line&, std::size_t, const context& x) {
  const char32_t h = x.h, g = x.g;
  return is_ascii_letter(h) || h == 0xB0 || h == 0xBA || h == 0x2103 || h == 0x2109 || h == 0xB5 ||
         h == 0x3BC || h == '\'' || h == 0x2032 || is_slash(g) || is_range_mark(h) || is_range_word(h) ||
         scale_words.has(g) || (g == ' ' && is_digit(h));
}
bool digit_mixed(const line&, std::size_t, const context& x) { return x.f == ' ' && is_digit(x.h); }
// An operator, a sign of relation, a variable or a constant after the number.
bool digit_math(const line&, std::size_t, const context& x) {
  const char32_t h = x.h;
  return (h < 0x80 && h != 0 && std::strchr("+-*xX=/<>^", static_cast<int>(h)) != nullptr) ||
         is_ascii_letter(x.g) || h == 0xD7 || h == 0xF7 || is_plus(h) || is_dash(h) || is_slash(h) ||
         h == 0xFF0A || h == 0xFF1D || h == 0x2573 || h == 0xFE61 || h == 0xFE66 ||
         (h >= 0x2260 && h <= 0x2267) || h == 0x2248 || h == 0xB1 || h == 0x2213 || h == 0x3C0 || h == 0x221E;
}
bool digit_difference(const line&, std::size_t, const context& x) { return x.g == ' ' && is_dash(x.h); }
bool digit_caret(const line&, std::size_t, const context& x) { return x.g == '^'; }
// Three dotted numbers or more (the point after the second ends the number read here), or 802.11.
bool digit_point(const line&, std::size_t, const context& x) {
  return x.f == '.' && (x.g == '.' || (x.digits == 3 && x.value == 802));
}
bool digit_degree(const line&, std::size_t, const context& x) { return x.g == 0xB0; }
bool digit_suffix(const line&, std::size_t, const context& x) {
  const classified f = x.f;
  return f == 's' || f == 'n' || f == 'r' || f == 't' || f == 'S' || f == 'N' || f == 'R' || f == 'T';
}
// A range mark after the number, or a measure word and a range mark (2樓-5樓).
bool digit_range(const line& s, std::size_t, const context& x) {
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

bool half_letter(char32_t c) { return c == 'a' || c == 'p' || c == 'A' || c == 'P'; }
// Minutes, a.m. or p.m., or a range of times, after the hour.
// An hour of at most two digits, up to 24, first.
bool digit_ampm(const line&, std::size_t, const context& x) {
  if (x.digits > 2 || x.value > 24) return false;
  const char32_t f = x.f;
  if (f == ' ') return half_letter(x.h) || x.h == 't' || is_range_mark(x.h);
  return is_colon(f) || f == '.' || half_letter(f) || is_range_mark(f);
}
// An ordinal's suffix, or a month's name after the day.
bool digit_day_month(const line& s, std::size_t, const context& x) {
  const char32_t f = x.f;
  if (f == ' ') return is_ascii_letter(x.h);
  if (f == '-' || f == '.') return is_ascii_letter(s.at(x.run + 1));
  return f == 's' || f == 'n' || f == 'r' || f == 't' || f == 'S' || f == 'N' || f == 'R' || f == 'T';
}
bool digit_four(const line&, std::size_t p, const context& x) { return x.run - p == 4; }
bool digit_decade(const line& s, std::size_t, const context& x) {
  return x.f == 's' || x.f == '\'' || (x.f == ' ' && s.at(x.run + 1) == 's');
}
bool era_letter(char32_t c) { return c == 'a' || c == 'A' || c == 'b' || c == 'B' || c == 'c' || c == 'C'; }
bool digit_era(const line& s, std::size_t, const context& x) {
  return era_letter(x.f) || (x.f == ' ' && era_letter(s.at(x.run + 1)));
}
bool digit_year_char(const line&, std::size_t, const context& x) { return x.f == U'年'; }
bool digit_phone_en(const line& s, std::size_t p, const context& x) {
  return (x.run - p == 3 || (x.run - p == 1 && s.at(p) == '1')) && (x.f == '-' || x.f == '.' || x.f == ' ') &&
         is_ascii_digit(s.at(x.run + 1));
}
// A label or a word of calling can stand before the digits, or they are a service's number, or
// a word of calling follows them.
// Two to ten digits that no letter, digit, colon or point goes on from.
bool digit_service(const line& s, std::size_t p, const context& x) {
  if (x.run - p < 2 || x.digits < 2 || x.digits > 10 || is_word_char(x.f) || is_colon(x.f)) return false;
  const char32_t b = s.before(p);
  return b < 0x80 || s.at(p) == '1' || s.at(p) == '0' || b == U'打' || b == U'或' || b == U'、' ||
         b == U'和' || b == U'及' || x.h == U'打' || x.h == U'報' || x.h == U'求';
}
bool digit_dash(const line&, std::size_t, const context& x) { return is_dash(x.f); }
bool digit_cue_after(const line&, std::size_t, const context& x) {
  return x.f == U'後' || x.f == U'號' || x.f == U'路' || x.f == U'次' || x.f == U'車' || x.f == U'班';
}
// Letters after the digits, a hyphen, or a point, digits and a dash (5.1-channel).
bool digit_code(const line&, std::size_t, const context& x) {
  return is_ascii_letter(x.f) || x.f == '-' || (x.f == '.' && is_dash(x.g));
}
bool digit_model(const line& s, std::size_t p, const context& x) {
  return x.run - p >= 3 && p > 0 && s.byte(p - 1) == ' ';
}
bool digit_score(const line&, std::size_t, const context& x) {
  return x.digits <= 3 && (is_colon(x.f) || is_dash(x.f));
}
// At most two digits before a colon.
bool digit_duration(const line&, std::size_t, const context& x) { return x.digits <= 2 && is_colon(x.f); }
// The month or day of an English numeric date, at most two digits, before a slash, a dash, or a
// point and a second number of two digits and a point, or of four (a year).
bool digit_date_en(const line&, std::size_t, const context& x) {
  return x.digits <= 2 && (is_slash(x.f) || is_dash(x.f) || (x.f == '.' && (x.g == '.' || x.n.frac == 4)));
}
bool digit_dash_pair(const line&, std::size_t, const context& x) { return is_dash(x.g); }
bool digit_two_range(const line& s, std::size_t p, const context& x) {
  return digit_of(s.at(p)) == 2 && (is_dash(x.f) || is_tilde(x.f));
}

// --- at a letter: what the word holds and what follows it
bool punct_after(const context& x) {
  const classified f = x.f;
  return f == ':' || f == '.' || f == '@' || f == '&' || f == '+' || f == '#' || f == '\'' || f == '-' ||
         f == '_' || f == '%';
}
bool letter_url(const line&, std::size_t, const context& x) { return x.f == ':' || x.f == '.'; }
bool letter_email(const line& s, std::size_t p, const context& x) {
  return (punct_after(x) || x.digit) && s.at_sign_within(p, 65);
}
bool letter_token(const line&, std::size_t, const context& x) { return punct_after(x) || x.digit; }
bool letter_money(const line& s, std::size_t p, const context& x) {
  // A sign's capitals (NT$), or a code before its number (USD 30, CNY1.25).
  return (x.upper_only && x.run - p <= 3) || (x.run - p > 3 && is_upper(s.at(p)) && is_upper(s.at(p + 1)) &&
                                              is_upper(s.at(p + 2)) && is_ascii_digit(s.at(p + 3)));
}
bool letter_version(const line& s, std::size_t p, const context& x) {
  return (x.digit || is_fw_digit(x.f)) && (s.at(p) == 'v' || s.at(p) == 'V');  // v1.2, v１.２
}
bool letter_dotted_id(const line&, std::size_t p, const context& x) { return x.run == p + 1 && x.f == '.'; }
bool letter_label(const line&, std::size_t, const context& x) { return x.f == '.'; }
bool letter_pages(const line& s, std::size_t p, const context& x) {
  return (s.at(p) == 'P' || s.at(p) == 'p') && (x.digit || x.f == '.' || x.f == ' ');
}
bool letter_regnal(const line& s, std::size_t p, const context& x) {
  return x.f == ' ' && !x.digit && is_upper(s.at(p));
}
bool letter_roman(const line&, std::size_t, const context& x) { return x.upper_only && !x.digit; }
bool letter_power(const line&, std::size_t p, const context& x) { return x.run == p + 1 && x.f == '^'; }
bool letter_code(const line&, std::size_t, const context& x) { return x.digit || x.f == '-' || x.f == '.'; }
bool letter_math(const line&, std::size_t p, const context& x) { return x.run == p + 1; }
bool letter_and(const line&, std::size_t, const context& x) { return x.f == '&' && x.upper_only; }
bool letter_basement(const line& s, std::size_t p, const context& x) {
  return x.digit && s.at(p) == 'B' && x.run - p <= 3;
}
// A month's name, and a day or a year after it.
bool letter_month(const line& s, std::size_t p, const context& x) {
  if (x.digit || x.run - p < 3 || x.run - p > 9) return false;
  std::size_t q = x.run;
  if (s.at(q) == '.') ++q;
  if (is_dash(s.at(q))) return is_digit(s.at(s.next(q)));
  return s.at(q) == ' ' && is_ascii_digit(s.at(s.skip_spaces(q)));
}
bool letter_era(const line& s, std::size_t p, const context&) { return s.at(p) == 'A'; }
bool letter_digit(const line&, std::size_t, const context& x) { return x.digit; }

// The matchers of each starting character, with their gates.
constexpr std::array digit_matchers = {
    dispatch_entry{digit_email, match_email},
    dispatch_entry{digit_token, match_tokens},
    dispatch_entry{digit_hex, match_hex},
    dispatch_entry{digit_month, match_datetime_range},
    dispatch_entry{digit_date_zh, match_dates},
    dispatch_entry{digit_colon, match_clock},
    dispatch_entry{digit_phone, match_phone},
    dispatch_entry{digit_percent, match_percent},
    dispatch_entry{digit_slash, match_slash_pair},
    dispatch_entry{digit_operator, match_arithmetic},
    dispatch_entry{digit_caret, match_power},
    dispatch_entry{digit_point, match_dotted},
    dispatch_entry{digit_degree, match_angle},
    dispatch_entry{digit_suffix, match_ordinal},
    dispatch_entry{digit_range, match_range},
    dispatch_entry{always, match_number},
    dispatch_entry{digit_code_after, match_money_code_after},
    dispatch_entry{digit_measure, match_measure},
    dispatch_entry{digit_slash, match_fraction_context},
    dispatch_entry{digit_mixed, match_mixed_fraction},
    dispatch_entry{digit_math, match_math},
    dispatch_entry{digit_difference, match_difference},
    dispatch_entry{digit_ampm, match_ampm},
    dispatch_entry{digit_duration, match_duration},
    dispatch_entry{digit_day_month, match_day_month},
    dispatch_entry{digit_date_en, match_numeric_date_en},
    dispatch_entry{digit_four, match_year_en},
    dispatch_entry{digit_decade, match_decade},
    dispatch_entry{digit_era, match_era},
    dispatch_entry{digit_year_char, match_roc_year},
    dispatch_entry{digit_phone_en, match_phone_en},
    dispatch_entry{digit_service, match_service},
    dispatch_entry{digit_dash, match_dashed_id},
    dispatch_entry{digit_cue_after, match_digit_cues},
    dispatch_entry{digit_code, match_code_digit},
    dispatch_entry{digit_model, match_model_number},
    dispatch_entry{digit_score, match_score},
    dispatch_entry{digit_dash_pair, match_dash_pair},
    dispatch_entry{digit_two_range, match_range_two},
    dispatch_entry{digit_four, match_year_span_en},
};
constexpr std::array letter_matchers = {
    dispatch_entry{letter_url, match_url},
    dispatch_entry{letter_email, match_email},
    dispatch_entry{letter_token, match_tokens},
    dispatch_entry{letter_money, match_money},
    dispatch_entry{letter_version, match_version_letter},
    dispatch_entry{letter_dotted_id, match_dotted_id},
    dispatch_entry{letter_label, match_label},
    dispatch_entry{letter_pages, match_pages},
    dispatch_entry{letter_regnal, match_regnal},
    dispatch_entry{letter_roman, match_roman_letters},
    dispatch_entry{letter_power, match_letter_power},
    dispatch_entry{letter_code, match_code},
    dispatch_entry{letter_basement, match_basement},
    dispatch_entry{letter_math, match_math},
    dispatch_entry{letter_and, match_letters_and},
    dispatch_entry{letter_month, match_month_name},
    dispatch_entry{letter_era, match_era},
    dispatch_entry{letter_digit, match_code_after_cue},
};
constexpr std::array sign_matchers = {
    dispatch_entry{always, match_international_phone},
    dispatch_entry{always, match_signed_percent},
    dispatch_entry{always, match_negative},
    dispatch_entry{always, match_measure},
    dispatch_entry{always, match_signed_fraction},
    dispatch_entry{always, match_math},
    dispatch_entry{always, match_plus_number},
    dispatch_entry{always, match_phone_en},
};
constexpr std::array ampersand_matchers = {dispatch_entry{always, match_char_ref}};
constexpr std::array bracket_matchers = {dispatch_entry{always, match_bracket_phone},
                                         dispatch_entry{always, match_phone_en}};
constexpr std::array hash_matchers = {dispatch_entry{always, match_extension}};
constexpr std::array apostrophe_matchers = {dispatch_entry{always, match_decade}};
constexpr std::array roman_char_matchers = {dispatch_entry{always, match_roman_chars}};
constexpr std::array currency_matchers = {dispatch_entry{always, match_money}};
constexpr std::array symbol_matchers = {dispatch_entry{always, match_math}};

}  // namespace

namespace {

// Runs the entries of a table in order, each matcher behind its gate; the table's entries are
// constants, so each gate and matcher is called directly and the gates can be inlined.
template <const auto& entries, std::size_t I>
void run_entry(const line& s, std::size_t p, const context& x, best& b) {
  constexpr gate allows = entries[I].allows;
  constexpr matcher match = entries[I].match;
  if (allows(s, p, x)) match(s, p, b);
}
template <const auto& entries, std::size_t... I>
void run_entries(const line& s, std::size_t p, const context& x, best& b, std::index_sequence<I...>) {
  (run_entry<entries, I>(s, p, x, b), ...);
}
template <const auto& entries>
void run_entries(const line& s, std::size_t p, const context& x, best& b) {
  run_entries<entries>(s, p, x, b, std::make_index_sequence<entries.size()>());
}

}  // namespace

void match_at(const line& s, std::size_t p, unsigned start, best& b) {
  switch (start) {
    case static_cast<unsigned>(span_start::digit): {
      const number& run = s.digit_run(p);
      const std::size_t run_end = run.end;
      const classified f = classify(s.at(run_end));
      const number n = s.read_number(p);
      const classified g = n.end == run_end ? f : classify(s.at(n.end));
      const std::size_t q = s.skip_spaces(n.end);
      const context x(s.digit_run(p), f, n, g, q == n.end ? g : classify(s.at(q)));
      return run_entries<digit_matchers>(s, p, x, b);
    }
    case static_cast<unsigned>(span_start::letter): {
      context x;
      x.run = p;
      while (x.run < s.size() && is_ascii_alnum(static_cast<unsigned char>(s.byte(x.run)))) {
        x.digit = x.digit || is_ascii_digit(static_cast<unsigned char>(s.byte(x.run)));
        x.upper_only = x.upper_only && is_upper(static_cast<unsigned char>(s.byte(x.run)));
        ++x.run;
      }
      x.f = classify(s.at(x.run));
      return run_entries<letter_matchers>(s, p, x, b);
    }
    default:
      break;
  }
  static const context none;
  switch (start) {
    case static_cast<unsigned>(span_start::sign):
      return run_entries<sign_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::ampersand):
      return run_entries<ampersand_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::bracket):
      return run_entries<bracket_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::roman_char):
      return run_entries<roman_char_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::currency):
      return run_entries<currency_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::symbol):
      return run_entries<symbol_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::hash):
      return run_entries<hash_matchers>(s, p, none, b);
    case static_cast<unsigned>(span_start::apostrophe):
      return run_entries<apostrophe_matchers>(s, p, none, b);
    default:
      return;
  }
}

namespace {

// Every matcher, once: the reference finder's list.
constexpr matcher every_matcher[] = {
    match_email,
    match_tokens,
    match_hex,
    match_datetime_range,
    match_dates,
    match_clock,
    match_phone,
    match_percent,
    match_slash_pair,
    match_arithmetic,
    match_power,
    match_dotted,
    match_angle,
    match_ordinal,
    match_range,
    match_number,
    match_url,
    match_money,
    match_money_code_after,
    match_measure,
    match_basement,
    match_fraction_context,
    match_mixed_fraction,
    match_signed_fraction,
    match_math,
    match_difference,
    match_plus_number,
    match_letters_and,
    match_version_letter,
    match_dotted_id,
    match_label,
    match_pages,
    match_regnal,
    match_roman_letters,
    match_letter_power,
    match_code,
    match_char_ref,
    match_negative,
    match_international_phone,
    match_signed_percent,
    match_bracket_phone,
    match_roman_chars,
    match_ampm,
    match_duration,
    match_month_name,
    match_day_month,
    match_numeric_date_en,
    match_year_en,
    match_decade,
    match_era,
    match_roc_year,
    match_phone_en,
    match_service,
    match_extension,
    match_dashed_id,
    match_digit_cues,
    match_code_digit,
    match_model_number,
    match_code_after_cue,
    match_score,
    match_dash_pair,
    match_range_two,
    match_year_span_en,
};

}  // namespace

void match_everything(const line& s, std::size_t p, best& b) {
  for (matcher m : every_matcher) m(s, p, b);
}

}  // namespace tnrules::running_text
