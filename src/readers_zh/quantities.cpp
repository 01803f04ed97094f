// Mandarin amounts with the word after them.
#include "quantities.hpp"

#include "../core/cells.hpp"
#include "../core/scratch.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"

namespace tnrules::readers_zh {

void amount_with_word(const amount_parts& a, std::string_view word, Out out) {
  if (a.fraction()) {
    if (a.mixed()) {
      read_cardinal_zh(a.number, out.end(), 0);
      out.append("又");
    }
    // FRACSFW takes the fraction as one span, so its parts are joined by a slash again; the word
    // is added afterwards as it stands.
    scratch_text f;
    f.append(a.over);
    f.push_back('/');
    f.append(a.under);
    FRACSFW(f.view(), out.end(), 1);
    out.append(word);
    return;
  }
  scratch_text text;
  if (a.scale != nullptr && !a.scale->en.empty()) {
    scaled_number(a.number, a.scale->exponent, text);
  } else {
    // The first digit may take one byte or, when full-width, three, so both lengths are tried
    // before a 0 is put in front.
    if (!a.number.empty() && !is_digit_cell(a.number.substr(0, 1)) && !is_digit_cell(a.number.substr(0, 3)))
      text.push_back('0');  // .5 is 零點五
    text.append(a.number);
    text.append(a.scale_text);
  }
  text.append(word);
  N2SWND(text.view(), out.end(), 1);
}

void amount_before_range(const amount_parts& a, std::string_view word, Out out) {
  const std::size_t before = out.size();
  amount_with_word(a, word, out);
  const std::string_view v = out.view();
  // The length test keeps the comparison within what this call wrote. If the output does not end
  // in the word, nothing is cut off.
  if (v.size() - before >= word.size() && v.substr(v.size() - word.size()) == word)
    out.resize(v.size() - word.size());
}

}  // namespace tnrules::readers_zh
