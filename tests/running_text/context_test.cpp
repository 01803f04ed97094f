// Running text, the readings chosen by context (issues 24 and 25): for each class a table of lines
// with both sides of its cue, read whole through normalize.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tnrules/tnrules.hpp"

namespace {

// One line of running text and the exact output expected for it. Both point to string literals, so
// a table can be built in place without owning anything.
struct row {
  const char* line;
  const char* spoken;
};

// Reads every row with one set of options. EXPECT_EQ records a mismatch and goes on, so one run
// shows each row that breaks, and the streamed line tells which one. With the default language
// each line makes its own choice between English and Mandarin.
void expect_rows(const std::vector<row>& rows, tnrules::language lang = tnrules::language::automatic) {
  tnrules::normalize_options o;
  o.lang = lang;
  for (const row& r : rows) EXPECT_EQ(tnrules::normalize(r.line, o), r.spoken) << r.line;
}

}  // namespace

// Minutes below ten read with "oh", so 10:05 is "ten oh five", and a bare full hour takes
// "o'clock". With a.m. or p.m. the full hour has no "o'clock": 5:00 a.m. is "five a m". The hyphen
// or "to" between two times reads "to".
TEST(ContextEnglish, ClockTimes) {
  expect_rows({
      {"The meeting is at 10:30.", "The meeting is at ten thirty."},
      {"It starts at 10:05 sharp.", "It starts at ten oh five sharp."},
      {"Doors open at 10:00.", "Doors open at ten o'clock."},
      {"The show starts at 23:55.", "The show starts at twenty-three fifty-five."},
      {"Her flight lands at 7:45 pm on Monday.", "Her flight lands at seven forty-five p m on Monday."},
      {"Dinner is at 7pm.", "Dinner is at seven p m."},
      {"Dinner is at 7 p.m. Then we leave.",
       "Dinner is at seven p m. Then we leave."},  // the point ends the sentence
      {"Wake up at 5:00 a.m. tomorrow.", "Wake up at five a m. tomorrow."},
      {"It lands at 1:59 p.m. EST today.", "It lands at one fifty-nine p m e s t today."},
      {"Open 2pm-5pm daily.", "Open two p m to five p m daily."},
      {"Open 9am to 5pm daily.", "Open nine a m to five p m daily."},
      {"Lunch is 12:00-13:00.", "Lunch is twelve o'clock to thirteen o'clock."},
      {"We met at 7 people.", "We met at seven people."},  // a number with no a.m. or p.m. is no time
  });
}

// The words beside the time decide, not its shape: 1:01:01 is a duration after "took" and a clock
// time after "rang at". A field of zero is left out, so 0:45:10 starts at the minutes, and a field
// of one takes the singular unit.
TEST(ContextEnglish, DurationsWhereTheWordsSaySo) {
  expect_rows({
      {"The race took 1:01:01.", "The race took one hour one minute one second."},
      {"She finished in 2:05:30.", "She finished in two hours five minutes thirty seconds."},
      {"It lasted 0:45:10 in all.", "It lasted forty-five minutes ten seconds in all."},
      {"The alarm rang at 1:01:01.", "The alarm rang at one oh one and one second."},  // a clock time
      {"Ran\t1:01:01\tfirst", "Ran\tone hour one minute one second\tfirst"},  // a cell of a results table
  });
  // A line of nothing but the time keeps its automatic choice; in English it is a table's cell.
  expect_rows({{"1:01:01", "一點零一分零一秒"}});
  // The same characters as the row above, with the language forced. Without a word in the line the
  // automatic choice is Mandarin, so only the option can bring out the English duration.
  expect_rows({{"1:01:01", "one hour one minute one second"}}, tnrules::language::english);
}

// Numeric dates put the month first where they can: 01.10.2010 is January tenth. In 15.01.2020 the
// 15 cannot be a month, so the day comes first and the reading turns to "the fifteenth of
// january". A month written as a word keeps its own case, while one made from digits is in lower
// case.
TEST(ContextEnglish, DatesMonthFirst) {
  expect_rows({
      {"The meeting is on March 5, 2024.", "The meeting is on March fifth, twenty twenty-four."},
      {"It opened 5 March 2024.", "It opened the fifth of March, twenty twenty-four."},
      {"We met on the 26th May.", "We met on the twenty-sixth of May."},
      {"See you Mar. 5 then.", "See you March fifth then."},
      {"It was july 25 2012 again.", "It was july twenty-fifth, twenty twelve again."},
      {"Due by 12/25 please.", "Due by december twenty-fifth please."},
      {"Due 3/5/2024 please.", "Due march fifth, twenty twenty-four please."},
      {"Due 2024-03-05 please.", "Due march fifth, twenty twenty-four please."},
      {"Born 01.10.2010 in Ohio.", "Born january tenth, twenty ten in Ohio."},
      {"Filed 15.01.2020 in Leeds.", "Filed the fifteenth of january, twenty twenty in Leeds."},
      {"On Monday, March 5 we met.", "On Monday, March fifth we met."},  // the weekday kept
      {"You may 5 times.", "You may five times."},  // not a month before a day: lower case may
  });
}

// Each cue stands beside a row where the same kind of number is a count: "summer of 1905" is a
// year, "Out of 1905 votes" is not, so "of" alone is not enough. In "From 1998 to 2004" both ends
// are years, but after "Aged 30 to" the same 2004 is a count. Years read in pairs, except 2008 and
// 2004, which read "two thousand eight" and "two thousand four".
TEST(ContextEnglish, YearsWhereTheWordsSaySo) {
  expect_rows({
      {"She was born in 1998.", "She was born in nineteen ninety-eight."},
      {"There were 1998 people.", "There were one thousand nine hundred ninety-eight people."},
      {"Open since 2008.", "Open since two thousand eight."},
      {"Done by 2030.", "Done by twenty thirty."},
      {"In the summer of 1905 it rained.", "In the summer of nineteen oh five it rained."},
      {"Out of 1905 votes.", "Out of one thousand nine hundred five votes."},
      {"From 1998 to 2004 it grew.", "From nineteen ninety-eight to two thousand four it grew."},
      {"Aged 30 to 2004 people.", "Aged thirty to two thousand four people."},
      {"Built in 1900.", "Built in nineteen hundred."},
      {"Music of the 1980s and the '90s.", "Music of the nineteen eighties and the nineties."},
      {"The mid-1980s were loud.", "The mid-nineteen eighties were loud."},
      {"From 2019-2024 it grew.", "From twenty nineteen to twenty twenty-four it grew."},
      {"The 2024-25 season ends.", "The twenty twenty-four to twenty-five season ends."},
      {"Built in 340 AD or so.", "Built in three forty a d or so."},
      {"The 21st century began.", "The twenty-first century began."},
  });
}

// Groups of a telephone number read digit by digit with a comma between them, except 800, which
// reads "eight hundred". Shape alone does not make a number one to call: 911 needs "Dial", and
// after "Route" it is a plain count.
TEST(ContextEnglish, TelephoneAndServiceNumbers) {
  expect_rows({
      {"Call 555-1234 now.", "Call five five five, one two three four now."},
      {"Call (123) 123-5678 now.", "Call one two three, one two three, five six seven eight now."},
      {"Call +1 800 555 0199 now.", "Call plus one, eight hundred, five five five, zero one nine nine now."},
      {"Call 1-800-555-0199 ext. 12 now.",
       "Call one, eight hundred, five five five, zero one nine nine, extension one two now."},
      {"Call +886 2 2345 6789 now.",
       "Call plus eight eight six, two, two three four five, six seven eight nine now."},
      {"We sold 200-3000 units.",
       "We sold two hundred to three thousand units."},  // a range, no number to call
      {"Dial 911 now.", "Dial nine one one now."},
      {"Route 911 is long.", "Route nine hundred eleven is long."},
      {"Your card ending in 8876 works.", "Your card ending in eight eight seven six works."},
      {"We have 8876 cards.", "We have eight thousand eight hundred seventy-six cards."},
      {"Your PIN is 4021.", "Your PIN is four zero two one."},
  });
}

// The hyphen reads "to" for scores as well as for ranges, so a falling pair such as 110-102 must
// not be refused as a range or taken for a subtraction.
TEST(ContextEnglish, RangesAndScores) {
  expect_rows({
      {"The Lakers won 110-102.", "The Lakers won one hundred ten to one hundred two."},
      {"See pages 12-15.", "See pages twelve to fifteen."},
      {"Wait 2-3 days.", "Wait two to three days."},
      {"The vote was 6-3.", "The vote was six to three."},
  });
}

// The word before a number picks its grouping: 4090 after RTX reads in pairs, "forty ninety", and
// 747 after Boeing reads "seven forty-seven". Letters stay as written and a space parts them from
// the words of the number, so MP3 gives "MP three". A hyphen that joins a number to a word is
// kept, as in "thirty-year-old".
TEST(ContextEnglish, CodesAndHyphenWords) {
  expect_rows({
      {"Get Windows 11 24H2 now.", "Get Windows eleven twenty-four H two now."},
      {"Growth in 2Q22 was fast.", "Growth in two Q twenty-two was fast."},
      {"A 4K screen and 5G phones.", "A four K screen and five G phones."},
      {"Play MP3 files on A4 paper.", "Play MP three files on A four paper."},
      {"The RTX 4090 is fast.", "The RTX forty ninety is fast."},
      {"A Boeing 747 landed.", "A Boeing seven forty-seven landed."},
      {"A 100-meter race.", "A one hundred-meter race."},
      {"A 30-year-old man.", "A thirty-year-old man."},
      {"Your otp is ab9453.", "Your otp is ab nine four five three."},
      {"My pnr is t2000.", "My pnr is t two thousand."},
  });
}

TEST(ContextEnglish, AddressesAllInEnglish) {
  expect_rows({
      {"Visit https://www.nvidia.com/dgx-basepod today.",
       "Visit https colon slash slash www dot nvidia dot com slash dgx dash basepod today."},
      {"Mail asdf123@abc.com today.", "Mail asdf one two three at abc dot com today."},
      {"The IP is 192.168.1.1 here.", "The IP is one nine two dot one six eight dot one dot one here."},
  });
  // In a Mandarin line the rules' Mandarin words stay.
  expect_rows({{"詳見www.gov.tw/news。", "詳見www dot gov dot tw slash news。"}});
}

// Words anywhere in the line can settle its language, not just those touching the number. In "3. 5
// - 3." the point followed by a space ends a sentence, so 3 and 5 must not join into a decimal,
// and the spaced hyphen reads "minus".
TEST(ContextEnglish, NoSpanOfAnEnglishLineReadsInMandarin) {
  expect_rows({
      {"Wow! 10:30.", "Wow! ten thirty."},  // no word beside the time, but the line is English
      {"Score: 3. 5 - 3.", "Score: three. five minus three."},
      {"(12)", "(十二)"},  // no words at all: the automatic choice
      {"123", "一百二十三"},
  });
}

// Mandarin puts the part of the day first, so a.m. or p.m. moves from behind the time to the
// front. The hour chooses the word for p.m.: 5pm gives 下午 and 7:45 pm gives 晚上. Where the text
// already has 下午 or 今晚, none is added, or it would be said twice. In a range each end gets its
// own.
TEST(ContextMandarin, HalfOfTheDayBeforeTheTime) {
  expect_rows({
      {"8:00 a.m.準時開會", "上午八點準時開會"},
      {"明天7:45 pm抵達", "明天晚上七點四十五分抵達"},
      {"下午3pm開會", "下午三點開會"},  // the text says the part of the day
      {"今晚8 pm開播", "今晚八點開播"},
      {"明天8:00準時開會", "明天八點準時開會"},  // no a.m.: the clock alone
      {"營業時間9am-5pm", "營業時間上午九點到下午五點"},
  });
}

// A duration drops the leading zero of its minutes and a clock time keeps it: 2:05:30 is 兩小時五分三十秒
// after 花了 but 兩點零五分三十秒 after 計時. With two fields, 42:30 is minutes and seconds after 跑完; after 會議
// it falls to a ratio, since 42 is no hour.
TEST(ContextMandarin, DurationsAfterTheirWords) {
  expect_rows({
      {"只花了2:05:30", "只花了兩小時五分三十秒"},
      {"全程耗時1:02:03完成", "全程耗時一小時二分三秒完成"},
      {"他跑完42:30", "他跑完四十二分三十秒"},
      {"成績為2:31:12", "成績為兩小時三十一分十二秒"},
      {"計時2:05:30結束", "計時兩點零五分三十秒結束"},  // no word of duration: a clock time
      {"會議42:30", "會議四十二比三十"},
  });
}

// The same 21:19 is a score after 比數是 and a time after 時間是. For 5-3 the cue may stand behind the
// pair, as 獲勝 does. The 2 of a score reads 二, not 兩.
TEST(ContextMandarin, ScoresWithTheirWords) {
  expect_rows({
      {"比數是21:19", "比數是二十一比十九"},
      {"時間是21:19", "時間是二十一點十九分"},
      {"以5-3獲勝", "以五比三獲勝"},
      {"最後5-3獲勝", "最後五比三獲勝"},
      {"號碼5-3", "號碼五-三"},  // no score word: each number alone
      {"2比1", "二比一"},
  });
}

// A lone 2 at the start of a range reads 兩 before a measure word, as it would without the range.
// The last row has no 2 and shows that other numbers are left alone.
TEST(ContextMandarin, RangesFromALoneTwo) {
  expect_rows({
      {"需要2-3人", "需要兩到三人"},
      {"約2~3天", "約兩到三天"},
      {"2-3個月", "兩到三個月"},
      {"2-3月", "二到三月"},  // months read 二
      {"3-5人", "三到五人"},
  });
}

// After 民國 the year reads as a whole number, also when it opens a full date, so the cue has to
// reach the date's reading and not just a bare year.
TEST(ContextMandarin, YearsOfTheRepublic) {
  expect_rows({
      {"民國113年", "民國一百一十三年"},
      {"民國80年代", "民國八十年代"},
      {"民國113年1月5日起", "民國一百一十三年一月五日起"},
      {"2024年", "二零二四年"},       // a four-digit year stays digit by digit
      {"113年度", "一百一十三年度"},  // a count of years, no year
  });
}

// The text on both sides decides between digits and a count: 110 is 一一零 after 打 but 一百一十 between 共
// and 人. What follows must be looked at beyond one character, since 90後 names a generation while
// 90後面 does not. After 分機是 the # is dropped, but the hyphens of book and account numbers stay.
TEST(ContextMandarin, ServiceNumbersAndDigitByDigit) {
  expect_rows({
      {"請撥打119或110", "請撥打一一九或一一零"},
      {"打110報警", "打一一零報警"},
      {"給12315打個電話", "給一二三一五打個電話"},
      {"1999市民熱線", "一九九九市民熱線"},
      {"共110人", "共一百一十人"},
      {"AQI為119", "AQI為一百一十九"},
      {"打3場", "打三場"},
      {"尾號1702", "尾號一七零二"},
      {"末四碼是3385", "末四碼是三三八五"},
      {"房號1203", "房號一二零三"},
      {"90後與00後", "九零後與零零後"},
      {"90後面", "九十後面"},
      {"搭307號公車", "搭三零七號公車"},
      {"自強號123次", "自強號一二三次"},
      {"加開120車次", "加開一百二十車次"},
      {"分機是#1234", "分機是一二三四"},
      {"書號978-986-123-456-7", "書號九七八-九八六-一二三-四五六-七"},
      {"帳號123-456-789012", "帳號一二三-四五六-七八九零一二"},
  });
}

// Length alone does not pick digit reading: nine digits after 第 read in full with 億 and 萬, while
// nine digits after 共 read one by one. A 2 before 班 is 二 as the name of a class and 兩 as a count
// of classes. Model numbers differ by product, so 4090 reads digit by digit and A54 as 五十四.
TEST(ContextMandarin, OrdinalsClassesAndCodes) {
  expect_rows({
      {"第111111111名", "第一億一千一百一十一萬一千一百一十一名"},
      {"共123456789人", "共一二三四五六七八九人"},
      {"6年2班", "六年二班"},
      {"分成2班", "分成兩班"},
      {"3年2個月", "三年兩個月"},
      {"5G手機與4K電視", "五G手機與四K電視"},
      {"iPhone 15 Pro售價", "iPhone 十五 Pro售價"},
      {"RTX 4090顯卡", "RTX 四零九零顯卡"},
      {"空氣品質AQI 150", "空氣品質AQI 一百五十"},  // no product line
      {"i7-13700K處理器", "i七-一三七零零K處理器"},
      {"1080p螢幕", "一零八零p螢幕"},
      {"PS4遊戲", "PS四遊戲"},
      {"Galaxy A54手機", "Galaxy A五十四手機"},
      {"128GB容量", "一百二十八GB容量"},
  });
}

// Latin words on both sides do not make a number English in a Mandarin line: 15 stays 十五 between
// iPhone and Pro Max. It takes a stretch with ordinary English words, as around "3 apples".
TEST(ContextLanguage, ANumberBesideALatinWordInAMandarinLine) {
  expect_rows({
      {"我買了 iPhone 15 Pro Max", "我買了 iPhone 十五 Pro Max"},
      {"Windows 11 24H2更新", "Windows 十一 二十四H二更新"},
      {"他說 I have 3 apples 然後走了", "他說 I have three apples 然後走了"},  // a stretch of English
      {"3Q你", "三Q你"},
      {"3C產品", "三C產品"},
  });
}

// Full-width digits and hyphen must match the same entry as the plain ones. An entry counts only
// as a whole word, so 1011 is not 101 with a 1 behind it, and 13M does not contain 3M.
TEST(ContextLexicon, TheBuiltInEntriesAsWholeWords) {
  expect_rows({
      {"台北101大樓", "台北一零一大樓"},
      {"臺北101", "臺北一零一"},
      {"去7-11買", "去seven-eleven買"},
      {"去７－１１買", "去seven-eleven買"},
      {"7-11歲", "七到十一歲"},          // a range of ages, no shop
      {"台北1011", "台北一千零一十一"},  // inside a longer number
      {"3M公司", "three M公司"},
      {"13M", "十三M"},
      {"85度C的咖啡", "八五度C的咖啡"},
  });
  // The entry must be a single span; if the patterns also took the number, there would be two.
  const std::vector<tnrules::tagged_span> spans = tnrules::tag("台北101大樓");
  // Has to be the fatal form, because the next lines read spans[0] and an empty result would be
  // indexed out of bounds.
  ASSERT_EQ(spans.size(), 1u);
  // Kind and code are C strings, so the text has to be compared; EXPECT_EQ would compare the
  // pointers.
  EXPECT_STREQ(spans[0].kind, "lexicon");
  EXPECT_STREQ(spans[0].code, "TN_ZH_LEXICON");
}

TEST(ContextLexicon, EntriesComeBeforeThePatterns) {
  tnrules::normalize_options o;
  // Each line holds the written form, a tab and the reading, then optionally a tab and a language.
  o.lexicon = tnrules::lexicon::from_text(
      "12/25\tchristmas\ten\n"  // a date's pattern would take it
      "2024年\t今年\tzh\n"
      "AB\tA B\n"
      "AB-12\tab twelve\n");  // longer than AB
  // 12/26 is not in the lexicon and still goes to the date pattern, so the entry replaces one date
  // without turning the pattern off.
  EXPECT_EQ(tnrules::normalize("Due 12/25 or 12/26.", o), "Due christmas or december twenty-sixth.");
  EXPECT_EQ(tnrules::normalize("2024年見", o), "今年見");
  // Entries marked en and zh both apply in one line, so neither is held back by the language of
  // the words around it.
  EXPECT_EQ(tnrules::normalize("I like 12/25 and 2024年", o), "I like christmas and 今年");
  // The longer entry has to win where both start at the same place; with AB taken first, -12 would
  // be left over and read as a number.
  EXPECT_EQ(tnrules::normalize("買AB-12和AB", o), "買ab twelve和A B");
  EXPECT_EQ(tnrules::normalize("買ABC", o), "買ABC");                            // never the inside of a word
  // Compared with the reading without a lexicon, since the point is that the entry for 12/25
  // changes nothing when another digit follows, whatever 12/255 itself reads as.
  EXPECT_EQ(tnrules::normalize("到12/255", o), tnrules::normalize("到12/255"));  // nor of a number
}

// The walk passes over full-width commas only where no entry starts with one.
TEST(ContextLexicon, AnEntryThatStartsWithAComma) {
  tnrules::normalize_options o;
  // The second entry is the beginning of the first, so the longer must be tried first: the comma
  // before 逗號 gives 逗點 and the other two give 逗.
  o.lexicon = tnrules::lexicon::from_text("，逗號\t逗點\n，\t逗\n");
  EXPECT_EQ(tnrules::normalize("我們，逗號在這，12，34元", o), "我們逗點在這逗十二逗三十四元");
  // The same line without the lexicon: the commas are copied and the numbers on either side of one
  // stay apart, not joined into 1234.
  EXPECT_EQ(tnrules::normalize("我們，逗號在這，12，34元"), "我們，逗號在這，十二，三十四元");
}
