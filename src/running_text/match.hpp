// The matchers of the span finder, by pattern family. Each is a `matcher` (scan.hpp): it tries
// its patterns at a position and offers every match it finds to `best`.
#pragma once

#include "scan.hpp"

namespace tnrules {
class lexicon_table;
}  // namespace tnrules

namespace tnrules::running_text {

// Numbers (match_numbers.cpp): plain numbers, ranges, signed numbers, arithmetic, powers.
void match_number(const line& s, std::size_t p, best& b);
void match_range(const line& s, std::size_t p, best& b);
void match_negative(const line& s, std::size_t p, best& b);
void match_arithmetic(const line& s, std::size_t p, best& b);
void match_power(const line& s, std::size_t p, best& b);
void match_letter_power(const line& s, std::size_t p, best& b);
// A dash or plus sign at p that is a sign: at the start of a word, before a digit, not between
// two numbers (5 - 3).
bool sign_before_number(const line& s, std::size_t p);

// Dates and times (match_dates.cpp).
void match_dates(const line& s, std::size_t p, best& b);
void match_slash_pair(const line& s, std::size_t p, best& b);
void match_datetime_range(const line& s, std::size_t p, best& b);
void match_clock(const line& s, std::size_t p, best& b);

// Money and quantities (match_quantities.cpp).
void match_money(const line& s, std::size_t p, best& b);
void match_money_code_after(const line& s, std::size_t p, best& b);
void match_percent(const line& s, std::size_t p, best& b);
void match_signed_percent(const line& s, std::size_t p, best& b);
void match_angle(const line& s, std::size_t p, best& b);

// Measures (match_measures.cpp).
void match_measure(const line& s, std::size_t p, best& b);
void match_basement(const line& s, std::size_t p, best& b);

// Fractions by their context (match_fractions.cpp).
void match_fraction_context(const line& s, std::size_t p, best& b);
void match_mixed_fraction(const line& s, std::size_t p, best& b);
void match_signed_fraction(const line& s, std::size_t p, best& b);

// Expressions and signs (match_math.cpp).
void match_math(const line& s, std::size_t p, best& b);
void match_difference(const line& s, std::size_t p, best& b);
void match_plus_number(const line& s, std::size_t p, best& b);
void match_letters_and(const line& s, std::size_t p, best& b);

// Addresses, codes and identifiers (match_identifiers.cpp).
void match_url(const line& s, std::size_t p, best& b);
void match_email(const line& s, std::size_t p, best& b);
void match_phone(const line& s, std::size_t p, best& b);
void match_bracket_phone(const line& s, std::size_t p, best& b);
void match_international_phone(const line& s, std::size_t p, best& b);
void match_hex(const line& s, std::size_t p, best& b);
void match_dotted(const line& s, std::size_t p, best& b);
void match_version_letter(const line& s, std::size_t p, best& b);
void match_dotted_id(const line& s, std::size_t p, best& b);
void match_label(const line& s, std::size_t p, best& b);
void match_pages(const line& s, std::size_t p, best& b);
void match_code(const line& s, std::size_t p, best& b);
void match_tokens(const line& s, std::size_t p, best& b);
void match_char_ref(const line& s, std::size_t p, best& b);

// What a character can start: a span_start, or 0.
constexpr unsigned start_of_char(char32_t c) {
  if (is_digit(c)) return static_cast<unsigned>(span_start::digit);
  if (is_ascii_letter(c)) return static_cast<unsigned>(span_start::letter);
  if (is_dash(c) || is_plus(c)) return static_cast<unsigned>(span_start::sign);
  if (c == '&') return static_cast<unsigned>(span_start::ampersand);
  if (is_open_paren(c)) return static_cast<unsigned>(span_start::bracket);
  if (is_roman_char(c)) return static_cast<unsigned>(span_start::roman_char);
  if (is_currency_sign(c) || is_fw_capital(c)) return static_cast<unsigned>(span_start::currency);
  if (c == '#') return static_cast<unsigned>(span_start::hash);
  if (c == '\'') return static_cast<unsigned>(span_start::apostrophe);
  if (c == 0xB1 || c == 0x2213 || c == 0x3C0 || c == 0x221E || (c >= 0x2264 && c <= 0x2267) || c == 0x2260 ||
      c == 0x2248)
    return static_cast<unsigned>(span_start::symbol);
  return 0;
}
// The same for the full-width forms, U+FF00 to U+FFFF, among which the commonest punctuation of
// Chinese text stands: one look-up.
inline constexpr std::array<std::uint8_t, 256> full_width_starts = [] {
  std::array<std::uint8_t, 256> t{};
  for (char32_t c = 0; c < 256; ++c) t[c] = static_cast<std::uint8_t>(start_of_char(0xFF00 + c));
  return t;
}();
constexpr unsigned start_of(char32_t c) {
  return c >= 0xFF00 && c <= 0xFFFF ? full_width_starts[c - 0xFF00] : start_of_char(c);
}

// What a byte of a line tells the walk, which passes over the bytes that can neither start a
// span nor make a word with one without decoding them.
enum class byte_kind : std::uint8_t {
  other,   // starts nothing, makes no word: ASCII spaces and signs, continuation bytes, the lead
           // bytes of characters that are neither (ideographs, kana, most punctuation)
  letter,  // an ASCII letter: a start where no word goes on
  digit,   // an ASCII digit: a start where no run of digits goes on
  sign,    // an ASCII character that starts a span anywhere (- + & ( $)
  decode,  // the lead byte of characters among which some may start a span or make a word
};

// What each byte is to the walk. No character of the blocks of ideographs, kana and hangul
// (U+3000 to U+DFFF) or past U+FFFF starts a span or makes a word, so their lead bytes are other;
// every other lead byte is decoded. tests/running_text/chars_test.cpp holds this to start_of and
// is_word_char at every code point: a starting character added in one of those blocks fails there.
inline constexpr std::array<byte_kind, 256> byte_kinds = [] {
  std::array<byte_kind, 256> k{};
  for (char32_t c = 0; c < 0x80; ++c)
    k[c] = is_ascii_letter(c)  ? byte_kind::letter
           : is_ascii_digit(c) ? byte_kind::digit
           : start_of(c) != 0  ? byte_kind::sign
                               : byte_kind::other;
  for (unsigned b = 0xC2; b <= 0xF4; ++b)
    if (b < 0xE3 || (b > 0xED && b < 0xF0)) k[b] = byte_kind::decode;
  return k;
}();
// The dispatch (dispatch.cpp).
// The matchers of a character at p that can start `start` (start_of), behind their gates.
void match_at(const line& s, std::size_t p, unsigned start, best& b);
// Every matcher at p, with no gates: the reference finder's step.
void match_everything(const line& s, std::size_t p, best& b);

// Clock times in both languages' forms (match_clock.cpp): a.m. and p.m., time zones, ranges
// with them, durations.
void match_ampm(const line& s, std::size_t p, best& b);
void match_duration(const line& s, std::size_t p, best& b);

// Dates and years written the English way (match_dates_en.cpp), and years of the Republic.
void match_month_name(const line& s, std::size_t p, best& b);
void match_day_month(const line& s, std::size_t p, best& b);
void match_numeric_date_en(const line& s, std::size_t p, best& b);
void match_year_en(const line& s, std::size_t p, best& b);
void match_year_span_en(const line& s, std::size_t p, best& b);
void match_decade(const line& s, std::size_t p, best& b);
void match_era(const line& s, std::size_t p, best& b);
void match_roc_year(const line& s, std::size_t p, best& b);

// Telephone and service numbers and digits read one by one (match_phones.cpp).
void match_phone_en(const line& s, std::size_t p, best& b);
void match_service(const line& s, std::size_t p, best& b);
void match_extension(const line& s, std::size_t p, best& b);
void match_dashed_id(const line& s, std::size_t p, best& b);
void match_digit_cues(const line& s, std::size_t p, best& b);

// Codes and model numbers (match_codes.cpp).
void match_code_digit(const line& s, std::size_t p, best& b);
void match_model_number(const line& s, std::size_t p, best& b);
void match_code_after_cue(const line& s, std::size_t p, best& b);

// Scores and ranges read by their context (match_scores.cpp).
void match_score(const line& s, std::size_t p, best& b);
void match_dash_pair(const line& s, std::size_t p, best& b);
void match_range_two(const line& s, std::size_t p, best& b);

// The lexicon (match_lexicon.cpp). Whether [p, e) stands as a whole word: not the inside of a
// longer word or number, nor a number before the word it counts (7-11歲).
bool lexicon_word_at(const line& s, std::size_t p, std::size_t e);
// The first place in [p, end) where an entry of the lexicon stands as a whole word, or end.
std::size_t next_lexicon_entry(const line& s, std::size_t p, std::size_t end, const lexicon_table& lexicon);

// Words: ordinals and Roman numerals (match_words.cpp).
void match_ordinal(const line& s, std::size_t p, best& b);
void match_regnal(const line& s, std::size_t p, best& b);
void match_roman_letters(const line& s, std::size_t p, best& b);
void match_roman_chars(const line& s, std::size_t p, best& b);

}  // namespace tnrules::running_text
