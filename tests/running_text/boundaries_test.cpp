// The limits of every pattern of the span finder, on both sides, and the character forms and
// scripts it reads: a moved bound, a form dropped from a table or a rule changed for a class shows
// here as the span or the class that moved. Spans are given with their class (classes.def), and
// "/en" where the finder reads the span in English. Where an issue asks a reading to change,
// change its row here with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_text/running_text.hpp"

namespace rt = tnrules::running_text;

namespace {

// One span as a row states it. It holds the covered text rather than byte offsets, so rows stay
// readable when the line around the span changes. Equal texts in one line are told apart only by
// their order, as in "1-1-1-1-1", which expects five entries that are all "1" and "number".
struct expected_span {
  std::string text;
  std::string what;  // the class, with "/en" when read in English
};

// One line with everything the finder should report for it. Both structs are plain aggregates,
// which is what lets the tables below be written as nested braces; giving either a constructor
// could break every row at once.
struct case_row {
  std::string line;
  // In the order the finder reports them, and complete: a span that is found but not listed fails
  // the row. An empty list is a real expectation, that nothing in the line is read, as for "C語言",
  // "X光" or the reference "&#31;".
  std::vector<expected_span> spans;
};

// Runs the finder on one line and turns its result into the form the tables use. The finder
// reports positions and a class; here the positions become a piece of the line and the class
// becomes its name, so that rows can be compared as plain strings. The order of the spans is kept,
// because expect_rows compares them by index.
std::vector<expected_span> found(const std::string& line, tnrules::language lang) {
  std::vector<rt::found_span> spans;
  // The finder writes into the vector passed to it and reports positions in this very line, so the
  // slices below must be cut from the same string. The language is the caller's: with automatic
  // the finder settles English or Mandarin for each span, and that choice comes back in the span's
  // english flag.
  rt::find_spans(line, lang, spans);
  std::vector<expected_span> out;
  // begin and end count bytes, and end is one past the last, so the length is their difference. In
  // "明天0:00出發" the two characters of 明天 take three bytes each, the span runs from 6 to 10, and
  // substr(6, 4) gives "0:00". The "/en" is added only for spans read in English, so a row without
  // it also asserts a Mandarin reading.
  for (const rt::found_span& f : spans)
    out.push_back({line.substr(f.begin, f.end - f.begin),
                   std::string(rt::info(f.what).name) + (f.english ? "/en" : "")});
  return out;
}

// Builds the text for a failure message only; the comparison never uses it. Each span is written
// with a space before it, as in " [10:59 time]", so several follow one another without further
// separators, and an empty list leaves nothing after the heading in the message.
std::string show(const std::vector<expected_span>& spans) {
  std::string s;
  for (const expected_span& e : spans) s += " [" + e.text + " " + e.what + "]";
  return s;
}

// Checks every row against what the finder reports. The expectation is not a fatal one, so a
// changed bound shows all the rows it moved in a single run. As all rows share this one check, the
// line number of a failure says nothing about the row, and the message has to carry the row's text
// itself.
void expect_rows(const std::vector<case_row>& rows) {
  for (const case_row& r : rows) {
    // Automatic, unlike the rule table at the end of the file, which forces the language. Only so
    // can these rows pin the choice between the two: "ID 1234" is expected as "digits/en", while
    // "卡號1234" is plain "digits".
    const std::vector<expected_span> got = found(r.line, tnrules::language::automatic);
    // The counts are compared first, and the loop below runs only while this holds. That keeps
    // r.spans[i] in range when the finder reports more spans than the row lists; without the guard
    // a surplus span would index past the end of the row's list.
    bool same = got.size() == r.spans.size();
    // Stops at the first difference, since one is enough to fail the row. Text and class must both
    // agree: "10:59" and "10:60" are each found whole, but the first is a time and the second a
    // ratio, so comparing only the text would miss a moved limit on minutes.
    for (std::size_t i = 0; same && i < got.size(); ++i)
      same = got[i].text == r.spans[i].text && got[i].what == r.spans[i].what;
    // Both lists are printed in full because a missed limit often changes the number of spans and
    // not just a name. If 13 were taken as a month, "2020/13/5" would show three numbers expected
    // against a single date found.
    EXPECT_TRUE(same) << r.line << "\n expected:" << show(r.spans) << "\n found:   " << show(got);
  }
}

}  // namespace

// clang-format off
TEST(FinderLimits, EachPatternAtBothSidesOfItsBounds) {
  // Rows come in neighbours, the last value inside a limit and the first one outside it, and the
  // outer row also fixes what the text falls back to. Hour 24 is a time and 25 a ratio; 2020/12/31
  // is a date, but with day 32 it breaks into three numbers. Ranges must ascend to be joined:
  // 2020/10~12 is one span, while 2020/10~9 leaves the 9 as a number of its own. The words around
  // a span matter as well, so 3/4 is a fraction and 3/4起 a month and day. When a limit is changed
  // on purpose, change both neighbours.
  expect_rows({
      // clock times: hours to 24, minutes and seconds two digits to 59; scores and colons after a word; race times
      {"明天0:00出發", {{"0:00", "time"}}},
      {"明天24:00出發", {{"24:00", "time"}}},
      {"明天25:00出發", {{"25:00", "ratio"}}},
      {"明天10:59出發", {{"10:59", "time"}}},
      {"明天10:60出發", {{"10:60", "ratio"}}},
      {"明天10:5出發", {{"10:5", "ratio"}}},
      {"明天100:30出發", {{"100:30", "ratio"}}},
      {"計時10:30:59結束", {{"10:30:59", "time_seconds"}}},
      {"計時10:30:60結束", {{"10", "number"}, {"30", "number"}, {"60", "number"}}},
      {"計時10:30:5結束", {{"10", "number"}, {"30", "number"}, {"5", "number"}}},
      {"比分10:30", {{"10:30", "score"}}},
      {"以3:1", {{"3:1", "score"}}},
      {"時間：10:30", {{"10:30", "time"}}},
      {"1:45.32", {{"1:45.32", "race_time"}}},
      {"1:45.320", {{"1:45.320", "race_time"}}},
      {"1:45.3201", {{"1", "number"}, {"45.3201", "number"}}},
      {"1:60.32", {{"1:60.32", "ratio_decimal"}}},
      // dates with separators: months 1 to 12, days 1 to 31, four-digit years 1000 to 2999, Republic years 50 to 199, no fourth field; year/month 1900 to 2099
      {"2020/12/5", {{"2020/12/5", "date"}}},
      {"2020/13/5", {{"2020", "number"}, {"13", "number"}, {"5", "number"}}},
      {"2020/12/31", {{"2020/12/31", "date"}}},
      {"2020/12/32", {{"2020", "number"}, {"12", "number"}, {"32", "number"}}},
      {"2020/0/5", {{"2020", "number"}, {"0", "number"}, {"5", "number"}}},
      {"2020/1/0", {{"2020", "number"}, {"1", "number"}, {"0", "number"}}},
      {"49/1/5", {{"49", "number"}, {"1", "number"}, {"5", "number"}}},
      {"50/1/5", {{"50/1/5", "date"}}},
      {"199/1/5", {{"199/1/5", "date"}}},
      {"200/1/5", {{"200", "number"}, {"1", "number"}, {"5", "number"}}},
      {"999/1/5", {{"999", "number"}, {"1", "number"}, {"5", "number"}}},
      {"1000/1/5", {{"1000/1/5", "date"}}},
      {"2999/1/5", {{"2999/1/5", "date"}}},
      {"3000/1/5", {{"3000", "number"}, {"1", "number"}, {"5", "number"}}},
      {"2020-1-5", {{"2020-1-5", "date"}}},
      {"109-1-5", {{"109", "number"}, {"1-5", "range"}}},
      {"2020.1.5", {{"2020.1.5", "date"}}},
      {"109.1.5", {{"109.1.5", "date"}}},
      {"2020/1/5/6", {{"2020", "number"}, {"1", "number"}, {"5", "number"}, {"6", "number"}}},
      {"1899/10", {{"1899/10", "fraction"}}},
      {"1900/10", {{"1900/10", "year_month"}}},
      {"2099/10", {{"2099/10", "year_month"}}},
      {"2100/10", {{"2100/10", "fraction"}}},
      {"2020/13", {{"2020/13", "fraction"}}},
      {"2020/10~12", {{"2020/10~12", "year_month"}}},
      {"2020/10~13", {{"2020/10", "year_month"}, {"13", "number"}}},
      {"2020/10~9", {{"2020/10", "year_month"}, {"9", "number"}}},
      {"2020/01-2020/03", {{"2020/01-2020/03", "year_month_range"}}},
      {"2020/01-2100/03", {{"2020/01", "year_month"}, {"2100", "number"}, {"03", "digits"}}},
      // month/day against fractions, with and without date cues; third fields
      {"12/31", {{"12/31", "month_day"}}},
      {"12/32", {{"12/32", "fraction"}}},
      {"13/5", {{"13/5", "fraction"}}},
      {"0/5", {{"0", "number"}, {"5", "number"}}},
      {"1/12", {{"1/12", "fraction"}}},
      {"3/4", {{"3/4", "fraction"}}},
      {"3/4起", {{"3/4", "month_day"}}},
      {"3/13", {{"3/13", "month_day"}}},
      {"12/25(三)", {{"12/25(三)", "month_day_weekday"}}},
      {"12/25(八)", {{"12/25", "month_day"}}},
      {"12/25-12/31", {{"12/25-12/31", "month_day_range"}}},
      {"1/5~7", {{"1/5~7", "month_day_range"}}},
      {"1/5~4", {{"1/5", "fraction"}, {"4", "number"}}},
      {"12/25/2020", {{"12/25/2020", "month_day_year"}}},
      {"25/12/2020", {{"25/12/2020", "day_month_year"}}},
      {"32/12/2020", {{"32", "number"}, {"12", "number"}, {"2020", "number"}}},
      {"12/25/20", {{"12", "number"}, {"25", "number"}, {"20", "number"}}},
      // dates written with 年 月 日
      {"1月31日", {{"1月31日", "date_zh"}}},
      {"1月32日", {{"1月", "date_zh"}, {"32", "number"}}},
      {"13月5日", {{"13", "number"}, {"5", "number"}}},
      {"0月5日", {{"0", "number"}, {"5", "number"}}},
      {"12月", {{"12月", "date_zh"}}},
      {"13月", {{"13", "number"}}},
      {"2024年", {{"2024年", "date_zh"}}},
      {"999年", {{"999", "number"}}},
      {"10年前", {{"10", "number"}}},
      {"民國99年", {{"99年", "roc_year"}}},
      {"99年10月", {{"99年10月", "date_zh"}}},
      {"1年10月", {{"1", "number"}, {"10月", "date_zh"}}},
      // year spans
      {"2019-20", {{"2019-20", "year_span"}}},
      {"2019-19", {{"2019", "number"}, {"19", "number"}}},
      {"2019-2", {{"2019-2", "year_month"}}},
      {"1999-2000", {{"1999-2000", "range"}}},
      // telephone numbers: 9 to 11 digits in groups, mobile and toll-free numbers, brackets, service numbers of 3 to 6 digits, digit-by-digit labels, nine digits or more
      {"02-2345-6789", {{"02-2345-6789", "phone"}}},
      {"02-2345-678", {{"02-2345-678", "phone"}}},
      {"02-345-678", {{"02", "digits"}, {"345-678", "range"}}},
      {"02-2345-67890", {{"02-2345-67890", "phone"}}},
      {"02-2345-678901", {{"02", "digits"}, {"2345-678901", "range"}}},
      {"0912345678", {{"0912345678", "phone"}}},
      {"091234567", {{"091234567", "digits"}}},
      {"09123456789", {{"09123456789", "digits"}}},
      {"0800123456", {{"0800123456", "phone"}}},
      {"0912 345 678", {{"0912 345 678", "phone"}}},
      {"02 2345 6789", {{"02", "digits"}, {"2345", "number"}, {"6789", "number"}}},
      {"(02)2345-6789", {{"(02)2345-6789", "phone"}}},
      {"(02) 2345-6789", {{"(02) 2345-6789", "phone"}}},
      {"(02)2345", {{"02", "digits"}, {"2345", "number"}}},
      {"撥打12", {{"12", "number"}}},
      {"撥打123", {{"123", "service_number"}}},
      {"撥打123456", {{"123456", "service_number"}}},
      {"撥打1234567", {{"1234567", "number"}}},
      {"撥打1999.", {{"1999", "number"}}},
      {"撥打0800.", {{"0800", "service_number"}}},
      {"電話：1999", {{"1999", "service_number"}}},
      {"12345678人", {{"12345678", "number"}}},
      {"123456789人", {{"123456789", "long_number"}}},
      {"0012", {{"0012", "digits"}}},
      {"卡號1234", {{"1234", "digits"}}},
      {"編號：1234", {{"1234", "digits"}}},
      {"ID 1234", {{"1234", "digits/en"}}},
      {"+886 2 2345 6789", {{"+886 2 2345 6789", "phone"}}},
      {"+1 800 555", {{"1", "number"}, {"800", "number"}, {"555", "number"}}},
      {"+886-2-2345-6789", {{"+886-2-2345-6789", "phone"}}},
      // in English, group by group, the opening bracket left out and no empty group
      {"Call (02) 2345-6789 now", {{"(02) 2345-6789", "phone/en"}}},
      {"Call (02)  2345-6789 now", {{"(02)  2345-6789", "phone/en"}}},
      {"Call +886 2 2345 6789 now", {{"+886 2 2345 6789", "phone/en"}}},
      {"Call 0912 345 678 now", {{"0912 345 678", "phone/en"}}},
      // percentages, arithmetic, powers
      {"5%", {{"5%", "percent"}}},
      {"5％", {{"5％", "percent"}}},
      {"5﹪", {{"5﹪", "percent"}}},
      {"5‰", {{"5‰", "per_mille"}}},
      {"3-5%", {{"3-5%", "percent"}}},
      {"5%~10%", {{"5%~10%", "percent"}}},
      {"5%至8%", {{"5%至8%", "percent"}}},
      {"-5%", {{"-5%", "percent"}}},
      {"+5%", {{"+5%", "percent"}}},
      {"3+4=7", {{"3+4=7", "arithmetic"}}},
      {"1-1-1-1-1", {{"1", "number"}, {"1", "number"}, {"1", "number"}, {"1", "number"}, {"1", "number"}}},
      {"3x4", {{"3x4", "arithmetic"}}},
      {"3×4", {{"3×4", "arithmetic"}}},
      {"3 × 4", {{"3 × 4", "arithmetic"}}},
      {"ax4", {{"ax4", "code_short"}}},
      {"10÷2", {{"10÷2", "arithmetic"}}},
      {"1/2+1/3", {{"1/2+1/3", "arithmetic"}}},
      {"3^2", {{"3^2", "power"}}},
      {"x^2", {{"x^2", "power"}}},
      {"10^{-3}", {{"10^{-3}", "power_tex"}}},
      {"10^-3", {{"10^-3", "power"}}},
      // dotted numbers, versions, identifiers, labels, pages, angles, ordinals
      {"192.168.1.1", {{"192.168.1.1", "ip_address"}}},
      {"192.168.1.256", {{"192.168.1.256", "version"}}},
      {"1.2.3", {{"1.2.3", "version"}}},
      {"1.2.3.4.5", {{"1.2.3.4.5", "version"}}},
      {"802.11ac", {{"802.11", "wifi_standard"}}},
      {"IEEE 802.11", {{"802.11", "wifi_standard"}}},
      {"802.11", {{"802.11", "number"}}},
      {"v1.2", {{"v1.2", "version_letter"}}},
      {"V14.2.1", {{"V14.2.1", "version_letter"}}},
      {"v1", {{"v1", "code_short"}}},
      {"B.1.1.7", {{"B.1.1.7", "dotted_id"}}},
      {"B.1.7", {{"B.1.7", "dotted_id"}}},
      {"No.1", {{"No.1", "label"}}},
      {"No.123456789", {{"No.123456789", "label"}}},
      {"No.1234567890", {{"1234567890", "long_number/en"}}},
      {"Vol.3", {{"Vol.3", "label"}}},
      {"P3-5", {{"P3-5", "page_range"}}},
      {"pp.12-15", {{"pp.12-15", "page_range"}}},
      {"p. 3~4", {{"p. 3~4", "page_range"}}},
      {"P３-５", {{"３-５", "range/en"}}},
      {"25°30′15″", {{"25°30′15″", "angle"}}},
      {"25°", {{"25°", "angle"}}},
      {"21st", {{"21st", "ordinal_en"}}},
      {"1st", {{"1st", "ordinal_en"}}},
      {"2nd", {{"2nd", "ordinal_en"}}},
      {"3rd", {{"3rd", "ordinal_en"}}},
      {"4th", {{"4th", "ordinal_en"}}},
      {"123456789th", {{"123456789th", "ordinal_en"}}},
      {"1234567890th", {{"1234567890", "long_number/en"}}},
      // Roman numerals and regnal names
      {"第II章", {{"II", "roman"}}},
      {"II章", {{"II", "roman"}}},
      {"C語言", {}},
      {"XIV世紀", {{"XIV", "roman"}}},
      {"X光", {}},
      {"第V部", {{"V", "roman"}}},
      {"Louis XIV", {{"Louis XIV", "regnal"}}},
      {"Louis XL", {{"Louis XL", "regnal"}}},
      {"Louis XLI", {}},
      {"Elizabeth II", {{"Elizabeth II", "regnal"}}},
      // ranges, house numbers, 7-11, discounts and signs
      {"3-5樓", {{"3-5樓", "range"}}},
      {"5-3樓", {{"5", "number"}, {"3", "number"}}},
      {"5~3樓", {{"5~3樓", "range"}}},
      {"3到5個", {{"3到5個", "range"}}},
      {"2到3個人", {{"2到3個", "range_two_three"}}},
      {"2至3個人", {{"2至3個", "range_two_three"}}},
      {"2-3個人", {{"2-3個", "range_two"}}},
      {"2樓-5樓", {{"2樓-5樓", "range"}}},
      {"1990-1995", {{"1990-1995", "range"}}},
      {"中山路12-3號", {{"12-3號", "house_number"}}},
      {"12-3號", {{"12-3號", "house_number"}}},
      {"3-12號", {{"3-12號", "range"}}},
      {"7-11門市", {{"7-11", "lexicon"}}},
      {"7-11歲", {{"7-11歲", "range"}}},
      {"7-11點", {{"7-11點", "range"}}},
      {"全館85折", {{"85折", "discount"}}},
      {"氣溫-5度", {{"-5", "negative"}}},
      {"最低-2", {{"-2", "negative_two"}}},
      {"最低-2個", {{"-2個", "negative"}}},
      {"5 - 3", {{"5", "number"}, {"3", "number"}}},
      {"3-5", {{"3-5", "range"}}},
      // codes, character references, money, tokens
      {"0x1F", {{"0x1F", "hex_code"}}},
      {"0x", {{"0", "number/en"}}},
      {"0xG", {{"0", "number/en"}}},
      {"&#20013;", {{"&#20013;", "char_ref"}}},
      {"&#31;", {}},
      {"&#32;", {{"&#32;", "char_ref"}}},
      {"&#127;", {}},
      {"&#160;", {{"&#160;", "char_ref"}}},
      {"&#55296;", {}},
      {"&#1114111;", {}},
      {"&#1114112;", {}},
      {"&#65534;", {}},
      {"i7-12700H", {{"i7-12700H", "code"}}},
      {"A4", {{"A4", "code_short"}}},
      {"PM2.5", {{"PM2.5", "code_short"}}},
      {"H1N1", {{"H1N1", "code_short"}}},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE1", {{"1", "number/en"}}},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF1", {{"1", "number/en"}}},
      {"NT$1,200", {{"NT$1,200", "money"}}},
      {"US$5", {{"US$5", "money"}}},
      {"$500", {{"$500", "money"}}},
      {"€3", {{"€3", "money"}}},
      {"ＮＴ＄100", {{"ＮＴ＄100", "money"}}},
      {"NTD$5", {{"NTD$5", "money"}}},
      {"ABCD$5", {{"$5", "money/en"}}},
      {"$1,200/月", {{"$1,200/月", "unit_price"}}},
      {"$30/m2", {{"$30/m2", "unit_price"}}},
      {"$10-$20", {{"$10-$20", "money"}}},
      {"3M", {{"3M", "lexicon"}}},
      {"3m", {{"3", "number/en"}}},
      {"R&B", {{"R&B", "brand_token"}}},
      {"r&b", {{"r&b", "brand_token"}}},
      {"COVID-19", {{"COVID-19", "code_table"}}},
      {"covid-19", {{"covid-19", "code_table"}}},
      {"C++", {{"C++", "plus_sharp"}}},
      {"C#", {{"C#", "plus_sharp"}}},
      {"AT&T", {{"AT&T", "brand_token"}}},
      {"A1PLUS", {{"A1PLUS", "product_name"}}},
      {"7-11", {{"7-11", "lexicon"}}},
      // date-time ranges, chapter and verse, ratios
      {"12月25日 10:00-12月26日 12:00", {{"12月25日 10:00-12月26日 12:00", "datetime_range"}}},
      {"12月25日 10:00~ 12月26日 12:00", {{"12月25日", "date_zh"}, {"10:00", "time"}, {"12月26日", "date_zh"}, {"12:00", "time"}}},
      {"約翰福音3:16", {{"3:16", "verse"}}},
      {"3:16節", {{"3:16節", "verse"}}},
      {"25:30", {{"25:30", "ratio"}}},
      {"16:9", {{"16:9", "ratio"}}},
  });
}

// Every dash and tilde of the core's tables joins a range and every colon a time; slashes, points
// and plus signs likewise, while look-alikes outside the tables (﹣ ‐ ∶ ⁄ ·) do not.
TEST(FinderLimits, EveryFormOfTheSeparators) {
  // Within each group only the separator differs, so a failing row names the character that was
  // lost. A separator outside the tables cuts the span in two: 3-5樓 is one range with its 樓, but
  // with ﹣ only the numbers 3 and 5 are found and 樓 belongs to neither. Likewise 1‧5 is a single
  // number and 1·5 is two. The expected text keeps the separator exactly as it stands in the line,
  // since spans are cut from the line and not from a normalized copy. The characters look much
  // alike in many fonts, so copy them rather than retype them.
  expect_rows({
      {"住在3-5樓", {{"3-5樓", "range"}}},
      {"住在3－5樓", {{"3－5樓", "range"}}},
      {"住在3–5樓", {{"3–5樓", "range"}}},
      {"住在3—5樓", {{"3—5樓", "range"}}},
      {"住在3─5樓", {{"3─5樓", "range"}}},
      {"住在3−5樓", {{"3−5樓", "range"}}},
      {"住在3~5樓", {{"3~5樓", "range"}}},
      {"住在3～5樓", {{"3～5樓", "range"}}},
      {"住在3﹣5樓", {{"3", "number"}, {"5", "number"}}},
      {"住在3‐5樓", {{"3", "number"}, {"5", "number"}}},
      {"明天10:30出發", {{"10:30", "time"}}},
      {"明天10：30出發", {{"10：30", "time"}}},
      {"明天10︰30出發", {{"10︰30", "time"}}},
      {"明天10﹕30出發", {{"10﹕30", "time"}}},
      {"明天10∶30出發", {{"10", "number"}, {"30", "number"}}},
      {"會議2020/1/5舉行", {{"2020/1/5", "date"}}},
      {"會議2020／1／5舉行", {{"2020／1／5", "date"}}},
      {"會議2020∕1∕5舉行", {{"2020∕1∕5", "date"}}},
      {"會議2020╱1╱5舉行", {{"2020╱1╱5", "date"}}},
      {"會議2020⁄1⁄5舉行", {{"2020", "number"}, {"1", "number"}, {"5", "number"}}},
      {"共1.5公斤", {{"1.5", "number"}}},
      {"共1．5公斤", {{"1．5", "number"}}},
      {"共1‧5公斤", {{"1‧5", "number"}}},
      {"共1·5公斤", {{"1", "number"}, {"5", "number"}}},
      {"共3+4=7", {{"3+4=7", "arithmetic"}}},
      {"共3＋4=7", {{"3＋4=7", "arithmetic"}}},
      {"共3﹢4=7", {{"3﹢4=7", "arithmetic"}}},
  });
}

// A span among Latin words is read in English unless a Chinese character is beside it: every
// block of ideographs (the radicals, the unified ideographs and their extensions, the
// compatibility ideographs), kana, hangul and full-width punctuation count as Chinese.
TEST(FinderLimits, EveryIdeographBlockMakesAMandarinNeighbour) {
  // The Latin word on the left and the number stay the same in each row, so only the character
  // after the space can decide the language. Chinese characters, kana, hangul and the full-width
  // comma give "number"; x, é, ß and the emoji give "number/en", which shows that being outside
  // ASCII is not enough to count as Chinese. The neighbour is found across the space, not only
  // when it touches the number. Unicode normalization replaces compatibility ideographs with
  // unified ones, so keep tools that normalize text away from these rows, or they would test
  // another block.
  expect_rows({
      {"iPhone 15 中", {{"15", "number"}}},
      {"iPhone 15 丽", {{"15", "number"}}},
      {"iPhone 15 𠀀", {{"15", "number"}}},
      {"iPhone 15 ⺀", {{"15", "number"}}},
      {"iPhone 15 ⼀", {{"15", "number"}}},
      {"iPhone 15 㐀", {{"15", "number"}}},
      {"iPhone 15 䶿", {{"15", "number"}}},
      {"iPhone 15 鿿", {{"15", "number"}}},
      {"iPhone 15 豈", {{"15", "number"}}},
      {"iPhone 15 﫿", {{"15", "number"}}},
      {"iPhone 15 𪛟", {{"15", "number"}}},
      {"iPhone 15 𪜀", {{"15", "number"}}},
      {"iPhone 15 𫝀", {{"15", "number"}}},
      {"iPhone 15 𮯯", {{"15", "number"}}},
      {"iPhone 15 丽", {{"15", "number"}}},
      {"iPhone 15 𯨟", {{"15", "number"}}},
      {"iPhone 15 𰀀", {{"15", "number"}}},
      {"iPhone 15 𱍊", {{"15", "number"}}},
      {"iPhone 15 が", {{"15", "number"}}},
      {"iPhone 15 한", {{"15", "number"}}},
      {"iPhone 15 ，", {{"15", "number"}}},
      {"iPhone 15 x", {{"15", "number/en"}}},
      {"iPhone 15 é", {{"15", "number/en"}}},
      {"iPhone 15 ß", {{"15", "number/en"}}},
      {"iPhone 15 😀", {{"15", "number/en"}}},
  });
}
// clang-format on

// The rule and variant of each class in Mandarin and in English, on the manifest's own example
// line read with the language forced.
TEST(FinderLimits, TheRuleAndVariantOfEachClassInEachLanguage) {
  // One class in one language: the line to read and the rule and variant that must be chosen for
  // it. Each class needs a row for Mandarin and a row for English, even when both use the same
  // rule or when one of the languages does not read the class at all, because the number of rows
  // is checked at the end.
  struct rule_row {
    // The name of the class as rt::info gives it, used to pick the right span out of those found
    // in the line. It never carries the "/en" of the tables above; the language has its own field
    // here.
    const char* what;
    // The language forced on the finder for this row, not the language the line is written in.
    // Most classes use one line for both rows, so the Chinese sentence "約1/3的人" is also read as
    // English, where its fraction must go to CMFSFW and not to FRACSFW.
    bool english;
    // May hold spans of other classes, or several of the same class. The loop below passes over
    // the others and checks the first one of its own class, so the span that is meant has to come
    // first among those of its class.
    const char* line;
    // The name of the rule, compared as text. Left empty when the class is not read in the row's
    // language, which turns the row round: the class must then not be found at all. It must not be
    // null, as its first character is looked at before anything else.
    const char* code;
    // The same rule may serve several classes and differ only here: TN_EN_DATE takes 1 for
    // month_day_year, as in 12/25/2020, and 2 for day_month_year, as in 25/12/2020. The 0 in rows
    // with an empty code is only a filler and is never compared.
    int variant;
  };
  // Short names for the two values of the english field, so that the language can be read straight
  // down the second column of the table. zh is false because the field asks whether the row is
  // English.
  constexpr bool zh = false, en = true;
  // clang-format off
  const rule_row rows[] = {
      {"url", zh, "詳見www.gov.tw/news。", "URLNOR", 1},
      {"url", en, "詳見www.gov.tw/news。", "TN_EN_URL", 1},
      {"email", zh, "來信service@example.com.tw。", "EMAILN", 1},
      {"email", en, "來信service@example.com.tw。", "TN_EN_EMAIL", 1},
      {"char_ref", zh, "&#20013;文", "HICTU8", 1},
      {"char_ref", en, "&#20013;文", "HICTU8", 1},
      {"brand_token", zh, "3M公司、R&B歌手", "TPEFRU", 1},
      {"brand_token", en, "3M公司、R&B歌手", "TPEFRU", 2},
      {"code_table", zh, "COVID-19疫情", "N2SSTF_LD", 1},
      {"code_table", en, "COVID-19疫情", "N2SSTF_LD", 2},
      {"product_name", zh, "A1PLUS手機", "EANAPN", 1},
      {"product_name", en, "A1PLUS手機", "EANAPN", 2},
      {"plus_sharp", zh, "學習C++", "ECCWPS", 1},
      {"plus_sharp", en, "學習C++", "ECCWPS", 1},
      {"unit_price", zh, "租金$1,200/月", "MYSHUT", 1},
      {"unit_price", en, "租金$1,200/月", "MMTDSF", 2},
      {"money", zh, "特價NT$1,200-1,500", "MMTDSF", 1},
      {"money", en, "特價NT$1,200-1,500", "MMTDSF", 2},
      {"version_letter", zh, "升級至v2.3.1", "VMPNDN", 1},
      {"version_letter", en, "升級至v2.3.1", "EDNMNT", 2},
      {"dotted_id", zh, "變異株B.1.1.7", "EDNMNT", 1},
      {"dotted_id", en, "變異株B.1.1.7", "EDNMNT", 2},
      {"label", zh, "業界No.1", "EAWWON", 1},
      {"label", en, "業界No.1", "EAWWON", 1},
      {"page_range", zh, "請見P3-5", "PN2SFW", 1},
      {"page_range", en, "請見P3-5", "PN2SFW", 2},
      {"regnal", zh, "Queen Elizabeth II visited.", "PRNTPG", 1},
      {"regnal", en, "Queen Elizabeth II visited.", "PRNTPG", 1},
      {"roman", zh, "第Ⅻ章、XIV世紀", "RUTMSF", 1},
      {"roman", en, "第Ⅻ章、XIV世紀", "RUTMSF", 1},
      {"hex_code", zh, "錯誤代碼0x80070005", "N2IWND", 1},
      {"hex_code", en, "錯誤代碼0x80070005", "N2IWND", 2},
      {"datetime_range", zh, "12月25日 10:00-12月26日 12:00停機", "MDHMTO", 1},
      {"datetime_range", en, "12月25日 10:00-12月26日 12:00停機", "MDHMTO", 1},
      {"date_zh", zh, "2024年1月13日投票", "YMOMDT", 1},
      {"date_zh", en, "2024年1月13日投票", "YMOMDT", 1},
      {"year_span", zh, "2019-20賽季", "ABOYTY", 1},
      {"year_span", en, "2019-20賽季", "TN_EN_YEAR", 1},
      {"year_month_range", zh, "比較2020/01-2020/03", "YMTYMT", 1},
      {"year_month_range", en, "比較2020/01-2020/03", "TN_EN_DATE", 1},
      {"year_month", zh, "統計到2020/10為止", "YMTSFW", 1},
      {"year_month", en, "統計到2020/10為止", "TN_EN_DATE", 1},
      {"date_weekday", zh, "會議在2020/1/5(三)舉行", "DTDYMD", 1},
      {"date_weekday", en, "會議在2020/1/5(三)舉行", "DTDYMD", 1},
      {"date_range", zh, "期間2020/1/5~2020/1/7", "DTDYMD", 1},
      {"date_range", en, "期間2020/1/5~2020/1/7", "TN_EN_DATE", 1},
      {"date", zh, "發票日期2020-01-05", "DTDYMD", 1},
      {"date", en, "發票日期2020-01-05", "TN_EN_DATE", 1},
      {"verse", zh, "約翰福音3:16", "N2SCAC", 1},
      {"verse", en, "約翰福音3:16", "N2SCAC", 2},
      {"race_time", zh, "以1:45.32 (+0.85)奪冠", "CRTSFW", 1},
      {"race_time", en, "以1:45.32 (+0.85)奪冠", "CRTSFW", 2},
      {"time_seconds", zh, "計時2:05:30結束", "THCMCS", 1},
      {"time_seconds", en, "計時2:05:30結束", "TN_EN_TIME", 1},
      {"time_range", zh, "上午9:00至下午5:00開放", "HMTOHM", 1},
      {"time_range", en, "上午9:00至下午5:00開放", "TN_EN_TIME", 1},
      {"time", zh, "明天08:30出發", "HMTSFW", 1},
      {"time", en, "明天08:30出發", "TN_EN_TIME", 1},
      {"ratio", zh, "螢幕長寬比16:9", "PTSFW", 1},
      {"ratio", en, "螢幕長寬比16:9", "TN_EN_RATIO", 1},
      {"ratio_decimal", zh, "比例1.5:1", "RSFWTF", 1},
      {"ratio_decimal", en, "比例1.5:1", "TN_EN_RATIO", 1},
      {"phone", zh, "手機0912-345-678", "N2IWND", 1},
      {"phone", en, "手機0912-345-678", "TN_EN_PHONE", 1},
      {"service_number", zh, "撥打1999專線", "NSFWSP", 1},
      {"service_number", en, "撥打1999專線", "N2IWND", 2},
      {"percent", zh, "漲幅3-5%", "UAPPUN", 1},
      {"percent", en, "漲幅3-5%", "UAPPUN", 2},
      {"per_mille", zh, "酒測值0.25‰", "UAPPMU", 1},
      {"per_mille", en, "酒測值0.25‰", "UAPPMU", 2},
      {"month_day_year", zh, "美式日期12/25/2020", "FFDFCD", 1},
      {"month_day_year", en, "美式日期12/25/2020", "TN_EN_DATE", 1},
      {"day_month_year", zh, "歐式日期25/12/2020", "DMYTSF", 1},
      {"day_month_year", en, "歐式日期25/12/2020", "TN_EN_DATE", 2},
      {"month_day_weekday", zh, "12/25(三)起開賣", "MDWNDI", 1},
      {"month_day_weekday", en, "12/25(三)起開賣", "MDWNDI", 1},
      {"month_day_range", zh, "特價12/25-12/31", "MDTOMD", 1},
      {"month_day_range", en, "特價12/25-12/31", "TN_EN_DATE", 1},
      {"month_day", zh, "報名至3/15止", "MDWNDI", 1},
      {"month_day", en, "報名至3/15止", "TN_EN_DATE", 1},
      {"fraction", zh, "約1/3的人", "FRACSFW", 1},
      {"fraction", en, "約1/3的人", "CMFSFW", 2},
      {"arithmetic", zh, "3+4=7", "CMFSFW", 1},
      {"arithmetic", en, "3+4=7", "CMFSFW", 2},
      {"power", zh, "3^2等於9", "HSAESF", 1},
      {"power", en, "3^2等於9", "HSAESF", 1},
      {"power_tex", zh, "10^{-3}公尺", "LATEXT", 1},
      {"power_tex", en, "10^{-3}公尺", "LATEXT", 1},
      {"ip_address", zh, "IP為192.168.1.1", "EDNMNT", 1},
      {"ip_address", en, "IP為192.168.1.1", "TN_EN_URL", 1},
      {"version", zh, "iOS 17.2.1更新", "VMPNDN", 1},
      {"version", en, "iOS 17.2.1更新", "VMPNDN", 2},
      {"wifi_standard", zh, "支援802.11ac", "COMPRO", 1},
      {"wifi_standard", en, "支援802.11ac", "COMPRO", 1},
      {"angle", zh, "北緯25°02′", "MASAFW", 1},
      {"angle", en, "北緯25°02′", "MASAFW", 2},
      {"ordinal_en", zh, "He finished 21st.", "CONAFF", 1},
      {"ordinal_en", en, "He finished 21st.", "CONAFF", 1},
      {"house_number", zh, "中山路12-3號", "DAFROL", 1},
      {"house_number", en, "中山路12-3號", "DAFROL", 1},
      {"range", zh, "住在3-5樓", "TADSRB", 1},
      {"range", en, "住在3-5樓", "DPWAID", 2},
      {"range_two_three", zh, "需要2到3個人", "N2SWND_FT", 1},
      {"range_two_three", en, "需要2到3個人", "DPWAID", 2},
      {"discount", zh, "全館85折", "NWMSFW", 1},
      {"discount", en, "全館85折", "NWMSFW", 1},
      {"digits", zh, "卡號0012", "NTISFW", 1},
      {"digits", en, "卡號0012", "N2IWND", 2},
      {"long_number", zh, "共123456789人", "N2SSTF", 1},
      {"long_number", en, "共123456789人", "N2IWND", 2},
      {"number", zh, "我買了2個，花了12.5元", "N2SWND", 1},
      {"number", en, "我買了2個，花了12.5元", "N2SWND", 2},
      {"negative", zh, "氣溫-5度", "NWMSFW", 1},
      {"negative", en, "氣溫-5度", "CMFSFW", 2},
      {"negative_two", zh, "最低-2", "CFTSFW", 1},
      {"negative_two", en, "最低-2", "CMFSFW", 2},
      {"lexicon", zh, "我在台北101上班", "TN_ZH_LEXICON", 1},
      {"lexicon", en, "我在台北101上班", "TN_EN_LEXICON", 1},
      {"roc_year", zh, "民國113年1月5日起", "TN_ZH_ROC_YEAR", 1},
      {"roc_year", en, "民國113年1月5日起", "TN_ZH_ROC_YEAR", 1},
      {"date_en", zh, "The meeting is on March 5, 2024.", "", 0},
      {"date_en", en, "The meeting is on March 5, 2024.", "TN_EN_DATE", 1},
      {"date_en_day", zh, "It opened 5 March 2024.", "", 0},
      {"date_en_day", en, "It opened 5 March 2024.", "TN_EN_DATE", 1},
      {"date_en_day_the", zh, "We met on the 26th May.", "", 0},
      {"date_en_day_the", en, "We met on the 26th May.", "TN_EN_DATE", 3},
      {"month_year", zh, "到期日08/2028", "DMYTSF", 1},
      {"month_year", en, "到期日08/2028", "TN_EN_DATE", 1},
      {"date_numeric_en", zh, "Born 01.25.2010 in Ohio", "", 0},
      {"date_numeric_en", en, "Born 01.25.2010 in Ohio", "TN_EN_DATE", 1},
      {"date_numeric_en_dmy", zh, "Filed 15.01.2020 in Leeds", "DMYTSF", 1},
      {"date_numeric_en_dmy", en, "Filed 15.01.2020 in Leeds", "TN_EN_DATE", 2},
      {"date_numeric_both", zh, "日期08-09-2008", "DMYTSF", 1},
      {"date_numeric_both", en, "日期08-09-2008", "TN_EN_DATE", 1},
      {"duration", zh, "只花了2:05:30", "TN_ZH_DURATION", 1},
      {"duration", en, "只花了2:05:30", "TN_EN_TIME", 2},
      {"score", zh, "以5-3獲勝", "TN_ZH_SCORE", 1},
      {"score", en, "以5-3獲勝", "TN_EN_RATIO", 1},
      {"duration_en", zh, "She finished in 1:01:01.", "", 0},
      {"duration_en", en, "She finished in 1:01:01.", "TN_EN_TIME", 2},
      {"time_range_ampm", zh, "Open 9am-5pm daily", "TN_ZH_AMPM", 1},
      {"time_range_ampm", en, "Open 9am-5pm daily", "TN_EN_TIME", 1},
      {"time_ampm", zh, "8:00 a.m.準時開會", "TN_ZH_AMPM", 1},
      {"time_ampm", en, "8:00 a.m.準時開會", "TN_EN_TIME", 1},
      {"time_ampm_said", zh, "下午4pm開會", "TN_ZH_AMPM", 2},
      {"time_ampm_said", en, "下午4pm開會", "TN_EN_TIME", 1},
      {"time_zone_en", zh, "Lands at 1:59 p.m. EST", "", 0},
      {"time_zone_en", en, "Lands at 1:59 p.m. EST", "TN_EN_TIME", 1},
      {"phone_en", zh, "Call 555-1234 now.", "", 0},
      {"phone_en", en, "Call 555-1234 now.", "TN_EN_PHONE", 1},
      {"service_en", zh, "Dial 911 now.", "", 0},
      {"service_en", en, "Dial 911 now.", "TN_EN_DIGITS", 1},
      {"dashed_id", zh, "書號978-986-123-456-7", "N2IWND", 1},
      {"dashed_id", en, "書號978-986-123-456-7", "TN_EN_PHONE", 1},
      {"range_two", zh, "需要2-3人", "TN_ZH_RANGE_TWO", 1},
      {"range_two", en, "需要2-3人", "DPWAID", 2},
      {"year_span_en", zh, "From 2019-2024 it grew.", "", 0},
      {"year_span_en", en, "From 2019-2024 it grew.", "TN_EN_YEAR", 1},
      {"dash_pair", zh, "The Lakers won 110-102.", "", 0},
      {"dash_pair", en, "The Lakers won 110-102.", "DPWAID", 2},
      {"year_en", zh, "She was born in 1998.", "", 0},
      {"year_en", en, "She was born in 1998.", "TN_EN_YEAR", 1},
      {"decade_en", zh, "Music of the 1980s", "", 0},
      {"decade_en", en, "Music of the 1980s", "TN_EN_YEAR", 1},
      {"era_year_en", zh, "Built in 340 AD or so", "", 0},
      {"era_year_en", en, "Built in 340 AD or so", "TN_EN_YEAR", 1},
      {"model_number", zh, "RTX 4090顯卡", "NTISFW", 1},
      {"model_number", en, "RTX 4090顯卡", "TN_EN_CODE", 3},
      {"extension", zh, "分機是#1234", "NTISFW", 1},
      {"extension", en, "分機是#1234", "", 0},
      {"code_digits_en", zh, "your otp is ab9453", "", 0},
      {"code_digits_en", en, "your otp is ab9453", "TN_EN_CODE", 2},
      {"code_digit", zh, "5G手機與4K電視", "TN_ZH_CODE", 1},
      {"code_digit", en, "5G手機與4K電視", "TN_EN_CODE", 1},
      {"number_word", zh, "a 30-year-old man", "", 0},
      {"number_word", en, "a 30-year-old man", "TN_EN_CODE", 1},
      {"code_short", zh, "A4紙", "TN_ZH_CODE", 1},
      {"code_short", en, "A4紙", "TN_EN_CODE", 1},
      {"code", zh, "i7-12700H處理器", "TN_ZH_CODE", 1},
      {"code", en, "i7-12700H處理器", "TN_EN_CODE", 1},
  };
  // clang-format on
  for (const rule_row& r : rows) {
    // Declared inside the loop so that each row begins with an empty vector. The check for an
    // absent class below looks at every span in it, and one left from the row before could make
    // that check fail for no reason.
    std::vector<rt::found_span> spans;
    // With the language forced, the characters beside a span no longer decide how it is read. That
    // is what makes it possible to test both choices of a class on one line, and to ask for
    // English in a line that is otherwise Chinese.
    rt::find_spans(r.line, r.english ? tnrules::language::english : tnrules::language::mandarin, spans);
    // Wanted with opposite values by the two kinds of row: it has to stay false when the code is
    // empty and has to become true otherwise.
    bool seen = false;
    // Which class takes the text instead is not checked here. For year_en in Mandarin, the row on
    // "She was born in 1998." says only that no span may be a year_en.
    if (*r.code == '\0') {  // not read in that language (SKIP): another class reads the line
      // Gathers over all spans instead of stopping at a certain one, since a single span of the
      // class anywhere in the line is enough to break the expectation.
      for (const rt::found_span& f : spans) seen = seen || rt::info(f.what).name == r.what;
      EXPECT_FALSE(seen) << r.what << (r.english ? " in English" : " in Mandarin");
      // Needed because the check after the second loop demands that the class was seen. Without
      // leaving here, every row with an empty code would fail there just when it had passed here.
      continue;
    }
    for (const rt::found_span& f : spans) {
      // Other classes in the line are passed over without complaint. This table is about the
      // choice of rule only; which spans a line gives, and where they begin and end, is the
      // business of the tables above.
      if (rt::info(f.what).name != r.what) continue;
      seen = true;
      // The choice is asked for the whole span and not just its class, because the language counts
      // too: a time goes to HMTSFW in Mandarin and to TN_EN_TIME in English. EXPECT_STREQ compares
      // the characters of the two names; a plain EXPECT_EQ on C strings would compare their
      // addresses.
      EXPECT_STREQ(rt::code_of(rt::choice_of(f).rule), r.code) << r.what << (r.english ? " in English" : "");
      // Checked apart from the rule, so a failure tells which of the two moved. For many classes
      // the variant is the only difference between the languages: money goes to MMTDSF in both,
      // with variant 1 in Mandarin and 2 in English.
      EXPECT_EQ(rt::choice_of(f).variant, r.variant) << r.what << (r.english ? " in English" : "");
      // One span of the class is enough. "我買了2個，花了12.5元" holds two numbers, and only the reading
      // chosen for the first of them, the 2, is compared.
      break;
    }
    // Without this check a row would pass silently once the finder stopped giving its class for
    // the line, as the comparisons inside the loop would then never run.
    EXPECT_TRUE(seen) << r.what << ": " << r.line;
  }
  // Makes a new class fail here until its two rows are written: with ten classes the table would
  // need twenty rows. Only the total is compared, so when adding a class give it exactly one row
  // for each language. The check comes after the loop, and as none of the checks above is fatal it
  // is reached even when rows have failed.
  EXPECT_EQ(std::size(rows), 2 * rt::class_count) << "a class without its two rows";
}
