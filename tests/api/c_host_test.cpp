// The C host helpers: tnrules_utf8_check accepts exactly the spans tnrules::read accepts, the
// version is the same in the macros, both functions and the CMake project, and tnrules_read reads
// a span with a length into a bounded buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/rule_test.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"
#include "tnrules/version.h"

namespace {

struct check_case {
  std::string span;
  ptrdiff_t offset;
};

}  // namespace

TEST(Utf8Check, GivesTheOffsetTheCppApiReports) {
  const check_case cases[] = {
      {"", -1},
      {"0912-345", -1},
      {"中文 １２３", -1},
      {"\U0001F600\U0010FFFF", -1},
      {"\x7F", -1},
      {"12\x80", 2},
      {"\xBF", 0},
      {"1\xE4\xB8", 1},         // cut short
      {"\xC0\xAF", 0},          // overlong
      {"\xC1\xBF", 0},          // overlong
      {"\xE0\x9F\xBF", 0},      // overlong
      {"\xF0\x8F\xBF\xBF", 0},  // overlong
      {"a\xED\xA0\x80", 1},     // surrogate
      {"\xED\x9F\xBF", -1},     // just below the surrogates
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xF5\x80\x80\x80", 0},
      {"\xF8\x88\x80\x80\x80", 0},  // five bytes
      {"\xFE", 0},
      {"\xFF", 0},
      {"\xE4\xB8\xAD\xE4\x80", 3},  // a bad continuation
      {std::string("ab\0c", 4), 2},
      {std::string("\0", 1), 0},
      // The first fault is the one named, whether a bad byte or a NUL comes first.
      {std::string("\xFF\0", 2), 0},
      {std::string("a\0\xFF", 3), 1},
  };
  for (const check_case& c : cases) {
    EXPECT_EQ(tnrules_utf8_check(c.span.data(), c.span.size()), c.offset) << ::testing::PrintToString(c.span);
    ptrdiff_t from_read = -1;
    try {
      tnrules::read("MSTSFW", c.span);
    } catch (const tnrules::error& e) {
      from_read = static_cast<ptrdiff_t>(e.offset());
    }
    EXPECT_EQ(from_read, c.offset) << ::testing::PrintToString(c.span);
  }
  EXPECT_EQ(tnrules_utf8_check(nullptr, 0), -1);
  EXPECT_EQ(tnrules_utf8_check("\xE4\xB8\xAD", 2), 0);  // only the bytes asked about
}

TEST(Utf8Check, FindsAFaultAtEveryOffsetOfALongerSpan) {
  // Plain ASCII is passed over a word at a time: a fault must be found wherever it lies in it.
  const check_case faults[] = {
      {std::string("\0", 1), 0}, {"\x80", 0}, {"\xE4\xB8", 0}, {"\x7F", -1}, {"中", -1}};
  for (const check_case& f : faults)
    for (std::size_t at = 0; at <= 24; ++at) {
      std::string span(24, 'a');
      span.insert(at, f.span);
      EXPECT_EQ(tnrules_utf8_check(span.data(), span.size()), f.offset < 0 ? -1 : static_cast<ptrdiff_t>(at))
          << ::testing::PrintToString(span);
    }
}

TEST(Utf8Check, FlagsTheSpansThatReachTheFatalPath) {
  // Spans the rule tests show ending the process through the table.
  for (std::string bad : {"3-5\x80", "1\x80-2", "12\x80",
                          "\x80"
                          "5%",
                          "1:2\x80:3", "5\x80", "12:\x80", "Arno \xFFII",
                          "\x80"
                          "1.2.3/4日",
                          "%\x80"})
    EXPECT_GE(tnrules_utf8_check(bad.data(), bad.size()), 0) << ::testing::PrintToString(bad);
}

TEST(Version, MacrosFunctionsAndTheProjectAgree) {
  std::string parts = std::to_string(TNRULES_VERSION_MAJOR) + "." + std::to_string(TNRULES_VERSION_MINOR) +
                      "." + std::to_string(TNRULES_VERSION_PATCH);
  EXPECT_EQ(parts, TNRULES_VERSION_STRING);
  EXPECT_STREQ(tnrules_version(), TNRULES_VERSION_STRING);
  EXPECT_STREQ(tnrules::version(), TNRULES_VERSION_STRING);
  EXPECT_STREQ(TNRULES_VERSION_STRING, TNRULES_PROJECT_VERSION);
}

namespace {

constexpr char guard_byte = '\x5A';

// tnrules_read into a buffer of `capacity` bytes followed by a guard; the guard must stay.
struct bounded_read {
  ptrdiff_t n;
  std::string out;  // the buffer up to its first NUL
};

bounded_read read_bounded(const char* code, std::string_view span, std::size_t capacity, int variant = 1) {
  std::vector<char> buf(capacity + 32, guard_byte);
  // The span in a buffer of its own length, so that a read past it is caught by ASan.
  std::vector<char> in(span.begin(), span.end());
  const ptrdiff_t n =
      tnrules_read(code, in.empty() ? nullptr : in.data(), in.size(), buf.data(), capacity, variant);
  for (std::size_t i = capacity; i < buf.size(); ++i)
    if (buf[i] != guard_byte) ADD_FAILURE() << code << " wrote past " << capacity << " bytes";
  return {n, capacity > 0 ? std::string(buf.data(), strnlen(buf.data(), capacity)) : std::string()};
}

}  // namespace

TEST(CRead, ReadsASpanWithALengthIntoABoundedBuffer) {
  struct row {
    const char* code;
    std::string span;
    int variant;
  };
  std::vector<row> rows = {
      {"NTISFW", "0912-345", 1}, {"MMTDSF", "NT$1,200", 1},
      {"DPTSFW", "12.5", 2},     {"URLNOR", "https://www.example.com.tw/news?id=5", 1},
      {"NTISFW", "", 1},         {"N2SSTF", std::string(5000, '9'), 1},  // a reading far past any stack room
  };
  for (const tnrules::rule_info& reader : tnrules::readers())  // the readers of our own too
    rows.push_back({reader.code, "On 12/25 at 10:30, 3 of 12 paid $1,200.50", 1});
  ASSERT_GT(rows.size(), 6u);
  for (const row& r : rows) {
    const std::string expected = tnrules::read(r.code, r.span, r.variant);
    for (std::size_t cap :
         {expected.size() + 1, expected.size() + 100, tnrules_output_capacity(r.span.size())}) {
      const bounded_read got = read_bounded(r.code, r.span, cap, r.variant);
      EXPECT_EQ(got.n, static_cast<ptrdiff_t>(expected.size())) << r.code << " " << cap;
      EXPECT_EQ(got.out, expected) << r.code << " " << cap;
    }
    // Too small: the length needed, and an empty string, never part of the reading.
    for (std::size_t cap = 0; cap <= expected.size(); cap += 1 + cap / 3) {
      const bounded_read got = read_bounded(r.code, r.span, cap, r.variant);
      EXPECT_EQ(got.n, static_cast<ptrdiff_t>(expected.size())) << r.code << " " << cap;
      EXPECT_EQ(got.out, "") << r.code << " " << cap;
    }
    EXPECT_EQ(tnrules_read(r.code, r.span.data(), r.span.size(), nullptr, 0, r.variant),
              static_cast<ptrdiff_t>(expected.size()));
  }
  // Only `len` bytes are read: the span needs no NUL after it.
  const char digits[] = {'1', '2', '3', '4'};
  char out[64];
  EXPECT_EQ(tnrules_read("NTISFW", digits, 2, out, sizeof out, 1), 6);
  EXPECT_STREQ(out, "一二");
}

TEST(CRead, RefusesBadArgumentsWithoutTheFatalPath) {
  struct row {
    const char* code;
    std::string span;
    ptrdiff_t error;
  };
  for (const row& r : {
           row{"NOSUCH", "1", TNRULES_ERR_CODE}, row{"ntisfw", "1", TNRULES_ERR_CODE},
           row{"NTISFW_TOO_LONG_A_CODE", "1", TNRULES_ERR_CODE}, row{"NTISFW", "12\x80", TNRULES_ERR_UTF8},
           row{"DTDYMD", "2020/1/5\xE4\xB8", TNRULES_ERR_UTF8},  // cut short at the end of the span
           row{"NTISFW",
               std::string("1\0"
                           "2",
                           3),
               TNRULES_ERR_UTF8},
           row{"MSTSFW", "\xC0\xAF", TNRULES_ERR_UTF8},  // a span that would reach the fatal path
       }) {
    const bounded_read got = read_bounded(r.code, r.span, 64);
    EXPECT_EQ(got.n, r.error) << r.code << " " << ::testing::PrintToString(r.span);
    EXPECT_EQ(got.out, "");
  }
  char out[16] = "x";
  EXPECT_EQ(tnrules_read(nullptr, "1", 1, out, sizeof out, 1), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(tnrules_read("NTISFW", nullptr, 1, out, sizeof out, 1), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(tnrules_read("NTISFW", "1", 1, nullptr, 8, 1), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(tnrules_read("NTISFW", nullptr, 0, out, sizeof out, 1), 0);
  EXPECT_STREQ(out, "");
}

TEST(CRead, TheDateWordsComeFromTheThreadsGenerator) {
  std::vector<std::string> by_read, by_c;
  std::thread([&] {
    for (int i = 0; i < 4; ++i) by_read.push_back(tnrules::read("MDWNDI", "12/25(三)"));
  }).join();
  std::thread([&] {
    for (int i = 0; i < 4; ++i) by_c.push_back(read_bounded("MDWNDI", "12/25(三)", 64).out);
  }).join();
  EXPECT_EQ(by_c, by_read);
}

TEST(CRead, PrefixedTypesAreTheTableTypes) {
  const tnrules_rule_entry* e = tnrules_find_rule("NTISFW");
  ASSERT_NE(e, nullptr);
  tnrules_rule_handler h = e->handler;
  EXPECT_EQ(h, rule_table[0].handler);
  static_assert(std::is_same_v<tnrules_rule_entry, rule_entry>);
  static_assert(std::is_same_v<tnrules_rule_handler, rule_handler>);
}
