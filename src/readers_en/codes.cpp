// TN_EN_URL, TN_EN_EMAIL, TN_EN_CODE, TN_EN_RATIO and TN_EN_ROMAN: web and e-mail addresses with
// every mark said in English, codes and model numbers with their letters kept, ratios and scores
// with "to", Roman numerals as numbers.
#include "../core/utf8.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "readers_en.hpp"
#include "words.hpp"

namespace tnrules {

namespace {

// The English word of a mark inside an address; empty when it is copied as it stands.
std::string_view mark_word(char c) {
  switch (c) {
    case '.':
      return "dot";
    case '/':
      return "slash";
    case ':':
      return "colon";
    case '-':
      return "dash";
    case '_':
      return "underscore";
    case '@':
      return "at";
    case '?':
      return "question mark";
    case '=':
      return "equals";
    case '&':
      return "ampersand";
    case '#':
      return "hash";
    case '%':
      return "percent";
    case '+':
      return "plus";
    case '~':
      return "tilde";
    default:
      return {};
  }
}

// Letters as written, digits one by one, marks by their words.
void read_address(std::string_view in, Out out) {
  en::cursor c(in);
  while (!c.done()) {
    const char f = c.peek();
    if (en::is_letter(f)) {
      en::word(out, c.take_letters());
    } else if (en::is_digit(f)) {
      en::digits(out, c.take_digits());
    } else if (const std::string_view w = mark_word(f); !w.empty()) {
      en::word(out, w);
      ++c.pos;
    } else {
      out.push_back(f);
      ++c.pos;
    }
  }
}

// Drops the space the output ends with, so that what follows is written against it.
void tighten(Out out) {
  if (!out.empty() && out.back() == ' ') out.resize(out.size() - 1);
}

}  // namespace

void TN_EN_URL(std::string_view in, Out out, int /*variant*/) { read_address(in, out); }

void TN_EN_EMAIL(std::string_view in, Out out, int /*variant*/) { read_address(in, out); }

void TN_EN_CODE(std::string_view in, Out out, int variant) {
  en::cursor c(in);
  bool after_point = false;
  const bool standard = variant == 4;  // 802.11ac: eight oh two dot eleven a c
  while (!c.done()) {
    const char f = c.peek();
    if (en::is_letter(f)) {
      const std::string_view w = c.take_letters();
      if (standard)
        en::letters(out, w);
      else
        en::word(out, w);
      after_point = false;
    } else if (en::is_digit(f)) {
      const bool by_letter = c.pos > 0 && en::is_letter(c.at(c.pos - 1));
      const std::string_view d = c.take_digits();
      // Three digits against a letter are said in pairs, as four are: A380 A three eighty, BA123
      // BA one twenty-three; alone before a hyphen they are a number (100-meter).
      const bool pairs =
          d.size() == 4 || (d.size() == 3 && (variant >= 3 || by_letter || en::is_letter(c.peek())));
      if (standard && after_point)
        en::cardinal(out, d);
      else if (variant == 2 || after_point || (d.size() > 1 && d[0] == '0') || d.size() >= 5)
        en::digits(out, d);
      else if (pairs)
        en::year(out, d);  // forty ninety, seven forty-seven
      else
        en::cardinal(out, d);
      after_point = false;
    } else if (f == '.' && en::is_digit(c.at(c.pos + 1)) && c.pos > 0 && en::is_digit(c.at(c.pos - 1))) {
      en::word(out, standard ? "dot" : "point");
      after_point = true;
      ++c.pos;
    } else if (f == '-' || f == '/') {
      // Kept tight against the words on either side: one hundred-meter, t-zero.
      tighten(out);
      out.push_back(f);
      ++c.pos;
      after_point = false;
    } else {
      out.push_back(f);
      ++c.pos;
      after_point = false;
    }
  }
}

void TN_EN_RATIO(std::string_view in, Out out, int /*variant*/) {
  en::cursor c(in);
  bool number_last = false;
  while (!c.done()) {
    const char f = c.peek();
    if (en::is_digit(f)) {
      const std::size_t start = c.pos;
      c.take_digits();
      if (c.peek() == '.' && en::is_digit(c.at(c.pos + 1))) {
        ++c.pos;
        c.take_digits();
      }
      read_decimal_en(c.text().substr(start, c.pos - start), out);
      number_last = true;
    } else if (number_last && (f == ':' || f == '-' || f == '~') && en::is_digit(c.at(c.pos + 1))) {
      en::word(out, "to");
      ++c.pos;
      number_last = false;
    } else {
      out.push_back(f);
      ++c.pos;
      number_last = false;
    }
  }
}

void TN_EN_ROMAN(std::string_view in, Out out, int /*variant*/) {
  // The numeral's letters, from Roman numeral characters (Ⅻ) or ASCII letters, then its value.
  in = until_nul(in);
  char letters[64];
  std::size_t n = 0;
  char_cell cell;
  for (std::size_t i = 0; utf8_take_char(in, i, cell);) {
    const int row = roman_numeral_row(cell);
    const std::string_view l =
        row >= 0 ? roman_numeral_cells[static_cast<std::size_t>(row)].letters : std::string_view(cell.view());
    for (char x : l) {
      const char up = x >= 'a' && x <= 'z' ? static_cast<char>(x - 'a' + 'A') : x;
      if (std::string_view("IVXLCDM").find(up) == std::string_view::npos || n == sizeof letters)
        return out.append(in);  // no numeral: copied
      letters[n++] = up;
    }
  }
  const std::int32_t v = roman_value(std::string_view(letters, n));
  if (v <= 0) return out.append(in);
  en::cardinal(out, static_cast<std::uint64_t>(v));
}

}  // namespace tnrules
