// Running text: the language of each span, the option that forces it, and English spacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_text/text_support.hpp"

using text_test::span_text;

namespace {

struct row {
  const char* line;
  const char* spoken;
};

std::string read_as(const char* line, tnrules::language lang) {
  tnrules::normalize_options options;
  options.lang = lang;
  return tnrules::normalize(line, options);
}

}  // namespace

TEST(RunningTextLanguage, EnglishAmongLatinWordsMandarinElsewhere) {
  for (const row& r : {
           row{"in 3 days", "in three days"},
           row{"The meeting has 12 people, 3 of them late.",
               "The meeting has twelve people, three of them late."},
           row{"It costs US$5.", "It costs five u s dollars."},
           row{"About 50% of 2,000 users", "About fifty percent of two thousand users"},
           row{"Call 0912-345-678 now", "Call zero nine one two, three four five, six seven eight now"},
           row{"5 apples", "five apples"},
           row{"No. 5 is mine", "No. five is mine"},
           // A Chinese word on either side keeps the span in Mandarin.
           row{"iPhone 15 售價 NT$29,900", "iPhone 十五 售價 兩萬九千九百新台幣"},
           row{"Windows 11更新", "Windows 十一更新"},
           // The words that count are those of the span's own clause; in a line that holds
           // Chinese they must include an ordinary English word, not a name alone.
           row{"He said 你好 at 3 pm", "He said 你好 at three p m"},
           row{"The price is 5. 很便宜", "The price is five. 很便宜"},
           row{"Price: 5. 很便宜", "Price: 五. 很便宜"},
           row{"Price: $5. 很便宜", "Price: 五元. 很便宜"},
           // No words at all: Mandarin.
           row{"5", "五"},
           row{"12:30", "十二點三十分"},
       })
    EXPECT_EQ(tnrules::normalize(r.line), r.spoken) << r.line;
}

TEST(RunningTextLanguage, EnglishUsesTheEnglishVariantWhereThereIsOne) {
  const std::string line = "-5 degrees, +3%, 1/3 and 3-5 of them, at 10:30";
  EXPECT_EQ(tnrules::normalize(line),
            "minus five degrees, +three percent, one third and three to five of them, at ten thirty");
  std::vector<std::string> codes;
  for (const auto& s : tnrules::tag(line))
    codes.push_back(std::string(s.code) + "/" + std::to_string(s.variant));
  // A sign before a percentage has no English word of the rule's: it stays as written. Clock
  // times are read by readers of our own.
  EXPECT_EQ(codes, (std::vector<std::string>{"CMFSFW/2", "UAPPUN/2", "TN_EN_FRACTION/1", "DPWAID/2",
                                             "TN_EN_TIME/1"}));
  EXPECT_EQ(span_text(line, tnrules::tag(line)[1]), "3%");
}

TEST(RunningTextLanguage, AnOptionForcesEitherLanguage) {
  const char* line = "in 3 days 我買了2個 costs $5 50%";
  EXPECT_EQ(read_as(line, tnrules::language::automatic),
            "in three days 我買了兩個 costs five dollars fifty percent");
  EXPECT_EQ(read_as(line, tnrules::language::mandarin), "in 三 days 我買了兩個 costs 五元 百分之五十");
  EXPECT_EQ(read_as(line, tnrules::language::english),
            "in three days 我買了two 個 costs five dollars fifty percent");
  tnrules::normalize_options english;
  english.lang = tnrules::language::english;
  // English readings: a rule's English variant, or an English reader of our own.
  for (const auto& s : tnrules::tag(line, english))
    EXPECT_TRUE(s.variant == 2 || std::string_view(s.code).substr(0, 6) == "TN_EN_")
        << s.code << " " << s.variant;
}

// Forced English never loses text: a range whose span holds a measure word or 到, which the
// English range rule would drop, keeps its Mandarin reading; the same range without Chinese reads
// in English.
TEST(RunningTextLanguage, ForcedEnglishKeepsTheChineseOfARange) {
  struct row {
    const char* line;
    const char* spoken;
  };
  for (const row& r : {row{"住在3-5樓", "住在三到五樓"}, row{"需要2到3個人", "需要兩到三個人"},
                       row{"重5~10公斤", "重五到十公斤"}, row{"floors 3-5", "floors three to five"},
                       row{"住在3-5", "住在three to five"}})
    EXPECT_EQ(read_as(r.line, tnrules::language::english), r.spoken) << r.line;
}

// The same for ranges of times and dates joined by 至 or 到, or with 下午 before the second time,
// which the English readers would leave partly unread.
TEST(RunningTextLanguage, ForcedEnglishKeepsTheChineseOfATimeOrDateRange) {
  struct row {
    const char* line;
    const char* spoken;
  };
  for (const row& r :
       {row{"上午9:00至下午5:00開放", "上午九點至下午五點開放"},
        row{"營業時間11:30-中午13:30", "營業時間十一點三十分到中午十三點三十分"},
        row{"營業時間9:00-17:00", "營業時間nine o'clock to seventeen o'clock"},
        row{"期間2020/1/5至2020/1/7", "期間二零二零年一月五號至二零二零年一月七號"},
        row{"期間2020/1/5~2020/1/7", "期間january fifth, twenty twenty to january seventh, twenty twenty"}})
    EXPECT_EQ(read_as(r.line, tnrules::language::english), r.spoken) << r.line;
}

TEST(RunningTextLanguage, AnEnglishReadingKeepsOneSpace) {
  // The reading ends with its space; the text's own space is kept and the reading's dropped, so
  // exactly one stands between the words. Before a line end or a punctuation mark the reading's
  // space is dropped too; before anything else it is kept, so that the words do not touch.
  for (const row& r : {
           row{"costs $5 now", "costs five dollars now"},
           row{"costs $5", "costs five dollars"},
           row{"costs $5.", "costs five dollars."},
           row{"costs $5, then", "costs five dollars, then"},
           row{"costs $5\tnow", "costs five dollars\tnow"},
           row{"costs $5\u3000now", "costs five dollars\u3000now"},
           row{"costs $5\r", "costs five dollars\r"},
           row{"costs $5x", "costs five dollars x"},
           row{"costs $5 $6", "costs five dollars six dollars"},
           row{"costs $5  now", "costs five dollars  now"},
       })
    EXPECT_EQ(tnrules::normalize(r.line), r.spoken) << r.line;
}

TEST(RunningTextLanguage, AReadingStartingWithASpaceAfterASpaceDropsIt) {
  // URLNOR reads a slash " slash ": after the text's space the reading's first space goes.
  const std::string line = "see /x now";
  const std::vector<tnrules::tagged_span> spans = {{4, 2, "url", "URLNOR", 1}};
  EXPECT_EQ(tnrules::normalize(line, spans), "see slash x now");
  const std::string start = "/x";
  EXPECT_EQ(tnrules::normalize(start, {{0, 2, "url", "URLNOR", 1}}), "slash x");
}
