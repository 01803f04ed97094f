// Character tables and their matchers. Each table lists the ASCII form of a character with its
// full-width and look-alike forms; row order matters only where noted.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "utf8.hpp"

namespace tnrules {

using cell_table = std::span<const std::string_view>;

// Row i is ASCII digit i for i < 10, full-width digit i - 10 otherwise.
// clang-format off
inline constexpr std::array<std::string_view, 20> digit_cells = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
// clang-format on
inline constexpr std::array<std::string_view, 18> nonzero_digit_cells = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
inline constexpr std::array<std::string_view, 3> decimal_point_cells = {"．", "‧", "."};
inline constexpr std::array<std::string_view, 3> comma_cells = {",", "，", "﹐"};
inline constexpr std::array<std::string_view, 4> slash_cells = {"/", "∕", "╱", "／"};
inline constexpr std::array<std::string_view, 4> colon_cells = {":", "：", "︰", "﹕"};
inline constexpr std::array<std::string_view, 3> plus_cells = {"+", "＋", "﹢"};
inline constexpr std::array<std::string_view, 6> dash_cells = {"-", "－", "–", "—", "─", "−"};
inline constexpr std::array<std::string_view, 7> times_cells = {"*", "x", "X", "×", "╳", "＊", "﹡"};
inline constexpr std::array<std::string_view, 2> tilde_cells = {"~", "～"};
inline constexpr std::array<std::string_view, 3> space_cells = {" ", "\t", "\u3000"};
inline constexpr std::array<std::string_view, 3> percent_cells = {"﹪", "％", "%"};
inline constexpr std::array<std::string_view, 3> ampersand_cells = {"＆", "﹠", "&"};
inline constexpr std::array<std::string_view, 3> question_mark_cells = {"?", "？", "﹖"};
inline constexpr std::array<std::string_view, 3> equals_cells = {"=", "＝", "﹦"};
inline constexpr std::array<std::string_view, 3> underscore_cells = {"_", "＿", "ˍ"};
inline constexpr std::array<std::string_view, 3> at_sign_cells = {"@", "＠", "﹫"};
inline constexpr std::array<std::string_view, 3> hash_cells = {"#", "＃", "﹟"};
// The two bracket tables are paired by index.
// clang-format off
inline constexpr std::array<std::string_view, 10> open_bracket_cells = {
    "(", "（", "﹙", "〔", "〈", "﹝", "「", "［", "『", "【"};
inline constexpr std::array<std::string_view, 10> close_bracket_cells = {
    ")", "）", "﹚", "〕", "〉", "﹞", "」", "］", "』", "】"};
// clang-format on

// Index of the cell in the table, or -1.
inline int cell_index(std::string_view cell, cell_table table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == cell) return static_cast<int>(i);
  return -1;
}
inline bool in_cells(std::string_view cell, cell_table table) { return cell_index(cell, table) >= 0; }
inline bool in_cells(const char_cell& cell, cell_table table) { return cell_index(cell.view(), table) >= 0; }

// The ASCII character a cell stands for as itself or as its full-width form (U+FF01 to U+FF5E,
// which mirror ASCII 0x21 to 0x7E), or 0 for any other cell. The one place full-width forms are
// decoded: digits, letters and the folding to ASCII all go through it.
inline char ascii_form(std::string_view cell) {
  if (cell.size() == 1) return static_cast<unsigned char>(cell[0]) < 0x80 ? cell[0] : '\0';
  if (cell.size() != 3 || cell[0] != '\xEF') return '\0';
  const unsigned char b = static_cast<unsigned char>(cell[2]);
  if (cell[1] == '\xBC' && b >= 0x81 && b <= 0xBF) return static_cast<char>(b - 0x81 + 0x21);  // ！ to ＿
  if (cell[1] == '\xBD' && b >= 0x80 && b <= 0x9E) return static_cast<char>(b - 0x80 + 0x60);  // ｀ to ～
  return '\0';
}

// Value 0..9 of a cell of digit_cells, or -1.
inline int digit_value(std::string_view cell) {
  const char c = ascii_form(cell);
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

// A digit of digit_cells.
inline bool is_digit_cell(std::string_view cell) { return digit_value(cell) >= 0; }
inline bool is_digit_cell(const char_cell& cell) { return digit_value(cell.view()) >= 0; }

// A Latin letter: ASCII A to Z and a to z, or their full-width forms Ａ to Ｚ and ａ to ｚ.
inline bool is_latin_letter(std::string_view cell) {
  const char c = ascii_form(cell);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A character that may belong to a number inside text: a digit, a decimal point or a comma.
inline bool is_number_cell(std::string_view cell) {
  return digit_value(cell) >= 0 || in_cells(cell, decimal_point_cells) || in_cells(cell, comma_cells);
}
inline bool is_number_cell(const char_cell& cell) { return is_number_cell(cell.view()); }

// Whether the text opens with the digit `d`, ASCII or full-width.
inline bool starts_with_digit(std::string_view text, int d) {
  return digit_value(text.substr(0, 1)) == d || digit_value(text.substr(0, 3)) == d;
}

// A digit or a decimal point.
inline bool is_digit_or_point(const char_cell& cell) {
  return digit_value(cell.view()) >= 0 || in_cells(cell, decimal_point_cells);
}

// A dash or a tilde: the marks that join the two ends of a range.
inline bool is_range_mark(const char_cell& cell) {
  return in_cells(cell, dash_cells) || in_cells(cell, tilde_cells);
}

// Whether the text holds a character of the table.
bool has_cell(std::string_view text, cell_table table);
bool has_digit_char(std::string_view text);  // has_cell with digit_cells, by value
inline bool has_decimal_point(std::string_view text) { return has_cell(text, decimal_point_cells); }
inline bool has_comma(std::string_view text) { return has_cell(text, comma_cells); }
inline bool has_slash(std::string_view text) { return has_cell(text, slash_cells); }

inline bool is_open_bracket(std::string_view cell) { return in_cells(cell, open_bracket_cells); }
// A CJK ideograph: the radicals, the unified ideographs with their extensions A to G, and the
// compatibility ideographs.
bool is_cjk_char(std::string_view cell);

}  // namespace tnrules
