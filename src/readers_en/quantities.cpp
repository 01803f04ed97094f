// The English words of numbers, ordinals, fractions and amounts for the readers of quantities.
#include "quantities.hpp"

#include "../core/convert.hpp"
#include "../core/scratch.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"

namespace tnrules::readers_en {

void word(Out out, std::string_view w) {
  out.append(w);
  out.push_back(' ');
}

void number_words(std::string_view number, Out out) { read_decimal_en(number, out); }

void ordinal_words(std::string_view number, Out out) {
  scratch_text cardinal;
  read_cardinal_en(number, cardinal);
  scratch_text ordinal;
  to_ordinal_en(cardinal.view(), ordinal);
  std::string_view o = ordinal.view();
  // The English family's ordinals say "nineth"; the word is "ninth".
  if (o.size() >= 6 && o.substr(o.size() - 6) == "nineth") {
    out.append(o.substr(0, o.size() - 6));
    out.append("ninth");
  } else {
    out.append(o);
  }
}

namespace {

// The value of a run of digits, saturating: only compared with small numbers.
unsigned long long value_of(std::string_view digits) {
  unsigned long long v = 0;
  for_each_digit(digits, [&](char d) {
    v = v > 100000000000ULL ? v : v * 10 + static_cast<unsigned>(d - '0');
    return true;
  });
  return v;
}

}  // namespace

void fraction_words(std::string_view over, std::string_view under, Out out) {
  const unsigned long long o = value_of(over), u = value_of(under);
  read_cardinal_en(over, out);
  if (u <= 1) {
    // Over one or over nothing: no ordinal says it.
    word(out, "over");
    read_cardinal_en(under, out);
    return;
  }
  if (u == 2 || u == 4) {
    word(out, u == 2 ? (o == 1 ? "half" : "halves") : (o == 1 ? "quarter" : "quarters"));
    return;
  }
  ordinal_words(under, out);
  if (o != 1) out.push_back('s');
  out.push_back(' ');
}

void amount_words(const amount_parts& a, Out out) {
  if (a.fraction()) {
    if (a.mixed()) {
      read_cardinal_en(a.number, out);
      word(out, "and");
      const unsigned long long o = value_of(a.over), u = value_of(a.under);
      if (o == 1 && (u == 2 || u == 4)) {
        word(out, u == 2 ? "a half" : "a quarter");
        return;
      }
    }
    fraction_words(a.over, a.under, out);
    return;
  }
  if (a.scale != nullptr && a.scale->en.empty()) {
    // A Mandarin word of scale: the number it makes.
    basic_scratch_text<64> digits;
    scaled_number(a.number, a.scale->exponent, digits);
    number_words(digits.view(), out);
    return;
  }
  number_words(a.number, out);
  if (a.scale != nullptr) word(out, a.scale->en);
}

bool amount_is_one(const amount_parts& a) {
  return !a.fraction() && a.scale == nullptr && is_exactly_one(a.number);
}

}  // namespace tnrules::readers_en
