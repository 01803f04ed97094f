// Internal interface of the core: the output view, UTF-8 stepping, the shared character tables
// and filters, the per-thread generator and the rule declarations. Everything a rule needs from
// the framework comes from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tnrules {

// ---------------------------------------------------------------------------------------------
// Out: a view of an output string from a base offset on. It reproduces the C convention of
// handing a nested reader either the caller's own buffer (`out`) or the address of its
// terminating NUL (`out.end()`): a reader sees, clears and appends only to the part of the
// string at or after its base.
class Out {
 public:
  Out(std::string& buf) : buf_(&buf), base_(0) {}  // NOLINT: implicit, so scratch strings pass as views
  Out(std::string& buf, std::size_t base) : buf_(&buf), base_(base) {}

  std::string_view view() const { return std::string_view(*buf_).substr(base_); }
  std::size_t size() const { return buf_->size() - base_; }
  bool empty() const { return buf_->size() == base_; }
  char back() const { return buf_->back(); }  // only when !empty()
  char operator[](std::size_t i) const { return (*buf_)[base_ + i]; }

  void clear() { buf_->resize(base_); }
  void resize(std::size_t n) { buf_->resize(base_ + n); }  // truncate (or pad) this view to n bytes
  void append(std::string_view s) { buf_->append(s); }
  void push_back(char c) { buf_->push_back(c); }
  void assign(std::string_view s) {
    clear();
    append(s);
  }

  // A nested view starting at the current end: what C code gets from `out + strlen(out)`.
  Out end() const { return Out(*buf_, buf_->size()); }

  std::string& buffer() const { return *buf_; }
  std::size_t base() const { return base_; }

 private:
  std::string* buf_;
  std::size_t base_;
};

// ---------------------------------------------------------------------------------------------
// UTF-8 stepping. Text is a string_view; its end, or a NUL byte inside it, is the terminator.

// One character's bytes and a NUL. A forward step copies at most 7 bytes.
struct char_cell {
  char bytes[8] = {};
  std::uint8_t len = 0;

  std::string_view view() const { return {bytes, len}; }
  bool empty() const { return len == 0; }
  friend bool operator==(const char_cell& c, std::string_view s) { return c.view() == s; }
};

// Forward step: copies the character at `index` into `cell` and advances `index` past it.
// Returns false (cell empty, index unchanged) at the terminator. Never validates; never reads
// past the terminator (a character cut short by it is taken as far as it goes); a lead byte
// 0xFF is taken alone.
inline bool utf8_take_char(std::string_view text, std::size_t& index, char_cell& cell) {
  const unsigned char lead = index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
  cell.bytes[0] = static_cast<char>(lead);
  if (lead < 0x80) {  // the terminator, or a one-byte character: the common cases first
    cell.bytes[1] = '\0';
    cell.len = lead != 0;
    index += lead != 0;
    return lead != 0;
  }
  std::size_t i = index + 1;
  std::uint8_t n = 1;
  // A lead byte with k leading one-bits takes k bytes. 0xFF would take eight, more than a cell
  // holds, so it is taken alone like any other byte that cannot lead.
  if (lead != 0xFF) {
    for (unsigned mask = 0x40; lead & mask; mask >>= 1) {
      const unsigned char b = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
      if (b == 0) break;  // cut short by the terminator: stop there
      cell.bytes[n++] = static_cast<char>(b);
      ++i;
    }
  }
  cell.bytes[n] = '\0';
  cell.len = n;
  index = i;
  return true;
}

// Backward step: moves `index` back to the lead byte of the character ending before it and
// returns how many bytes it moved (0 at index 0). No lead byte within reach is fatal.
int utf8_retreat(std::string_view text, std::size_t& index);

// Number of characters up to the terminator. An invalid lead byte is fatal.
std::size_t utf8_char_count(std::string_view text);

// Byte length up to the terminator (the C string length of the text).
std::size_t c_length(std::string_view text);

// Offset of the first byte that breaks strict UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or npos when the whole text is strict UTF-8.
std::size_t utf8_invalid_offset(std::string_view text);

// Appends the UTF-8 encoding of a code point (caller checks it is a scalar value).
void append_utf8(std::string& out, char32_t cp);

// ---------------------------------------------------------------------------------------------
// The fatal path. The shipped library prints the diagnostic on standard output and exits with
// code 1. Inside a recover_scope (used by the C++ API), or in a build made with
// TNRULES_RECOVERABLE_FATAL, it throws fatal_unwind instead, so the caller survives.
struct fatal_unwind {
  std::string message;  // the diagnostic that would have been printed
};

class recover_scope {
 public:
  recover_scope();
  ~recover_scope();
  recover_scope(const recover_scope&) = delete;
  recover_scope& operator=(const recover_scope&) = delete;

 private:
  bool previous_;
};

[[noreturn]] void fatal(const std::string& diagnostic);

// ---------------------------------------------------------------------------------------------
// Character tables. Each lists the ASCII form of a character with its full-width and
// look-alike forms; row order matters only where noted.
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

// A Latin letter: ASCII A to Z and a to z, or their full-width forms Ａ to Ｚ and ａ to ｚ.
inline bool is_latin_letter(std::string_view cell) {
  if (cell.size() == 1) return (cell[0] >= 'A' && cell[0] <= 'Z') || (cell[0] >= 'a' && cell[0] <= 'z');
  if (cell.size() != 3 || cell[0] != '\xEF') return false;
  const unsigned char b = static_cast<unsigned char>(cell[2]);
  return (cell[1] == '\xBC' && b >= 0xA1 && b <= 0xBA) || (cell[1] == '\xBD' && b >= 0x81 && b <= 0x9A);
}

// ---------------------------------------------------------------------------------------------
// Tests and filters on the tables.
bool has_digit_char(std::string_view text);
bool has_decimal_point(std::string_view text);
bool is_open_bracket(std::string_view cell);
bool is_cjk_char(std::string_view cell);

// Empties `out`, then appends the text's digits as ASCII digits.
void keep_digits(std::string_view text, Out out);
// The same into `dst`, which has room for text.size() bytes; returns the number of digits.
std::size_t keep_digits_to(std::string_view text, char* dst);

// The digits of a text, kept on the stack when the text is short: the number readers run on
// every number of every span, and a heap string per call would cost more than the reading.
class digit_string {
 public:
  explicit digit_string(std::string_view text) {
    char* dst = small_;
    if (text.size() > sizeof small_) {
      big_.resize(text.size());
      dst = big_.data();
    }
    view_ = std::string_view(dst, keep_digits_to(text, dst));
  }
  digit_string(const digit_string&) = delete;
  digit_string& operator=(const digit_string&) = delete;
  std::string_view view() const { return view_; }

 private:
  char small_[64];
  std::string big_;
  std::string_view view_;
};
// Empties `out`, then appends digits, "." "/" "-" "~" for the matching classes; drops the rest.
void fold_number_chars(std::string_view text, Out out);
// Appends an ASCII-folded copy of the text; letters upper-cased when `upper`.
void fold_to_ascii(std::string_view text, Out out, bool upper);
// Removes every space_cells character from the string.
void strip_spaces(std::string& text);
// The value of the digits and points of the text, read with "." as the point whatever the
// locale (stops at a second point), rounded to float; 0 without digits.
float parse_decimal_value(std::string_view text);

// atoi without its faults: optional leading spaces and sign, then ASCII digits up to the first
// other byte; locale-independent; saturates at the 32-bit limits instead of overflowing.
std::int32_t parse_int32(std::string_view text);

// ---------------------------------------------------------------------------------------------
// The per-thread generator: x = x * 214013 + 2531011 (mod 2^32), each draw (x >> 16) & 0x7FFF.
// State 1 on every new thread, so a fresh thread draws 41, 18467, 6334, ...
int draw_random();
#ifdef TNRULES_RECOVERABLE_FATAL
void restart_thread_random();  // fuzz builds only
#endif

// ---------------------------------------------------------------------------------------------
// The rules. Each writes the reading of `in` into `out` (some clear it first, others append).
#define TNRULES_RULE(code, description) void code(std::string_view in, Out out, int variant);
#include "rules.def"
#undef TNRULES_RULE

}  // namespace tnrules
