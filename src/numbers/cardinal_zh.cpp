// The Chinese cardinal in four-digit groups, and the choice between it and the digit-by-digit
// reading.
#include <cstring>
#include <string>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"

namespace tnrules {

namespace {

// The form of 2 used before a place word or a group unit.
constexpr std::string_view zh_liang = "兩";
// Thirteen groups of four digits: 萬 names the second, 極 the thirteenth.
constexpr std::size_t max_cardinal_digits = 4 * (zh_big_units.size() + 1);

// Writes the words of a reading straight into reserved room: every word here is one three-byte
// character, and a string append per word would cost more than the reading itself. Each word is
// copied as four bytes (its character and the NUL of its literal), so the room has one byte of
// slack.
class word_writer {
 public:
  // Room for `most_words`, and slack for the words put() writes but does not keep.
  word_writer(Out out, std::size_t most_words)
      : out_(out), start_(out.size()), room_(out_.extend(3 * (most_words + slack_words) + 1)) {}
  ~word_writer() { out_.resize(start_ + at_); }
  void put(std::string_view w) { put(w, true); }
  // Writes the word, but keeps it only when `keep`: the group reader decides without branching.
  void put(std::string_view w, bool keep) {
    std::memcpy(room_ + at_, w.data(), 4);
    at_ += 3 * static_cast<std::size_t>(keep);
  }

 private:
  static constexpr std::size_t slack_words = 3;
  Out out_;
  std::size_t start_;
  char* room_;
  std::size_t at_ = 0;
};

std::string_view digit_word(char d) { return zh_digit_words[static_cast<std::size_t>(d - '0')]; }

// Reads a group shorter than four digits that leads the number (its first digit is not 0 unless
// the number is 0 itself).
void read_short_first_group(std::string_view g, word_writer& out, int variant, bool& pending_zero) {
  if (g.size() == 1) {
    out.put(g[0] == '2' && variant == 1 ? zh_liang : digit_word(g[0]));
  } else if (g.size() == 2) {
    if (g[0] != '1') out.put(digit_word(g[0]));
    out.put(zh_small_units[0]);
    if (g[1] == '0')
      pending_zero = true;
    else
      out.put(digit_word(g[1]));
  } else {
    out.put(g[0] == '2' ? zh_liang : digit_word(g[0]));
    out.put(zh_small_units[1]);
    if (g[1] != '0') {
      out.put(digit_word(g[1]));
      out.put(zh_small_units[0]);
    }
    if (g[2] == '0') {
      pending_zero = true;
    } else {
      if (g[1] == '0') out.put(zh_digit_words[0]);
      out.put(digit_word(g[2]));
    }
  }
}

// The digit words of the 千 and 百 places, where 2 says 兩, and of the 十 and units places.
constexpr std::array<std::string_view, 10> zh_high_place_words = {"零", "一", "兩", "三", "四",
                                                                  "五", "六", "七", "八", "九"};

// Reads a full group of four digits place by place (千 百 十 and units). A 0 writes nothing and
// leaves a 零 pending; a digit writes the pending 零, its word and its place word. The digits
// are random in real text, so the words are always written and only kept as needed.
void read_four_digit_group(std::string_view g, word_writer& out, bool& pending_zero) {
  for (std::size_t place = 0; place < 4; ++place) {
    const std::size_t d = static_cast<std::size_t>(g[place] - '0');
    const bool digit = d != 0;
    out.put(zh_digit_words[0], digit && pending_zero);
    // 兩 only before 千 and 百: the tens say 二十, the units 二.
    out.put(place < 2 ? zh_high_place_words[d] : zh_digit_words[d], digit);
    if (place < 3) out.put(zh_small_units[2 - place], digit);
    pending_zero = !digit;
  }
}

}  // namespace

void read_cardinal_zh(std::string_view text, Out out, int variant) {
  digit_string kept(text);
  std::string_view digits = kept.view();
  std::size_t first = 0;
  while (first + 1 < digits.size() && digits[first] == '0') ++first;
  std::string_view number = digits.substr(first);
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
  // At most a 零, a digit and a place word per digit, and a unit per group.
  word_writer w(out, 3 * number.size() + groups);
  for (std::size_t g = groups; g-- > 0;) {
    std::size_t len = pos == 0 ? head : 4;
    std::string_view group = number.substr(pos, len);
    pos += len;
    if (len < 4)
      read_short_first_group(group, w, variant, pending_zero);
    else
      read_four_digit_group(group, w, pending_zero);
    if (g >= 1) w.put(zh_big_units[g - 1], !(len == 4 && group == "0000"));
  }
}

void read_shorter_zh(std::string_view text, Out out) {
  std::string cardinal;
  read_cardinal_zh(text, cardinal, 1);
  std::string digits;
  NTISFW(text, digits, 0);
  bool by_digits = true;
  if (!starts_with_digit(text, 0)) {
    // Equal lengths favour the cardinal only for two-character texts (十二 over 一二).
    by_digits = !(cardinal.size() < digits.size() ||
                  (cardinal.size() == digits.size() && utf8_char_count(text) == 2));
  }
  out.assign(by_digits ? digits : cardinal);
}

}  // namespace tnrules
