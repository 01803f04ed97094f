// Arithmetic signs and mathematical symbols spoken as words.
#include <array>
#include <cstdint>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"

namespace tnrules {

// A mathematical symbol with its Mandarin and English words. The last two rows have English
// words only and read so in every variant. The English words are used exactly as they stand.
struct math_symbol_row {
  std::string_view symbol;
  std::string_view zh;
  std::string_view en;
};

constexpr std::array<math_symbol_row, 8> math_symbol_words = {{
    {"≠", "不等於", " not-euqal "},
    {"≤", "小於等於", "less-than-or-equal-to "},
    {"≥", "大於等於", " greater-than-or-equal-to "},
    {"÷", "除以", " divided-by "},
    {"√", "根號", "square root "},
    {"∞", "無窮", "infinity "},
    {"△", "", "delta "},
    {"π", "", "pi "},
}};

namespace {

constexpr std::string_view division_sign = "÷";

// An operator sign of an arithmetic expression and its words.
struct operator_words {
  cell_set signs;
  std::string_view zh;
  std::string_view en;
};

constexpr cell_list<1> division_cells = {division_sign};

constexpr std::array<operator_words, 5> expression_operators = {{
    {plus_cells, "加", "plus "},
    {dash_cells, "減", "minus "},
    {times_cells, "乘", "multiply by "},
    {division_cells, "除以", "devide by "},
    {equals_cells, "等於", "equal "},
}};

// What a character of an expression is: the row of its operator, a slash, or neither.
constexpr std::uint8_t slash_sign = expression_operators.size();
constexpr std::uint8_t no_sign = 0xFF;
using sign_row = cell_map<std::uint8_t, 24>::row;
constexpr cell_map<std::uint8_t, 24> expression_signs(std::array<sign_row, 6>{{{plus_cells, 0},
                                                                               {dash_cells, 1},
                                                                               {times_cells, 2},
                                                                               {division_cells, 3},
                                                                               {equals_cells, 4},
                                                                               {slash_cells, slash_sign}}},
                                                      no_sign);
static_assert(disjoint_tables({plus_cells, dash_cells, times_cells, division_cells, equals_cells,
                               slash_cells}));

}  // namespace

void CMFSFW(std::string_view in, Out out, int variant) {
  const bool zh = variant == 1;
  scratch_text stripped(until_nul(in));
  strip_spaces(stripped);
  const std::string_view text = stripped.view();
  // An operand runs from the character after the last sign or ideograph; the numbers reader
  // writes nothing for an empty one.
  std::size_t operand_start = 0;
  const auto read = [&](std::string_view number) {
    if (!number.empty()) N2SWND(number, out.end(), variant);
  };
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    const std::size_t at = i - c.len;
    const std::string_view operand = text.substr(operand_start, at - operand_start);
    const std::uint8_t sign = expression_signs(c);
    if (sign < slash_sign) {
      read(operand);
      const operator_words& op = expression_operators[sign];
      out.append(zh ? op.zh : op.en);
      operand_start = i;
    } else if (sign == slash_sign) {
      // The denominator runs over the digits, commas and points after the slash.
      const std::size_t denominator_start = i;
      char_cell d;
      for (std::size_t j = i; utf8_take_char(text, j, d) && is_number_cell(d);) i = j;
      const std::string_view denominator = text.substr(denominator_start, i - denominator_start);
      if (zh) {
        read(denominator);
        out.append("分之");
        read(operand);
      } else {
        read(operand);
        out.append("over ");
        read(denominator);
      }
      operand_start = i;
    } else if (is_cjk_char(c.view())) {
      read(operand);
      out.append(c.view());
      operand_start = i;
    }
  }
  read(text.substr(operand_start));
}

void GFGCAS(std::string_view in, Out out, int /*variant*/) {
  // The words of the signs by their row in expression_signs; a slash reads as the division sign.
  constexpr std::array<std::string_view, slash_sign + 1> words = {"加", "減", "乘以", "除以", "等於", "除以"};
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    const std::uint8_t sign = expression_signs(c);
    out.append(sign != no_sign ? words[sign] : c.view());
  }
}

void MSTSFW(std::string_view in, Out out, int variant) {
  std::string_view whole = in.substr(0, c_length(in));
  for (const math_symbol_row& row : math_symbol_words) {
    if (whole != row.symbol) continue;
    out.assign(variant == 1 && !row.zh.empty() ? row.zh : row.en);
    return;
  }
  out.assign(whole);
}

void MS2SFW(std::string_view in, Out out, int /*variant*/) {
  // At the very start there is no previous character and no space is put before "plus".
  char_cell previous, c;
  for (std::size_t i = 0; utf8_take_char(in, i, c); previous = c) {
    if (!in_cells(c, plus_cells)) {
      out.append(c.view());
      continue;
    }
    char_cell next;
    std::size_t j = i;
    bool has_next = utf8_take_char(in, j, next);
    if (!previous.empty() && !in_cells(previous, space_cells)) out.append(" ");
    out.append("plus");
    if (has_next && !in_cells(next, space_cells)) out.append(" ");
  }
}

void CFTSFW(std::string_view in, Out out, int /*variant*/) {
  scratch_text reading;
  N2SWND(in, reading, 1);
  char_cell previous, c;
  for (std::size_t i = 0; utf8_take_char(reading, i, c); previous = c) {
    if (in_cells(c, dash_cells))
      out.append("負");
    else if (in_cells(c, plus_cells))
      out.append(is_latin_letter(previous.view()) ? "正" : "加");
    else
      out.append(c.view());
  }
}

}  // namespace tnrules
