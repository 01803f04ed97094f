// TN_EN_MEASURE: a number and its unit in English: five kilometers, one kilogram, minus five
// degrees celsius, sixty kilometers per hour, five feet eleven inches, five eighths of an inch.
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"
#include "readers_en.hpp"

namespace tnrules {

namespace {

using readers_en::amount_words;
using readers_en::word;

// "an" before a vowel's sound: an inch, an ounce, an hour; a unit, a cup.
std::string_view article(std::string_view noun) {
  const char c = noun.empty() ? 'x' : static_cast<char>(noun[0] | 0x20);
  const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'o' ||
                     (noun.size() >= 4 && (noun.substr(0, 4) == "hour" || noun.substr(0, 4) == "Hour"));
  return vowel ? "an" : "a";
}

// A fraction of one thing: half a cup, three quarters of a mile, five eighths of an inch.
void fraction_of(const amount_parts& a, std::string_view noun, Out out) {
  if (a.over == "1" && a.under == "2") {
    word(out, "half");
  } else {
    readers_en::fraction_words(a.over, a.under, out);
    word(out, "of");
  }
  word(out, article(noun));
  word(out, noun);
}

}  // namespace

void TN_EN_MEASURE(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  measure_span m;
  if (!parse_measure_span(in, m)) return NESWND(in, out, 1);
  if (!m.basement.empty()) {  // a floor below ground has no English name here: its letter and number
    word(out, "B");
    read_cardinal_en(m.basement, out);
    return;
  }
  if (!m.feet.empty()) {
    read_cardinal_en(m.feet, out);
    word(out, is_exactly_one(m.feet) ? "foot" : "feet");
    read_cardinal_en(m.inches, out);
    word(out, is_exactly_one(m.inches) ? "inch" : "inches");
    return;
  }
  if (m.sign == '-') word(out, "minus");
  if (m.sign == '+') word(out, "plus");
  if (!m.noun.empty()) return fraction_of(m.first, m.noun, out);
  const unit_row* u = m.unit;
  if (u != nullptr && (u->flags & unit_mandarin)) {
    // A unit with no English name (12F): the number, the symbol as written.
    amount_words(m.first, out);
    out.append(u->symbol);
    out.push_back(' ');
    return;
  }
  if (u != nullptr && m.first.fraction() && !m.first.mixed() && !m.range) {
    fraction_of(m.first, u->en_one, out);
  } else {
    amount_words(m.first, out);
    if (m.range) {
      word(out, "to");
      amount_words(m.second, out);
    }
    if (u != nullptr) word(out, readers_en::amount_is_one(m.first) && !m.range ? u->en_one : u->en_many);
  }
  if (m.per != nullptr) {
    word(out, "per");
    word(out, m.per->en_one);
  }
}

}  // namespace tnrules
