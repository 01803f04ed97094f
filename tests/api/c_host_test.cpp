// The C host helpers: tnrules_utf8_check accepts exactly the spans tnrules::read accepts, and the
// version is the same in the macros, both functions and the CMake project.
#include <gtest/gtest.h>

#include <string>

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
