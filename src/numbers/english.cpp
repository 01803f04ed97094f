// English number words: digit by digit, the cardinal in groups of three, and the two rules that
// read the numbers inside English text. Every word written is followed by one space.
#include <cstring>
#include <string>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "numbers.hpp"
#include "walk.hpp"

namespace tnrules {

namespace {

constexpr std::string_view en_hundred_word = "hundred";
// Eleven groups of three: en_scales names nothing above nonillion.
constexpr std::size_t max_cardinal_en_digits = 3 * en_scales.size();

void append_word(Out& out, std::string_view word) {
  out.append(word);
  out.push_back(' ');
}

// A word with its trailing space, padded so that it is copied as one fixed-size block.
struct padded_word {
  char bytes[16] = {};
  std::size_t size = 0;
};

template <std::size_t N>
constexpr std::array<padded_word, N> pad_words(const std::array<std::string_view, N>& words, bool space) {
  std::array<padded_word, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t k = 0; k < words[i].size(); ++k) out[i].bytes[k] = words[i][k];
    out[i].size = words[i].size();
    if (space) out[i].bytes[out[i].size++] = ' ';
  }
  return out;
}

constexpr auto small_words = pad_words(en_small_numbers, true);
constexpr auto tens_words = pad_words(en_tens, false);  // followed by "-" or " "
constexpr auto scale_words = pad_words(en_scales, true);
constexpr auto hundred_word = pad_words(std::array<std::string_view, 1>{en_hundred_word}, true)[0];

// The longest group reads like "seven hundred seventy-seven quadrillion ".
constexpr std::size_t most_bytes_per_group = 48;

// Builds a cardinal's words in a block on the stack, then appends them at once: a string append
// per word would cost more than the reading itself. The block holds the longest cardinal read
// (33 digits), and every word copy may run up to 16 bytes past the word.
class text_writer {
 public:
  explicit text_writer(Out& out) : out_(out) {}
  ~text_writer() { out_.append(std::string_view(block_, at_)); }
  void put(const padded_word& w) {
    std::memcpy(block_ + at_, w.bytes, sizeof w.bytes);
    at_ += w.size;
  }
  void put(char c) { block_[at_++] = c; }

 private:
  Out& out_;
  std::size_t at_ = 0;
  char block_[max_cardinal_en_digits / 3 * most_bytes_per_group + sizeof(padded_word::bytes)];
};

void read_group_en(char h, char t, char u, std::size_t scale, text_writer& out) {
  if (h != '0') {
    out.put(small_words[static_cast<std::size_t>(h - '0')]);
    out.put(hundred_word);
  }
  int v = (t - '0') * 10 + (u - '0');
  if (v >= 1 && v <= 19) {
    out.put(small_words[static_cast<std::size_t>(v)]);
  } else if (v >= 20) {
    out.put(tens_words[static_cast<std::size_t>(t - '0')]);
    if (u != '0') {
      out.put('-');
      out.put(small_words[static_cast<std::size_t>(u - '0')]);
    } else {
      out.put(' ');
    }
  }
  if (scale >= 1 && (h != '0' || v != 0)) out.put(scale_words[scale]);
}

}  // namespace

void read_digits_en(std::string_view text, Out out) {
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    int d = digit_value(c.view());
    if (d >= 0) append_word(out, en_small_numbers[static_cast<std::size_t>(d)]);
  }
}

void read_cardinal_en(std::string_view text, Out out) {
  digit_string kept(text);
  std::string_view digits = kept.view();
  std::size_t length = digits.size();
  if (length > max_cardinal_en_digits) {
    read_digits_en(text, out);
    return;
  }
  if (length == 0) return;
  std::size_t zeros = 0;
  while (zeros < length && digits[zeros] == '0') ++zeros;
  if (zeros == length) {
    append_word(out, en_small_numbers[0]);
    zeros = length - 1;  // the last zero remains and reads as nothing
  }
  std::string_view rest = digits.substr(zeros);
  std::size_t head = rest.size() % 3 == 0 ? 3 : rest.size() % 3;
  std::size_t scale = (rest.size() - 1) / 3;
  text_writer w(out);
  char group[3];
  std::size_t pos = 0;
  for (bool first = true; pos < rest.size(); first = false, --scale) {
    std::size_t len = first ? head : 3;
    for (std::size_t k = 0; k < 3; ++k) group[k] = k < 3 - len ? '0' : rest[pos + k - (3 - len)];
    pos += len;
    read_group_en(group[0], group[1], group[2], scale, w);
  }
}

void NEIWND(std::string_view in, Out out, int /*variant*/) {
  const auto digit = [](const char_cell& c) { return is_digit_cell(c); };
  walk_numbers(
      in, digit, digit, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view run, const char_cell& stop, std::size_t) {
        if (!out.empty() && out.back() != ' ') out.push_back(' ');
        read_digits_en(run, out);
        out.append(stop.view());
      });
}

void NESWND(std::string_view in, Out out, int /*variant*/) {
  const auto number_cell = [](const char_cell& c) { return is_number_cell(c); };
  walk_numbers(
      in, number_cell, number_cell, [&](const char_cell& c) { out.append(c.view()); },
      [&](std::string_view run, const char_cell& stop, std::size_t) {
        if (!out.empty()) {
          // The character before the number: no space after a space or a dash.
          std::string_view written = out.view();
          std::size_t last = written.size();
          utf8_retreat(written, last);
          std::string_view before = written.substr(last);
          if (!in_cells(before, space_cells) && !in_cells(before, dash_cells)) out.push_back(' ');
        }
        read_decimal_en(run, out);
        // A dash after the number follows its last word directly.
        if (in_cells(stop, dash_cells) && !out.empty() && out.back() == ' ') out.resize(out.size() - 1);
        out.append(stop.view());
      });
}

}  // namespace tnrules
