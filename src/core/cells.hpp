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
inline constexpr std::array<std::string_view, 20> digit_cells = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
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
inline constexpr std::array<std::string_view, 10> open_bracket_cells = {
    "(", "（", "﹙", "〔", "〈", "﹝", "「", "［", "『", "【"};
inline constexpr std::array<std::string_view, 10> close_bracket_cells = {
    ")", "）", "﹚", "〕", "〉", "﹞", "」", "］", "』", "】"};

// Index of the cell in the table, or -1.
inline int cell_index(std::string_view cell, cell_table table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == cell) return static_cast<int>(i);
  return -1;
}
inline bool in_cells(std::string_view cell, cell_table table) { return cell_index(cell, table) >= 0; }
inline bool in_cells(const char_cell& cell, cell_table table) { return cell_index(cell.view(), table) >= 0; }

// Value 0..9 of a cell of digit_cells, or -1.
inline int digit_value(std::string_view cell) {
  if (cell.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(cell[0]);
    return c >= '0' && c <= '9' ? c - '0' : -1;
  }
  if (cell.size() == 3 && cell[0] == '\xEF' && cell[1] == '\xBC') {
    const unsigned char c = static_cast<unsigned char>(cell[2]);
    return c >= 0x90 && c <= 0x99 ? c - 0x90 : -1;
  }
  return -1;
}

// A digit of digit_cells.
inline bool is_digit_cell(std::string_view cell) { return digit_value(cell) >= 0; }
inline bool is_digit_cell(const char_cell& cell) { return digit_value(cell.view()) >= 0; }

// A Latin letter: ASCII A to Z and a to z, or their full-width forms Ａ to Ｚ and ａ to ｚ.
inline bool is_latin_letter(std::string_view cell) {
  if (cell.size() == 1) return (cell[0] >= 'A' && cell[0] <= 'Z') || (cell[0] >= 'a' && cell[0] <= 'z');
  if (cell.size() != 3 || cell[0] != '\xEF') return false;
  const unsigned char b = static_cast<unsigned char>(cell[2]);
  return (cell[1] == '\xBC' && b >= 0xA1 && b <= 0xBA) || (cell[1] == '\xBD' && b >= 0x81 && b <= 0x9A);
}

bool has_digit_char(std::string_view text);
bool has_decimal_point(std::string_view text);
bool is_open_bracket(std::string_view cell);
bool is_cjk_char(std::string_view cell);

}  // namespace tnrules
