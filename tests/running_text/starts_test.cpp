// The places where a span may start: sixteen bytes at a time as a byte at a time, on lines of
// every length around the block size, at every offset of every kind of byte.
#include "running_text/starts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt = tnrules::running_text;

namespace {

// The place found from every `stride`-th position, asked in increasing order as the walk asks
// (which jumps ahead over a span).
template <bool blocks>
std::vector<std::size_t> places(const std::string& line, std::size_t stride, bool commas) {
  rt::start_places<blocks> at(line, commas);
  std::vector<std::size_t> v;
  for (std::size_t p = 0; p <= line.size(); p += stride) v.push_back(at.next(p));
  return v;
}

void expect_same(const std::string& line) {
  for (const bool commas : {true, false})
    for (const std::size_t stride : {std::size_t{1}, std::size_t{3}, std::size_t{17}})
      EXPECT_EQ(places<true>(line, stride, commas), places<false>(line, stride, commas)) << line;
}

}  // namespace

TEST(StartPlaces, BlocksAgreeWithBytes) {
  // Bytes of every kind, ASCII and the leads and continuations of multi-byte characters.
  const std::vector<std::string_view> pieces = {"a", "Z", "7", "0",  " ",  "-",        "+",    "&",
                                                "(", "$", ".", "中", "，", "－",       "１",   "ａ",
                                                "€", "£", "Ⅻ", "😀",  "x9", "\xEF\xBC", "\x8C", "，，"};
  std::uint64_t state = 20260101;
  const auto draw = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>(state >> 33);
  };
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    const std::size_t n = draw() % 48;
    for (std::size_t k = 0; k < n; ++k) line += pieces[draw() % pieces.size()];
    expect_same(line);
    if (HasFailure()) return;
  }
}

TEST(StartPlaces, AtEveryLengthAndOffset) {
  // One letter, digit or sign in a run of ideographs' bytes or of spaces, at each offset of lines
  // from 0 to 80 bytes: the block edges and the overlapping last block.
  for (const std::string_view fill : {" ", "x", "7", "\xE4"}) {
    for (std::size_t n = 0; n <= 80; ++n) {
      std::string line;
      while (line.size() < n) line += fill;
      for (std::size_t at = 0; at < n; ++at)
        for (const char c : {'a', '5', '-', '\xEF'}) {
          std::string l = line;
          l[at] = c;
          expect_same(l);
        }
      expect_same(line);
    }
  }
}

// A full-width comma, or its first two bytes, at each offset: the commas at a block's last two
// bytes are found by the bytes after it.
TEST(StartPlaces, CommasAtEveryOffset) {
  for (const std::string_view fill : {" ", "7", "\xE4"}) {
    for (std::size_t n = 3; n <= 40; ++n) {
      std::string line;
      while (line.size() < n) line += fill;
      line.resize(n);
      for (std::size_t at = 0; at + 2 <= n; ++at)
        for (const std::string_view comma : {std::string_view("，"), std::string_view("\xEF\xBC")}) {
          if (at + comma.size() > n) continue;
          std::string l = line;
          l.replace(at, comma.size(), comma);
          expect_same(l);
        }
    }
  }
  // Where the lexicon may start with none, the walk does not stop at one.
  const std::string line = "12，34，ab，";
  rt::start_places<true> at(line, false);
  for (std::size_t p = 0; (p = at.next(p)) < line.size(); ++p) EXPECT_NE(line.substr(p, 3), "，") << p;
}
