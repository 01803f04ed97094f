// Running text, the quantities: money, measures, fractions, expressions; each cue from both
// sides, in Mandarin and in English lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_text/text_support.hpp"
#include "support/process.hpp"

using text_test::expected_span;
using text_test::span_text;

namespace {

struct sentence {
  const char* line;
  const char* spoken;
  std::vector<expected_span> spans;  // every span of the line, in order
};

void expect_sentences(const std::vector<sentence>& table) {
  for (const sentence& s : table) {
    EXPECT_EQ(tnrules::normalize(s.line), s.spoken) << s.line;
    const std::vector<tnrules::tagged_span> got = tnrules::tag(s.line);
    ASSERT_EQ(got.size(), s.spans.size()) << s.line;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(span_text(s.line, got[i]), s.spans[i].text) << s.line << " span " << i;
      EXPECT_EQ(std::string(got[i].kind), s.spans[i].kind) << s.line << " span " << i;
      EXPECT_EQ(std::string(got[i].code), s.spans[i].code) << s.line << " span " << i;
      EXPECT_EQ(got[i].variant, s.spans[i].variant) << s.line << " span " << i;
    }
  }
}

// clang-format off
TEST(RunningTextMoney, MandarinLines) {
  expect_sentences({
      {"咖啡$30，蛋糕$45元。", "咖啡三十元，蛋糕四十五元。",
       {{"$30", "money", "TN_ZH_MONEY", 1}, {"$45元", "money", "TN_ZH_MONEY", 1}}},
      {"門票¥500，折合新台幣約110元。", "門票五百日圓，折合新台幣約一百一十元。",
       {{"¥500", "money", "TN_ZH_MONEY", 1}, {"110", "number", "N2SWND", 1}}},
      // The renminbi named near the sign makes it the renminbi's; the decimals of a price too.
      {"售價¥500人民幣", "售價五百人民幣", {{"¥500人民幣", "money", "TN_ZH_MONEY", 2}}},
      {"人民幣報價¥500", "人民幣報價五百人民幣", {{"¥500", "money", "TN_ZH_MONEY", 2}}},
      {"價格是￥13.5", "價格是十三點五元", {{"￥13.5", "money", "TN_ZH_MONEY", 1}}},
      {"募得NT$3.5萬，其中US$2億來自海外。", "募得新台幣三點五萬元，其中兩億美元來自海外。",
       {{"NT$3.5萬", "money", "TN_ZH_MONEY", 1}, {"US$2億", "money", "TN_ZH_MONEY", 1}}},
      {"機票£100或€80", "機票一百英鎊或八十歐元",
       {{"£100", "money", "TN_ZH_MONEY", 1}, {"€80", "money", "TN_ZH_MONEY", 1}}},
      {"匯率以30 USD計", "匯率以三十美元計", {{"30 USD", "money", "TN_ZH_MONEY", 1}}},
      {"共30 USB埠", "共三十 USB埠", {{"30", "number", "N2SWND", 1}}},  // a code no currency has
      {"特價NT$1,200-1,500", "特價一千兩百新台幣到一千五百",  // as the rules have always read it
       {{"NT$1,200-1,500", "money", "TN_ZH_MONEY", 1}}},
      {"租金$1,200/月", "租金一千兩百元每月", {{"$1,200/月", "unit_price", "MYSHUT", 1}}},
  });
}

TEST(RunningTextMoney, EnglishLines) {
  expect_sentences({
      {"It costs $30.", "It costs thirty dollars.", {{"$30", "money", "TN_EN_MONEY", 1}}},
      {"Only $4.99 today", "Only four dollars and ninety-nine cents today",
       {{"$4.99", "money", "TN_EN_MONEY", 1}}},
      {"They raised $3.5 million last year", "They raised three point five million dollars last year",
       {{"$3.5 million", "money", "TN_EN_MONEY", 1}}},
      {"Tickets cost $10-$20 each", "Tickets cost ten dollars to twenty dollars each",
       {{"$10-$20", "money", "TN_EN_MONEY", 1}}},
      {"Apples are $5.99/lb now", "Apples are five dollars and ninety-nine cents per pound now",
       {{"$5.99/lb", "unit_price", "TN_EN_MONEY", 1}}},
      {"The fee is 30 USD per person", "The fee is thirty u s dollars per person",
       {{"30 USD", "money", "TN_EN_MONEY", 1}}},
      {"It was ¥500 in Tokyo", "It was five hundred yen in Tokyo", {{"¥500", "money", "TN_EN_MONEY", 1}}},
      {"RMB prices: ¥500 each", "RMB prices: five hundred yuan each", {{"¥500", "money", "TN_EN_MONEY", 2}}},
      {"a NT$3.5萬 loan", "a 新台幣三點五萬元 loan", {{"NT$3.5萬", "money", "TN_ZH_MONEY", 1}}},  // Chinese in it
  });
}
// clang-format on

TEST(RunningTextMoney, ForcedLanguages) {
  tnrules::normalize_options en, zh;
  en.lang = tnrules::language::english;
  zh.lang = tnrules::language::mandarin;
  EXPECT_EQ(tnrules::normalize("$30", en), "thirty dollars");
  EXPECT_EQ(tnrules::normalize("$30", zh), "三十元");
  EXPECT_EQ(tnrules::normalize("$30"), "三十元");  // a line without words reads Mandarin
  EXPECT_EQ(tnrules::normalize("USD 30"), "三十美元");
}

// The command reads the same lines.
TEST(RunningTextQuantities, TheTextCommand) {
  const auto r = tnrules_test::run_process({TNRULES_CLI, "--text"}, "咖啡$30\nIt costs $30.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "咖啡三十元\nIt costs thirty dollars.\n");
}

}  // namespace
