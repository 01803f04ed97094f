// Words: English ordinals (21st) and Roman numerals, in letters or as Roman numeral characters.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Names a regnal numeral follows (Elizabeth II, Louis XIV).
constexpr std::array<std::string_view, 40> regnal_names = {
    "Alexander", "Alfonso",   "Benedict", "Catherine", "Charles", "Clement", "Constantine", "Edward",
    "Elizabeth", "Ferdinand", "Francis",  "Frederick", "George",  "Gregory", "Gustav",      "Henry",
    "Innocent",  "Ivan",      "James",    "John",      "Leo",     "Leopold", "Louis",       "Ludwig",
    "Mary",      "Napoleon",  "Nicholas", "Paul",      "Peter",   "Philip",  "Pius",        "Ramesses",
    "Richard",   "Rudolf",    "Stephen",  "Urban",     "Victor",  "Wilhelm", "William",     "Xerxes"};

// Words after a Roman numeral in Chinese text that make it one (XIV世紀, II部).
constexpr std::u32string_view roman_context_after = U"世章卷集部冊篇期代屆幕季版";

// The end of a Roman numeral in canonical form at p (XIV, not IIII) and its value; p when there
// is none, 0 when letters or digits follow it.
std::size_t roman_end(const line& s, std::size_t p, unsigned& value) {
  value = 0;
  if (const char c = p < s.size() ? s.byte(p) : '\0';
      c != 'M' && c != 'D' && c != 'C' && c != 'L' && c != 'X' && c != 'V' && c != 'I')
    return is_ascii_letter(s.at(p)) || is_ascii_digit(s.at(p)) ? 0 : p;  // no numeral
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, unsigned>, 13> parts = {{
      {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100}, {"XC", 90}, {"L", 50},
      {"XL", 40}, {"X", 10}, {"IX", 9}, {"V", 5}, {"IV", 4}, {"I", 1}}};
  // clang-format on
  std::size_t q = p;
  value = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // M, C, X and I repeat up to three times; the others once.
    const unsigned times = parts[i].first.size() == 1 && (i % 4 == 0) ? 3 : 1;
    for (unsigned k = 0; k < times && s.ascii_at(q, parts[i].first, false); ++k) {
      value += parts[i].second;
      q += parts[i].first.size();
    }
  }
  return is_ascii_letter(s.at(q)) || is_ascii_digit(s.at(q)) ? 0 : q;
}

}  // namespace

// An English ordinal: 21st, 2nd, 3rd, 4th.
void match_ordinal(const line& s, std::size_t p, best& b) {
  number n = s.read_int(p, 9);
  if (!n) return;
  const std::size_t q = n.end;
  if (q + 2 > s.size()) return;
  std::string_view suffix = s.text().substr(q, 2);
  for (std::string_view x : {"st", "nd", "rd", "th", "ST", "ND", "RD", "TH"})
    if (suffix == x && !is_word_char(s.at(q + 2))) return b.offer(q + 2, span_class::ordinal_en);
}

// The lengths of the names, by first letter, as bits: most capitalised words are no name's length.
constexpr std::array<std::uint64_t, 26> regnal_lengths = [] {
  std::array<std::uint64_t, 26> a{};
  for (std::string_view name : regnal_names)
    a[static_cast<std::size_t>(name[0] - 'A')] |= std::uint64_t{1} << name.size();
  return a;
}();

// Elizabeth II, Louis XIV.
void match_regnal(const line& s, std::size_t p, best& b) {
  if (p >= s.size() || !is_upper(static_cast<unsigned char>(s.byte(p)))) return;
  const std::size_t word = s.alnum_end(p) - p;
  if (word >= 64 || ((regnal_lengths[static_cast<std::size_t>(s.byte(p) - 'A')] >> word) & 1) == 0) return;
  for (std::string_view name : regnal_names) {
    if (!s.ascii_at(p, name, false) || s.at(p + name.size()) != ' ') continue;
    unsigned value;
    const std::size_t q = p + name.size() + 1;
    if (std::size_t e = roman_end(s, q, value); e > q && value >= 1 && value <= 40)
      b.offer(e, span_class::regnal);
  }
}

// A Roman numeral in Chinese text: 第II部, XIV世紀.
void match_roman_letters(const line& s, std::size_t p, best& b) {
  unsigned value;
  const std::size_t e = roman_end(s, p, value);
  if (e <= p || value == 0) return;
  if (e - p == 1 && s.at(p) != 'I' && s.at(p) != 'V' && s.at(p) != 'X') return;  // C語言, M號, D槽
  if (s.before(p) == U'第' || s.word_at(e, U"世紀") || contains(roman_context_after, s.at(e)))
    b.offer(e, span_class::roman);
}

// Roman numeral characters: Ⅻ, ⅲ.
void match_roman_chars(const line& s, std::size_t p, best& b) {
  std::size_t q = p;
  while (q < s.size() && is_roman_char(s.at(q))) q = s.next(q);
  if (q > p) b.offer(q, span_class::roman);
}

}  // namespace tnrules::running_text
