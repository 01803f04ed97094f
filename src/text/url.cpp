// URLNOR: a web address read aloud. Letters stay, URL punctuation becomes spoken words, digit
// runs are read digit by digit, and runs of percent-escapes are decoded into the characters they
// stand for.
#include <array>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

struct url_symbol {
  cell_set cells;
  std::string_view words;
};

// The punctuation classes, tested in this order after digits and the percent sign.
constexpr std::array<url_symbol, 8> url_symbol_words = {{
    {slash_cells, " slash "},
    {decimal_point_cells, " dot "},
    {ampersand_cells, " and "},
    {question_mark_cells, "問號"},
    {dash_cells, " dash "},
    {equals_cells, "等號"},
    {underscore_cells, "底線"},
    {colon_cells, "冒號"},
}};

// 0..15 for 0-9 and upper-case A-F, ASCII or full-width; -1 for anything else (lower case
// included: escapes are written with upper-case hexadecimal).
int hex_digit_value(std::string_view cell) {
  int d = digit_value(cell);
  if (d >= 0) return d;
  const char c = ascii_form(cell);
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

bool is_hex_digit(std::string_view cell) { return hex_digit_value(cell) >= 0; }

// A percent sign and the (up to) two characters after it, with where it lies in the input.
struct escape_group {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::array<char_cell, 3> chars{};
};

// Appends the byte a group encodes, or, when it encodes none, its spelled form: 啪 for the
// percent sign, then the two characters with digits as digit words.
void decode_escape_group(const escape_group& group, text_buffer& buffer) {
  const char_cell& hi = group.chars[1];
  const char_cell& lo = group.chars[2];
  if (in_cells(group.chars[0], percent_cells) && is_hex_digit(hi.view()) && is_hex_digit(lo.view())) {
    int byte = 16 * hex_digit_value(hi.view()) + hex_digit_value(lo.view());
    if (byte != 0) buffer.push_back(static_cast<char>(byte));  // %00 adds nothing
    return;
  }
  buffer.append("啪");
  for (const char_cell* c : {&hi, &lo}) {
    if (is_digit_cell(c->view()))
      buffer.append(zh_digit_words[static_cast<std::size_t>(digit_value(c->view()))]);
    else
      buffer.append(c->view());
  }
}

// A percent sign and the (up to) two characters after it, taken from `i` on; returns false when
// the text ends before the percent sign.
bool take_escape_group(std::string_view in, std::size_t& i, escape_group& group) {
  group = escape_group{};
  group.begin = i;
  if (!utf8_take_char(in, i, group.chars[0])) return false;
  for (std::size_t k = 1; k < 3; ++k)
    if (!utf8_take_char(in, i, group.chars[k])) break;  // the input ended: the group is short
  group.end = i;
  return true;
}

// Reads the escape run whose first percent sign (`percent`) has just been taken; `i` is past it
// and ends past the run.
void read_escape_run(std::string_view in, std::size_t& i, const char_cell& percent, Out out, int variant,
                     text_buffer& decoded) {
  // The run is found first, then decoded group by group from its start.
  const std::size_t run_begin = i - percent.len;
  std::size_t run_end;
  for (;;) {
    char_cell c;
    for (std::size_t k = 1; k < 3; ++k)
      if (!utf8_take_char(in, i, c)) break;
    run_end = i;
    if (!utf8_take_char(in, i, c)) break;
    if (!in_cells(c, percent_cells)) {
      utf8_retreat(in, i);  // the main scan reads it
      break;
    }
  }

  decoded.clear();
  escape_group group;
  for (std::size_t at = run_begin; at < run_end && take_escape_group(in, at, group);) {
    utf8_char_count(in.substr(group.begin, group.end - group.begin));  // a byte that cannot lead is fatal
    decode_escape_group(group, decoded);
  }
  // Only strict UTF-8 reaches the reading: an overlong form (%C0%AF is a disguised "/"), a
  // surrogate, a value past U+10FFFF or a five- or six-byte form is read from its raw text,
  // like any other run that does not decode to whole characters.
  if (utf8_invalid_offset(decoded) == std::string_view::npos)
    out.append(decoded);
  else
    N2IWND(in.substr(run_begin, run_end - run_begin), out.end(), variant);
}

}  // namespace

void URLNOR(std::string_view in, Out out, int variant) {
  scratch_text decoded;
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (is_digit_cell(c.view())) {
      std::size_t begin = i - c.len;
      std::size_t end = i;
      char_cell d;
      while (utf8_take_char(in, i, d)) {
        if (!is_digit_cell(d.view())) {
          utf8_retreat(in, i);
          break;
        }
        end = i;
      }
      NTISFW(in.substr(begin, end - begin), out.end(), variant);
      continue;
    }
    if (in_cells(c, percent_cells)) {
      read_escape_run(in, i, c, out, variant, decoded);
      continue;
    }
    bool spoken = false;
    for (const url_symbol& s : url_symbol_words) {
      if (in_cells(c, s.cells)) {
        out.append(s.words);
        spoken = true;
        break;
      }
    }
    if (!spoken) out.append(c.view());
  }
}

}  // namespace tnrules
