// The dispatch of the span finder: for each character a span can start with, its matchers, each
// behind a gate, a cheap test of the characters after the digits or the word that tells where
// the matcher cannot match. A gate only saves time: every matcher checks all its conditions
// itself, and the reference finder, which runs every matcher everywhere, holds it to that. The
// order of the entries decides nothing: a tie is settled by the classes' priorities.
#include <array>
#include <cstring>
#include <utility>

#include "gates.hpp"
#include "match.hpp"

namespace tnrules::running_text {

namespace {

using namespace gates;  // the tables below name them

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
    dispatch_entry{digit_year_en, match_year_en},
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
    dispatch_entry{digit_year_span, match_year_span_en},
};
// The entries of digit_matchers, in their order, whose gates can pass where the digits end the
// number at a wide character (wide_after below): every other gate asks for an ASCII character,
// a class such a character is not of, or a code point below U+3000 or among the four it leaves
// out. Most numbers in Chinese text stand before an ideograph or a full-width sign.
constexpr std::array digit_matchers_before_wide = {
    dispatch_entry{digit_month, match_datetime_range},
    dispatch_entry{digit_date_zh, match_dates},
    dispatch_entry{digit_phone, match_phone},
    dispatch_entry{digit_percent, match_percent},
    dispatch_entry{digit_range, match_range},
    dispatch_entry{always, match_number},
    dispatch_entry{digit_code_after, match_money_code_after},
    dispatch_entry{digit_measure, match_measure},
    dispatch_entry{digit_year_en, match_year_en},
    dispatch_entry{digit_year_char, match_roc_year},
    dispatch_entry{digit_service, match_service},
    dispatch_entry{digit_cue_after, match_digit_cues},
    dispatch_entry{digit_model, match_model_number},
};
// A character from U+3000 up of no class but perhaps a range word's (到, 至), other than the
// full-width and small signs of expressions the gates name.
constexpr bool wide_after(classified f) {
  return f.c >= 0x3000 && (f.in & ~class_bit::range_word) == 0 && f.c != 0xFE61 && f.c != 0xFE66 &&
         f.c != 0xFF0A && f.c != 0xFF1D;
}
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
      // There f, g and h are one character.
      if (n.end == run_end && wide_after(f)) return run_entries<digit_matchers_before_wide>(s, p, x, b);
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
