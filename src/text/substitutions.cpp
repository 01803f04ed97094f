// Single-character substitutions: numeric character references, Roman numeral characters, the
// katakana middle dot, the ampersand, and the plus and number signs.
#include <cstdint>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../english/english.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

// Writes the character whose code point the decimal digits of the span name, in UTF-8 (nothing
// for code point 0). A value that is no Unicode scalar value (above U+10FFFF, or a surrogate,
// which has no UTF-8 form) writes the span itself. Any number of digits is read without
// overflow.
void decode_char_reference(std::string_view span, text_buffer& out) {
  // Saturates far above U+10FFFF, so a long digit string is simply out of range.
  std::int32_t value = parse_int32(digit_string(span).view());
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    out.append(until_nul(span));
    return;
  }
  if (value != 0) append_utf8(out, static_cast<char32_t>(value));
}

}  // namespace

void HICTU8(std::string_view in, Out out, int /*variant*/) {
  basic_scratch_text<64> character;
  decode_char_reference(in, character);
  out.assign(character);
}

void RACTEA(std::string_view in, Out out, int /*variant*/) {
  out.clear();
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);)
    if (const int row = roman_numeral_row(c); row >= 0)
      out.append(roman_numeral_cells[static_cast<std::size_t>(row)].letters);
}

void CMNTSW(std::string_view in, Out out, int /*variant*/) {
  out.clear();
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) out.append(c == "・" ? "點" : c.view());
}

void CASSWA(std::string_view in, Out out, int /*variant*/) {
  // One CJK ideograph anywhere in the span, even after the ampersand, makes it Mandarin.
  bool mandarin = false;
  char_cell c;
  for (std::size_t i = 0; !mandarin && utf8_take_char(in, i, c);) mandarin = is_cjk_char(c.view());
  for (std::size_t i = 0; utf8_take_char(in, i, c);)
    out.append(in_cells(c, ampersand_cells) ? (mandarin ? "和" : " and ") : c.view());
}

void ECCWPS(std::string_view in, Out out, int /*variant*/) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(in, i, c);) {
    if (in_cells(c, plus_cells))
      out.append(" plus");
    else if (in_cells(c, hash_cells))
      out.append(" sharp");
    else
      out.append(c.view());
  }
}

}  // namespace tnrules
