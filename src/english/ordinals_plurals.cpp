// English word helpers: Latin letters as capitals, ordinals from cardinal words, plurals by
// ending; and CONAFF, a written ordinal such as 21st read as words.
#include <array>
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "english.hpp"

namespace tnrules {

namespace {

// The capital of a Latin letter cell (ASCII or full-width), or 0 for any other character.
char latin_capital(std::string_view c) {
  const char ch = ascii_form(c);
  if (ch >= 'A' && ch <= 'Z') return ch;
  if (ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  return 0;
}

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Words that end in O but take "es", and words that end in F but keep it.
constexpr std::array<std::string_view, 4> plural_es_words = {"TOMATO", "POTATO", "HERO", "ECHO"};
constexpr std::array<std::string_view, 4> plural_keep_f_words = {"BELIEF", "CHIEF", "CLIFF", "ROOF"};

// Drops the last `n` characters of `s` (fewer when it is shorter).
void drop_last_chars(std::string& s, int n) {
  std::size_t end = s.size();
  for (int k = 0; k < n; ++k) utf8_retreat(s, end);
  s.resize(end);
}

}  // namespace

void keep_letters_upper(std::string_view text, Out out) {
  out.clear();
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (char cap = latin_capital(c.view())) out.push_back(cap);
}

void to_ordinal_en(std::string_view words, Out out) {
  std::string copy(words.substr(0, c_length(words)));
  while (!copy.empty() && copy.back() == ' ') copy.pop_back();

  std::size_t start = copy.find_last_of(" -");
  start = start == std::string::npos ? 0 : start + 1;
  std::string_view last = std::string_view(copy).substr(start);

  if (last.size() >= 3) {
    if (last == "one") {
      copy.replace(start, std::string::npos, "first");
    } else if (last == "two") {
      copy.replace(start, std::string::npos, "second");
    } else if (last == "three") {
      copy.replace(start, std::string::npos, "third");
    } else if (ends_with(last, "ve")) {
      copy.resize(copy.size() - 2);
      copy += "fth";
    } else if (ends_with(last, "t")) {
      copy += "h";
    } else if (ends_with(last, "y")) {
      copy.pop_back();
      copy += "ieth";
    } else {
      copy += "th";
    }
  }
  out.assign(copy);
}

void to_plural_en(std::string_view word, Out out) {
  word = word.substr(0, c_length(word));
  std::string upper;
  keep_letters_upper(word, upper);
  std::string_view u(upper);
  std::string plural(word);

  if (ends_with(u, "X") || ends_with(u, "Z") || ends_with(u, "S") || ends_with(u, "SH") ||
      ends_with(u, "CH")) {
    plural += "es";
  } else if (in_cells(u, plural_es_words)) {
    plural += "es";
  } else if (ends_with(u, "FE")) {
    drop_last_chars(plural, 2);
    plural += "ves";
  } else if (ends_with(u, "F") && !in_cells(u, plural_keep_f_words)) {
    drop_last_chars(plural, 1);
    plural += "ves";
  } else if (ends_with(u, "Y") && !(ends_with(u, "AY") || ends_with(u, "EY") || ends_with(u, "IY") ||
                                    ends_with(u, "OY") || ends_with(u, "UY"))) {
    // A lone "Y" has no vowel before it and takes "ies" too.
    drop_last_chars(plural, 1);
    plural += "ies";
  } else {
    plural += "s";
  }
  // Written at the position handed in: callers pass the end of their output.
  out.assign(plural);
}

void CONAFF(std::string_view in, Out out, int /*variant*/) {
  std::string digits;  // as written: full-width digits stay full-width
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);)
    if (in_cells(c, digit_cells)) digits.append(c.view());
  read_cardinal_en(digits, out);
  std::string reading(out.view());
  to_ordinal_en(reading, out);
}

}  // namespace tnrules
