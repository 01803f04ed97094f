// TN_EN_MONEY: a sum of money in English, as a US newsreader says it: thirty dollars, four
// dollars and ninety-nine cents, one cent, three point five million dollars, a range and a price
// per unit.
#include "../core/convert.hpp"
#include "../core/scratch.hpp"
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"
#include "readers_en.hpp"

namespace tnrules {

namespace {

using readers_en::word;

// A number as written split at its point, the fraction without the zeros past two places
// (2.000 is 2, 20.500 is 20.50).
struct decimal_parts {
  basic_scratch_text<64> whole, cents;
};
void split_decimal(std::string_view number, decimal_parts& d) {
  bool point = false;
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(number, i, c);) {
    const int v = digit_value(c);
    if (v >= 0)
      (point ? d.cents : d.whole).push_back(static_cast<char>('0' + v));
    else if (in_cells(c, decimal_point_cells))
      point = true;
  }
  while (d.cents.size() > 2 && d.cents.back() == '0') d.cents.pop_back();
}

bool all_zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }
bool is_one(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first != std::string_view::npos && digits.substr(first) == "1";
}

// One amount and, with `named`, its currency's name.
void amount(const amount_parts& a, const currency_row& cur, bool named, Out out) {
  const auto name = [&](bool one) {
    if (named) word(out, one ? cur.en_one : cur.en_many);
  };
  if (a.scale != nullptr && !a.scale->en.empty()) {
    // 3.5 million: the number as written, the word, the plural.
    readers_en::number_words(a.number, out);
    word(out, a.scale->en);
    return name(false);
  }
  basic_scratch_text<64> scaled;
  std::string_view number = a.number;
  if (a.scale != nullptr) {  // 3.5萬: the number it makes
    scaled_number(a.number, a.scale->exponent, scaled);
    number = scaled.view();
  }
  decimal_parts d;
  split_decimal(number, d);
  const bool whole_zero = all_zero(d.whole.view());
  if (d.cents.empty() || (cur.sub_one.empty() && all_zero(d.cents.view()))) {
    read_cardinal_en(d.whole.empty() ? std::string_view("0") : d.whole.view(), out);
    return name(is_one(d.whole.view()));
  }
  if (d.cents.size() > 2 || cur.sub_one.empty()) {
    // More places than cents have, or a currency without them: the number as written.
    readers_en::number_words(number, out);
    return name(false);
  }
  if (d.cents.size() == 1) d.cents.push_back('0');
  const std::string_view cents = d.cents.view();
  if (!whole_zero || all_zero(cents)) {
    read_cardinal_en(d.whole.view(), out);
    name(is_one(d.whole.view()));
    if (all_zero(cents)) return;
    if (named) word(out, "and");
  }
  read_cardinal_en(cents, out);
  if (named || whole_zero) word(out, cents == "01" ? cur.sub_one : cur.sub_many);
}

}  // namespace

void TN_EN_MONEY(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  money_span m;
  if (!parse_money_span(in, m)) return NESWND(in, out, 1);
  currency_row cur = m.currency != nullptr ? *m.currency : currency_rows[0];
  if (cur.written == "¥" || cur.written == "￥") {
    // Yen have no decimals: an amount with them is in yuan, as it is where the renminbi is named.
    const bool decimals = has_decimal_point(m.first.number) || has_decimal_point(m.second.number);
    if (variant == 2 || decimals) cur = renminbi_sign;
  }
  if (m.range) {
    // $10-20: the first amount without the name unless it has cents or a sign of its own.
    const bool whole = !has_decimal_point(m.first.number) && m.first.scale == nullptr;
    amount(m.first, cur, m.second_currency || !whole, out);
    word(out, "to");
    amount(m.second, cur, true, out);
  } else {
    amount(m.first, cur, true, out);
  }
  if (!m.per_text.empty()) {
    word(out, "per");
    if (m.per.end != 0)
      word(out, m.per.en);
    else
      word(out, m.per_text);
  }
}

}  // namespace tnrules
