// TN_EN_FRACTION: a fraction in English: one half, three quarters, one sixteenth, two and a
// half, minus one third; "over" for two numbers that are no share; 24/7 as it is said.
#include "../core/cells.hpp"
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"
#include "readers_en.hpp"

namespace tnrules {

namespace {

// An ordinal's letters after a fraction (1/4th, 1/3RD): they add nothing to the reading.
bool ordinal_suffix(std::string_view s) {
  if (s.size() != 2) return false;
  const char a = static_cast<char>(s[0] | 0x20), b = static_cast<char>(s[1] | 0x20);
  return (a == 's' && b == 't') || (a == 'n' && b == 'd') || (a == 'r' && b == 'd') || (a == 't' && b == 'h');
}

}  // namespace

void TN_EN_FRACTION(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  std::size_t p = 0;
  std::string_view sign;
  if (const std::size_t s = sign_end(in, 0)) {
    sign = in.substr(0, s);
    p = s;
  }
  amount_parts a;
  const std::size_t q = take_amount(in, p, a, false);
  if (q == p || !a.fraction() || !(q == in.size() || ordinal_suffix(in.substr(q)))) return NESWND(in, out, 1);
  if (!sign.empty()) readers_en::word(out, in_cells(sign, plus_cells) ? "plus" : "minus");
  if (variant == 2 || variant == 3) {
    // Two numbers, not a share: 130 over 85, or 24/7 said as twenty-four seven.
    if (a.mixed()) read_cardinal_en(a.number, out);
    read_cardinal_en(a.over, out);
    if (variant == 2) readers_en::word(out, "over");
    read_cardinal_en(a.under, out);
    return;
  }
  readers_en::amount_words(a, out);
}

}  // namespace tnrules
