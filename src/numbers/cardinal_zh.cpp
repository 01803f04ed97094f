// The Chinese cardinal in four-digit groups, and the choice between it and the digit-by-digit
// reading.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "blocks.hpp"
#include "numbers.hpp"
#include "readers.hpp"

namespace tnrules {

namespace {

// Thirteen groups of four digits: 萬 names the second, 極 the thirteenth.
constexpr std::size_t max_cardinal_digits = 4 * (zh_big_units.size() + 1);

// The digit words before 千 and 百, where 2 says 兩; the tens say 二十 and the units 二.
constexpr std::array<std::string_view, 10> zh_high_place_words = {"零", "一", "兩", "三", "四",
                                                                  "五", "六", "七", "八", "九"};
constexpr std::string_view zh_ling = "零";

// A four-digit group is read as two pairs of places, each from a table of its 100 readings: 千
// and 百 (high), 十 and the units (low). A 0 before a digit inside a pair reads 零; table [1]
// also writes the 零 owed to a 0 before the pair, before a digit in the pair's first place (a
// pair that opens with 0 writes that 零 itself). The tables are padded with empty rows to 128,
// so that an index masked to it stays inside them even when the bytes read were not digits (the
// reading is then thrown away).
using pair_table = std::array<word_block, 128>;
constexpr std::array<pair_table, 2> zh_pairs(bool high) {
  std::array<pair_table, 2> t{};
  for (std::size_t owed = 0; owed < 2; ++owed) {
    for (std::size_t i = 0; i < 100; ++i) {
      const std::size_t a = i / 10, b = i % 10;
      if (a != 0) {
        if (owed != 0) t[owed][i].add(zh_ling);
        t[owed][i].add(high ? zh_high_place_words[a] : zh_digit_words[a]);
        t[owed][i].add(zh_small_units[high ? 2 : 0]);
      }
      if (b != 0) {
        if (a == 0) t[owed][i].add(zh_ling);
        t[owed][i].add(high ? zh_high_place_words[b] : zh_digit_words[b]);
        if (high) t[owed][i].add(zh_small_units[1]);
      }
    }
  }
  return t;
}
constexpr auto zh_high_pairs = zh_pairs(true);
constexpr auto zh_low_pairs = zh_pairs(false);

// The leading group is read as a group of four padded with zeros on the left, from tables of
// its own: its 千百 pair owes no 零 (兩百, not 零兩百), and its 十個 pair, when it is the whole
// group, reads a lone digit (二 in [0], 兩 in [1] for variant 1) or 10 to 99 with 十 alone for a
// leading 1 (十二, not 一十二).
constexpr pair_table zh_leading_high_pairs() {
  pair_table t = zh_high_pairs[0];
  for (std::size_t b = 1; b < 10; ++b) {
    t[b] = word_block{};
    t[b].add(zh_high_place_words[b]);
    t[b].add(zh_small_units[1]);
  }
  return t;
}
constexpr auto zh_leading_high = zh_leading_high_pairs();
constexpr std::array<pair_table, 2> zh_leading_low_pairs() {
  std::array<pair_table, 2> t{};
  for (std::size_t v = 0; v < 2; ++v) {
    for (std::size_t d = 0; d < 10; ++d)
      t[v][d].add(v == 1 && d == 2 ? zh_high_place_words[2] : zh_digit_words[d]);
    for (std::size_t i = 10; i < 100; ++i) {
      if (i / 10 != 1) t[v][i].add(zh_digit_words[i / 10]);
      t[v][i].add(zh_small_units[0]);
      if (i % 10 != 0) t[v][i].add(zh_digit_words[i % 10]);
    }
  }
  return t;
}
// The tables of the leading group's 十個 pair, chosen by arithmetic rather than a branch: [0]
// and [1] those of any group (after a 百 place that holds a digit or 0), [2] and [3] those of a
// group of one or two digits (variant other than 1, variant 1).
constexpr auto zh_leading_short = zh_leading_low_pairs();
constexpr std::array<const pair_table*, 4> zh_leading_low = {&zh_low_pairs[0], &zh_low_pairs[1],
                                                             &zh_leading_short[0], &zh_leading_short[1]};

constexpr std::size_t not_plain = static_cast<std::size_t>(-1);

// The unit after the group at position g from the right (none for g = 0).
constexpr std::array<word_block, zh_big_units.size() + 1> zh_group_units() {
  std::array<word_block, zh_big_units.size() + 1> t{};
  for (std::size_t g = 1; g < t.size(); ++g) t[g].add(zh_big_units[g - 1]);
  return t;
}
constexpr auto zh_units = zh_group_units();

// The most a group writes: a 零, 千 and 百 with their digits, a 零, 十 and the units with their
// digits, and the unit.
constexpr std::size_t most_bytes_per_group = 3 + 12 + 3 + 9 + 3;
constexpr std::size_t cardinal_room = most_bytes_per_group * (max_cardinal_digits / 4) + sizeof(word_block);

// What write_cardinal_zh may write for `n` digits, the slack of its last block included.
constexpr std::size_t room_for(std::size_t n) {
  return most_bytes_per_group * ((n + 3) / 4) + sizeof(word_block);
}

// A group of four digits as the indexes of its two pairs, which of its places hold 0, and
// whether its bytes were digits at all.
struct group_digits {
  std::size_t high, low;  // 千百 and 十個, 0 to 99 (below 128 whatever the bytes)
  bool hundreds_zero, units_zero, all_zero, other;

  explicit group_digits(const char* s) {
    std::uint32_t x;
    std::memcpy(&x, s, 4);
    other = non_digit_bytes(x) != 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Both pairs at once: the digits' values a b c d, times ten plus themselves shifted by
      // one place, give 10a + b and 10c + d in the first and third bytes.
      const std::uint32_t v = x - 0x30303030u;
      const std::uint32_t pairs = v * 10 + (v >> 8);
      high = pairs & 0x7F;
      low = (pairs >> 16) & 0x7F;
      hundreds_zero = (v & 0xFF00) == 0;
      units_zero = (v >> 24) == 0;
      all_zero = v == 0;
    } else {
      high = static_cast<std::size_t>((s[0] - '0') * 10 + (s[1] - '0')) & 0x7F;
      low = static_cast<std::size_t>((s[2] - '0') * 10 + (s[3] - '0')) & 0x7F;
      hundreds_zero = s[1] == '0';
      units_zero = s[3] == '0';
      all_zero = std::memcmp(s, "0000", 4) == 0;
    }
  }
};

// Writes the cardinal of `digits` (1 to 52 bytes, the first not '0' unless it is the only one)
// at `dst`, which has cardinal_room bytes, and returns its length when they are ASCII digits;
// not_plain otherwise. The bytes are tested as they are read, so that a plain number costs no
// separate pass and no branch on its length. A 0 leaves a 零 pending, written before the next
// digit that is not 0, across group units: one 零 for a run of zeros.
[[gnu::always_inline]] inline std::size_t write_cardinal_zh(std::string_view digits, int variant,
                                                            char* const dst) {
  const char* s = digits.data();
  const std::size_t n = digits.size();
  std::size_t g = (n - 1) / 4;  // groups after the leading one
  const std::size_t head = n - 4 * g;
  char* p = dst;
  // The leading group's digits, padded: masks instead of branches on its length.
  const auto digit = [s](std::size_t i) {
    return static_cast<std::size_t>(static_cast<unsigned char>(s[i])) - '0';
  };
  const std::size_t two = std::size_t{0} - static_cast<std::size_t>(head >= 2),
                    three = std::size_t{0} - static_cast<std::size_t>(head >= 3),
                    four = std::size_t{0} - static_cast<std::size_t>(head == 4);
  const std::size_t d = digit(head - 1), c = digit((head - 2) & two) & two,
                    b = digit((head - 3) & three) & three, a = digit(0) & four;
  bool other = (a > 9) | (b > 9) | (c > 9) | (d > 9);
  const std::size_t short_head = head <= 2;
  const std::size_t low = short_head * (2 + (variant == 1)) + (1 - short_head) * (b == 0);
  p = put_block(p, zh_leading_high[(10 * a + b) & 0x7F]);
  p = put_block(p, (*zh_leading_low[low])[(10 * c + d) & 0x7F]);
  bool pending_zero = d == 0;
  s += head;
  p = put_block(p, zh_units[g]);  // the leading group is never 0000
  for (; g > 0; s += 4) {
    --g;
    const group_digits group(s);
    other |= group.other;
    p = put_block(p, zh_high_pairs[pending_zero][group.high]);
    p = put_block(p, zh_low_pairs[group.hundreds_zero][group.low]);
    p = put_block(p, zh_units[g], !group.all_zero);
    pending_zero = group.units_zero;
  }
  return other ? not_plain : static_cast<std::size_t>(p - dst);
}

// The cardinal of a text of ASCII digits alone with at most 52 after its leading zeros, written
// in place of the output; false, with nothing written, for any other text. With `lone_two`, a
// single digit left after the zeros reads as variant 0 does (二, as DPTSFW reads a lone 2).
[[gnu::always_inline]] inline bool read_plain_digits(std::string_view text, Out out, int variant,
                                                     bool lone_two = false) {
  std::size_t first = 0;
  while (first + 1 < text.size() && text[first] == '0') ++first;
  text.remove_prefix(first);
  if (text.empty() || text.size() > max_cardinal_digits) return false;
  if (lone_two && text.size() == 1) variant = 0;
  // Straight into the output when it holds nothing and has the room with the slack: no copy.
  if (char* const dst = out.empty() ? out.spare(room_for(text.size())) : nullptr) {
    const std::size_t n = write_cardinal_zh(text, variant, dst);
    if (n == not_plain) return false;
    out.commit(n);
    return true;
  }
  char block[cardinal_room];
  const std::size_t n = write_cardinal_zh(text, variant, block);
  if (n == not_plain) return false;
  out.clear();
  out.append(std::string_view(block, n));
  return true;
}

// The significant digits of a text for the cardinal: leading zeros dropped (a number of zeros
// keeps one), read in place when the text is plain ASCII digits, otherwise gathered on the
// stack. `too_long` when more than 52 remain; otherwise `count` is the number of all digits.
class cardinal_digits {
 public:
  explicit cardinal_digits(std::string_view text) {
    if (all_ascii_digits(text)) {
      set_plain(text);
      return;
    }
    std::size_t n = 0;
    for_each_digit(text, [&](char d) {
      ++count_;
      if (n == 1 && kept_[0] == '0') n = 0;  // a leading zero gives way
      if (n == max_cardinal_digits) {
        too_long_ = true;
        return false;
      }
      kept_[n++] = d;
      return true;
    });
    view_ = std::string_view(kept_, n);
  }
  cardinal_digits(const cardinal_digits&) = delete;
  cardinal_digits& operator=(const cardinal_digits&) = delete;

  std::string_view view() const { return view_; }
  bool too_long() const { return too_long_; }
  std::size_t count() const { return count_; }

 private:
  void set_plain(std::string_view digits) {
    std::size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    view_ = digits.substr(first);
    too_long_ = view_.size() > max_cardinal_digits;
    count_ = digits.size();
  }

  std::string_view view_;
  bool too_long_ = false;
  std::size_t count_ = 0;
  char kept_[max_cardinal_digits];
};

// The cardinal of the digits, or every digit when there are too many to name.
[[gnu::always_inline]] inline void read_cardinal_digits(const cardinal_digits& digits, std::string_view text,
                                                        Out out, int variant) {
  if (digits.too_long()) {
    // Too long to name: every digit, the leading zeros included.
    NTISFW(text, out, 0);
    return;
  }
  out.clear();
  if (digits.view().empty()) return;
  char block[cardinal_room];
  out.append(std::string_view(block, write_cardinal_zh(digits.view(), variant, block)));
}

}  // namespace

void read_cardinal_zh(std::string_view text, Out out, int variant) {
  if (read_plain_digits(text, out, variant)) return;
  read_cardinal_digits(cardinal_digits(text), text, out, variant);
}

bool read_plain_cardinal_zh(std::string_view text, Out out, int variant) {
  return read_plain_digits(text, out, variant);
}

void read_decimal_zh(std::string_view text, Out out) {
  // The most common: digits alone, read here without a call more.
  if (read_plain_digits(text, out, 1, true)) return;
  read_decimal_zh_rest(text, out);
}

void read_shorter_zh(std::string_view text, Out out) {
  if (starts_with_digit(text, 0)) {
    NTISFW(text, out, 0);
    return;
  }
  const cardinal_digits digits(text);
  char block[cardinal_room];
  // Every word is three bytes. Too long to name, the cardinal is the digit-by-digit reading.
  const std::size_t by_digit = 3 * digits.count();
  const std::size_t cardinal =
      digits.too_long() || digits.view().empty() ? by_digit : write_cardinal_zh(digits.view(), 1, block);
  // Equal lengths favour the cardinal only for two-character texts (十二 over 一二).
  const bool by_digits = !(cardinal < by_digit || (cardinal == by_digit && utf8_char_count(text) == 2));
  if (by_digits || digits.too_long()) {
    NTISFW(text, out, 0);
    return;
  }
  out.clear();
  out.append(std::string_view(block, cardinal));
}

}  // namespace tnrules
