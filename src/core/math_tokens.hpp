// The tokens of an expression as written: numbers, one-letter variables, the constants π and ∞,
// operators and signs of relation. The front end finds expressions with them and the readers of
// our own read them, so that both see the same operators in the same characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tnrules {

enum class math_kind : std::uint8_t {
  end,       // the end of the text
  number,    // digits, thousands commas, a decimal point
  letter,    // one ASCII letter that is no part of a longer word
  constant,  // π or ∞
  op,        // an operator or a sign of relation
  open_brace,
  close_brace,
  space,
  other,  // anything else, a word of several letters included
};

enum class math_op : std::uint8_t {
  none,
  plus,           // + ＋ ﹢
  minus,          // the dashes and the minus sign
  times,          // × * ＊ ╳ ﹡
  divide,         // ÷
  slash,          // / ／ ∕ ╱
  equals,         // = ＝ ﹦
  not_equal,      // ≠
  approx,         // ≈
  less,           // <
  greater,        // >
  less_equal,     // ≤ ≦ <=
  greater_equal,  // ≥ ≧ >=
  plus_minus,     // ±
  minus_plus,     // ∓
  caret,          // ^
};

struct math_token {
  math_kind kind = math_kind::end;
  math_op op = math_op::none;
  std::size_t begin = 0, end = 0;
};

// The token at byte `p` of the text. A letter is one only when no ASCII letter stands right
// before or after it (the x of 3x is one; "max" is other); whether an x between two numbers is
// "times" is for the reader of the expression to say.
math_token math_token_at(std::string_view text, std::size_t p);

// Signs of relation: = ≠ ≈ < > ≤ ≥.
constexpr bool is_relation(math_op o) {
  return o == math_op::equals || o == math_op::not_equal || o == math_op::approx || o == math_op::less ||
         o == math_op::greater || o == math_op::less_equal || o == math_op::greater_equal;
}
// Operators that may stand between two terms.
constexpr bool is_binary(math_op o) {
  return o == math_op::plus || o == math_op::minus || o == math_op::times || o == math_op::divide ||
         o == math_op::slash || o == math_op::plus_minus || o == math_op::minus_plus || is_relation(o);
}
// Signs that may stand before a term: -1, +1, ±2.
constexpr bool is_unary(math_op o) {
  return o == math_op::plus || o == math_op::minus || o == math_op::plus_minus || o == math_op::minus_plus;
}

// What a token is in an expression.
enum class math_role : std::uint8_t {
  number,
  variable,  // a letter
  constant,  // π, ∞
  unary,     // a sign before a term
  binary,    // an operator between two terms (an x between two numbers too: 2x3)
  power,     // a caret and its exponent, braces included: the token spans all of it
};

// What an expression holds, for the finder to choose its class.
struct math_features {
  std::size_t end = 0;  // past the last term; 0: no expression
  int binaries = 0;
  int minuses = 0;  // of the binaries, dashes
  bool number = false, letter = false, constant = false, power = false;
  bool relation = false;      // = ≠ ≈ < > ≤ ≥
  bool comparison = false;    // ≠ ≈ < > ≤ ≥
  bool plus_minus = false;    // ± ∓ anywhere
  bool signed_start = false;  // a sign, or a sign of relation, before the first term
};

namespace math_detail {
inline std::size_t skip_spaces(std::string_view text, std::size_t p) {
  while (p < text.size() && text[p] == ' ') ++p;
  return p;
}
inline bool is_x(std::string_view text, const math_token& t) {
  return t.kind == math_kind::letter && (text[t.begin] == 'x' || text[t.begin] == 'X');
}
inline bool atom(const math_token& t) {
  return t.kind == math_kind::number || t.kind == math_kind::letter || t.kind == math_kind::constant;
}
// Whether a term can start at p: signs, then a number, a letter or a constant.
inline bool term_at(std::string_view text, std::size_t p) {
  for (int signs = 0; signs < 4; ++signs) {
    const math_token t = math_token_at(text, p);
    if (atom(t)) return true;
    if (t.kind != math_kind::op || !is_unary(t.op)) return false;
    p = t.end;
  }
  return false;
}
// A caret and its exponent at p (^2, ^-3, ^{-3}); its end, or 0.
inline std::size_t power_end(std::string_view text, std::size_t p) {
  math_token t = math_token_at(text, p);
  if (t.kind != math_kind::op || t.op != math_op::caret) return 0;
  std::size_t q = t.end;
  const bool braces = math_token_at(text, q).kind == math_kind::open_brace;
  if (braces) q = math_token_at(text, q).end;
  t = math_token_at(text, q);
  if (t.kind == math_kind::op && t.op == math_op::minus) q = t.end;
  t = math_token_at(text, q);
  if (t.kind != math_kind::number && t.kind != math_kind::letter) return 0;
  q = t.end;
  if (braces) {
    t = math_token_at(text, q);
    if (t.kind != math_kind::close_brace) return 0;
    q = t.end;
  }
  return q;
}
}  // namespace math_detail

// Walks the expression that starts at byte `p`: terms (signs, a number or a letter or a
// constant, a letter or a constant right after a number as its factor: 3x, 2π; a power) joined by
// binary operators, spaces allowed around them; at most 16 operators, so that the walk looks a
// bounded way ahead. `visit(token, role)` is called for each token, in order, once it is sure to
// belong to the expression. An x between two numbers is "times" (2x3, 2 x 3), any other x a
// variable (3x+5).
template <class Visit>
math_features walk_expression(std::string_view text, std::size_t p, Visit&& visit) {
  using namespace math_detail;
  math_features f;
  // A sign of relation may stand before the first term: ≥100 (at least a hundred).
  if (const math_token r = math_token_at(text, p);
      r.kind == math_kind::op && is_relation(r.op) && r.op != math_op::equals && term_at(text, r.end)) {
    f.relation = f.comparison = f.signed_start = true;
    visit(r, math_role::unary);
    p = r.end;
  }
  if (!term_at(text, p)) return f;
  std::size_t q = p;
  for (;;) {
    // A term: its signs, its atom, a factor and a power.
    math_token t = math_token_at(text, q);
    while (t.kind == math_kind::op) {
      if (q == p) f.signed_start = true;
      f.plus_minus = f.plus_minus || t.op == math_op::plus_minus || t.op == math_op::minus_plus;
      visit(t, math_role::unary);
      t = math_token_at(text, t.end);
    }
    const bool number = t.kind == math_kind::number;
    f.number = f.number || number;
    f.letter = f.letter || t.kind == math_kind::letter;
    f.constant = f.constant || t.kind == math_kind::constant;
    visit(t, number                        ? math_role::number
             : t.kind == math_kind::letter ? math_role::variable
                                           : math_role::constant);
    q = t.end;
    if (number) {
      const math_token factor = math_token_at(text, q);
      const bool times =
          is_x(text, factor) && math_token_at(text, skip_spaces(text, factor.end)).kind == math_kind::number;
      if (!times && (factor.kind == math_kind::letter || factor.kind == math_kind::constant)) {
        f.letter = f.letter || factor.kind == math_kind::letter;
        f.constant = f.constant || factor.kind == math_kind::constant;
        visit(factor, factor.kind == math_kind::letter ? math_role::variable : math_role::constant);
        q = factor.end;
      }
    }
    if (const std::size_t e = power_end(text, q)) {
      f.power = true;
      visit(math_token{math_kind::op, math_op::caret, q, e}, math_role::power);
      q = e;
    }
    f.end = q;
    if (f.binaries == 16) return f;
    // An operator, and a term after it.
    const std::size_t o = skip_spaces(text, q);
    math_token op = math_token_at(text, o);
    const bool x_times =
        is_x(text, op) && number && math_token_at(text, skip_spaces(text, op.end)).kind == math_kind::number;
    if (!(x_times || (op.kind == math_kind::op && is_binary(op.op)))) return f;
    const std::size_t r = skip_spaces(text, op.end);
    if (!term_at(text, r)) return f;
    if (x_times) {
      op.kind = math_kind::op;
      op.op = math_op::times;
    }
    ++f.binaries;
    f.minuses += op.op == math_op::minus;
    f.relation = f.relation || is_relation(op.op);
    f.comparison = f.comparison || (is_relation(op.op) && op.op != math_op::equals);
    f.plus_minus = f.plus_minus || op.op == math_op::plus_minus || op.op == math_op::minus_plus;
    visit(op, math_role::binary);
    q = r;
  }
}

// The tokens of one expression with their roles, as a reader walks them.
class expression_tokens {
 public:
  struct token {
    math_token t;
    math_role role;
  };
  // An expression has at most 16 operators; each term at most a few signs, an atom, a factor and
  // a power.
  static constexpr std::size_t most = 160;

  // Walks the expression at the start of `text`; false where there is none, or more tokens than
  // `most`. `end()` is where the walk stopped.
  bool read(std::string_view text) {
    text_ = text;
    n_ = 0;
    end_ = walk_expression(text, 0, [&](const math_token& t, math_role r) {
             if (n_ < most) tokens_[n_++] = {t, r};
           }).end;
    return end_ != 0 && n_ != most;
  }
  std::size_t size() const { return n_; }
  std::size_t end() const { return end_; }
  const token& operator[](std::size_t i) const { return tokens_[i]; }
  std::string_view text(std::size_t i) const {
    return text_.substr(tokens_[i].t.begin, tokens_[i].t.end - tokens_[i].t.begin);
  }

  // Whether the tokens from i are a/b of two whole numbers written tight, no power after them:
  // read as a fraction.
  bool fraction_at(std::size_t i) const {
    return i + 2 < n_ && tokens_[i].role == math_role::number && tokens_[i + 1].role == math_role::binary &&
           tokens_[i + 1].t.op == math_op::slash && tokens_[i + 2].role == math_role::number &&
           whole(text(i)) && whole(text(i + 2)) && tokens_[i + 1].t.begin == tokens_[i].t.end &&
           tokens_[i + 2].t.begin == tokens_[i + 1].t.end &&
           !(i + 3 < n_ && tokens_[i + 3].role == math_role::power);
  }

 private:
  static bool whole(std::string_view n) {
    for (char c : n)
      if (c < '0' || c > '9') return false;
    return !n.empty();
  }

  std::string_view text_;
  std::array<token, most> tokens_;
  std::size_t n_ = 0, end_ = 0;
};

}  // namespace tnrules
