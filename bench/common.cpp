/*
 * Loads the corpus, drives rule handlers through a reusable buffer, generates repeatable numbers
 * and spells them out from precomputed tables. The corpus and the numbers are each built on first
 * use and then shared as constants. The two limit functions walk a number from its leading group
 * downwards, appending table pieces at a moving pointer. check_limits_or_die ties the parts
 * together: it gives each generated number to the DPTSFW handler and to both limit functions and
 * demands identical bytes. Setup errors and mismatches end the process with status 1.
 */
#include "common.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string_view>

#ifndef TNRULES_BENCH_CORPUS
#define TNRULES_BENCH_CORPUS "bench/corpus.tsv"
#endif

namespace tnrules_bench {

namespace {

[[noreturn]] void die(const std::string& why) {
  std::fprintf(stderr, "tnrules bench: %s\n", why.c_str());
  std::exit(1);
}

struct loaded_corpus {
  corpus_map by_code;
  std::vector<corpus_line> lines;
};

const loaded_corpus& load() {
  // Being a function-local static, this reads the file on the first call only, and references into
  // it last until static destruction.
  static const loaded_corpus c = [] {
    const char* env = std::getenv("TNRULES_BENCH_CORPUS");
    // An empty variable counts as unset. The default path is relative, so it depends on the
    // working directory.
    const std::string path = env != nullptr && *env != '\0' ? env : TNRULES_BENCH_CORPUS;
    std::ifstream f(path, std::ios::binary);
    if (!f) die("cannot read the corpus " + path);
    loaded_corpus out;
    std::string line;
    while (std::getline(f, line)) {
      // Lines with fewer than two tabs are skipped silently, blank ones included; tabs after the
      // second stay in the span.
      std::size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
      if (t2 == std::string::npos) continue;
      int variant = 0;
      auto [p, ec] = std::from_chars(line.data() + t1 + 1, line.data() + t2, variant);
      // The number must fill its field: "1x" parses as 1 but stops short of the second tab, so it
      // ends the program.
      if (ec != std::errc() || p != line.data() + t2) die("bad variant in corpus line: " + line);
      std::string code = line.substr(0, t1), span = line.substr(t2 + 1);
      const rule_entry* e = tnrules_find_rule(code.c_str());
      if (e == nullptr) die("corpus line for an unknown rule: " + line);
      out.by_code[code].push_back({variant, span});
      out.lines.push_back({e, variant, span});
    }
    if (out.lines.empty()) die("empty corpus " + path);
    return out;
  }();
  return c;
}

}  // namespace

const corpus_map& corpus() { return load().by_code; }
const std::vector<corpus_line>& corpus_lines() { return load().lines; }

// The result points into buf_, so the next call on the same object invalidates it. `size` only
// sets the buffer's capacity; the handler receives no length.
const char* caller::call(const rule_entry& e, const char* span, std::size_t size, int variant) {
  std::size_t cap = tnrules_output_capacity(size);
  if (buf_.size() < cap) buf_.resize(cap);
  buf_[0] = '\0';
  e.handler(span, buf_.data(), variant);
  return buf_.data();
}

const char* caller::call(const rule_entry& e, const std::string& span, int variant) {
  return call(e, span.c_str(), span.size(), variant);
}

const rule_entry& entry(const char* code) {
  const rule_entry* e = tnrules_find_rule(code);
  if (e == nullptr) die(std::string("no rule ") + code);
  return *e;
}

const std::vector<std::string>& random_numbers() {
  static const auto v = [] {
    // The standard fixes this engine's sequence for a seed, and reducing it with % avoids library
    // distributions, whose results differ between implementations.
    std::mt19937_64 rng(20261220);
    std::vector<std::string> out;
    for (int i = 0; i < 20000; ++i) {
      // Drawing the length first makes short numbers about as frequent as long ones, so one-digit
      // values repeat often.
      int digits = 1 + static_cast<int>(rng() % 18);
      std::string s(1, static_cast<char>('1' + rng() % 9));
      while (static_cast<int>(s.size()) < digits) s.push_back(static_cast<char>('0' + rng() % 10));
      out.push_back(s);
    }
    return out;
  }();
  return v;
}

// ---------------------------------------------------------------------------------------------
// The limit readers. Every piece is copied as one 16-byte block and the length kept; the
// destination's slack takes the bytes past the piece.
namespace {

// The longest entries, such as "seventy-seven ", take 14 bytes. The tables are built at compile
// time, so a text over 15 bytes would not compile.
struct piece {
  char bytes[15] = {};
  std::uint8_t len = 0;
  constexpr void add(std::string_view s) {
    for (char c : s) bytes[len++] = c;
  }
};
static_assert(sizeof(piece) == 16);

inline char* put(char* dst, const piece& p) {
  // Copies 16 bytes whatever the length, so even an empty piece needs that much writable room at
  // dst.
  std::memcpy(dst, p.bytes, sizeof p);
  return dst + p.len;
}

// Chinese. W: digit words (2 is 二); W2: the same before 千 and 百 (2 is 兩).
constexpr std::array<std::string_view, 10> W = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 10> W2 = {"零", "一", "兩", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view ling = "零";
constexpr std::array<std::string_view, 5> zh_units = {"", "萬", "億", "兆", "京"};

// A pair of places: 千 and 百 (high) or 十 and units (low). A 0 before a digit inside the pair
// reads 零; a 零 owed to the digit before the pair is the caller's.
constexpr std::array<piece, 100> zh_pairs(bool high) {
  std::array<piece, 100> t{};
  for (std::size_t i = 0; i < 100; ++i) {
    std::size_t a = i / 10, b = i % 10;
    if (a != 0) {
      t[i].add(high ? W2[a] : W[a]);
      t[i].add(high ? "千" : "十");
    }
    if (b != 0) {
      // High 05 becomes 零五百 and low 05 becomes 零五, while 00 stays empty.
      if (a == 0) t[i].add(ling);
      t[i].add(high ? W2[b] : W[b]);
      if (high) t[i].add("百");
    }
  }
  return t;
}
constexpr auto zh_high = zh_pairs(true);
constexpr auto zh_low = zh_pairs(false);

// A leading group of two digits: 十 alone for 1 (十二, not 一十二).
constexpr std::array<piece, 100> zh_head_pairs() {
  std::array<piece, 100> t{};
  for (std::size_t i = 10; i < 100; ++i) {
    if (i / 10 != 1) t[i].add(W[i / 10]);
    t[i].add("十");
    if (i % 10 != 0) t[i].add(W[i % 10]);
  }
  return t;
}
constexpr auto zh_head2 = zh_head_pairs();

inline std::size_t pair_at(const char* s) {
  return static_cast<std::size_t>(s[0] - '0') * 10 + static_cast<std::size_t>(s[1] - '0');
}

// English. Words each followed by a space; tens and units joined by a hyphen.
constexpr std::array<std::string_view, 20> en_small = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> en_tens = {"",      "",      "twenty",  "thirty", "forty",
                                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array<std::string_view, 6> en_scale_words = {"",         "thousand ", "million ",
                                                            "billion ", "trillion ", "quadrillion "};

constexpr std::array<piece, 10> en_hundreds_table() {
  std::array<piece, 10> t{};
  for (std::size_t i = 1; i < 10; ++i) {
    t[i].add(en_small[i]);
    t[i].add(" hundred ");
  }
  return t;
}
constexpr std::array<piece, 100> en_tens_units_table() {
  std::array<piece, 100> t{};
  // Entry 0 stays empty, so 100 reads "one hundred " with no "zero" after it.
  for (std::size_t i = 1; i < 100; ++i) {
    if (i < 20) {
      t[i].add(en_small[i]);
    } else {
      t[i].add(en_tens[i / 10]);
      if (i % 10 != 0) {
        t[i].add("-");
        t[i].add(en_small[i % 10]);
      }
    }
    t[i].add(" ");
  }
  return t;
}
constexpr std::array<piece, 6> en_scales_table() {
  std::array<piece, 6> t{};
  for (std::size_t i = 0; i < 6; ++i) t[i].add(en_scale_words[i]);
  return t;
}
constexpr auto en_hundreds = en_hundreds_table();
constexpr auto en_tens_units = en_tens_units_table();
constexpr auto en_scales = en_scales_table();

}  // namespace

std::size_t limit_zh(const char* digits, char* dst) {
  const std::size_t n = std::strlen(digits);
  char* const start = dst;
  auto put3 = [&dst](std::string_view w) {
    // Relies on each character passed in being three bytes of UTF-8; the empty unit at index 0
    // must not come here.
    std::memcpy(dst, w.data(), 3);
    dst += 3;
  };
  // Four places: the high pair, a 零 for a 0 in the 百 place before a tens digit, the low pair.
  auto put_four = [&dst, &put3](const char* g) {
    dst = put(dst, zh_high[pair_at(g)]);
    // 1050 gets its 零 here, between 一千 and 五十. For 1005 the low pair already brings 零五, so adding
    // one would double it.
    if (g[1] == '0' && g[2] != '0') put3(ling);
    dst = put(dst, zh_low[pair_at(g + 2)]);
  };
  const char* s = digits;
  // Needs at least one digit, since n = 0 would wrap around. Five digits give right 1 and head 1;
  // eight give right 1 and head 4.
  std::size_t right = (n - 1) / 4;  // groups after the leading one
  std::size_t head = n - 4 * right;
  if (head == 1) {
    put3((n == 1 ? W : W2)[static_cast<std::size_t>(s[0] - '0')]);  // 兩萬, but 二 alone
  } else if (head == 2) {
    dst = put(dst, zh_head2[pair_at(s)]);
  } else if (head == 3) {
    put3(W2[static_cast<std::size_t>(s[0] - '0')]);
    put3("百");
    dst = put(dst, zh_low[pair_at(s + 1)]);
  } else {
    put_four(s);
  }
  s += head;
  if (right > 0) put3(zh_units[right]);
  bool zero_before = s[-1] == '0';
  for (; right > 0; --right, s += 4) {
    // An empty group writes neither digits nor unit but leaves a 零 owed: 100001234 reads
    // 一億零一千兩百三十四, without 萬.
    if (std::memcmp(s, "0000", 4) == 0) {
      zero_before = true;
      continue;
    }
    // A group that starts with 0 supplies its own 零 in put_four, so 100500 reads 十萬零五百 with just
    // one.
    if (zero_before && s[0] != '0') put3(ling);
    put_four(s);
    if (right > 1) put3(zh_units[right - 1]);
    zero_before = s[3] == '0';
  }
  *dst = '\0';
  return static_cast<std::size_t>(dst - start);
}

std::size_t limit_en(const char* digits, char* dst) {
  const std::size_t n = std::strlen(digits);
  char* const start = dst;
  // The leading group has one to three digits and is right-aligned in g: 1234567 gives three
  // groups, head 1 and g "001".
  std::size_t groups = (n + 2) / 3, head = n - 3 * (groups - 1);
  char g[3] = {'0', '0', '0'};
  std::memcpy(g + 3 - head, digits, head);
  const char* s = digits + head;
  for (std::size_t scale = groups - 1;; --scale) {
    const std::size_t h = static_cast<std::size_t>(g[0] - '0'), tu = pair_at(g + 1);
    dst = put(dst, en_hundreds[h]);
    dst = put(dst, en_tens_units[tu]);
    // An all-zero group drops its scale word too: 1000005 reads "one million five ", without
    // "thousand".
    if (h + tu != 0) dst = put(dst, en_scales[scale]);
    // Leaves before the unsigned scale would wrap and before reading three digits that do not
    // exist.
    if (scale == 0) break;
    std::memcpy(g, s, 3);
    s += 3;
  }
  *dst = '\0';
  return static_cast<std::size_t>(dst - start);
}

void check_limits_or_die() {
  caller c;
  std::vector<char> buf(16 * 18 + 32);
  const rule_entry& e = entry("DPTSFW");
  for (const std::string& n : random_numbers()) {
    for (int variant : {1, 2}) {
      // Points into c's own buffer, which the limit functions leave alone, so it stays valid for
      // the comparison below.
      const char* want = c.call(e, n, variant);
      std::size_t len = variant == 1 ? limit_zh(n.c_str(), buf.data()) : limit_en(n.c_str(), buf.data());
      if (std::string_view(buf.data(), len) != want) {
        std::fprintf(stderr,
                     "tnrules bench: the limit reader differs from DPTSFW variant %d on %s:\n"
                     "  DPTSFW: [%s]\n  limit:  [%.*s]\n",
                     variant, n.c_str(), want, static_cast<int>(len), buf.data());
        std::exit(1);
      }
    }
  }
}

}  // namespace tnrules_bench
