// Running text through its interfaces: errors and offsets, host spans, the C function, threads.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "running_text/running_text.hpp"
#include "running_text/text_support.hpp"
#include "tnrules/normalize.h"

using text_test::on_fresh_thread;

namespace {

// The offset tnrules::error reports for `text`, or npos when nothing is thrown.
template <class F>
std::size_t error_offset(F&& f) {
  try {
    f();
  } catch (const tnrules::error& e) {
    return e.offset();
  }
  return std::string::npos - 1;
}

}  // namespace

TEST(RunningTextApi, BadTextIsReportedWithItsOffset) {
  struct row {
    std::string text;
    std::size_t offset;
  };
  for (const row& r : {
           row{"ab\x80", 2},             // a continuation byte alone
           row{"中\xC0\xAF", 3},         // an overlong form
           row{"\xED\xA0\x80", 0},       // a surrogate
           row{"x\xF4\x90\x80\x80", 1},  // above U+10FFFF
           row{"2020/1/5 \xE4\xB8", 9},  // cut short at the end
           row{std::string("1\0"
                           "2",
                           3),
               1},  // a NUL byte
           // the first fault, a bad byte before a NUL or a NUL before a bad byte
           row{std::string("\xFF\0", 2), 0},
           row{std::string("1\0\xFF", 3), 1},
       }) {
    EXPECT_EQ(error_offset([&] { tnrules::normalize(r.text); }), r.offset);
    EXPECT_EQ(error_offset([&] { tnrules::tag(r.text); }), r.offset);
    EXPECT_EQ(error_offset([&] { tnrules::normalize(r.text, std::vector<tnrules::tagged_span>{}); }),
              r.offset);
  }
  try {
    tnrules::normalize("ab\x80");
    FAIL();
  } catch (const tnrules::error& e) {
    EXPECT_STREQ(e.what(), "text is not valid UTF-8 at byte offset 2");
  }
}

TEST(RunningTextApi, TheHostMayChooseTheRules) {
  // The issue's own example: 1990-1995 found as a range of years; a host that wants it read as a
  // ratio gets what PTSFW makes of it.
  const std::string line = "1990-1995年間";
  std::vector<tnrules::tagged_span> spans = tnrules::tag(line);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(tnrules::normalize(line, spans), "一九九零到一九九五年間");
  spans[0].code = "NTISFW";
  spans[0].length = 4;
  std::vector<std::string> readings;
  EXPECT_EQ(tnrules::normalize(line, spans, &readings), "一九九零-1995年間");
  EXPECT_EQ(readings, std::vector<std::string>{"一九九零"});
  EXPECT_EQ(tnrules::normalize(line, std::vector<tnrules::tagged_span>{}), line);
}

TEST(RunningTextApi, BadSpansAreReportedWithTheirOffsets) {
  const std::string line = "共2020個中";  // 中 at bytes 10 to 12
  using spans = std::vector<tnrules::tagged_span>;
  struct row {
    spans given;
    std::size_t offset;
  };
  for (const row& r : {
           row{{{3, 0, "", "N2SWND", 1}}, 3},                           // empty
           row{{{3, 4, "", "N2SWND", 1}, {5, 2, "", "N2SWND", 1}}, 5},  // overlapping
           row{{{5, 2, "", "N2SWND", 1}, {3, 1, "", "N2SWND", 1}}, 3},  // out of order
           row{{{10, 4, "", "N2SWND", 1}}, 10},                         // past the end
           row{{{14, 1, "", "N2SWND", 1}}, 14},                         // outside
           row{{{11, 2, "", "N2SWND", 1}}, 11},                         // inside a character
           row{{{3, 8, "", "N2SWND", 1}}, 3},                           // ends inside one
           row{{{3, 4, "", "NOSUCH", 1}}, 3},                           // unknown rule
           row{{{3, 4, "", nullptr, 1}}, 3},                            // no rule
       })
    EXPECT_EQ(error_offset([&] { tnrules::normalize(line, r.given); }), r.offset);
  EXPECT_EQ(tnrules::normalize(line, spans{{3, 4, "", "N2SWND", 1}}), "共兩千零二十個中");
}

// A telephone number written in groups is one span in English, read group by group with a
// comma between groups: runs of spaces between the groups make no empty span, and the spans
// tag() gives can be read back.
TEST(RunningTextApi, SpansAreNeverEmpty) {
  tnrules::normalize_options english;
  english.lang = tnrules::language::english;
  for (std::string line : {"(02)  0244445", "(02)   2345 6789", "+886  2  2345  6789",
                           "call 0912  345  678 now", "(02) 2345-6789"}) {
    const std::vector<tnrules::tagged_span> spans = tnrules::tag(line, english);
    ASSERT_FALSE(spans.empty()) << line;
    for (const tnrules::tagged_span& s : spans) EXPECT_GT(s.length, 0u) << line << " at " << s.offset;
    EXPECT_EQ(tnrules::normalize(line, spans), tnrules::normalize(line, english)) << line;
  }
  EXPECT_EQ(tnrules::normalize("(02) 2345-6789", english),
            "zero two, two three four five, six seven eight nine");
}

TEST(RunningTextApi, ARuleThatFailsBecomesAnError) {
  // Checked text never reaches the fatal path; should a rule trip it anyway, the host gets an
  // error instead of an ended process (PTSFW counts the characters of its terms).
  std::string out;
  const rule_entry* ptsfw = tnrules_find_rule("PTSFW");
  ASSERT_NE(ptsfw, nullptr);
  EXPECT_THROW(tnrules::running_text::append_rule_reading(*ptsfw, "\x80", 1, out), tnrules::error);
  tnrules::running_text::append_rule_reading(*ptsfw, "16:9", 1, out);
  EXPECT_EQ(out, "十六比九");
}

TEST(RunningTextApi, TheCFunctionWritesTheSameLine) {
  const char* line = "我買了2個，花了12.5元，in 3 days。";
  const std::string expected = tnrules::normalize(line);
  std::vector<char> buf(tnrules_normalize_capacity(std::strlen(line)));
  EXPECT_EQ(tnrules_normalize(line, buf.data(), buf.size(), TNRULES_TEXT_AUTO),
            static_cast<ptrdiff_t>(expected.size()));
  EXPECT_EQ(std::string(buf.data()), expected);
  for (int variant : {TNRULES_TEXT_MANDARIN, TNRULES_TEXT_ENGLISH}) {
    tnrules::normalize_options options;
    options.lang =
        variant == TNRULES_TEXT_MANDARIN ? tnrules::language::mandarin : tnrules::language::english;
    const ptrdiff_t n = tnrules_normalize(line, buf.data(), buf.size(), variant);
    EXPECT_EQ(std::string(buf.data(), static_cast<std::size_t>(n)), tnrules::normalize(line, options))
        << variant;
  }
}

TEST(RunningTextApi, TheCFunctionNeverWritesPastItsCapacity) {
  const char* line = "NT$1,200";
  const std::string expected = "一千兩百新台幣";
  constexpr char guard = '\x5A';
  for (std::size_t cap = 0; cap <= expected.size() + 2; ++cap) {
    std::vector<char> buf(cap + 16, guard);
    const ptrdiff_t n = tnrules_normalize(line, buf.data(), cap, TNRULES_TEXT_AUTO);
    if (cap > expected.size()) {
      EXPECT_EQ(n, static_cast<ptrdiff_t>(expected.size()));
      EXPECT_EQ(std::string(buf.data()), expected);
    } else {
      EXPECT_EQ(n, static_cast<ptrdiff_t>(expected.size())) << cap;  // the room needed, as snprintf
      if (cap > 0) {
        EXPECT_EQ(buf[0], '\0');
      }
    }
    for (std::size_t i = cap > expected.size() ? expected.size() + 1 : cap; i < buf.size(); ++i)
      ASSERT_EQ(buf[i], guard) << "cap " << cap << " byte " << i;
  }
}

TEST(RunningTextApi, TheCFunctionReportsBadArguments) {
  char buf[64] = "x";
  EXPECT_EQ(tnrules_normalize("ab\x80", buf, sizeof buf, 0), TNRULES_ERR_UTF8);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(tnrules_normalize(nullptr, buf, sizeof buf, 0), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(tnrules_normalize("1", nullptr, 8, 0), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(tnrules_normalize("1", nullptr, 0, 0), 3);  // 一: only the length
  EXPECT_EQ(tnrules_normalize("1", buf, sizeof buf, 3), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(tnrules_normalize("1", buf, sizeof buf, -1), TNRULES_ERR_ARGUMENT);
  EXPECT_EQ(tnrules_normalize("", buf, 1, 0), 0);
}

TEST(RunningTextApi, CapacityCoversEveryReading) {
  EXPECT_EQ(tnrules_normalize_capacity(0), 64u);
  EXPECT_EQ(tnrules_normalize_capacity(10), 1024u);
  EXPECT_EQ(tnrules_normalize_capacity(std::numeric_limits<size_t>::max() / 2),
            std::numeric_limits<size_t>::max());
  // Spans of one byte with the longest readings there are, one after another.
  for (const std::string& line :
       {std::string(200, '7'), std::string("7-11 ") + "7-11 7-11", std::string("&#20013;") + "3M3M"}) {
    const std::string spoken = tnrules::normalize(line);
    EXPECT_LT(spoken.size(), tnrules_normalize_capacity(line.size())) << line;
  }
}

TEST(RunningTextApi, ThreadsReadTheirOwnDayWords) {
  // The day word is drawn from each thread's own generator: on fresh threads a line reads the
  // same, whichever other threads run at the time.
  const std::string line = "12/25、12/26、12/27";
  const std::string first = on_fresh_thread([&] { return tnrules::normalize(line); });
  EXPECT_EQ(first, "十二月二十五號、十二月二十六號、十二月二十七日");
  std::vector<std::string> got(8);
  std::vector<std::thread> threads;
  for (auto& g : got) threads.emplace_back([&] { g = tnrules::normalize(line); });
  for (auto& t : threads) t.join();
  for (const auto& g : got) EXPECT_EQ(g, first);
}
