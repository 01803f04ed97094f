// Running text, class by class: sentences with their full spoken form and the spans read in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_text/text_support.hpp"

using text_test::expected_span;
using text_test::on_fresh_thread;
using text_test::span_text;

namespace {

// One row of the table that drives both tests. The entries of spans stand in the order tag returns
// them, since they are compared index by index, and a text that occurs twice needs two entries:
// the line with 7-11便利商店 and 7-11門市 lists 7-11 twice before 7-11歲.
struct sentence {
  const char* line;
  // Compared as a whole string, so spacing counts: the URL row expects two spaces between its
  // first two slashes, and COVID-nineteen keeps a space before 疫情 that the line itself does not
  // have.
  const char* spoken;  // normalize on a fresh thread
  // Only the text a rule reads belongs here; words around it stay outside even where they bear on
  // the meaning. In 民國109.1.5 the span is 109.1.5 and 民國 is passed through, while 9:00至下午5:00 is
  // one span with 下午 inside it and the 上午 before it left out.
  std::vector<expected_span> spans;
};

// One or two sentences per class. The spoken forms are the rules' own readings of the spans
// (ReadingsAreTheRulesOwn checks it), with everything between the spans as written.
// clang-format off
const std::vector<sentence>& sentences() {
  // Built on the first call and kept until the program ends, so both tests walk the same rows and
  // a new row is checked by both. Several rows set like shapes side by side to pin how context
  // picks the class: 3:16 after 約翰福音 is a verse, 3:1 before 擊敗 a ratio read with 比, and
  // 10:00-12:30 a time range.
  static const std::vector<sentence> table = {
    {"詳見https://www.example.com.tw/help?id=12。",
     "詳見https冒號 slash  slash www dot example dot com dot tw slash help問號id等號一二。",
     {{"https://www.example.com.tw/help?id=12", "url", "URLNOR", 1}}},
    {"網址www.gov.tw，歡迎查詢。",
     "網址www dot gov dot tw，歡迎查詢。",
     {{"www.gov.tw", "url", "URLNOR", 1}}},
    {"請寄信到service@example.com.tw聯絡。",
     "請寄信到service at example dot com dot tw聯絡。",
     {{"service@example.com.tw", "email", "EMAILN", 1}}},
    {"&#20013;&#25991;網頁",
     "中文網頁",
     {{"&#20013;", "char_ref", "HICTU8", 1}, {"&#25991;", "char_ref", "HICTU8", 1}}},
    {"活動時間12月25日 10:00-12月26日 12:00。",
     "活動時間十二月二十五日十點到十二月二十六日十二點。",
     {{"12月25日 10:00-12月26日 12:00", "datetime_range", "MDHMTO", 1}}},
    {"會議在2020/1/5(三)舉行。",
     "會議在二零二零年一月五號(禮拜三)舉行。",
     {{"2020/1/5(三)", "date", "DTDYMD", 1}}},
    {"申請期間2020/1/5~2020/1/7，逾期不候。",
     "申請期間二零二零年一月五號到二零二零年一月七號，逾期不候。",
     {{"2020/1/5~2020/1/7", "date_range", "DTDYMD", 1}}},
    {"發票日期2020-01-05，民國109.1.5補登。",
     "發票日期二零二零年一月五號，民國一百零九年一月五號補登。",
     {{"2020-01-05", "date", "DTDYMD", 1}, {"109.1.5", "date", "DTDYMD", 1}}},
    {"統計到2020/10為止，預計2020/10~12完成。",
     "統計到二零二零年十月為止，預計二零二零年十月到十二月完成。",
     {{"2020/10", "date", "YMTSFW", 1}, {"2020/10~12", "date", "YMTSFW", 1}}},
    {"比較2020/01-2020/03的資料。",
     "比較二零二零年一月到二零二零年三月的資料。",
     {{"2020/01-2020/03", "date_range", "YMTYMT", 1}}},
    {"12/25(三)起開賣，12/25-12/31特價。",
     "十二月二十五號(禮拜三)起開賣，十二月二十五日到十二月三十一日特價。",
     {{"12/25(三)", "date", "MDWNDI", 1}, {"12/25-12/31", "date_range", "MDTOMD", 1}}},
    {"報名至3/15止，美國日期12/25/2020。",
     "報名至三月十五號止，美國日期二零二零年十二月二十五號。",
     {{"3/15", "date", "MDWNDI", 1}, {"12/25/2020", "date", "FFDFCD", 1}}},
    {"2024年1月13日舉行投票，民國109年起實施。",
     "二零二四年一月十三日舉行投票，民國一百零九年起實施。",
     {{"2024年1月13日", "date", "YMOMDT", 1}, {"109年", "date", "TN_ZH_ROC_YEAR", 1}}},
    {"2019-20賽季，1990~95年代。",
     "二零一九到二零賽季，一九九零到九五年代。",
     {{"2019-20", "year_range", "ABOYTY", 1}, {"1990~95年", "range", "TADSRB", 1}}},
    {"明天08:30出發。",
     "明天八點三十分出發。",
     {{"08:30", "time", "HMTSFW", 1}}},
    {"計時2:05:30結束。",
     "計時兩點零五分三十秒結束。",
     {{"2:05:30", "time", "THCMCS", 1}}},
    {"營業時間10:00-12:30，上午9:00至下午5:00。",
     "營業時間十點到十二點三十分，上午九點至下午五點。",
     {{"10:00-12:30", "time_range", "HMTOHM", 1}, {"9:00至下午5:00", "time_range", "HMTOHM", 1}}},
    {"他以1:45.32 (+0.85)的成績奪冠。",
     "他以一分四十五點三二秒 差零點八五的成績奪冠。",
     {{"1:45.32 (+0.85)", "race_time", "CRTSFW", 1}}},
    {"約翰福音3:16",
     "約翰福音第三章第十六節",
     {{"3:16", "verse", "N2SCAC", 1}}},
    {"以3:1擊敗對手，螢幕比例16:9。",
     "以三比一擊敗對手，螢幕比例十六比九。",
     {{"3:1", "ratio", "TN_ZH_SCORE", 1}, {"16:9", "ratio", "PTSFW", 1}}},
    {"原價NT$3,990，特價$2,990。",
     "原價三千九百九十新台幣，特價兩千九百九十元。",
     {{"NT$3,990", "money", "TN_ZH_MONEY", 1}, {"$2,990", "money", "TN_ZH_MONEY", 1}}},
    {"全形ＮＴ＄１２００。",
     "全形一千兩百新台幣。",
     {{"ＮＴ＄１２００", "money", "TN_ZH_MONEY", 1}}},
    {"US$5-10之間，€3或£2。",
     "五美元到十之間，三歐元或兩英鎊。",
     {{"US$5-10", "money", "TN_ZH_MONEY", 1}, {"€3", "money", "TN_ZH_MONEY", 1}, {"£2", "money", "TN_ZH_MONEY", 1}}},
    {"租金$1,200/月，單價$30/m2。",
     "租金一千兩百元每月，單價三十元每平米。",
     {{"$1,200/月", "unit_price", "MYSHUT", 1}, {"$30/m2", "unit_price", "MYSHUT", 1}}},
    {"降雨機率30%，濕度80%~90%，漲幅3-5%。",
     "降雨機率百分之三十，濕度百分之八十到百分之九十，漲幅百分之三到百分之五。",
     {{"30%", "percent", "UAPPUN", 1}, {"80%~90%", "percent", "UAPPUN", 1}, {"3-5%", "percent", "UAPPUN", 1}}},
    {"酒測值0.25‰以上。",
     "酒測值千分之零點二五以上。",
     {{"0.25‰", "per_mille", "UAPPMU", 1}}},
    {"約1/3的人支持，2/3反對。",
     "約三分之一的人支持，三分之二反對。",
     {{"1/3", "fraction", "FRACSFW", 1}, {"2/3", "fraction", "FRACSFW", 1}}},
    {"3+4=7，1920x1080解析度。",
     "三加四等於七，一千九百二十乘一千零八十解析度。",
     {{"3+4=7", "arithmetic", "CMFSFW", 1}, {"1920x1080", "arithmetic", "CMFSFW", 1}}},
    {"10^{-3}等於0.001，3^2等於9。",
     "十的負三次方等於零點零零一，三的平方等於九。",
     {{"10^{-3}", "power", "LATEXT", 1}, {"0.001", "number", "N2SWND", 1}, {"3^2", "power", "HSAESF", 1}, {"9", "number", "N2SWND", 1}}},
    {"客服專線0800-123-456，手機0912-345-678。",
     "客服專線零八零零-一二三-四五六，手機零九一二-三四五-六七八。",
     {{"0800-123-456", "phone", "N2IWND", 1}, {"0912-345-678", "phone", "N2IWND", 1}}},
    {"市話(02)2345-6789，國際+886-2-2345-6789。",
     "市話(零二)二三四五-六七八九，國際+八八六-二-二三四五-六七八九。",
     {{"(02)2345-6789", "phone", "N2IWND", 1}, {"+886-2-2345-6789", "phone", "N2IWND", 1}}},
    {"總機02-2345-6789#123，分機456。",
     "總機零二-二三四五-六七八九#一二三，分機四五六。",
     {{"02-2345-6789", "phone", "N2IWND", 1}, {"123", "digits", "NTISFW", 1}, {"456", "digits", "NTISFW", 1}}},
    {"撥打1999市民熱線。",
     "撥打一九九九市民熱線。",
     {{"1999", "phone", "NSFWSP", 1}}},
    {"錯誤代碼0x80070005。",
     "錯誤代碼零x八零零七零零零五。",
     {{"0x80070005", "code", "N2IWND", 1}}},
    {"iOS 17.2.1已推出，請升級至v2.3.1。",
     "iOS 十七點二點一已推出，請升級至v二點三點一。",
     {{"17.2.1", "version", "VMPNDN", 1}, {"v2.3.1", "version", "VMPNDN", 1}}},
    {"路由器IP為192.168.1.1，變種B.1.1.7。",
     "路由器IP為一九二點一六八點一點一，變種B點一點一點七。",
     {{"192.168.1.1", "identifier", "EDNMNT", 1}, {"B.1.1.7", "identifier", "EDNMNT", 1}}},
    {"支援802.11ac無線網路。",
     "支援八零二點十一ac無線網路。",
     {{"802.11", "identifier", "COMPRO", 1}}},
    {"請見P3-5及pp.12-15。",
     "請見三到五及十二到十五。",
     {{"P3-5", "page_range", "PN2SFW", 1}, {"pp.12-15", "page_range", "PN2SFW", 1}}},
    {"北緯25°02′，氣溫25°C。",
     "北緯二十五度二分，氣溫攝氏二十五度。",
     {{"25°02′", "angle", "MASAFW", 1}, {"25°C", "measure", "TN_ZH_MEASURE", 1}}},
    {"He finished 21st.",
     "He finished twenty-first.",
     {{"21st", "ordinal", "CONAFF", 1}}},
    {"第Ⅻ章講述XIV世紀，第III卷完結。",
     "第十二章講述十四世紀，第三卷完結。",
     {{"Ⅻ", "roman", "RUTMSF", 1}, {"XIV", "roman", "RUTMSF", 1}, {"III", "roman", "RUTMSF", 1}}},
    {"英國女王Elizabeth II逝世。",
     "英國女王Elizabeth the second 逝世。",
     {{"Elizabeth II", "regnal", "PRNTPG", 1}}},
    {"住在3-5樓，休息5~10分鐘，1-2個月後。",
     "住在三到五樓，休息五到十分鐘，一到兩個月後。",
     {{"3-5樓", "range", "TADSRB", 1}, {"5~10分鐘", "range", "TADSRB", 1}, {"1-2個月", "range", "TADSRB", 1}}},
    {"2到3個人，1990-1995年間。",
     "兩到三個人，一九九零到一九九五年間。",
     {{"2到3個", "range", "N2SWND_FT", 1}, {"1990-1995年", "range", "TADSRB", 1}}},
    {"地址是中山路12-3號。",
     "地址是中山路十二之三號。",
     {{"12-3號", "house_number", "DAFROL", 1}}},
    {"7-11便利商店，7-11門市，7-11歲。",
     "seven-eleven便利商店，seven-eleven門市，七到十一歲。",
     {{"7-11", "lexicon", "TN_ZH_LEXICON", 1}, {"7-11", "lexicon", "TN_ZH_LEXICON", 1}, {"7-11歲", "range", "TADSRB", 1}}},
    {"3M、R&B、CO2、C++。",
     "three M、R-and-B、C-O-two、C plus plus。",
     {{"3M", "lexicon", "TN_ZH_LEXICON", 1}, {"R&B", "brand", "TPEFRU", 1}, {"CO2", "brand", "TPEFRU", 1}, {"C++", "brand", "ECCWPS", 1}}},
    {"COVID-19疫情期間，B2C電商成長。",
     "COVID-nineteen 疫情期間，B-to-C 電商成長。",
     {{"COVID-19", "code", "N2SSTF_LD", 1}, {"B2C", "code", "N2SSTF_LD", 1}}},
    {"使用A4紙、MP3播放器、i7-12700H處理器，PM2.5偏高。",
     "使用A四紙、MP三播放器、i七-一二七零零H處理器，PM二點五偏高。",
     {{"A4", "code", "TN_ZH_CODE", 1}, {"MP3", "code", "TN_ZH_CODE", 1}, {"i7-12700H", "code", "TN_ZH_CODE", 1}, {"PM2.5", "code", "TN_ZH_CODE", 1}}},
    {"業界No.5。",
     "業界Number five。",
     {{"No.5", "label", "EAWWON", 1}}},
    {"我買了2個，花了12.5元。",
     "我買了兩個，花了十二點五元。",
     {{"2個", "number", "N2SWND", 1}, {"12.5", "number", "N2SWND", 1}}},
    {"第2名獲得1,000,000元。",
     "第二名獲得一百萬元。",
     {{"2", "number", "N2SWND", 1}, {"1,000,000", "number", "N2SWND", 1}}},
    {"全館85折，買2送1。",
     "全館八五折，買二送一。",
     {{"85折", "number", "NWMSFW", 1}, {"2", "number", "N2SWND", 1}, {"1", "number", "N2SWND", 1}}},
    {"氣溫-5度，最低-2。",
     "氣溫負五度，最低負二。",
     {{"-5", "number", "NWMSFW", 1}, {"-2", "number", "CFTSFW", 1}}},
    {"訂單編號20231225001已出貨，卡號0012。",
     "訂單編號二零二三一二二五零零一已出貨，卡號零零一二。",
     {{"20231225001", "digits", "NTISFW", 1}, {"0012", "digits", "NTISFW", 1}}},
    {"共123456789人。",
     "共一二三四五六七八九人。",
     {{"123456789", "number", "N2SSTF", 1}}},
  };
  return table;
}
// clang-format on

void expect_spans(const sentence& s, const std::vector<tnrules::tagged_span>& got) {
  // Must stop here on a mismatch, because the loop below indexes both lists with one counter.
  // ASSERT_EQ leaves only this helper, so the caller still goes on to its next sentence; it also
  // requires the helper to return void.
  ASSERT_EQ(got.size(), s.spans.size()) << s.line;
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Compares the covered text and not positions, so the table needs no byte offsets into UTF-8
    // lines. A span that is one character too long or too short still fails.
    EXPECT_EQ(span_text(s.line, got[i]), s.spans[i].text) << s.line << " span " << i;
    // Kind and code are C strings: EXPECT_STREQ compares their characters, where EXPECT_EQ would
    // compare pointers.
    EXPECT_STREQ(got[i].kind, s.spans[i].kind) << s.line << " span " << i;
    EXPECT_STREQ(got[i].code, s.spans[i].code) << s.line << " span " << i;
    // Each row expects variant 1. The value matters beyond tagging, as the second test hands it to
    // read together with the code.
    EXPECT_EQ(got[i].variant, s.spans[i].variant) << s.line << " span " << i;
  }
}

// A reading as the line holds it: the rule's own, or that with the English space dropped that
// the text already has (before it, or after it where the text goes on with a space or a mark).
bool same_up_to_spaces(const std::string& in_line, const std::string& own) {
  // Four forms pass, with at most one space dropped at each end. For own = " a " they are " a "
  // here, " a" once the trailing space is gone, then "a" with both gone, and "a " with only the
  // leading one gone. A space that in_line has and own lacks is a mismatch.
  if (in_line == own) return true;
  std::string t = own;
  // The empty check comes first because back() on an empty string is undefined. The same holds for
  // front() below, where t may have become empty if own was a single space.
  if (!t.empty() && t.back() == ' ') t.pop_back();
  if (in_line == t) return true;
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  // t has already lost its trailing space, so the case where only the leading one is dropped has
  // to start again from own.
  return in_line == t || (!own.empty() && own.front() == ' ' && in_line == own.substr(1));
}

}  // namespace

// Checks the two results separately: the full spoken line, then the spans tag finds in it. Both
// are non-fatal for the loop, so one bad sentence does not hide the others.
TEST(RunningTextClasses, ReadEachClassWithItsRule) {
  for (const sentence& s : sentences()) {
    // A new thread begins with newly initialized thread-local state, so the result cannot depend
    // on what earlier sentences left in such state, nor on the order of the rows.
    EXPECT_EQ(on_fresh_thread([&] { return tnrules::normalize(s.line); }), s.spoken) << s.line;
    expect_spans(s, tnrules::tag(s.line));
  }
}

// Ties the spoken forms to the rules: normalize reports the reading it placed for each span, and
// each is compared with what read gives for that span alone. A wrong reading is thus traced to one
// span instead of a whole line.
TEST(RunningTextClasses, ReadingsAreTheRulesOwn) {
  for (const sentence& s : sentences()) {
    // Tagged once and used by both sides below, so a difference in the readings cannot come from
    // different spans.
    const std::vector<tnrules::tagged_span> spans = tnrules::tag(s.line);
    std::vector<std::string> in_line;
    // This overload takes the spans ready made and fills in_line with the readings as they stand
    // in the line. The result must equal the same spoken form that the one-argument call is held
    // to in the test above.
    const std::string spoken = on_fresh_thread([&] { return tnrules::normalize(s.line, spans, &in_line); });
    EXPECT_EQ(spoken, s.spoken) << s.line;
    // The same rules on the same spans in the same order, on a fresh thread of their own.
    const std::vector<std::string> own = on_fresh_thread([&] {
      std::vector<std::string> r;
      // read gets the code, the span's text and the variant, but not the rest of the line. That is
      // why its result may differ from in_line by a space at either end, which depends on the
      // neighbouring text.
      for (const auto& t : spans) r.push_back(tnrules::read(t.code, span_text(s.line, t), t.variant));
      return r;
    });
    // Guards the indexing below: there must be one reading per span. Unlike the assertion in
    // expect_spans, this one sits in the test body, so a failure ends the test and leaves the
    // remaining sentences unchecked.
    ASSERT_EQ(in_line.size(), own.size()) << s.line;
    for (std::size_t i = 0; i < own.size(); ++i)
      EXPECT_TRUE(same_up_to_spaces(in_line[i], own[i]))
          << s.line << ": \"" << in_line[i] << "\" vs \"" << own[i] << "\"";
  }
}
