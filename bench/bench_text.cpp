// Benchmarks of the running-text front end on a few megabytes of realistic mixed lines (Taiwan
// news, shopping, timetables, weather, sports, tech support, English), built from varied
// templates with random values: normalize as a whole, the finding of spans alone, the rules' own
// reading of the spans found, and normalize on one line of growing length.
//
//   build/bench/tnrules_bench_text                  everything, then the ratios
//   build/bench/tnrules_bench_text --dump           the lines, one per line (to read them aloud
//                                                   with tnrules --text)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "running_text/running_text.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

namespace {

// ---------------------------------------------------------------------------------------------
// The lines. A template's slots, {name}, are filled with random values of that kind.

// clang-format off
const std::vector<std::string_view> templates = {
    // news
    "{date_zh}，行政院宣布將投入新台幣{int}億元推動{topic}計畫，預計{year}年完成。",
    "根據主計總處{year}年{month}月{day}日公布的資料，第{q}季經濟成長率為{pct}，較去年同期增加{dec}個百分點。",
    "{city}市長表示，今年{month}月起將有{int}萬人受惠，補助金額每人最高{money}。",
    "本次投票率為{pct}，共有{big}人投票，創下{year}年以來新高。",
    "颱風於{md}({wd})凌晨登陸，累積雨量達{int}毫米，{big}戶停電。",
    "央行宣布升息半碼，利率調整為{pct}，自{date_slash}起生效。",
    "全台{int}所學校停課，約{dec}萬名學生受影響，詳情請見{url}。",
    "{year}-{yy}年度預算編列{big}億元，成長{pct}。",
    "民國{roc}年{month}月{day}日起，{city}{int}歲以上長者可免費搭乘公車。",
    "調查顯示約{frac}的民眾支持，{pct_range}表示反對。",
    // shopping
    "原價{money}，特價{money}，全館{disc}折，買2送1。",
    "限時優惠{md}-{md}，滿{money}免運，單件{unit_price}。",
    "新款手機上市，售價{money}起，{int}期0利率，每期{money}。",
    "本商品重{dec}公斤，尺寸{int}x{int}公分，保固{small}年。",
    "會員獨享{pct}回饋，{big}點可折抵{money}。",
    "{code}記憶體{gb}GB，螢幕{dec}吋，電池{big}mAh，只要{money}。",
    "訂單編號{order}已於{date_slash}出貨，預計{range_days}送達。",
    "週年慶{md}({wd})起跑，化妝品滿{money}送{money}購物金，3樓至5樓同步開賣。",
    "買{small}件打{disc}折，第2件半價，限量{int}組。",
    // timetable
    "自強號{int}次{time}由台北發車，{time}抵達高雄，全程約{small}小時{minute}分。",
    "高鐵{int}車次{time}出發，第{small}車廂{int}號座位，{date_slash}當日有效。",
    "營業時間{time}-{time}，週末{time}至{time}。",
    "末班車{time}，首班車{time}，班距約{small}~{int}分鐘。",
    "{int}路公車往市政府，每{small}分鐘一班，票價{money}。",
    "航班{flight}於{time}起飛，{date_zh}{time}抵達，請於{time}前完成報到。",
    "{dt_range}暫停服務，造成不便敬請見諒。",
    // weather
    "明天氣溫{temp_range}°C，降雨機率{pct}，紫外線指數{small}。",
    "{city}今天最高溫{int}°C，最低溫{neg}℃，濕度{pct_range}。",
    "PM2.5濃度{int}μg/m3，空氣品質指標AQI為{int}。",
    "颱風中心位於北緯{dec}°、東經{dec}°，以每小時{int}公里速度前進。",
    "{md}至{md}將有鋒面通過，累積雨量{int}-{int}毫米，請注意。",
    "{time}觀測到{dec}級地震，震源深度{dec}公里。",
    // sports
    "台灣隊以{score}擊敗對手，主將獨得{int}分{small}籃板{small}助攻。",
    "選手以{race}的成績奪得第{small}名，打破{year}年的紀錄。",
    "本季打擊率{avg}，全壘打{int}支，打點{int}分，{pct}的上壘率。",
    "{year}-{yy}賽季，球隊戰績{int}勝{int}敗，勝率{pct}。",
    "比賽第{small}局，比數{score}，現場觀眾{big}人。",
    "馬拉松{int}公里組冠軍成績為{hms}，共有{big}人完賽。",
    "{city}隊與對手{score}戰平，排名升至第{small}。",
    // tech support
    "若出現錯誤代碼{hex}，請更新至iOS {ver}版。",
    "請撥打客服專線{tollfree}或{landline}，服務時間{time}-{time}。",
    "路由器預設IP為{ip}，請開啟{url}進行設定。",
    "{code}處理器搭配{gb}GB記憶體，支援802.11ax與藍牙{dec}。",
    "如有問題請寄信至{email}，或於{date_slash}前撥打{mobile}。",
    "韌體{vver}修正了{int}個問題，下載大小約{dec}GB。",
    "驗證碼為{six}，請於{small}分鐘內輸入。",
    "Windows {small}更新後，約{pct}的使用者回報{code}無法開機。",
    // English
    "The meeting starts at {time} and ends at {time}, with {int} speakers.",
    "Sales rose {pct} to US${dec} million in {year}, the company said.",
    "Call {tollfree} or email {email} for support.",
    "Version {ver} fixes {int} bugs and improves battery life by {pct}.",
    "He finished {ord} out of {int} runners, with a time of {race}.",
    "Temperatures will reach {int} degrees on Monday, with a {pct} chance of rain.",
    "Queen Elizabeth II visited the city in {year}, greeted by {big} people.",
    "Rooms {int}-{int} are on floor {small}; see pages {small}-{int} of the guide.",
    "Tickets cost {money} each, or {money} for a family of {small}.",
};
const std::vector<std::string_view> openers = {"", "", "", "據了解，", "此外，", "記者報導，", "另外，", "值得注意的是，", "業者指出，", "民眾表示，"};
const std::vector<std::string_view> topics = {"數位轉型", "綠能", "長照", "社會住宅", "智慧交通", "半導體"};
const std::vector<std::string_view> cities = {"台北", "新北", "桃園", "台中", "台南", "高雄", "新竹", "基隆"};
const std::vector<std::string_view> weekdays = {"一", "二", "三", "四", "五", "六", "日"};
const std::vector<std::string_view> codes = {"i7-12700H", "A4", "MP3", "GTX1080", "M2", "Ryzen5", "Win11", "H1N1"};
// clang-format on

class line_maker {
 public:
  // The seed starts one sequence that every choice in every line draws from. Adding a template, a
  // slot or a draw therefore changes the lines that come after it, and timings taken before and
  // after such an edit are of different texts.
  explicit line_maker(unsigned seed) : rng_(seed) {}

  // Chooses by remainder, so the list must not be empty. An entry listed twice is twice as likely:
  // "NT$" stands two times among the five currencies in fill, so about 2 draws in 5 give it.
  std::string_view pick(const std::vector<std::string_view>& v) { return v[rng_() % v.size()]; }

  // Copies a template byte by byte, which carries multi-byte characters through unchanged, and
  // puts fill's text in place of each slot. Filled-in text is not scanned for slots again.
  std::string line() {
    std::string out(pick(openers));
    const std::string_view t = templates[rng_() % templates.size()];
    for (std::size_t i = 0; i < t.size();) {
      if (t[i] == '{') {
        // For "{int}" at i = 0, close is 4, the name is the 3 bytes from 1, and copying resumes at
        // 5. Every opening brace in a template needs its closing one: otherwise close would be
        // npos, close + 1 would wrap to 0 and the loop would start the template again without end.
        const std::size_t close = t.find('}', i);
        out += fill(t.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        out += t[i++];
      }
    }
    return out;
  }

 private:
  std::mt19937 rng_;

  // Both ends are included: between(1, 28) adds a remainder of 0 to 27 to 1. hi must not be below
  // lo. The standard fixes the output of mt19937 and a plain remainder keeps to it, whereas the
  // mapping of std::uniform_int_distribution is left to each library.
  int between(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<unsigned>(hi - lo + 1)); }
  std::string num(int lo, int hi) { return std::to_string(between(lo, hi)); }
  // Pads to two digits, so 5 becomes "05" and 42 stays as it is; minutes and seconds need this to
  // read as clock times.
  std::string two(int lo, int hi) {
    std::string s = num(lo, hi);
    return s.size() < 2 ? "0" + s : s;
  }
  // Puts a comma wherever the number of digits still to come is a multiple of three: in 1234567
  // that is before i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. v must not be negative, as
  // a minus sign would be counted as a digit.
  std::string commas(long long v) {
    std::string s = std::to_string(v), out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i > 0 && (s.size() - i) % 3 == 0) out += ',';
      out += s[i];
    }
    return out;
  }
  // Builds the text digit by digit, so leading zeros stay and the length is exactly n. Going
  // through a number, as num does, would shorten a code such as 004217.
  std::string digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rng_() % 10);
    return s;
  }

  // Each slot draws afresh, even when a template names the same slot twice: the two times in
  // "{time}-{time}" are unrelated and the second may be the earlier one. Values that must rise,
  // such as temp_range, therefore need a slot of their own.
  std::string fill(std::string_view slot) {
    if (slot == "int") return num(2, 999);
    if (slot == "small") return num(1, 9);
    if (slot == "big") return commas(between(1000, 9999999));
    if (slot == "dec") return num(0, 99) + "." + num(1, 9);
    if (slot == "avg") return "0." + num(100, 399);
    // The conditional needs its parentheses: + binds tighter than ?:, so without them the random
    // bit would be added to the string instead of choosing the ending.
    if (slot == "pct") return num(1, 99) + (rng_() % 2 ? "." + num(1, 9) : "") + "%";
    // The two ends come from separate intervals, 10 to 40 and 50 to 90, so the range always rises,
    // as in 23%~71%. temp_range and range_days are built the same way.
    if (slot == "pct_range") return num(10, 40) + "%~" + num(50, 90) + "%";
    if (slot == "frac") return std::string(pick({"1/3", "2/3", "1/4", "3/4", "1/2"}));
    if (slot == "money") {
      static const std::vector<std::string_view> cur = {"NT$", "$", "US$", "€", "NT$"};
      return std::string(pick(cur)) + commas(between(10, 99999));
    }
    if (slot == "unit_price") return "$" + num(99, 999) + "/件";
    if (slot == "disc") return num(5, 9) + (rng_() % 2 ? "5" : "");
    if (slot == "year") return num(1990, 2030);
    if (slot == "yy") return two(0, 99);
    if (slot == "roc") return num(100, 115);
    if (slot == "month") return num(1, 12);
    if (slot == "day") return num(1, 28);
    if (slot == "minute") return num(10, 59);
    if (slot == "q") return num(1, 4);
    // Days stop at 28 so that any month drawn with them gives a real date.
    if (slot == "md") return num(1, 12) + "/" + num(1, 28);
    if (slot == "wd") return std::string(pick(weekdays));
    if (slot == "date_zh") return num(2015, 2030) + "年" + num(1, 12) + "月" + num(1, 28) + "日";
    if (slot == "date_slash") return num(2015, 2030) + "/" + num(1, 12) + "/" + num(1, 28);
    if (slot == "time") return num(0, 23) + ":" + two(0, 59);
    if (slot == "dt_range")
      return num(1, 12) + "月" + num(1, 14) + "日 " + num(8, 11) + ":00-" + num(1, 12) + "月" + num(15, 28) +
             "日 " + num(12, 20) + ":30";
    if (slot == "hms") return num(2, 3) + ":" + two(0, 59) + ":" + two(0, 59);
    if (slot == "race") return num(1, 9) + ":" + two(0, 59) + "." + two(0, 99);
    if (slot == "score") return num(0, 9) + ":" + num(0, 9);
    if (slot == "temp_range") return num(15, 22) + "-" + num(23, 35);
    if (slot == "neg") return "-" + num(1, 9);
    if (slot == "range_days") return num(1, 3) + "-" + num(4, 7) + "天";
    if (slot == "gb") return std::string(pick({"8", "16", "32", "64"}));
    if (slot == "order") return "2024" + digits(8);
    if (slot == "six") return digits(6);
    // Only decimal digits follow the prefix, so the letters a to f do not occur in these codes.
    if (slot == "hex") return "0x8007" + digits(4);
    if (slot == "ver") return num(10, 18) + "." + num(0, 9) + "." + num(1, 9);
    if (slot == "vver") return "v" + num(1, 5) + "." + num(0, 9) + "." + num(0, 20);
    if (slot == "ip") return "192.168." + num(0, 9) + "." + num(1, 254);
    if (slot == "url") return "https://www.example.com.tw/news/" + num(1000, 9999) + "?id=" + num(1, 99);
    if (slot == "email") return "service" + num(1, 99) + "@example.com.tw";
    if (slot == "tollfree") return "0800-" + digits(3) + "-" + digits(3);
    if (slot == "landline") return "(0" + num(2, 8) + ")" + digits(4) + "-" + digits(4);
    if (slot == "mobile") return "09" + digits(2) + "-" + digits(3) + "-" + digits(3);
    if (slot == "flight") return "BR" + num(100, 999);
    if (slot == "code") return std::string(pick(codes));
    if (slot == "ord") return std::string(pick({"1st", "2nd", "3rd", "4th", "21st", "11th"}));
    if (slot == "topic") return std::string(pick(topics));
    if (slot == "city") return std::string(pick(cities));
    // A name that matches no kind comes out as plain text without its braces. A misspelt slot thus
    // raises no error; it shows up as an odd word in the --dump output.
    return std::string(slot);
  }
};

// A few megabytes of lines, the same on every run.
const std::vector<std::string>& corpus() {
  // Built on the first call and kept until the program ends, so references and views into the
  // lines stay valid. Unlike the corpus of common.hpp, these lines are generated and need no file.
  static const std::vector<std::string> lines = [] {
    line_maker m(20240113);
    std::vector<std::string> v;
    std::size_t bytes = 0;
    // Stops after the line that reaches 4 MiB, counting one byte per line for the newline that
    // --dump writes.
    while (bytes < (std::size_t{4} << 20)) {
      v.push_back(m.line());
      bytes += v.back().size() + 1;
    }
    return v;
  }();
  return lines;
}

// Walks all lines on every call, so the benchmarks call it after their timed loops. It leaves out
// the newlines that corpus() counts, so the sum is a little below 4 MiB.
std::size_t corpus_bytes() {
  std::size_t n = 0;
  for (const auto& l : corpus()) n += l.size();
  return n;
}

// The spans the front end finds in the corpus, each with the rule and variant it is read with.
struct found {
  // bm_rules calls the handler through this pointer without a test, so every code that tag returns
  // has to be one that tnrules_find_rule knows.
  const rule_entry* rule;
  // A copy rather than a view into the line, because the handler takes a C string and the span
  // must end in a NUL of its own.
  std::string span;
  int variant;
};

const std::vector<found>& found_spans() {
  static const std::vector<found> v = [] {
    std::vector<found> out;
    for (const auto& l : corpus())
      for (const auto& s : tnrules::tag(l))
        out.push_back({tnrules_find_rule(s.code), l.substr(s.offset, s.length), s.variant});
    return out;
  }();
  return v;
}

// ---------------------------------------------------------------------------------------------

void bm_normalize(benchmark::State& state) {
  // One iteration is a pass over the whole corpus, so the time per iteration is that of about 4
  // MiB of text, not of one line.
  for (auto _ : state)
    for (const auto& l : corpus()) benchmark::DoNotOptimize(tnrules::normalize(l));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(corpus_bytes()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(corpus().size()));
}
// The name is also the key under which ratio_reporter looks up the result. Renaming a benchmark
// here without changing Finalize leaves its figure at 0 or drops the ratio, with no error.
BENCHMARK(bm_normalize)->Name("text/normalize");

// The finding of the spans alone, as normalize does it once the text is checked.
void bm_find(benchmark::State& state) {
  // One vector serves all lines, so the timing does not include making a new one for each.
  std::vector<tnrules::running_text::found_span> spans;
  for (auto _ : state)
    for (const auto& l : corpus()) {
      tnrules::running_text::find_spans(l, tnrules::language::automatic, spans);
      benchmark::DoNotOptimize(spans.data());
    }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(corpus_bytes()));
  // The number of items is taken from found_spans(), which uses tnrules::tag, not from the vector
  // filled above. The call comes after the loop, so building that list is not timed.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(found_spans().size()));
}
BENCHMARK(bm_find)->Name("text/find_spans");

// The check that comes first: strict UTF-8.
void bm_check(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& l : corpus()) benchmark::DoNotOptimize(tnrules::utf8_invalid_offset(l));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(corpus_bytes()));
}
BENCHMARK(bm_check)->Name("text/check_utf8");

// The same on the Mandarin lines alone, most of whose bytes are those of three-byte characters.
const std::vector<std::string>& mandarin_lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> v;
    for (const auto& l : corpus()) {
      std::size_t high = 0;
      for (char c : l) high += static_cast<unsigned char>(c) >= 0x80;
      // Keeps a line when at least 80% of its bytes are outside ASCII, in whole numbers: a line of
      // 100 bytes needs 80 such bytes. Bytes are counted, not characters, so a three-byte
      // character weighs three times as much as a digit.
      if (high * 10 >= l.size() * 8) v.push_back(l);
    }
    return v;
  }();
  return lines;
}

// `bytewise`: the check a byte at a time, as it is where the processor has no SSE2.
template <bool bytewise>
void bm_check_mandarin(benchmark::State& state) {
  std::size_t bytes = 0;
  // This first use also builds the list of lines, before the clock starts.
  for (const auto& l : mandarin_lines()) bytes += l.size();
  for (auto _ : state)
    for (const auto& l : mandarin_lines())
      benchmark::DoNotOptimize(bytewise ? tnrules::utf8_invalid_offset_bytewise(l)
                                        : tnrules::utf8_invalid_offset(l));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(bm_check_mandarin<false>)->Name("text/check_utf8_mandarin");
BENCHMARK(bm_check_mandarin<true>)->Name("text/check_utf8_mandarin_bytewise");

// The rules on the spans found, in order, as a C host calls them: a reused buffer of the
// contracted capacity.
void bm_rules(benchmark::State& state) {
  std::vector<char> buf;
  std::size_t span_bytes = 0;
  // Going through the spans here builds the corpus and the list of spans ahead of the timed loop,
  // which then measures the handlers, the capacity call and the reset of the buffer.
  for (const auto& f : found_spans()) span_bytes += f.span.size();
  for (auto _ : state)
    for (const auto& f : found_spans()) {
      const std::size_t cap = tnrules_output_capacity(f.span.size());
      // The buffer only grows, so after the longest span has been seen once no further pass
      // allocates.
      if (buf.size() < cap) buf.resize(cap);
      // The handler is to find an empty string in the buffer, which still holds the reading of the
      // span before.
      buf[0] = '\0';
      f.rule->handler(f.span.c_str(), buf.data(), f.variant);
      benchmark::DoNotOptimize(buf.data());
    }
  // Counts the bytes of the whole corpus, not those of the spans, so the rate can be set beside
  // those of normalize and find_spans, which cover the same text. The spans' own size goes into
  // the span_bytes counter.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(corpus_bytes()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(found_spans().size()));
  state.counters["span_bytes"] = static_cast<double>(span_bytes);
}
BENCHMARK(bm_rules)->Name("text/rules_on_spans");

// One line made of the corpus lines joined by spaces, cut at a character boundary.
std::string long_line(std::size_t size) {
  std::string s;
  // Lines are taken in order from the first, so a shorter line is a prefix of a longer one. The
  // remainder matters only for sizes beyond the corpus; 1 MiB uses about a quarter of it.
  for (std::size_t i = 0; s.size() < size; ++i) {
    s += corpus()[i % corpus().size()];
    s += ' ';
  }
  // Bytes of the form 10xxxxxx continue a UTF-8 character. If the byte at the cut is one, the cut
  // moves back to the character's first byte, which is then dropped too: a cut before the third
  // byte of a three-byte character moves back by 2. The line can thus be up to 3 bytes shorter
  // than asked.
  std::size_t cut = size;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  s.resize(cut);
  return s;
}

void bm_scaling(benchmark::State& state) {
  const std::string line = long_line(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tnrules::normalize(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
  // The flags multiply the line's bytes by the iterations, divide by the time and invert the
  // result, which leaves time per byte. A 1,024-byte line that takes 2,048 ns gives 2 ns, held in
  // seconds as 2e-9; the unit cancels out in the ratio Finalize prints.
  state.counters["ns_per_byte"] =
      benchmark::Counter(static_cast<double>(line.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_scaling)->Name("text/one_line")->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20);

// One line of long chains that patterns try at each of their pieces (1-1-1-..., 0-0-0-...,
// 2020/2020/..., 1:1:..., 10:30:10:30:..., a.a.a...., 1,000,000,..., a 5a 5..., x=1 x=1 ...,
// ±1±1..., 5km/5km/..., $5-$5-...), each an equal part of the line: a pattern that looked ahead
// without bound would make this line quadratic.
void bm_chains(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  std::string line;
  constexpr std::string_view pieces[] = {"1-",    "0-",  "2020/", "1:", "10:30:", "a.",
                                         "1,000", "a 5", "x=1 ",  "±1", "5km/",   "$5-"};
  for (std::string_view piece : pieces) {
    // Each chain gets its share from where the line now ends. With size 1024 the share is 85
    // bytes: "1-" runs to 86, the space makes 87, and "0-" starts with a stop of 172. Whole pieces
    // are added, so a chain may overshoot its share a little but the two-byte ± is never split.
    const std::size_t stop = line.size() + size / std::size(pieces);
    while (line.size() < stop) line += piece;
    line += ' ';
  }
  for (auto _ : state) benchmark::DoNotOptimize(tnrules::normalize(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
  // Divides by the real length, not by size, so the overshoot of the chains does not distort the
  // cost per byte.
  state.counters["ns_per_byte"] =
      benchmark::Counter(static_cast<double>(line.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(bm_chains)->Name("text/chains")->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20);

// Collects the runs to print the ratios after the usual report.
class ratio_reporter : public benchmark::ConsoleReporter {
 public:
  // Called as results come in, with the counters already worked out as rates. Runs are stored by
  // name, so with repetitions the last one replaces those before it.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Skips the mean, median and other aggregates that repetitions add; only measured runs have
      // a time per iteration to store.
      if (r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      if (auto it = r.counters.find("bytes_per_second"); it != r.counters.end())
        bytes_[name] = it->second.value;
      if (auto it = r.counters.find("ns_per_byte"); it != r.counters.end())
        per_byte_[name] = it->second.value;
      // CPU time: on a shared machine the wall clock counts other processes too.
      times_[name] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
    }
  }

  // Runs once after the last benchmark. It prints what the stored runs allow, so a filter that
  // leaves benchmarks out shortens the summary or shows 0.00 for their rates.
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::size_t span_bytes = 0;
    for (const auto& f : found_spans()) span_bytes += f.span.size();
    std::printf("\nCorpus: %zu lines, %.2f MB, %zu spans (%.1f%% of the bytes)\n", corpus().size(),
                static_cast<double>(corpus_bytes()) / 1e6, found_spans().size(),
                100.0 * static_cast<double>(span_bytes) / static_cast<double>(corpus_bytes()));
    // Tests with count first, because operator[] alone would insert an entry for a benchmark that
    // did not run.
    auto mbps = [&](const char* name) { return bytes_.count(name) ? bytes_[name] / 1e6 : 0.0; };
    std::printf("  normalize:               %7.2f MB/s\n", mbps("text/normalize"));
    std::printf("  checking the UTF-8:      %7.2f MB/s\n", mbps("text/check_utf8"));
    std::printf("  the same, Mandarin lines: %6.2f MB/s (a byte at a time: %.2f MB/s)\n",
                mbps("text/check_utf8_mandarin"), mbps("text/check_utf8_mandarin_bytewise"));
    std::printf("  finding the spans:       %7.2f MB/s\n", mbps("text/find_spans"));
    std::printf("  the rules on the spans:  %7.2f MB/s of text\n", mbps("text/rules_on_spans"));
    // Stays 0 when the rules were not timed, and the test below then skips both ratios and with
    // them a division by zero. Each time is for one pass over the same corpus, so they divide
    // directly: 30 ms of finding against 40 ms of reading prints 0.75.
    const double rules = times_.count("text/rules_on_spans") ? times_["text/rules_on_spans"] : 0;
    if (rules > 0 && times_.count("text/find_spans")) {
      std::printf("  finding / the rules' reading (CPU time): %.2f (goal: at most 1)\n",
                  times_["text/find_spans"] / rules);
      std::printf("  finding and checking / the rules' reading: %.2f\n",
                  (times_["text/find_spans"] + times_["text/check_utf8"]) / rules);
    }
    for (const char* base : {"text/one_line/", "text/chains/"}) {
      // These endings are the Arg values 1 << 10 and 1 << 20 as the library appends them to the
      // name. Changing the sizes at the registrations without changing them here makes the ratio
      // disappear.
      auto small = per_byte_.find(std::string(base) + "1024"),
           large = per_byte_.find(std::string(base) + "1048576");
      if (small != per_byte_.end() && large != per_byte_.end() && small->second > 0)
        std::printf("  %s per-byte cost at 1 MiB / at 1 KiB: %.2f (goal: at most 2)\n", base,
                    large->second / small->second);
    }
  }

 private:
  std::map<std::string, double> bytes_, per_byte_, times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Handled before Initialize and only as the first argument, since the library does not know the
  // option and the check below would end the program with status 1.
  if (argc > 1 && std::strcmp(argv[1], "--dump") == 0) {
    for (const auto& l : corpus()) std::printf("%s\n", l.c_str());
    return 0;
  }
  // Removes the library's own options from argv, so whatever the next line still finds there is
  // unknown. The order of the two calls matters for that reason.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
