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
    // On a fresh thread, so that the date rules' words are always the same.
    EXPECT_EQ(text_test::on_fresh_thread([&] { return tnrules::normalize(s.line); }), s.spoken) << s.line;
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

// clang-format off
TEST(RunningTextMeasures, MandarinLines) {
  expect_sentences({
      {"這條步道全長5.2km，海拔約1,200m。", "這條步道全長五點二公里，海拔約一千兩百公尺。",
       {{"5.2km", "measure", "TN_ZH_MEASURE", 1}, {"1,200m", "measure", "TN_ZH_MEASURE", 1}}},
      {"今天氣溫25°C，最低-5°C。", "今天氣溫攝氏二十五度，最低攝氏零下五度。",
       {{"25°C", "measure", "TN_ZH_MEASURE", 1}, {"-5°C", "measure", "TN_ZH_MEASURE", 1}}},
      {"重達25kg，面積120m²", "重達二十五公斤，面積一百二十平方公尺",
       {{"25kg", "measure", "TN_ZH_MEASURE", 1}, {"120m²", "measure", "TN_ZH_MEASURE", 1}}},
      {"128GB、5000mAh、65W", "一百二十八GB、五千毫安培小時、六十五瓦",
       {{"128GB", "measure", "TN_ZH_MEASURE", 1}, {"5000mAh", "measure", "TN_ZH_MEASURE", 1},
        {"65W", "measure", "TN_ZH_MEASURE", 1}}},
      {"約2-3kg", "約兩到三公斤", {{"2-3kg", "measure", "TN_ZH_MEASURE", 1}}},
      // ° alone: a temperature below zero after a sign, an angle's otherwise.
      {"氣溫-5°，北緯25°", "氣溫零下五度，北緯二十五度",
       {{"-5°", "measure", "TN_ZH_MEASURE", 1}, {"25°", "angle", "MASAFW", 1}}},
      // The words its unit reads before the number, or a speed, already written.
      {"限速60km/h", "限速六十公里", {{"60km/h", "measure", "TN_ZH_MEASURE", 2}}},
      {"時速 60km/h", "時速 六十公里", {{"60km/h", "measure", "TN_ZH_MEASURE", 2}}},
      {"以60km/h行駛", "以時速六十公里行駛", {{"60km/h", "measure", "TN_ZH_MEASURE", 1}}},
      {"攝氏25°C", "攝氏二十五度", {{"25°C", "measure", "TN_ZH_MEASURE", 2}}},
      // Floors: 12F always, B1 where the words around it say floor.
      {"會議在12F，車停B2。", "會議在十二樓，車停地下二樓。",
       {{"12F", "floor", "TN_ZH_MEASURE", 1}, {"B2", "floor", "TN_ZH_MEASURE", 1}}},
      {"B1美食街", "地下一樓美食街", {{"B1", "floor", "TN_ZH_MEASURE", 1}}},
      {"位於3F-5F", "位於三到五樓", {{"3F-5F", "floor", "TN_ZH_MEASURE", 1}}},
      {"補充維生素B1", "補充維生素B一", {{"B1", "code", "TN_ZH_CODE", 1}}},
      // A unit is read only after a number.
      {"單位是km", "單位是km", {}},
  });
}

TEST(RunningTextMeasures, EnglishLines) {
  expect_sentences({
      {"It weighs 12 kg.", "It weighs twelve kilograms.", {{"12 kg", "measure", "TN_EN_MEASURE", 1}}},
      {"It is 1°C and falling to -5°C tonight.", "It is one degree celsius and falling to minus five degrees celsius tonight.",
       {{"1°C", "measure", "TN_EN_MEASURE", 1}, {"-5°C", "measure", "TN_EN_MEASURE", 1}}},
      {"He drove at 60 km/h all day", "He drove at sixty kilometers per hour all day",
       {{"60 km/h", "measure", "TN_EN_MEASURE", 1}}},
      {"He is 5'11\" tall", "He is five feet eleven inches tall", {{"5'11\"", "measure", "TN_EN_MEASURE", 1}}},
      {"Add 3/4 cup of milk", "Add three quarters of a cup of milk", {{"3/4 cup", "measure", "TN_EN_MEASURE", 1}}},
      {"It took 4 1/2 hrs", "It took four and a half hours", {{"4 1/2 hrs", "measure", "TN_EN_MEASURE", 1}}},
      // in is a unit only written right after its number.
      {"The screen is 15in wide", "The screen is fifteen inches wide", {{"15in", "measure", "TN_EN_MEASURE", 1}}},
      {"2 in 3 people", "two in three people", {{"2", "number", "N2SWND", 2}, {"3", "number", "N2SWND", 2}}},
      // A floor has no English reading here: the number is read as a number.
      {"Meet me at 12F now", "Meet me at twelve F now", {{"12", "number", "N2SWND", 2}}},
  });
}
// clang-format on

// clang-format off
TEST(RunningTextFractions, MandarinLines) {
  expect_sentences({
      // A share: 的, 占, 約, 之, 相當於 before a/b, even where it could be a date.
      {"相當於頭髮絲的1/16", "相當於頭髮絲的十六分之一", {{"1/16", "fraction", "FRACSFW", 1}}},
      {"頭髮絲1/16", "頭髮絲一月十六號", {{"1/16", "date", "MDWNDI", 1}}},
      {"營收占3/5", "營收占五分之三", {{"3/5", "fraction", "FRACSFW", 1}}},
      // A date: a weekday in brackets, or a date word near it, even where it could be a share.
      {"本週三(3/6)公布", "本週三(三月六號)公布", {{"3/6", "date", "MDWNDI", 1}}},
      {"本週(3/6)公布", "本週(六分之三)公布", {{"3/6", "fraction", "FRACSFW", 1}}},
      {"4/6領獎", "四月六號領獎", {{"4/6", "date", "MDWNDI", 1}}},
      {"4/6得獎", "六分之四得獎", {{"4/6", "fraction", "FRACSFW", 1}}},
      {"截止日期3/6", "截止日期三月六號", {{"3/6", "date", "MDWNDI", 1}}},
      // Blood pressure: a pair.
      {"血壓130/85", "血壓一百三十、八十五", {{"130/85", "pair", "TN_ZH_PAIR", 1}}},
      {"血壓：120/80，正常", "血壓：一百二十、八十，正常", {{"120/80", "pair", "TN_ZH_PAIR", 1}}},
      {"比例130/85", "比例八十五分之一百三十", {{"130/85", "fraction", "FRACSFW", 1}}},
      // A denominator is 二, never 兩.
      {"5又2分之1", "五又二分之一",
       {{"5", "number", "N2SWND", 1}, {"2", "number", "N2SWND", 1}, {"1", "number", "N2SWND", 1}}},
      {"2分鐘", "兩分鐘", {{"2分鐘", "number", "N2SWND", 1}}},
      {"斜率為-1/3", "斜率為負三分之一", {{"-1/3", "fraction", "TN_ZH_MATH", 1}}},
      // Forms of English only are read in Mandarin as before.
      {"共2 1/2杯", "共二 二分之一杯", {{"2", "number", "N2SWND", 1}, {"1/2", "fraction", "FRACSFW", 1}}},
  });
}

TEST(RunningTextFractions, EnglishLines) {
  expect_sentences({
      {"About 1/2 of them came", "About one half of them came", {{"1/2", "fraction", "TN_EN_FRACTION", 1}}},
      {"It took 2 1/2 days.", "It took two and a half days.", {{"2 1/2", "fraction", "TN_EN_FRACTION", 1}}},
      {"Cut 1/4th of it.", "Cut one quarter of it.", {{"1/4th", "fraction", "TN_EN_FRACTION", 1}}},
      {"We are open 24/7.", "We are open twenty-four seven.", {{"24/7", "fraction", "TN_EN_FRACTION", 3}}},
      {"Only 31/32 passed", "Only thirty-one thirty-seconds passed", {{"31/32", "fraction", "TN_EN_FRACTION", 1}}},
      {"A blood pressure of 130/85 is high", "A blood pressure of one hundred thirty over eighty-five is high",
       {{"130/85", "pair", "TN_EN_FRACTION", 2}}},
      {"The slope is -1/3 here", "The slope is minus one third here", {{"-1/3", "fraction", "TN_EN_FRACTION", 1}}},
  });
}
// clang-format on

// clang-format off
TEST(RunningTextMath, MandarinLines) {
  expect_sentences({
      {"已知2 ≤ 4且2>=1", "已知二小於等於四且二大於等於一",
       {{"2 ≤ 4", "arithmetic", "TN_ZH_MATH", 1}, {"2>=1", "arithmetic", "TN_ZH_MATH", 1}}},
      {"±2的平方都是4", "正負二的平方都是四", {{"±2", "arithmetic", "TN_ZH_MATH", 1}, {"4", "number", "N2SWND", 1}}},
      {"票數≥100萬", "票數大於等於一百萬", {{"≥100", "arithmetic", "TN_ZH_MATH", 1}}},
      {"解3x+5=11", "解三x加五等於十一", {{"3x+5=11", "arithmetic", "TN_ZH_MATH", 1}}},
      {"算-1+2", "算負一加二", {{"-1+2", "arithmetic", "TN_ZH_MATH", 1}}},
      // The arithmetic rule reads what it always has.
      {"算3+4=7", "算三加四等於七", {{"3+4=7", "arithmetic", "CMFSFW", 1}}},
      // A variable only where = or a sign of relation says something of it.
      {"x+1的值", "x+一的值", {{"1", "number", "N2SWND", 1}}},
      // +1 in a chat; a plus sign before a measure word is no chat's.
      {"我也+1", "我也加一", {{"+1", "arithmetic", "TN_ZH_MATH", 1}}},
      {"漲+5度", "漲+五度", {{"5", "number", "N2SWND", 1}}},
      // A difference with a spaced dash is read so only in English.
      {"20 - 8", "二十 - 八", {{"20", "number", "N2SWND", 1}, {"8", "number", "N2SWND", 1}}},
      {"Q&A時間", "Q&A時間", {}},
  });
}

TEST(RunningTextMath, EnglishLines) {
  expect_sentences({
      {"We know 20 - 8 is 12.", "We know twenty minus eight is twelve.",
       {{"20 - 8", "arithmetic", "TN_EN_MATH", 1}, {"12", "number", "N2SWND", 2}}},
      {"We know 3 - 8 is small.", "We know three to eight is small.", {{"3 - 8", "range", "DPWAID", 2}}},
      {"So 2×3=6 here", "So two times three equals six here", {{"2×3=6", "arithmetic", "TN_EN_MATH", 1}}},
      {"Then y=x +1 holds", "Then y equals x plus one holds", {{"y=x +1", "arithmetic", "TN_EN_MATH", 1}}},
      {"So 2 ≤ 4 holds", "So two is less than or equal to four holds", {{"2 ≤ 4", "arithmetic", "TN_EN_MATH", 1}}},
      {"Here 3^2 is 9", "Here three squared is nine", {{"3^2", "power", "TN_EN_MATH", 1}, {"9", "number", "N2SWND", 2}}},
      {"I say +1 too", "I say plus one too", {{"+1", "arithmetic", "TN_EN_MATH", 1}}},
      {"The Q&A starts now.", "The q and a starts now.", {{"Q&A", "letters", "TN_EN_LETTERS", 1}}},
      {"Her R&B songs", "Her R-and-B songs", {{"R&B", "brand", "TPEFRU", 2}}},  // a token of the rules
  });
}
// clang-format on

// clang-format off
TEST(RunningTextNumbers, FullWidthForms) {
  expect_sentences({
      // A full-width comma between groups of full-width digits is part of the number.
      {"共２，４８０元", "共兩千四百八十元", {{"２，４８０", "number", "N2SWND", 1}}},
      {"共１２，３４５人", "共一萬兩千三百四十五人", {{"１２，３４５", "number", "N2SWND", 1}}},
      // Before words, or after ASCII digits, it is punctuation.
      {"數學90，國文80", "數學九十，國文八十", {{"90", "number", "N2SWND", 1}, {"80", "number", "N2SWND", 1}}},
      {"數學９０，國文８０", "數學九十，國文八十", {{"９０", "number", "N2SWND", 1}, {"８０", "number", "N2SWND", 1}}},
      {"選１，２，３", "選一，二，三",
       {{"１", "number", "N2SWND", 1}, {"２", "number", "N2SWND", 1}, {"３", "number", "N2SWND", 1}}},
      {"共2，480元", "共二，四百八十元", {{"2", "number", "N2SWND", 1}, {"480", "number", "N2SWND", 1}}},
      // ‧ between digits is a point of the number.
      {"約3‧5公里", "約三點五公里", {{"3‧5", "number", "N2SWND", 1}}},
  });
}
// clang-format on

// The command reads the same lines.
TEST(RunningTextQuantities, TheTextCommand) {
  const auto r = tnrules_test::run_process({TNRULES_CLI, "--text"}, "咖啡$30\nIt costs $30.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "咖啡三十元\nIt costs thirty dollars.\n");
}

}  // namespace
