// English word helpers: Latin letters as capitals, ordinals from cardinal words, plurals by
// ending; and CONAFF, a written ordinal such as 21st read as words.
#include <array>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "english.hpp"

namespace tnrules {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Words that end in O but take "es", and words that end in F but keep it.
constexpr cell_list<4> plural_es_words = {"TOMATO", "POTATO", "HERO", "ECHO"};
constexpr cell_list<4> plural_keep_f_words = {"BELIEF", "CHIEF", "CLIFF", "ROOF"};

// Drops the last `n` characters of `s` (fewer when it is shorter).
void drop_last_chars(text_buffer& s, int n) {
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
  // The words are copied first: callers may hand in the text of `out` itself.
  scratch_text copy(until_nul(words));
  while (!copy.empty() && copy.back() == ' ') copy.pop_back();

  std::size_t start = copy.view().find_last_of(" -");
  start = start == std::string_view::npos ? 0 : start + 1;
  const std::string_view last = copy.view().substr(start);

  if (last.size() >= 3) {
    if (last == "one") {
      copy.resize(start);
      copy.append("first");
    } else if (last == "two") {
      copy.resize(start);
      copy.append("second");
    } else if (last == "three") {
      copy.resize(start);
      copy.append("third");
    } else if (ends_with(last, "ve")) {
      copy.resize(copy.size() - 2);
      copy.append("fth");
    } else if (ends_with(last, "t")) {
      copy.append("h");
    } else if (ends_with(last, "y")) {
      copy.pop_back();
      copy.append("ieth");
    } else {
      copy.append("th");
    }
  }
  out.assign(copy);
}

void to_plural_en(std::string_view word, Out out) {
  word = word.substr(0, c_length(word));
  basic_scratch_text<64> upper;
  keep_letters_upper(word, upper);
  const std::string_view u = upper.view();
  scratch_text plural(word);

  if (ends_with(u, "X") || ends_with(u, "Z") || ends_with(u, "S") || ends_with(u, "SH") ||
      ends_with(u, "CH")) {
    plural.append("es");
  } else if (in_cells(u, plural_es_words)) {
    plural.append("es");
  } else if (ends_with(u, "FE")) {
    drop_last_chars(plural, 2);
    plural.append("ves");
  } else if (ends_with(u, "F") && !in_cells(u, plural_keep_f_words)) {
    drop_last_chars(plural, 1);
    plural.append("ves");
  } else if (ends_with(u, "Y") && !(ends_with(u, "AY") || ends_with(u, "EY") || ends_with(u, "IY") ||
                                    ends_with(u, "OY") || ends_with(u, "UY"))) {
    // A lone "Y" has no vowel before it and takes "ies" too.
    drop_last_chars(plural, 1);
    plural.append("ies");
  } else {
    plural.append("s");
  }
  // Written at the position handed in: callers pass the end of their output.
  out.assign(plural);
}

void CONAFF(std::string_view in, Out out, int /*variant*/) {
  scratch_text digits;  // as written: full-width digits stay full-width
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);)
    if (is_digit_cell(c)) digits.append(c.view());
  read_cardinal_en(digits, out);
  to_ordinal_en(out.view(), out);
}

}  // namespace tnrules
