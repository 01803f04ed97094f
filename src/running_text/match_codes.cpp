// Codes and model numbers: words of digits and letters that start with digits (5G, 4K, 24H2,
// 1080p, 2Q22), a number joined by a hyphen to a word (100-meter), a number after a model name
// (RTX 4090), and a code after the word that asks for it (OTP ab9453).
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Currency codes and labels, after which a number is no model number.
constexpr std::array<std::string_view, 22> not_models = {
    "NT",  "NTD", "TWD", "US",  "USD", "HK", "HKD", "RMB", "CNY", "JPY", "EUR",
    "GBP", "KRW", "SGD", "AUD", "CAD", "NO", "No",  "ID",  "TEL", "Tel", "VOL"};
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

// A number of three digits or more after a model name in capitals: RTX 4090, GTX 1080, iPhone 2000.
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
  unsigned capitals = 0, lower = 0;
  bool inner_capital = false;
  for (std::size_t i = w; i < w_end; ++i) {
    const char32_t c = s.at(i);
    if (is_upper(c)) {
      ++capitals;
      inner_capital = inner_capital || i > w;
    } else if (is_ascii_letter(c)) {
      ++lower;
    }
  }
  const bool caps = capitals >= 2 && lower == 0;  // RTX, GTX
  const bool camel = inner_capital && lower > 0;  // iPhone, MacBook
  if (!caps && !camel) return;
  const std::string_view name = s.text().substr(w, w_end - w);
  for (std::string_view x : not_models)
    if (name == x) return;
  b.offer(n.end, span_class::model_number);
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
