// The finder's scanning primitives against plain walks of the same text: the runs of digits
// (eight bytes at a time where they are short) and the numbers as written.
#include "running_text/scan.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt = tnrules::running_text;

namespace {

// The run of digits at p, a character at a time.
rt::number plain_run(std::string_view t, std::size_t p) {
  rt::number n;
  std::size_t q = p, len = 0;
  int first = -1;
  while (q < t.size()) {
    const char32_t c = tnrules::utf8_decode(t, q, len);
    if (!rt::is_digit(c)) break;
    if (n.digits == 0) first = rt::digit_of(c);
    if (n.value < 100000000000000000ULL) n.value = n.value * 10 + static_cast<unsigned>(rt::digit_of(c));
    ++n.digits;
    q += len;
  }
  n.leading_zero = n.digits >= 2 && first == 0;
  n.end = n.digits ? q : 0;
  return n;
}

}  // namespace

TEST(DigitRuns, AsAPlainWalkFindsThem) {
  const std::vector<std::string_view> pieces = {"0",  "1", "7", "9",  "00", "12", "１",
                                                "０", "a", " ", "中", ".",  ","};
  std::uint64_t state = 42;
  for (int i = 0; i < 30000; ++i) {
    std::string t;
    const std::size_t n = 1 + static_cast<std::size_t>(i % 24);
    for (std::size_t k = 0; k < n; ++k) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      t += pieces[(state >> 33) % pieces.size()];
    }
    const rt::line s(t);
    for (std::size_t p = 0; p < t.size(); ++p) {
      const rt::number& got = s.digit_run(p);
      const rt::number want = plain_run(t, p);
      ASSERT_EQ(got.end, want.end) << t << " at " << p;
      ASSERT_EQ(got.digits, want.digits) << t << " at " << p;
      ASSERT_EQ(got.value, want.value) << t << " at " << p;
      ASSERT_EQ(got.leading_zero, want.leading_zero) << t << " at " << p;
    }
  }
  // Every length of ASCII digits, alone and before other bytes, and long runs that saturate.
  for (std::size_t len = 1; len <= 25; ++len)
    for (std::string_view after : {"", "x", "１", "中", "12345678"}) {
      std::string t;
      for (std::size_t k = 0; k < len; ++k) t += static_cast<char>('0' + (k * 7 + 3) % 10);
      t += after;
      const rt::line s(t);
      const rt::number want = plain_run(t, 0);
      EXPECT_EQ(s.digit_run(0).value, want.value) << t;
      EXPECT_EQ(s.digit_run(0).end, want.end) << t;
    }
}
