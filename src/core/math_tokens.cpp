// The tokens of an expression as written.
#include "math_tokens.hpp"

#include <array>

#include "cells.hpp"
#include "units.hpp"
#include "utf8.hpp"

namespace tnrules {

namespace {

// Plain range checks, so the answer does not hang on the locale, and no byte of a multi-byte UTF-8
// character passes as a letter.
bool ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct op_form {
  std::string_view written;
  math_op op;
};
// Two-character forms first.
// clang-format off
constexpr std::array<op_form, 27> op_forms = {{
    {"<=", math_op::less_equal}, {">=", math_op::greater_equal},
    {"+", math_op::plus},        {"＋", math_op::plus},       {"﹢", math_op::plus},
    {"-", math_op::minus},       {"－", math_op::minus},      {"–", math_op::minus},
    {"—", math_op::minus},       {"─", math_op::minus},       {"−", math_op::minus},
    {"×", math_op::times},       {"*", math_op::times},       {"＊", math_op::times},
    {"╳", math_op::times},       {"﹡", math_op::times},      {"÷", math_op::divide},
    {"=", math_op::equals},      {"＝", math_op::equals},     {"﹦", math_op::equals},
    {"≠", math_op::not_equal},   {"≈", math_op::approx},      {"<", math_op::less},
    {">", math_op::greater},     {"≤", math_op::less_equal},  {"≥", math_op::greater_equal},
    {"^", math_op::caret},
}};
// clang-format on

}  // namespace

// Tries one class after another and returns at the first that fits. No state is kept between
// calls, so a caller can look ahead freely and moves on by passing `end` back as `p`.
math_token math_token_at(std::string_view text, std::size_t p) {
  math_token t;
  t.begin = p;
  // Here `end` stays 0, not `p`, so check the kind before stepping on from it.
  if (p >= text.size() || text[p] == '\0') return t;
  const char b = text[p];
  if (b == ' ') {
    t.kind = math_kind::space;
    t.end = p + 1;
    return t;
  }
  if (const std::size_t n = quantity_number_end(text, p); n > p) {
    t.kind = math_kind::number;
    t.end = n;
    return t;
  }
  if (ascii_letter(b)) {
    std::size_t e = p;
    while (e < text.size() && ascii_letter(text[e])) ++e;
    // The look back matters when `p` falls inside a word: at the x of "max" the run is one letter
    // long, but the a before it makes the token other.
    const bool alone = e == p + 1 && (p == 0 || !ascii_letter(text[p - 1]));
    t.kind = alone ? math_kind::letter : math_kind::other;
    t.end = e;
    return t;
  }
  // One byte is right for the braces; the branches below that match longer signs overwrite it.
  t.end = p + 1;
  if (b == '{' || b == '}') {
    t.kind = b == '{' ? math_kind::open_brace : math_kind::close_brace;
    return t;
  }
  // The first match wins: "<=5" gives less_equal with `end` at p + 2, where "<" tried earlier
  // would leave a stray "=".
  for (const op_form& f : op_forms)
    if (text.substr(p, f.written.size()) == f.written) {
      t.kind = math_kind::op;
      t.op = f.op;
      t.end = p + f.written.size();
      return t;
    }
  for (std::string_view s : {"±", "∓"})
    if (text.substr(p, s.size()) == s) {
      t.kind = math_kind::op;
      t.op = s == "±" ? math_op::plus_minus : math_op::minus_plus;
      t.end = p + s.size();
      return t;
    }
  for (std::string_view s : {"π", "∞"})
    if (text.substr(p, s.size()) == s) {
      t.kind = math_kind::constant;
      t.end = p + s.size();
      return t;
    }
  if (slash_end(text, p)) {
    t.kind = math_kind::op;
    t.op = math_op::slash;
    t.end = slash_end(text, p);
    return t;
  }
  std::size_t i = p;
  char_cell c;
  utf8_take_char(text, i, c);
  t.kind = math_kind::other;
  t.end = i;
  return t;
}

}  // namespace tnrules
