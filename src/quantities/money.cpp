// Sums of money: MMTDSF (one amount or a range of two, Mandarin or English wording) and MYSHUT
// (a price per unit, always Mandarin).
#include <array>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"

namespace tnrules {

namespace {

// Searched in this order; the last one is two characters.
// clang-format off
constexpr std::array<std::string_view, 22> currency_symbols = {
    "$", "＄", "￥", "¥", "￡", "£", "€", "￠", "₩", "₫", "฿",
    "₱", "៛", "₹", "₨", "₦", "₵", "₡", "ლ", "ރ", "ரூ", "৳"};
// clang-format on

// The bytes that start a currency symbol.
constexpr std::array<bool, 256> symbol_lead_bytes = [] {
  std::array<bool, 256> leads{};
  for (std::string_view s : currency_symbols) leads[static_cast<unsigned char>(s[0])] = true;
  return leads;
}();

struct currency_code {
  std::string_view code;
  std::string_view zh;
};
constexpr std::array<currency_code, 8> currency_codes = {{
    {"NT", "新台幣"},
    {"HK", "港幣"},
    {"US", "美元"},
    {"CAN", "加拿大幣"},
    {"A", "澳元"},
    {"NZ", "新西蘭幣"},
    {"RMB", "人民幣"},
    {"S", "新加坡幣"},
}};

// The symbols of currency_symbols from "￡" on; the dollar and yen signs name no currency.
struct currency_word {
  std::string_view symbol;
  std::string_view en;
  std::string_view zh;
};
// clang-format off
constexpr std::array<currency_word, 18> currency_words = {{
    {"￡", "pound", "鎊"},   {"£", "pound", "鎊"},     {"€", "euro", "歐元"},    {"￠", "cent", "分"},
    {"₩", "won", "韓元"},   {"₫", "dong", "越南盾"},  {"฿", "baht", "泰銖"},    {"₱", "peso", "披索"},
    {"៛", "riel", "瑞爾"},  {"₹", "rupee", "盧比"},   {"₨", "rupiah", "盧比"},  {"₦", "naira", "奈拉"},
    {"₵", "cedi", "塞地"},  {"₡", "colon", "克朗"},   {"ლ", "lari", "拉里"},    {"ރ", "rufiyaa", "盧菲亞"},
    {"ரூ", "rupee", "盧比"}, {"৳", "taka", "塔卡"},
}};
// clang-format on

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The stretch from the first digit character to the end of the last one, as written; empty
// without a digit. The last digit is found stepping back from the end.
std::string_view money_number(std::string_view piece) {
  std::size_t first = std::string_view::npos;
  char_cell c;
  for (std::size_t i = 0, at = 0; utf8_take_char(piece, i, c); at = i) {
    if (is_digit_cell(c)) {
      first = at;
      break;
    }
  }
  std::size_t last_end = std::string_view::npos;
  for (std::size_t i = piece.size(); i > 0;) {
    std::size_t end = i;
    utf8_retreat(piece, i);
    std::size_t j = i;
    utf8_take_char(piece, j, c);
    if (is_digit_cell(c)) {
      last_end = end;
      break;
    }
  }
  // The two walks can only disagree on malformed text; never let the stretch run backwards.
  if (first == std::string_view::npos || last_end == std::string_view::npos || last_end <= first) return {};
  return piece.substr(first, last_end - first);
}

}  // namespace

namespace {

// The parts of one amount, as found in the piece.
struct money_parts {
  std::string_view symbol;        // the currency symbol, empty without one
  std::size_t symbol_row = 0;     // its row in currency_symbols
  basic_scratch_text<32> code;    // the piece's Latin letters, upper-case ASCII (NT, US, ...)
  std::string_view number;        // from the first digit to the last one, as written
  basic_scratch_text<64> digits;  // the number's digits, ASCII
};

void parse_money(std::string_view piece, money_parts& m) {
  // One walk finds the symbol (the leftmost position where an entry starts, then the lowest
  // index; most characters start none, which their first byte tells) and the letters' capitals.
  char_cell c;
  for (std::size_t i = 0, at = 0; utf8_take_char(piece, i, c); at = i) {
    if (const char cap = latin_capital(c.view())) m.code.push_back(cap);
    if (!m.symbol.empty() || !symbol_lead_bytes[static_cast<unsigned char>(c.bytes[0])]) continue;
    for (std::size_t row = 0; row < currency_symbols.size(); ++row) {
      if (piece.substr(at, currency_symbols[row].size()) == currency_symbols[row]) {
        m.symbol = currency_symbols[row];
        m.symbol_row = row;
        break;
      }
    }
  }
  m.number = money_number(piece);
  keep_digits(m.number, m.digits);
}

// The symbols from "￡" on name a currency, in the order of currency_words; the dollar and yen
// signs before them name none.
constexpr std::size_t first_named_symbol = currency_symbols.size() - currency_words.size();
static_assert([] {
  for (std::size_t k = 0; k < currency_words.size(); ++k)
    if (currency_words[k].symbol != currency_symbols[first_named_symbol + k]) return false;
  return true;
}());

// The currency the piece's symbol names, or null.
const currency_word* currency_of_symbol(const money_parts& m) {
  if (m.symbol.empty() || m.symbol_row < first_named_symbol) return nullptr;
  return &currency_words[m.symbol_row - first_named_symbol];
}

// The currency a letter code names, or null.
const currency_code* currency_of_code(std::string_view code) {
  for (const currency_code& k : currency_codes)
    if (k.code == code) return &k;
  return nullptr;
}

// Mandarin: the number, then the currency's word; a code the table does not know is spoken as
// letters before the number, and letters without a symbol leave the whole piece to N2SWND.
void write_money_zh(std::string_view piece, const money_parts& m, const currency_word* word, Out out) {
  if (m.code.empty()) {
    N2SWND(m.number, out, 1);
    if (word != nullptr) out.append(word->zh);
  } else if (m.symbol.empty()) {
    N2SWND(piece, out, 1);
  } else if (const currency_code* known = currency_of_code(m.code)) {
    N2SWND(m.number, out, 1);
    out.append(known->zh);
  } else {
    out.append(m.code);
    N2SWND(m.number, out, 1);
  }
}

// English: the number, then the code and the currency's name, "dollar(s)" for a code with a
// dollar or yen sign, or the name alone, plural unless the amount is 1 or 0.
void write_money_en(const money_parts& m, const currency_word* word, Out out, int variant) {
  N2SWND(m.number, out, variant);
  const bool singular = m.digits == "1" || m.digits == "0";
  if (!m.code.empty()) {
    out.append(m.code);
    if (word != nullptr) {
      out.append(" ");
      out.append(word->en);
    } else if (!m.symbol.empty()) {
      out.append(singular ? " dollar" : " dollars");
    }
  } else if (word != nullptr) {
    if (singular)
      out.append(word->en);
    else
      to_plural_en(word->en, out.end());
  }
}

}  // namespace

void read_money_amount(std::string_view piece, Out out, int variant) {
  piece = until_nul(piece);
  money_parts m;
  parse_money(piece, m);
  const currency_word* word = currency_of_symbol(m);
  if (variant == 1)
    write_money_zh(piece, m, word, out);
  else
    write_money_en(m, word, out, variant);
}

void MMTDSF(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;
  for (std::size_t at = 0; utf8_take_char(in, i, c); at = i) {
    const bool dash_or_tilde = is_range_mark(c);
    if (!dash_or_tilde && c.view() != "到") continue;
    const std::size_t before = out.size();
    read_money_amount(in.substr(0, at), out, variant);
    if (dash_or_tilde && variant != 1) {
      // After a currency word, a code or "dollars" the first reading ends in a letter; keep
      // it apart from "to".
      if (out.size() > before && is_ascii_letter(out.back())) out.append(" ");
      out.append("to ");
    } else {
      out.append("到");
    }
    read_money_amount(in.substr(i), out, variant);
    return;
  }
  read_money_amount(in, out, variant);
}

void MYSHUT(std::string_view in, Out out, int /*variant*/) {
  scratch_text folded;
  fold_to_ascii(in, folded, false);
  std::string_view text = folded.view();
  const bool dollar = !text.empty() && text[0] == '$';
  if (dollar) text.remove_prefix(1);

  // The amount runs up to the first "/", the unit is everything after it.
  std::size_t amount_end = text.size(), first_sep = std::string_view::npos;
  std::string_view unit;
  char_cell c;
  for (std::size_t i = 0, at = 0; utf8_take_char(text, i, c); at = i) {
    if (c.view() == "/") {
      amount_end = at;
      unit = text.substr(i);
      break;
    }
    if (first_sep == std::string_view::npos && (c.view() == "-" || c.view() == "~")) first_sep = at;
  }
  std::string_view amount = text.substr(0, amount_end);

  if (first_sep == std::string_view::npos) {
    N2SWND(amount, out, 1);
  } else {
    // A range reads the first number, 到 and the rest; a later separator stays in the rest.
    N2SWND(amount.substr(0, first_sep), out, 1);
    out.append("到");
    N2SWND(amount.substr(first_sep + 1), out, 1);
  }

  if (dollar) out.append("元");
  out.append("每");
  out.append(unit == "m2" ? std::string_view("平米") : unit);
}

}  // namespace tnrules
