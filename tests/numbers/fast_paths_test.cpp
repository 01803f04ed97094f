// The number readers' short cuts against their general paths and plain references, on random texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/cells.hpp"
#include "core/convert.hpp"
#include "core/fatal.hpp"
#include "core/scratch.hpp"
#include "core/utf8.hpp"
#include "numbers/blocks.hpp"
#include "numbers/numbers.hpp"
#include "numbers/readers.hpp"
#include "numbers/walk.hpp"
#include "tnrules/rules.h"

using namespace tnrules;

namespace {

// Random texts made for the number readers: mostly numbers of plain ASCII digits, with or
// without a point, and numbers with full-width digits, commas, other points, leading zeros,
// many digits, letters, ideographs, spaces and stray bytes.
class text_maker {
 public:
  // Each test passes its own fixed seed, so its texts repeat from run to run. The standard leaves
  // the distribution's algorithm open, so another standard library may produce other texts.
  explicit text_maker(std::uint32_t seed) : rng_(seed) {}

  // Gives 0 to n - 1. n must be at least 1, since n - 1 wraps around for 0 and the range would
  // then be that of the whole type.
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  std::string digits(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + below(10)));
    return s;
  }

  // A number length: short ones most, up to 80 digits.
  std::size_t length() {
    // The four ranges are 0 to 4, 1 to 18, 1 to 40 and 30 to 80. Together they cover the empty
    // number and both sides of the limits of 33 English and 52 Mandarin digits.
    switch (below(4)) {
      case 0:
        return below(5);
      case 1:
        return 1 + below(18);
      case 2:
        return 1 + below(40);
      default:
        return 30 + below(51);
    }
  }

  std::string plain_number() {
    // One number in four gets up to three extra zeros in front.
    std::string s = std::string(below(4) == 0 ? below(4) : 0, '0') + digits(length());
    // A third of the numbers get a point, and a quarter of those have no digits after it, like
    // "12.".
    if (below(3) == 0) s.append(1, '.').append(digits(below(4) == 0 ? 0 : 1 + below(8)));
    // A point put in front here may be the second one, which gives texts such as ".12.5".
    if (below(20) == 0) s.insert(0, 1, '.');
    return s;
  }

  // One character or piece of any text.
  std::string piece() {
    // The last two entries are a lone lead byte and a lone continuation byte, so some texts are
    // malformed. 第 and 之 are there because they change how N2SWND reads a 2.
    static constexpr std::array<std::string_view, 26> others = {
        "0", "1", "2", "5", "9",      "０", "２", "９", ",",  "，", "﹐", ".",    "．",
        "‧", "a", "Z", " ", "\u3000", "-",  "個", "年", "第", "之", "月", "\xE4", "\x80"};
    return std::string(others[below(others.size())]);
  }

  std::string mixed_number() {
    std::string s = plain_number();
    std::string t;
    for (char c : s) {
      // One draw decides both changes, so a character is either turned into its full-width form
      // (0) or followed by a random piece (1), never both.
      const std::size_t r = below(12);
      if (c >= '0' && c <= '9' && r == 0) {
        // The full-width digits are EF BC 90 to EF BC 99 in UTF-8, so '5' gets the last byte 0x95.
        t += "\xEF\xBC";
        t.push_back(static_cast<char>(0x90 + (c - '0')));  // its full-width form
      } else {
        t.push_back(c);
      }
      if (r == 1) t += piece();
    }
    return t;
  }

  std::string number() { return below(2) == 0 ? plain_number() : mixed_number(); }

  // A span of text with numbers in it.
  std::string text() {
    std::string s;
    // Up to seven parts, about a third of them numbers.
    for (std::size_t n = below(8); n-- > 0;) s += below(3) == 0 ? number() : piece();
    return s;
  }

 private:
  std::mt19937 rng_;
};

constexpr int rounds = 20000;

// What `read(s)` leaves in a string holding `held`, or the diagnostic of the fatal path (malformed
// text may take it).
template <typename Read>
std::string reading(Read read, std::string_view held = "前") {
  std::string s(held);
  try {
    // While this object lives, a fatal error arrives as the exception caught below and does not
    // end the process, so thousands of malformed texts can be read in one test.
    recover_scope recover;
    read(s);
  } catch (const fatal_unwind& f) {
    // What was written before the error is dropped. Two readings that both fail are therefore
    // equal only if their diagnostics are the same.
    return "FATAL " + f.message;
  }
  return s;
}

std::string read_with(void (*rule)(std::string_view, Out, int), std::string_view text, int variant,
                      std::string_view held = "前") {
  // The view starts after the held text, so the result also shows whether the rule left that text
  // alone.
  return reading([&](std::string& s) { rule(text, Out(s, s.size()), variant); }, held);
}

// --- Plain references, written from the readings' definitions without any short cut ---------

std::string digits_of(std::string_view text) {
  // The digits come out as plain ASCII even from full-width text, which is what lets the
  // references index their word tables with d - '0'.
  std::string d;
  keep_digits(text, d);
  return d;
}

std::string reference_digits_zh(std::string_view text) {
  std::string s;
  for (char d : digits_of(text)) s += zh_digit_words[static_cast<std::size_t>(d - '0')];
  return s;
}

// Place by place: a 0 leaves a 零 pending, a digit writes it, its word and its place word.
std::string reference_cardinal_zh(std::string_view text, int variant) {
  const std::string all = digits_of(text);
  // Stops at the last digit, so "000" keeps a single 0 and reads 零, and an empty text stays empty.
  std::size_t first = 0;
  while (first + 1 < all.size() && all[first] == '0') ++first;
  const std::string d = all.substr(first);
  // The limit applies after the leading zeros are gone, but past it the whole text is read, zeros
  // included.
  if (d.size() > 52) return reference_digits_zh(text);
  const auto word = [](char c) { return std::string(zh_digit_words[static_cast<std::size_t>(c - '0')]); };
  // 2 is 兩 in the thousands and hundreds places and 二 in the tens and units, as in 兩千兩百二十二.
  const auto high = [&word](char c) { return c == '2' ? std::string("兩") : word(c); };
  std::string out;
  bool pending = false;
  // The first group takes the digits left over from the groups of four: 12000 splits into 1 and
  // 2000, and eight digits into two full groups.
  const std::size_t head = d.size() % 4 == 0 ? 4 : d.size() % 4;
  // The condition lowers g before the body runs, so inside it g is the number of groups still to
  // come. For 12000 the first pass has g = 1 and takes unit 0, 萬.
  for (std::size_t pos = 0, g = (d.size() + 3) / 4; g-- > 0;) {
    const std::size_t len = pos == 0 ? head : 4;
    const std::string grp = d.substr(pos, len);
    pos += len;
    if (len == 1) {
      // A lone leading 2 is the one place where the variant matters: 20000 is 兩萬 with variant 1
      // and 二萬 otherwise.
      out += grp[0] == '2' && variant == 1 ? "兩" : word(grp[0]);
    } else if (len == 2) {
      // A leading ten drops its 一, so 12 is 十二. Inside longer groups it stays, as in 一百一十 for 110.
      if (grp[0] != '1') out += word(grp[0]);
      out += "十";
      // The 0 is not read here but left for the next group: 101000 gives 十萬, and the pending 零
      // then comes before 一千.
      if (grp[1] == '0')
        pending = true;
      else
        out += word(grp[1]);
    } else if (len == 3) {
      out += high(grp[0]) + "百";
      if (grp[1] != '0') out += word(grp[1]) + "十";
      if (grp[2] == '0') {
        pending = true;
      } else {
        if (grp[1] == '0') out += "零";
        out += word(grp[2]);
      }
    } else {
      static constexpr std::array<std::string_view, 3> places = {"千", "百", "十"};
      for (std::size_t p = 0; p < 4; ++p) {
        // Zeros in a row leave just one 零 pending, and it carries over into the next group. In
        // 10000001 the zeros of 1000 and of 0001 together give the single 零 of 一千萬零一.
        if (grp[p] == '0') {
          pending = true;
          continue;
        }
        if (pending) out += "零";
        pending = false;
        out += p < 2 ? high(grp[p]) : word(grp[p]);
        if (p < 3) out += places[p];
      }
    }
    // The last group has no unit, and a group of zeros must not name one: 100010000 ends after
    // 一億零一萬.
    if (g >= 1 && grp != "0000") out += zh_big_units[g - 1];
  }
  return out;
}

std::string reference_shorter_zh(std::string_view text) {
  const std::string cardinal = reference_cardinal_zh(text, 1), by_digit = reference_digits_zh(text);
  // A text that starts with a zero is read digit by digit even if the cardinal is shorter: "０10"
  // is 零一零, not 十.
  if (starts_with_digit(text, 0)) return by_digit;
  // Each character of either reading takes three bytes, so comparing bytes compares characters.
  // The characters of the text are counted only on a tie, which matters because the count is fatal
  // on malformed text. "12" ties and has two, so 十二 wins; "1,2" has three and reads 一二.
  const bool cardinal_wins =
      cardinal.size() < by_digit.size() || (cardinal.size() == by_digit.size() && utf8_char_count(text) == 2);
  return cardinal_wins ? cardinal : by_digit;
}

std::string reference_digits_en(std::string_view text) {
  std::string s;
  for (char d : digits_of(text)) s += std::string(en_small_numbers[static_cast<std::size_t>(d - '0')]) + " ";
  return s;
}

// Groups of three from the left, each "h hundred", then the tens and units, then the scale.
std::string reference_cardinal_en(std::string_view text) {
  const std::string all = digits_of(text);
  // Here the limit is checked before the leading zeros are removed, the other way round from the
  // Mandarin reference.
  if (all.size() > 33) return reference_digits_en(text);
  if (all.empty()) return "";
  std::size_t zeros = 0;
  while (zeros < all.size() && all[zeros] == '0') ++zeros;
  if (zeros == all.size()) return "zero ";
  std::string d = all.substr(zeros);
  // Zeros in front fill the first group to three digits: 1234 becomes 001234, and a length already
  // divisible by three gets none.
  d.insert(0, (3 - d.size() % 3) % 3, '0');
  std::string out;
  for (std::size_t pos = 0; pos < d.size(); pos += 3) {
    // v holds the last two digits as one number because 1 to 19 have words of their own. From 20
    // up the tens word is joined to the unit by a hyphen, and 0 writes nothing.
    const std::size_t h = static_cast<std::size_t>(d[pos] - '0'),
                      t = static_cast<std::size_t>(d[pos + 1] - '0'),
                      u = static_cast<std::size_t>(d[pos + 2] - '0'), v = 10 * t + u;
    if (h != 0) out += std::string(en_small_numbers[h]) + " hundred ";
    if (v >= 1 && v <= 19) out += std::string(en_small_numbers[v]) + " ";
    if (v >= 20) {
      out += en_tens[t];
      if (u != 0) out.append(1, '-').append(en_small_numbers[u]);
      out += ' ';
    }
    // Counts the groups after this one: in 001234 the first group gets 1, thousand. The last gets
    // 0 and has no scale word.
    const std::size_t scale = (d.size() - pos) / 3 - 1;
    if (scale >= 1 && (h != 0 || v != 0)) out += std::string(en_scales[scale]) + " ";
  }
  return out;
}

}  // namespace

TEST(FastPaths, CardinalReadersMatchThePlaceByPlaceReadings) {
  text_maker make(1);
  for (int r = 0; r < rounds; ++r) {
    const std::string t = make.number();
    const int variant = r % 2;
    // The Mandarin reader replaces 前, so its reference assigns. The English one below appends
    // after it, so its reference uses +=.
    ASSERT_EQ(reading([&](std::string& s) { read_cardinal_zh(t, s, variant); }),
              reading([&](std::string& s) { s = reference_cardinal_zh(t, variant); }))
        << t;
    ASSERT_EQ(reading([&](std::string& s) { read_cardinal_en(t, Out(s, s.size())); }),
              reading([&](std::string& s) { s += reference_cardinal_en(t); }))
        << t;
  }
}

TEST(FastPaths, DigitReadersMatchTheirReferences) {
  text_maker make(2);
  for (int r = 0; r < rounds; ++r) {
    const std::string t = make.below(2) == 0 ? make.number() : make.text();
    // The expected text is built outside `reading`, so a fatal diagnostic from NTISFW would fail
    // here even on malformed text. read_shorter_zh may fail on a tie, so both of its sides go
    // through `reading`.
    ASSERT_EQ(read_with(NTISFW, t, 0), "前" + reference_digits_zh(t)) << t;
    ASSERT_EQ(reading([&](std::string& s) { read_digits_en(t, Out(s, s.size())); }),
              "前" + reference_digits_en(t))
        << t;
    ASSERT_EQ(reading([&](std::string& s) { read_shorter_zh(t, s); }),
              reading([&](std::string& s) { s = reference_shorter_zh(t); }))
        << t;
  }
}

TEST(FastPaths, PlainDigitsReadAsTheirFullWidthForms) {
  // The same digits read in place and gathered from their full-width forms (between commas for
  // the cardinals, which ignore them).
  text_maker make(3);
  for (int r = 0; r < rounds; ++r) {
    const std::string plain = make.digits(make.length());
    std::string wide, wide_commas;
    for (char c : plain) {
      // The closing zero byte is needed because += takes the array as a C string.
      const char form[] = {'\xEF', '\xBC', static_cast<char>(0x90 + (c - '0')), '\0'};
      wide += form;
      wide_commas += form;
      if (make.below(4) == 0) wide_commas += ",";
    }
    const auto zh = [](std::string_view t) {
      return reading([&](std::string& s) { read_cardinal_zh(t, s, 1); });
    };
    const auto en = [](std::string_view t) {
      return reading([&](std::string& s) { read_cardinal_en(t, s); });
    };
    const auto shorter = [](std::string_view t) {
      return reading([&](std::string& s) { read_shorter_zh(t, s); });
    };
    ASSERT_EQ(zh(plain), zh(wide_commas)) << plain;
    ASSERT_EQ(en(plain), en(wide_commas)) << plain;
    // The commas must stay out here: they raise the character count that settles a tie, so "12"
    // reads 十二 but "1,2" 一二.
    ASSERT_EQ(shorter(plain), shorter(wide)) << plain;
  }
}

TEST(FastPaths, DecimalsReadAsTheGeneralPathReadsThem) {
  text_maker make(4);
  for (int r = 0; r < rounds; ++r) {
    const std::string t = make.below(4) == 0 ? make.text() : make.number();
    // Run once with an empty output and once after held text, since the view then starts at a
    // different offset in the string.
    for (std::string_view held : {"", "前"}) {
      const std::string general =
          reading([&](std::string& s) { read_decimal_zh_general(t, Out(s, s.size())); }, held);
      const std::string general_en =
          reading([&](std::string& s) { read_decimal_en_general(t, Out(s, s.size())); }, held);
      // Variants 0 and 1 must both equal the one Mandarin general reading. Variant 2 and a direct
      // call of read_decimal_en must equal the English one, down to the diagnostic if the text is
      // malformed.
      ASSERT_EQ(read_with(DPTSFW, t, 1, held), general) << t;
      ASSERT_EQ(read_with(DPTSFW, t, 0, held), general) << t;
      ASSERT_EQ(read_with(DPTSFW, t, 2, held), general_en) << t;
      ASSERT_EQ(reading([&](std::string& s) { read_decimal_en(t, Out(s, s.size())); }, held), general_en)
          << t;
    }
  }
}

TEST(FastPaths, PlainNumbersWrittenInPlaceReadAsThroughAString) {
  // A text_buffer output (the C table's caller buffer, a scratch) has the cardinals written
  // straight into its spare room; a std::string one through a block. Both must read the same,
  // and the room's slack must stay inside the contracted capacity: the C buffer here is exactly
  // that big, on the heap, where the sanitizer build sees a byte written past it.
  const rule_entry* dptsfw = tnrules_find_rule("DPTSFW");
  ASSERT_NE(dptsfw, nullptr);
  text_maker make(6);
  for (int r = 0; r < rounds; ++r) {
    const std::string t = make.below(2) == 0 ? make.plain_number() : make.digits(1 + make.below(60));
    for (int variant : {0, 1, 2}) {
      // The std::string reading is the yardstick for both the C buffer and the scratch below.
      const std::string want = read_with(DPTSFW, t, variant, "");
      const std::size_t cap = tnrules_output_capacity(t.size());
      const auto c_buffer = std::make_unique<char[]>(cap);
      // The buffer starts as an empty C string, to match the empty held text that `want` was read
      // with.
      c_buffer[0] = '\0';
      dptsfw->handler(t.c_str(), c_buffer.get(), variant);
      ASSERT_EQ(std::string(c_buffer.get()), want) << t << " variant " << variant;
      for (std::string_view held : {"", "前"}) {
        scratch_text scratch(held);
        DPTSFW(t, Out(scratch, scratch.size()), variant);
        ASSERT_EQ(scratch.view(), read_with(DPTSFW, t, variant, held)) << t << " variant " << variant;
      }
    }
    scratch_text zh, en("前");
    read_cardinal_zh(t, zh, 1);
    read_cardinal_en(t, Out(en, en.size()));
    // zh began empty, so its counterpart is read with nothing held. en began with 前, which
    // `reading` holds by default.
    ASSERT_EQ(zh.view(), reading([&](std::string& s) { read_cardinal_zh(t, s, 1); }, "")) << t;
    ASSERT_EQ(en.view(), reading([&](std::string& s) { read_cardinal_en(t, Out(s, s.size())); })) << t;
  }
}

TEST(FastPaths, WalkMatchesTheCharacterByCharacterWalk) {
  // CH_N2SWND, N2IWND and N2SWND as walk_numbers reads them, one character copied at a time.
  const auto number_cell = [](const char_cell& c) { return is_number_cell(c); };
  const auto digit = [](const char_cell& c) { return is_digit_cell(c); };
  text_maker make(5);
  for (int r = 0; r < rounds; ++r) {
    const std::string t = make.text();
    const std::string each = reading([&](std::string& s) {
      walk_numbers(
          t, number_cell, number_cell, [&](const char_cell& c) { s.append(c.view()); },
          [&](std::string_view n, const char_cell& stop, std::size_t) {
            // The view must start at the end of s: DPTSFW replaces its whole view in Mandarin, so
            // passing s itself would wipe out the text already walked. The character that ended
            // the number is copied after the reading.
            DPTSFW(n, Out(s, s.size()), 1);
            s.append(stop.view());
          });
    });
    // Here only digits form a run, so a point or a comma ends it and is copied like other text.
    const std::string digits = reading([&](std::string& s) {
      walk_numbers(
          t, digit, digit, [&](const char_cell& c) { s.append(c.view()); },
          [&](std::string_view n, const char_cell& stop, std::size_t) {
            NTISFW(n, Out(s, s.size()), 1);
            s.append(stop.view());
          });
    });
    const std::string numbers = reading([&](std::string& s) {
      char_cell previous;
      bool after_zhi = false;
      walk_numbers(
          t, number_cell, number_cell,
          [&](const char_cell& c) {
            s.append(c.view());
            previous = c;
          },
          [&](std::string_view n, const char_cell& stop, std::size_t) {
            // The flag is set before the test below, so a 2 that is itself ended by 之 already goes
            // to DPTSFW.
            if (stop == "之") after_zhi = true;
            // A 2 before a Chinese character is handed to NWMSFW together with that character, so
            // the stop is not appended again. After 第 the number is read alone: "第2個" becomes 第二個.
            if (previous != "第" && digit_value(n) == 2 && is_cjk_char(stop.view()) && !after_zhi) {
              NWMSFW(std::string(n) + std::string(stop.view()), Out(s, s.size()), 0);
              after_zhi = false;
            } else {
              DPTSFW(n, Out(s, s.size()), 1);
              s.append(stop.view());
            }
            // The character that ended this number is what stands before the next one, so it must
            // be remembered just like a copied character.
            previous = stop;
          });
    });
    ASSERT_EQ(read_with(CH_N2SWND, t, 0), each) << t;
    ASSERT_EQ(read_with(N2IWND, t, 1), digits) << t;
    ASSERT_EQ(read_with(N2SWND, t, 1), numbers) << t;
  }
}

TEST(FastPaths, NumberCharsAreTheNumberCells) {
  // Every cell of one, two or three bytes that utf8_take_char can make.
  std::size_t found = 0;
  // Zero bytes are left out because the view is built from a C string and would end there. Below
  // 0xC0 a cell is one byte, up to 0xDF two and up to 0xEF three. From 0xF0 on c starts at its own
  // limit, so nothing is tested.
  for (unsigned a = 1; a < 0x100; ++a) {
    for (unsigned b = a < 0xC0 ? 0 : 1; b < (a < 0xC0 ? 1u : 0x100u); ++b) {
      for (unsigned c = a < 0xE0 ? 0 : 1; c < (a >= 0xE0 && a < 0xF0 ? 0x100u : 1u); ++c) {
        char bytes[4] = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), 0};
        const std::string_view text(bytes);
        std::size_t i = 0;
        char_cell cell;
        // Malformed cells, such as a lone 0x80, must be taken too and are compared like the
        // others.
        ASSERT_TRUE(utf8_take_char(text, i, cell));
        ASSERT_EQ(is_number_char(cell), is_number_cell(cell)) << a << " " << b << " " << c;
        found += is_number_char(cell);
      }
    }
  }
  // Two tests that agreed on too few cells would pass the loop, so the total is also checked
  // against the sizes of the three tables.
  EXPECT_EQ(found, digit_cells.size() + decimal_point_cells.size() + comma_cells.size());
}

TEST(FastPaths, PlainDigitsAreFoundWhereverAnotherByteStands) {
  // The empty string counts as all digits. Lengths up to 40 place the odd byte at each position,
  // so a scan that takes several bytes at once is tried on whole blocks and on the rest.
  for (std::size_t n = 0; n <= 40; ++n) {
    std::string s(n, '7');
    ASSERT_TRUE(all_ascii_digits(s)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      for (unsigned b = 0; b < 0x100; ++b) {
        s[at] = static_cast<char>(b);
        ASSERT_EQ(all_ascii_digits(s), b >= '0' && b <= '9') << n << " " << at << " " << b;
      }
      // Restores the digit, so that only one byte differs at a time.
      s[at] = '7';
    }
  }
}
