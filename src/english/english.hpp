// English words and Roman numerals: their rules and the helpers the other families may call.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "../core/out.hpp"
#include "../core/utf8.hpp"

namespace tnrules {

// The rules of the family.
#define TNRULES_DECLARE_english TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

// Empties `out`, then writes the Latin letters of the text as upper-case ASCII.
void keep_letters_upper(std::string_view text, Out out);
// Writes (replacing what `out` held) the ordinal of English cardinal words.
void to_ordinal_en(std::string_view words, Out out);
// Writes the English plural of a word at the start of `out` (replacing what it held); callers
// pass out.end(), so the plural is appended.
void to_plural_en(std::string_view word, Out out);

// A Unicode Roman numeral character and its ASCII letters.
struct roman_row {
  std::string_view numeral;
  std::string_view letters;
};
// U+2160 to U+217F in code-point order.
extern const std::array<roman_row, 32> roman_numeral_cells;
// The row of roman_numeral_cells that is the character, or -1: U+2160 to U+217F are E2 85 A0 to
// E2 85 BF.
inline int roman_numeral_row(const char_cell& c) {
  const auto b = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(c.bytes[i])); };
  return c.len == 3 && b(0) == 0xE2 && b(1) == 0x85 && b(2) >= 0xA0 && b(2) <= 0xBF ? b(2) - 0xA0 : -1;
}

// Value of a numeral of upper-case ASCII letters, saturating at the 32-bit limit.
std::int32_t roman_value(std::string_view letters);
// Writes (replacing what `out` held) the value of the Roman numeral in the text in decimal.
void roman_to_decimal(std::string_view text, Out out);

}  // namespace tnrules
