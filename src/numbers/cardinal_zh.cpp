// The Chinese cardinal in four-digit groups, and the choice between it and the digit-by-digit
// reading.
#include <string>

#include "numbers.hpp"

namespace tnrules {

namespace {

// The form of 2 used before a place word or a group unit.
constexpr std::string_view zh_liang = "兩";
// Thirteen groups of four digits: 萬 names the second, 極 the thirteenth.
constexpr std::size_t max_cardinal_digits = 4 * (zh_big_units.size() + 1);

std::string_view digit_word(char d) { return zh_digit_words[static_cast<std::size_t>(d - '0')]; }

// Reads a group shorter than four digits that leads the number (its first digit is not 0 unless
// the number is 0 itself).
void read_short_first_group(std::string_view g, Out& out, int variant, bool& pending_zero) {
  if (g.size() == 1) {
    out.append(g[0] == '2' && variant == 1 ? zh_liang : digit_word(g[0]));
  } else if (g.size() == 2) {
    if (g[0] != '1') out.append(digit_word(g[0]));
    out.append(zh_small_units[0]);
    if (g[1] == '0')
      pending_zero = true;
    else
      out.append(digit_word(g[1]));
  } else {
    out.append(g[0] == '2' ? zh_liang : digit_word(g[0]));
    out.append(zh_small_units[1]);
    if (g[1] != '0') {
      out.append(digit_word(g[1]));
      out.append(zh_small_units[0]);
    }
    if (g[2] == '0') {
      pending_zero = true;
    } else {
      if (g[1] == '0') out.append(zh_digit_words[0]);
      out.append(digit_word(g[2]));
    }
  }
}

// Reads a full group of four digits place by place (千 百 十 and units).
void read_four_digit_group(std::string_view g, Out& out, bool& pending_zero) {
  for (std::size_t place = 0; place < 4; ++place) {
    char d = g[place];
    if (d == '0') {
      pending_zero = true;
      continue;
    }
    if (pending_zero) {
      out.append(zh_digit_words[0]);
      pending_zero = false;
    }
    // 兩 only before 千 and 百: the tens say 二十, the units 二.
    out.append(d == '2' && place < 2 ? zh_liang : digit_word(d));
    if (place < 3) out.append(zh_small_units[2 - place]);
  }
}

}  // namespace

void read_cardinal_zh(std::string_view text, Out out, int variant) {
  std::string digits;
  keep_digits(text, digits);
  std::size_t first = 0;
  while (first + 1 < digits.size() && digits[first] == '0') ++first;
  std::string_view number = std::string_view(digits).substr(first);
  if (number.size() > max_cardinal_digits) {
    // Too long to name: every digit, the leading zeros included.
    NTISFW(text, out, 0);
    return;
  }
  out.clear();
  bool pending_zero = false;
  std::size_t groups = (number.size() + 3) / 4;
  std::size_t head = number.size() % 4 == 0 ? 4 : number.size() % 4;
  std::size_t pos = 0;
  for (std::size_t g = groups; g-- > 0;) {
    std::size_t len = pos == 0 ? head : 4;
    std::string_view group = number.substr(pos, len);
    pos += len;
    if (len < 4)
      read_short_first_group(group, out, variant, pending_zero);
    else
      read_four_digit_group(group, out, pending_zero);
    if (g >= 1 && !(len == 4 && group == "0000")) out.append(zh_big_units[g - 1]);
  }
}

void read_shorter_zh(std::string_view text, Out out) {
  std::string cardinal;
  read_cardinal_zh(text, cardinal, 1);
  std::string digits;
  NTISFW(text, digits, 0);
  std::size_t i = 0;
  char_cell first;
  utf8_take_char(text, i, first);
  bool by_digits = true;
  if (first != "0" && first != "０") {
    // Equal lengths favour the cardinal only for two-character texts (十二 over 一二).
    by_digits = !(cardinal.size() < digits.size() ||
                  (cardinal.size() == digits.size() && utf8_char_count(text) == 2));
  }
  out.assign(by_digits ? digits : cardinal);
}

}  // namespace tnrules
