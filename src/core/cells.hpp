// Character tables and their matchers. Each table lists the ASCII form of a character with its
// full-width and look-alike forms; row order matters only where noted.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "utf8.hpp"

namespace tnrules {

using cell_table = std::span<const std::string_view>;

// A cell of up to four bytes as one integer: its bytes in order from the lowest, and its length
// above them, so that two such cells are equal exactly when their keys are. A longer cell keys by
// its first four bytes and its length, and is compared by its bytes as well.
constexpr std::uint64_t cell_key(std::string_view s) {
  std::uint64_t k = 0;
  for (std::size_t i = 0; i < s.size() && i < 4; ++i)
    k |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * i);
  return k | (std::uint64_t{s.size()} << 32);
}
inline std::uint64_t cell_key(const char_cell& c) {
  std::uint32_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, c.bytes, sizeof v);  // the bytes past the cell are masked off
  } else {
    for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(c.bytes[i])} << (8 * i);
  }
  v &= c.len >= 4 ? 0xFFFFFFFFu : (std::uint32_t{1} << (8 * c.len)) - 1;
  return v | (std::uint64_t{c.len} << 32);
}

// Row of a cell in a table with keys, or -1. A cell of one ASCII byte is looked up in the
// table's mask of them; a cell of up to four bytes is equal to a row exactly when its key is.
inline int find_cell(const std::uint64_t* keys, const std::string_view* cells, const std::uint64_t* ascii,
                     std::size_t n, std::uint64_t key, std::string_view c) {
  if (c.size() == 1) {
    const auto b = static_cast<unsigned char>(c[0]);
    if (b >= 0x80 || ((ascii[b / 64] >> (b % 64)) & 1) == 0) return -1;
  }
  if (c.size() <= 4) {
    for (std::size_t i = 0; i < n; ++i)
      if (keys[i] == key) return static_cast<int>(i);
    return -1;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (keys[i] == key && cells[i] == c) return static_cast<int>(i);
  return -1;
}

// Whether a cell of up to four bytes is in a table: one comparison per row, without a branch.
inline bool has_key(const std::uint64_t* keys, std::size_t n, std::uint64_t key) {
  bool found = false;
  for (std::size_t i = 0; i < n; ++i) found |= keys[i] == key;
  return found;
}

// A table of cells, found by comparing one key per row instead of the bytes of every cell.
template <std::size_t N>
class cell_list {
 public:
  template <typename... S>
  constexpr cell_list(S... cells)
      : cells_{std::string_view(cells)...}, keys_{cell_key(std::string_view(cells))...} {
    static_assert(sizeof...(S) == N);
    for (std::string_view c : cells_)
      if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80)
        ascii_[static_cast<unsigned char>(c[0]) / 64] |= std::uint64_t{1}
                                                         << (static_cast<unsigned char>(c[0]) % 64);
  }

  constexpr std::size_t size() const { return N; }
  constexpr std::string_view operator[](std::size_t i) const { return cells_[i]; }
  constexpr auto begin() const { return cells_.begin(); }
  constexpr auto end() const { return cells_.end(); }
  constexpr operator cell_table() const { return cells_; }  // NOLINT: a table passes as a span

  // Row of the cell, or -1.
  int index(const char_cell& c) const {
    return find_cell(keys_.data(), cells_.data(), ascii_, N, cell_key(c), c.view());
  }
  int index(std::string_view c) const {
    return find_cell(keys_.data(), cells_.data(), ascii_, N, cell_key(c), c);
  }
  bool contains(const char_cell& c) const {
    if (c.len == 1) return static_cast<unsigned char>(c.bytes[0]) < 0x80 && has_ascii(c.bytes[0]);
    if (c.len > 4) return index(c) >= 0;
    return has_key(keys_.data(), N, cell_key(c));
  }
  bool contains(std::string_view c) const { return index(c) >= 0; }

  constexpr const std::uint64_t* keys() const { return keys_.data(); }
  constexpr const std::string_view* cells() const { return cells_.data(); }
  constexpr const std::uint64_t* ascii() const { return ascii_; }
  // Whether the one-byte character `b` (below 0x80) is a cell of the table.
  constexpr bool has_ascii(char b) const {
    const auto u = static_cast<unsigned char>(b);
    return (ascii_[u / 64] >> (u % 64)) & 1;
  }

 private:
  std::array<std::string_view, N> cells_;
  std::array<std::uint64_t, N> keys_;
  std::uint64_t ascii_[2] = {};
};

// Where the first character of the table starts in the text at or after `from` (which starts a
// character), and in `after` where it ends: what a walk of forward steps finds, with ASCII
// passed over byte by byte. At the terminator when there is none (`after` too).
template <std::size_t N>
std::size_t find_cell(std::string_view text, std::size_t from, const cell_list<N>& table,
                      std::size_t& after) {
  char_cell c;
  for (std::size_t i = from; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b - 1u < 0x7Fu) {
      if (table.has_ascii(static_cast<char>(b))) {
        after = i + 1;
        return i;
      }
      ++i;
      continue;
    }
    const std::size_t at = i;
    if (!utf8_take_char(text, i, c)) {
      after = at;
      return at;
    }
    if (table.contains(c)) {
      after = i;
      return at;
    }
  }
  after = text.size();
  return text.size();
}

// A cell_list of any size, for rows that each name a table.
class cell_set {
 public:
  template <std::size_t N>
  constexpr cell_set(const cell_list<N>& list)  // NOLINT
      : keys_(list.keys()), cells_(list.cells()), ascii_(list.ascii()), size_(N) {}

  int index(const char_cell& c) const {
    return find_cell(keys_, cells_, ascii_, size_, cell_key(c), c.view());
  }
  bool contains(const char_cell& c) const { return index(c) >= 0; }
  constexpr operator cell_table() const { return {cells_, size_}; }  // NOLINT

 private:
  const std::uint64_t* keys_;
  const std::string_view* cells_;
  const std::uint64_t* ascii_;
  std::size_t size_;
};
inline bool in_cells(const char_cell& cell, const cell_set& table) { return table.contains(cell); }

// Whether no cell is in two of the tables (so that one lookup can stand for testing each).
constexpr bool disjoint_tables(std::initializer_list<cell_table> tables) {
  for (const cell_table* t = tables.begin(); t != tables.end(); ++t)
    for (const cell_table* u = t + 1; u != tables.end(); ++u)
      for (std::string_view a : *t)
        for (std::string_view b : *u)
          if (a == b) return false;
  return true;
}

// One lookup for several tables: the value of the first row whose table holds the cell, or
// `none`. ASCII cells are found by their byte, others by key in sorted order; every cell of the
// rows has at most four bytes, and at most `Capacity` of them have more than one.
template <typename V, std::size_t Capacity>
class cell_map {
 public:
  struct row {
    cell_set cells;
    V value;
  };
  template <std::size_t Rows>
  constexpr cell_map(const std::array<row, Rows>& rows, V none) : none_(none) {
    ascii_.fill(none);
    for (const row& r : rows) {
      for (std::string_view cell : cell_table(r.cells)) {
        if (cell.size() == 1) {
          V& slot = ascii_[static_cast<unsigned char>(cell[0])];
          if (slot == none) slot = r.value;
          continue;
        }
        if (cell.empty() || cell.size() > 4) throw "a cell_map holds cells of one to four bytes";
        const std::uint64_t key = cell_key(cell);
        std::size_t at = 0;
        while (at < size_ && keys_[at] < key) ++at;
        if (at < size_ && keys_[at] == key) continue;  // an earlier row has it
        if (size_ == Capacity) throw "a cell_map's capacity is too small";
        for (std::size_t k = size_; k > at; --k) {
          keys_[k] = keys_[k - 1];
          values_[k] = values_[k - 1];
        }
        keys_[at] = key;
        values_[at] = r.value;
        ++size_;
      }
    }
  }

  V operator()(const char_cell& c) const {
    if (c.len == 1) return c.bytes[0] & 0x80 ? none_ : ascii_[static_cast<unsigned char>(c.bytes[0])];
    return c.len <= 4 ? find(cell_key(c)) : none_;
  }
  V operator()(std::string_view c) const {
    if (c.size() == 1) return c[0] & 0x80 ? none_ : ascii_[static_cast<unsigned char>(c[0])];
    return !c.empty() && c.size() <= 4 ? find(cell_key(c)) : none_;
  }

 private:
  V find(std::uint64_t key) const {
    std::size_t lo = 0, hi = size_;
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (keys_[mid] < key)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo < size_ && keys_[lo] == key ? values_[lo] : none_;
  }

  std::array<V, 128> ascii_{};
  std::array<std::uint64_t, Capacity> keys_{};
  std::array<V, Capacity> values_{};
  std::size_t size_ = 0;
  V none_;
};

// Row i is ASCII digit i for i < 10, full-width digit i - 10 otherwise. Tests for digits use
// digit_value and is_digit_cell, which need no table.
// clang-format off
inline constexpr cell_list<20> digit_cells = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
// clang-format on
inline constexpr cell_list<18> nonzero_digit_cells = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                                      "１", "２", "３", "４", "５", "６", "７", "８", "９"};
inline constexpr cell_list<3> decimal_point_cells = {"．", "‧", "."};
inline constexpr cell_list<3> comma_cells = {",", "，", "﹐"};
inline constexpr cell_list<4> slash_cells = {"/", "∕", "╱", "／"};
inline constexpr cell_list<4> colon_cells = {":", "：", "︰", "﹕"};
inline constexpr cell_list<3> plus_cells = {"+", "＋", "﹢"};
inline constexpr cell_list<6> dash_cells = {"-", "－", "–", "—", "─", "−"};
inline constexpr cell_list<7> times_cells = {"*", "x", "X", "×", "╳", "＊", "﹡"};
inline constexpr cell_list<2> tilde_cells = {"~", "～"};
// The marks that join the two ends of a range: the dashes, then the tildes.
inline constexpr cell_list<8> range_mark_cells = {"-", "－", "–", "—", "─", "−", "~", "～"};
static_assert([] {
  for (std::size_t i = 0; i < range_mark_cells.size(); ++i)
    if (range_mark_cells[i] != (i < dash_cells.size() ? dash_cells[i] : tilde_cells[i - dash_cells.size()]))
      return false;
  return range_mark_cells.size() == dash_cells.size() + tilde_cells.size();
}());
inline constexpr cell_list<3> space_cells = {" ", "\t", "\u3000"};
inline constexpr cell_list<3> percent_cells = {"﹪", "％", "%"};
inline constexpr cell_list<3> ampersand_cells = {"＆", "﹠", "&"};
inline constexpr cell_list<3> question_mark_cells = {"?", "？", "﹖"};
inline constexpr cell_list<3> equals_cells = {"=", "＝", "﹦"};
inline constexpr cell_list<3> underscore_cells = {"_", "＿", "ˍ"};
inline constexpr cell_list<3> at_sign_cells = {"@", "＠", "﹫"};
inline constexpr cell_list<3> hash_cells = {"#", "＃", "﹟"};
// The two bracket tables are paired by index.
// clang-format off
inline constexpr cell_list<10> open_bracket_cells = {
    "(", "（", "﹙", "〔", "〈", "﹝", "「", "［", "『", "【"};
inline constexpr cell_list<10> close_bracket_cells = {
    ")", "）", "﹚", "〕", "〉", "﹞", "」", "］", "』", "】"};
// clang-format on

// Index of the cell in the table, or -1. Tables of cell_list find a cell by its key; any other
// table compares the bytes of each row.
inline int cell_index(std::string_view cell, cell_table table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == cell) return static_cast<int>(i);
  return -1;
}
inline bool in_cells(std::string_view cell, cell_table table) { return cell_index(cell, table) >= 0; }
inline bool in_cells(const char_cell& cell, cell_table table) { return cell_index(cell.view(), table) >= 0; }
template <std::size_t N>
int cell_index(std::string_view cell, const cell_list<N>& table) {
  return table.index(cell);
}
template <std::size_t N>
int cell_index(const char_cell& cell, const cell_list<N>& table) {
  return table.index(cell);
}
template <std::size_t N>
bool in_cells(std::string_view cell, const cell_list<N>& table) {
  return table.contains(cell);
}
template <std::size_t N>
bool in_cells(const char_cell& cell, const cell_list<N>& table) {
  return table.contains(cell);
}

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
inline int digit_value(const char_cell& cell) {
  const auto b = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(cell.bytes[i])); };
  if (cell.len == 1) return b(0) >= '0' && b(0) <= '9' ? b(0) - '0' : -1;
  // Full-width ０ to ９ are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
  if (cell.len == 3 && b(0) == 0xEF && b(1) == 0xBC && b(2) >= 0x90 && b(2) <= 0x99) return b(2) - 0x90;
  return -1;
}

// A digit of digit_cells.
inline bool is_digit_cell(std::string_view cell) { return digit_value(cell) >= 0; }
inline bool is_digit_cell(const char_cell& cell) { return digit_value(cell) >= 0; }

// A Latin letter: ASCII A to Z and a to z, or their full-width forms Ａ to Ｚ and ａ to ｚ.
inline bool is_latin_letter(std::string_view cell) {
  const char c = ascii_form(cell);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The capital of a Latin letter cell (ASCII or full-width), or 0 for any other character.
inline char latin_capital(std::string_view cell) {
  const char c = ascii_form(cell);
  if (c >= 'A' && c <= 'Z') return c;
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return 0;
}

// A character that may belong to a number inside text: a digit, a decimal point or a comma.
inline bool is_number_cell(std::string_view cell) {
  return digit_value(cell) >= 0 || in_cells(cell, decimal_point_cells) || in_cells(cell, comma_cells);
}
inline bool is_number_cell(const char_cell& cell) {
  if (cell.len == 1) {
    const char c = cell.bytes[0];
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
  }
  return digit_value(cell) >= 0 || decimal_point_cells.contains(cell) || comma_cells.contains(cell);
}

// Whether the text opens with the digit `d`, ASCII or full-width.
inline bool starts_with_digit(std::string_view text, int d) {
  return digit_value(text.substr(0, 1)) == d || digit_value(text.substr(0, 3)) == d;
}

// A digit or a decimal point.
inline bool is_digit_or_point(const char_cell& cell) {
  return digit_value(cell) >= 0 || decimal_point_cells.contains(cell);
}

// A dash or a tilde: the marks that join the two ends of a range.
inline bool is_range_mark(const char_cell& cell) { return range_mark_cells.contains(cell); }

// Whether the text holds a character of the table.
bool has_cell(std::string_view text, cell_table table);
template <std::size_t N>
bool has_cell(std::string_view text, const cell_list<N>& table) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);)
    if (table.contains(c)) return true;
  return false;
}
bool has_digit_char(std::string_view text);  // has_cell with digit_cells, by value
inline bool has_decimal_point(std::string_view text) { return has_cell(text, decimal_point_cells); }
inline bool has_comma(std::string_view text) { return has_cell(text, comma_cells); }
inline bool has_slash(std::string_view text) { return has_cell(text, slash_cells); }

inline bool is_open_bracket(std::string_view cell) { return in_cells(cell, open_bracket_cells); }
// A CJK ideograph: the radicals, the unified ideographs with their extensions A to G, and the
// compatibility ideographs.
inline bool is_cjk_char(std::string_view cell) {
  const auto b = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(cell[i])}; };
  if (cell.size() == 3) {
    const std::uint32_t v = b(0) << 16 | b(1) << 8 | b(2);
    return (v >= 0xE2BA80 && v <= 0xE2BBBF) || (v >= 0xE2BC80 && v <= 0xE2BF9F) ||
           (v >= 0xE39080 && v <= 0xE4B6BF) || (v >= 0xE4B880 && v <= 0xE9BFBF) ||
           (v >= 0xEFA480 && v <= 0xEFABBF);
  }
  if (cell.size() == 4) {
    const std::uint32_t v = b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    return (v >= 0xF0A08080 && v <= 0xF0AA9B9F) || (v >= 0xF0AA9C80 && v <= 0xF0AB9CBF) ||
           (v >= 0xF0AB9D80 && v <= 0xF0AEAFAF) || (v >= 0xF0AFA080 && v <= 0xF0AFA89F) ||
           (v >= 0xF0B08080 && v <= 0xF0B18D8A);
  }
  return false;
}

}  // namespace tnrules
