// Running text: everything outside the spans is copied byte for byte, wherever the spans stand.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "running_text/text_support.hpp"

using text_test::on_fresh_thread;
using text_test::span_text;

namespace {

// Checks what normalize promises of any line: its spans are in order, inside the line and on
// character boundaries, and the spoken line is the text between them, unchanged, with each span's
// reading in its place. Returns the spoken line.
std::string expect_copied(const std::string& line) {
  // The same spans are handed to normalize below, so the checks on their bounds and the rebuilt
  // line speak of one result.
  const std::vector<tnrules::tagged_span> spans = tnrules::tag(line);
  // End of the previous span. A span may start exactly there, as two spans in a row do, but not
  // before it, which would read some bytes twice.
  std::size_t pos = 0;
  for (const auto& s : spans) {
    EXPECT_GE(s.offset, pos) << line;
    EXPECT_GT(s.length, 0u) << line;
    EXPECT_LE(s.offset + s.length, line.size()) << line;
    // Looks at the first byte only when there is one, so that a bad offset is reported above and
    // not read out of range here.
    if (s.offset < line.size()) {
      // In UTF-8 the bytes 10xxxxxx continue a character, and masking with 0xC0 leaves 0x80 for
      // just those. A span that started on one would cut a character in two.
      EXPECT_NE(static_cast<unsigned char>(line[s.offset]) & 0xC0, 0x80) << line;
    }
    // A span may reach the end of the line, and then no byte follows it to check.
    if (s.offset + s.length < line.size()) {
      // The byte after the span must begin a new character. 個 is E5 80 8B, so a span that ended
      // after E5 would leave 80 here and fail.
      EXPECT_NE(static_cast<unsigned char>(line[s.offset + s.length]) & 0xC0, 0x80) << line;
    }
    pos = s.offset + s.length;
  }
  std::vector<std::string> readings;
  // This form reads the spans it is given and also stores each reading, at the same index as its
  // span, which is what lets the line be put together again below.
  const std::string spoken = on_fresh_thread([&] { return tnrules::normalize(line, spans, &readings); });
  std::string rebuilt;
  // Starts over from the front of the line for the second walk.
  pos = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // Copies the text between the last span and this one, which is empty when they touch. For 共5
    // with a span at byte 3, the three bytes of 共 are copied, then 五 is added and pos moves to 4.
    rebuilt.append(line, pos, spans[i].offset - pos);
    rebuilt += readings[i];
    pos = spans[i].offset + spans[i].length;
  }
  // The text after the last span. Without spans pos is still 0, so the whole line is copied and
  // must come back unchanged.
  rebuilt.append(line, pos);
  EXPECT_EQ(spoken, rebuilt) << line;
  // The form that finds its own spans must agree with the one given the spans of tag, or callers
  // who tag first would hear something else.
  EXPECT_EQ(on_fresh_thread([&] { return tnrules::normalize(line); }), spoken) << line;
  return spoken;
}

}  // namespace

// Many of these come close to a span: signs and date words without a number, Roman numerals after
// a name, letter grades such as B+, and character references that must stay as written, among them
// 55296, which is a surrogate (0xD800) and no character.
TEST(RunningTextCopy, LinesWithoutSpansAreUnchanged) {
  for (const char* line : {
           "",
           "今天天氣很好，我們去公園散步吧！",
           "「你好」、『再見』（括號）【標題】……——",
           "Hello, world! It's a fine day; isn't it?",
           "emoji 😀🇹🇼👍 and ☺ ♥ ★",
           "ＡＢＣ全形字母與　全形空格",
           "tabs\tand  two  spaces ",
           "café naïve Ærø, Привет, こんにちは, 안녕하세요",
           "$ % - + & # @ ^ ~ / : 第 年 月 號",
           "A- B+ C.D e.g. i.e. Mr. Smith",
           "X光、C語言、M號衣服、D槽",
           "World War II and Rocky III",
           "&#10; &#0; &#xyz; &#55296;",
           "\r",
       }) {
    const std::string spoken = expect_copied(line);
    EXPECT_EQ(spoken, line);
    // Equal text is not enough, since a span whose reading matches its own text would pass the
    // check above. There must be no span at all.
    EXPECT_TRUE(tnrules::tag(line).empty()) << line;
  }
}

// Covers the edges of the walk in expect_copied: an empty piece before a span at byte 0, an empty
// tail after one that ends the line, and both at once for "7".
TEST(RunningTextCopy, SpansAtEitherEndOfALine) {
  struct row {
    const char* line;
    const char* spoken;
  };
  // The type is spelled out in the rows because a loop over a braced list must deduce its element
  // type, and bare inner braces have none.
  for (const row& r : {
           row{"5個", "五個"},
           row{"共5", "共五"},
           row{"2020/1/5", "二零二零年一月五號"},
           row{"出發10:30", "出發十點三十分"},
           row{"10:30出發", "十點三十分出發"},
           row{"30%", "百分之三十"},
           row{"NT$500", "五百新台幣"},
           row{"7", "七"},
       })
    EXPECT_EQ(expect_copied(r.line), r.spoken) << r.line;
}

// Two spans with nothing between them: the second starts at the very byte where the first ends,
// and the readings must join without a gap or a lost character.
TEST(RunningTextCopy, TwoSpansInARow) {
  struct row {
    const char* line;
    const char* spoken;
    std::size_t spans;
  };
  // The count is part of each row because the spoken line alone cannot tell two touching spans
  // from one long one. In 12/25(三)10:00 the weekday belongs to the date, which leaves two, and 第
  // with its Roman numeral is one.
  for (const row& r : {
           row{"&#20013;&#25991;", "中文", 2},
           row{"2020年12月25日10:30開始", "二零二零年十二月二十五日十點三十分開始", 2},
           row{"12/25(三)10:00", "十二月二十五號(禮拜三)十點", 2},
           row{"第Ⅻ", "第十二", 1},
       }) {
    EXPECT_EQ(expect_copied(r.line), r.spoken) << r.line;
    EXPECT_EQ(tnrules::tag(r.line).size(), r.spans) << r.line;
  }
}

// These marks take three bytes each in UTF-8, so a span that is off by one byte would break them.
// The same mark can be text or part of a span: in 分數：3：1！ the first colon is copied and the second
// reads 比.
TEST(RunningTextCopy, SpansBesideFullWidthPunctuation) {
  struct row {
    const char* line;
    const char* spoken;
  };
  for (const row& r : {
           row{"（2020/1/5）", "（二零二零年一月五號）"},
           row{"「3.5%」", "「百分之三點五」"},
           row{"，12:30，", "，十二點三十分，"},
           row{"。$500。", "。五百元。"},
           row{"：0912-345-678；", "：零九一二-三四五-六七八；"},
           row{"我買了2個，花了12.5元。", "我買了兩個，花了十二點五元。"},
           row{"分數：3：1！", "分數：三比一！"},
           row{"【1/2】", "【二分之一】"},
       })
    EXPECT_EQ(expect_copied(r.line), r.spoken) << r.line;
}

// No readings are listed, because the pieces can form anything; only the promises that
// expect_copied checks are tested.
TEST(RunningTextCopy, AnyMixOfTextAndSpansIsCopiedAroundItsReadings) {
  // Lines made of random pieces: words of several scripts, punctuation, spaces, and spans of
  // every class, glued together in any order (so that pieces touch in unusual ways).
  const std::vector<std::string> pieces = {"今天",
                                           "的",
                                           "天氣",
                                           "，",
                                           "。",
                                           "、",
                                           "「",
                                           "」",
                                           "（",
                                           "）",
                                           "！",
                                           " ",
                                           "  ",
                                           "\t",
                                           "\u3000",
                                           "the",
                                           "price",
                                           "is",
                                           "at",
                                           "A",
                                           "x",
                                           "e",
                                           "😀",
                                           "é",
                                           "-",
                                           "+",
                                           "/",
                                           ":",
                                           ".",
                                           ",",
                                           "%",
                                           "$",
                                           "~",
                                           "到",
                                           "第",
                                           "年",
                                           "月",
                                           "日",
                                           "號",
                                           "個",
                                           "2",
                                           "3",
                                           "12",
                                           "2020",
                                           "0912",
                                           "1,000",
                                           "3.5",
                                           "2020/1/5",
                                           "12/25",
                                           "(三)",
                                           "10:30",
                                           "10:00-12:30",
                                           "NT$1,200",
                                           "5%",
                                           "3/4",
                                           "3+4=7",
                                           "0912-345-678",
                                           "v1.2.3",
                                           "192.168.1.1",
                                           "P3-5",
                                           "25°",
                                           "21st",
                                           "Ⅻ",
                                           "XIV",
                                           "3-5樓",
                                           "7-11",
                                           "R&B",
                                           "COVID-19",
                                           "A4",
                                           "No.5",
                                           "&#20013;",
                                           "&#10;",
                                           "0x1F",
                                           "https://a.com/b?c=1",
                                           "a@b.com",
                                           "2024年1月13日",
                                           "10^{-3}"};
  // A fixed seed gives the same lines on every run, so a failure can be repeated. The standard
  // fixes the output of mt19937 but not that of its distributions, which is why the draws below
  // use a plain remainder.
  std::mt19937 rng(20240113);
  for (int n = 0; n < 1500; ++n) {
    std::string line;
    // One to twelve pieces.
    const int count = 1 + static_cast<int>(rng() % 12);
    // No separator is added, so neighbours can merge into a new span: "12", "/" and "3" give 12/3,
    // which is no piece of its own.
    for (int k = 0; k < count; ++k) line += pieces[rng() % pieces.size()];
    expect_copied(line);
    // Stops at the first bad line; HasFailure stays true from then on, and the rest would only
    // bury the line that matters.
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(RunningTextCopy, RandomCharactersAreCopiedAroundItsReadings) {
  // Lines of random code points, weighted towards the characters spans are made of.
  const std::u32string common =
      U"0123456789０１２３４５６７８９.,/:-~%$年月日號第個點到至()（）+=x^°′AaZz @#&;";
  std::mt19937 rng(7);
  for (int n = 0; n < 1500; ++n) {
    std::string line;
    // From 0 to 39 characters, so empty lines are tried too.
    const int count = static_cast<int>(rng() % 40);
    for (int k = 0; k < count; ++k) {
      // Two draws in three come from the list above, so that spans do form; the third is any code
      // point from 1 to 0x10FFFF.
      char32_t c = rng() % 3 ? common[rng() % common.size()] : static_cast<char32_t>(1 + rng() % 0x10FFFF);
      // Surrogates have no form in UTF-8, so they are replaced to keep the line valid; a span
      // could not be held to character boundaries otherwise.
      if ((c >= 0xD800 && c <= 0xDFFF) || c == 0) c = U'中';
      if (c < 0x80) {
        line += static_cast<char>(c);
      } else if (c < 0x800) {
        // Two bytes carry 5 and 6 bits: ° is 0xB0 and becomes C2 B0.
        line += static_cast<char>(0xC0 | (c >> 6));
        line += static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 中 is 0x4E2D and becomes E4 B8 AD.
        line += static_cast<char>(0xE0 | (c >> 12));
        line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        // Four bytes carry 3, 6, 6 and 6 bits: 0x1F600 becomes F0 9F 98 80. The highest code
        // point, 0x10FFFF, starts with F4.
        line += static_cast<char>(0xF0 | (c >> 18));
        line += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    // The returned line is not used, as no reading is known in advance for random text.
    expect_copied(line);
    if (::testing::Test::HasFailure()) break;
  }
}
