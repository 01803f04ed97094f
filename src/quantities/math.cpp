// Arithmetic signs and mathematical symbols spoken as words.
#include <array>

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

const operator_words* find_operator(const char_cell& c) {
  for (const operator_words& op : expression_operators)
    if (in_cells(c, op.signs)) return &op;
  return nullptr;
}

}  // namespace

void CMFSFW(std::string_view in, Out out, int variant) {
  const bool zh = variant == 1;
  scratch_text text(until_nul(in));
  strip_spaces(text);
  scratch_text operand, denominator;
  auto flush = [&] {
    N2SWND(operand, out.end(), variant);
    operand.clear();
  };
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    if (const operator_words* op = find_operator(c)) {
      flush();
      out.append(zh ? op->zh : op->en);
    } else if (in_cells(c, slash_cells)) {
      // The denominator runs over the digits, commas and points after the slash.
      char_cell d;
      std::size_t j = i;
      while (utf8_take_char(text, j, d) && is_number_cell(d)) {
        denominator.append(d.view());
        i = j;
      }
      if (zh) {
        N2SWND(denominator, out.end(), variant);
        out.append("分之");
        N2SWND(operand, out.end(), variant);
      } else {
        N2SWND(operand, out.end(), variant);
        out.append("over ");
        N2SWND(denominator, out.end(), variant);
      }
      operand.clear();
      denominator.clear();
    } else if (is_cjk_char(c.view())) {
      flush();
      out.append(c.view());
    } else {
      operand.append(c.view());
    }
  }
  flush();
}

void GFGCAS(std::string_view in, Out out, int /*variant*/) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    if (in_cells(c, plus_cells))
      out.append("加");
    else if (in_cells(c, dash_cells))
      out.append("減");
    else if (in_cells(c, times_cells))
      out.append("乘以");
    else if (in_cells(c, slash_cells) || c == division_sign)
      out.append("除以");
    else if (in_cells(c, equals_cells))
      out.append("等於");
    else
      out.append(c.view());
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
