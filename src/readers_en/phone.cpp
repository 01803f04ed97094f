// TN_EN_PHONE: telephone numbers digit by digit in their groups, a comma between groups.
#include "readers_en.hpp"
#include "words.hpp"

namespace tnrules {

namespace {

bool separator(char c) { return c == ' ' || c == '-' || c == '.' || c == '(' || c == ')'; }

// ext. 12, x12, extension 12, #12: returns the position of the digits, or 0.
std::size_t extension_at(const en::cursor& c, std::size_t i) {
  std::size_t j = i;
  const std::size_t n = c.letters_at(j);
  const std::string_view w = c.text().substr(j, n);
  if (w == "ext" || w == "Ext" || w == "EXT" || w == "x" || w == "X" || w == "extension" || w == "Extension")
    j += n;
  else if (c.at(j) == '#')
    ++j;
  else
    return 0;
  if (c.at(j) == '.') ++j;
  while (c.at(j) == ' ') ++j;
  return c.digits_at(j) > 0 ? j : 0;
}

}  // namespace

void TN_EN_PHONE(std::string_view in, Out out, int /*variant*/) {
  en::cursor c(in);
  if (c.peek() == '+') {
    en::word(out, "plus");
    ++c.pos;
  }
  std::size_t groups = 0;
  bool first_is_one = false, letters_last = false;
  while (!c.done()) {
    const std::size_t sep_start = c.pos;
    while (separator(c.peek())) ++c.pos;
    const bool had_separator = c.pos > sep_start;
    if (c.done()) {
      c.pos = sep_start;
      break;
    }
    if (groups > 0 && had_separator) {
      if (const std::size_t d = extension_at(c, c.pos)) {
        en::end_with(out, ",");
        en::word(out, "extension");
        c.pos = d;
        en::digits(out, c.take_digits());
        continue;
      }
    }
    const char f = c.peek();
    if (!en::is_digit(f) && !en::is_letter(f)) {
      c.pos = sep_start;
      break;
    }
    // A comma between groups, but not between the words of a number spelt in letters
    // (1-800-GO-U-HAUL).
    if (groups > 0 && had_separator && !(letters_last && en::is_letter(f))) en::end_with(out, ",");
    letters_last = en::is_letter(f);
    // One group: its runs of digits and letters.
    while (en::is_digit(c.peek()) || en::is_letter(c.peek())) {
      if (en::is_digit(c.peek())) {
        const std::string_view d = c.take_digits();
        if (first_is_one && groups == 1 && d == "800")
          en::cardinal(out, d);  // 1-800 one eight hundred
        else
          en::digits(out, d);
        if (groups == 0) first_is_one = d == "1";
        letters_last = false;
      } else {
        en::word(out, c.take_letters());
        letters_last = true;
      }
    }
    ++groups;
  }
  out.append(c.rest());
}

}  // namespace tnrules
