// Codes and model numbers: words of digits and letters that start with digits (5G, 4K, 24H2,
// 1080p, 2Q22), a number joined by a hyphen to a word (100-meter), a number after a model name
// (RTX 4090), and a code after the word that asks for it (OTP ab9453).
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Names of product lines and standards whose numbers are said digit by digit: RTX 4090, Boeing
// 747, ISO 9001.
constexpr std::array<std::string_view, 22> model_names = {
    "RTX",  "GTX",        "GT",        "GTS",    "RX",    "MX",     "Radeon", "Ryzen",
    "Xeon", "Snapdragon", "Dimensity", "Exynos", "Helio", "Kirin",  "Boeing", "Airbus",
    "ISO",  "Intel",      "Core",      "Quadro", "Tesla", "GeForce"};
// Units after a number, which make it a quantity, not a code (128GB, 5000mAh, 100Mbps).
constexpr std::array<std::string_view, 30> units = {
    "GB", "MB",  "KB",  "TB",  "PB", "Gb", "Mb", "Kb", "mAh", "Ah", "W", "kW", "kWh",  "Wh",   "MW",
    "Hz", "kHz", "MHz", "GHz", "V",  "mV", "kV", "A",  "mA",  "F",  "L", "mL", "Mbps", "Gbps", "Kbps"};
// Words after which a code is read digit by digit.
constexpr std::array<std::u32string_view, 8> code_words = {U"otp",  U"OTP",      U"pin",      U"PIN",
                                                           U"code", U"passcode", U"password", U"Code"};

}  // namespace

// A word that starts with digits and holds letters: 5G, 4K, 24H2, 1080p, 25d08A, 1-413-te-b;
// with a hyphen and a word after the number, 100-meter, 30-year-old, 1.5-inch.
void match_code_digit(const line& s, std::size_t p, best& b) {
  if (!is_ascii_digit(s.at(p)) || s.joined_before(p) || is_word_char(s.before(p))) return;
  std::size_t q = p;
  while (is_ascii_digit(s.at(q))) ++q;
  if (s.at(q) == '.' && is_ascii_digit(s.at(q + 1)) && is_dash(s.at(s.digits_end(q + 1))))
    q = s.digits_end(q + 1);
  const bool hyphen_word = s.at(q) == '-' && is_ascii_letter(s.at(q + 1));
  bool letters = false;
  std::size_t e = q;
  while (e < s.size() && e - p < 40) {
    const char32_t c = s.at(e);
    if (is_ascii_letter(c)) {
      letters = true;
      ++e;
    } else if (is_ascii_digit(c)) {
      ++e;
    } else if (c == '-' && is_ascii_alnum(s.at(e + 1)) && is_ascii_alnum(s.before(e))) {
      ++e;
    } else {
      break;
    }
  }
  if (!letters || e - p >= 40 || is_word_char(s.at(e))) return;
  // Lower-case letters alone after the number are a unit's (5kg, 3m) or an ordinal's (21st), not a
  // code's; a code has a capital (5G, 4K, 24H2), digits after its letters (25d08a), or is a video
  // resolution (1080p, 720p). 0x is hexadecimal's.
  bool capital = false, digit_after_letter = false, seen_letter = false;
  for (std::size_t i = q; i < e; ++i) {
    const char32_t c = s.at(i);
    capital = capital || is_upper(c);
    digit_after_letter = digit_after_letter || (seen_letter && is_ascii_digit(c));
    seen_letter = seen_letter || is_ascii_letter(c);
  }
  const bool resolution = e == q + 1 && (s.at(q) == 'p' || s.at(q) == 'i') && q - p >= 3;
  for (std::string_view u : units)
    if (s.text().substr(q, e - q) == u) return;
  if (!hyphen_word && s.at(q) != '-' && !capital && !digit_after_letter && !resolution) return;
  if (s.at(p) == '0' && (s.at(p + 1) == 'x' || s.at(p + 1) == 'X')) return;
  // Numbers joined by dashes take a group of letters of their own to be a code (1-413-te-b),
  // not a unit after the last number (2-5lb is a range).
  if (s.at(q) == '-' && is_ascii_digit(s.at(q + 1))) {
    bool letter_group = false;
    for (std::size_t i = q; i < e; ++i)
      letter_group = letter_group || (s.byte(i) == '-' && is_ascii_letter(s.at(i + 1)));
    if (!letter_group) return;
  }
  b.offer(e, hyphen_word ? span_class::number_word : span_class::code_digit);
}

// A number of three digits or more after the name of a product line or a standard: RTX 4090,
// GTX 1080, ISO 9001.
void match_model_number(const line& s, std::size_t p, best& b) {
  if (!is_ascii_digit(s.at(p)) || p < 3 || s.byte(p - 1) != ' ') return;
  const number n = s.read_int(p, 6);
  if (!n || n.digits < 3 || n.leading_zero || is_word_char(s.at(n.end)) || s.decimal_at(n.end) ||
      is_date_sep(s.at(n.end)) || is_colon(s.at(n.end)) || s.at(n.end) == ',')
    return;
  const std::size_t w_end = p - 1;
  std::size_t w = w_end;
  while (w > 0 && is_ascii_alnum(static_cast<unsigned char>(s.byte(w - 1)))) --w;
  if (w == w_end || is_word_char(s.before(w)) || !is_ascii_letter(s.at(w))) return;
  const std::string_view name = s.text().substr(w, w_end - w);
  for (std::string_view x : model_names)
    if (name == x) return b.offer(n.end, span_class::model_number);
}

// A code of letters and digits after OTP, PIN or code: ab9453, every digit one by one.
void match_code_after_cue(const line& s, std::size_t p, best& b) {
  if (!is_ascii_letter(s.at(p))) return;
  std::size_t e = p;
  bool digit = false;
  while (is_ascii_alnum(s.at(e)) && e - p < 32) {
    digit = digit || is_ascii_digit(s.at(e));
    ++e;
  }
  if (!digit || is_word_char(s.at(e))) return;
  std::size_t q = p;
  for (int i = 0; i < 2; ++i) {
    while (q > 0 && s.at(s.prev(q)) == ' ') q = s.prev(q);
    if (q >= 2 && s.ascii_at(q - 2, "is", false) && !is_ascii_letter(s.before(q - 2)))
      q -= 2;
    else if (q > 0 && is_colon(s.before(q)))
      q = s.prev(q);
  }
  if (q < p && s.any_word_before<code_words>(q)) b.offer(e, span_class::code_digits_en);
}

}  // namespace tnrules::running_text
