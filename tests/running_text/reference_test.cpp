// The span finder against its reference, the plain walk that tries every matcher at every
// position with no gates: a gate that decides something its matcher does not check, or a
// dispatch that misses a starting character, gives other spans on some line.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "running_text/match.hpp"
#include "running_text/running_text.hpp"

namespace rt = tnrules::running_text;

namespace {

// Pieces that patterns start with, end at or are cut short by, and characters around them.
// clang-format off
const std::vector<std::string_view> pieces = {
    "0", "1", "2", "3", "5", "7", "9", "10", "11", "12", "13", "19", "20", "23", "24", "25", "29", "30", "31",
    "32", "45", "59", "60", "99", "100", "109", "113", "199", "255", "256", "802", "1000", "1200", "1900",
    "1998", "2019", "2024", "2099", "0912", "0800", "02", "886", "12345678", "123456789", "1234567890",
    "１", "２", "０", "１２", "-", "－", "–", "—", "─", "−", "~", "～", "到", "至", "/", "／", "∕", ":", "：",
    "︰", ".", "．", "‧", ",", "，", "、", "。", "+", "＋", "﹢", "*", "x", "X", "×", "÷", "=", "＝", "^", "{",
    "}", "%", "％", "‰", "°", "′", "″", "'", "\"", "(", ")", "（", "）", "#", "&", "@", "_", " ", " ", "  ",
    "年", "月", "日", "號", "點", "分", "秒", "個", "人", "樓", "歲", "元", "公斤", "小時", "折", "第", "民國",
    "比分", "以", "比", "節", "約翰福音", "路", "巷", "電話", "撥打", "編號", "卡號", "ID", "No.", "Vol.",
    "v", "V", "P", "pp.", "IEEE ", "http://", "https://", "www.", "example.com", ".tw", "a", "b", "A", "B",
    "M", "T", "N", "st", "nd", "th", "II", "XIV", "Elizabeth ", "世紀", "章", "上午", "下午", "(三)", "（六）",
    "&#", "&#20013;", ";", "NT$", "US$", "$", "€", "£", "¥", "￥", "＄", "ＮＴ", "3M", "7-11", "C++", "C#",
    "R&B", "AT&T", "COVID-19", "B2B", "A1PLUS", "0x", "ff", "PM2.5", "i7", "the", "in", "people", "km", "中",
    "文", "Ⅻ", "😀", "é", "丽", "𠀀", "⺀", "が", "한", "\u3000", "MAN O' WAR",
    // quantities
    "kg", "m", "m²", "°C", "℃", "km/h", "/s", "F", "B", "B1", "mAh", "GB", "in", "cup", "USD", "CNY", " million",
    "k", "萬", "億", "人民幣", "元", "≤", "≥", "≠", "≈", "±", "≧", "╳", "﹡", "﹦", "π", "∞", "<=", "<", "y", "th", "RD", "24/7", "血壓",
    "的", "分之", "又", "相當於", "舉行", "週三", "時速", "車速", "&", "Q&A", "Q", "，４８０", "２，",
    // the readers of context: English dates, times, telephone numbers and codes; Mandarin cues;
    // the lexicon's entries
    "March ", "Jan.", "may ", "Sept", "pm", "p.m.", "a.m", "am", " EST", "e.s.t", "ext. ", "+1 ", "800",
    "555", "1-800-", "'", "'90s", "s", "AD", "A.D.", "BC", "in ", "born ", "since ", "the ", "of ", "summer ",
    "ending in ", "otp ", "PIN ", "call ", "Dial ", "RTX ", "Boeing ", "took ", "\t", "台北101", "臺北",
    "85度C", "7-Eleven", "７－１１", "花了", "耗時", "比數", "獲勝", "以", "撥打", "或", "打", "尾號", "後",
    "號公車", "車次", "分機", "書號", "978", "5G", "4K", "1080p", "24H2", "-meter", "班", "熱線", "ab9453",
};
// clang-format on

// A small deterministic generator, so that a failure names a line that comes back.
struct lines_from_pieces {
  std::uint64_t state;
  std::string next() {
    std::string line;
    const int n = 1 + static_cast<int>(draw() % 14);
    for (int i = 0; i < n; ++i) line += pieces[draw() % pieces.size()];
    return line;
  }
  std::uint64_t draw() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 33;
  }
};

std::string describe(const std::vector<rt::found_span>& spans) {
  std::string s;
  for (const rt::found_span& f : spans)
    s += " [" + std::to_string(f.begin) + "," + std::to_string(f.end) + ") " +
         std::string(rt::info(f.what).name) + (f.english ? " en" : "");
  return s;
}

void expect_reference(const std::string& line) {
  for (tnrules::language lang : {tnrules::language::automatic, tnrules::language::english}) {
    std::vector<rt::found_span> fast, plain;
    rt::find_spans(line, lang, fast);
    rt::find_spans_reference(line, lang, plain);
    bool same = fast.size() == plain.size();
    for (std::size_t i = 0; same && i < fast.size(); ++i)
      same = fast[i].begin == plain[i].begin && fast[i].end == plain[i].end &&
             fast[i].what == plain[i].what && fast[i].english == plain[i].english;
    ASSERT_TRUE(same) << line << "\n finder:" << describe(fast) << "\n reference:" << describe(plain);
    // A span read in Mandarin starts where its class says it can (an English reading may leave
    // a sign or a bracket out; an entry of the lexicon starts anywhere).
    for (const rt::found_span& f : fast) {
      if (f.english || rt::has(rt::info(f.what).starts, rt::span_start::anything)) continue;
      std::size_t len;
      const unsigned start = rt::start_of(tnrules::utf8_decode(line, f.begin, len));
      EXPECT_NE(start & static_cast<unsigned>(rt::info(f.what).starts), 0u)
          << line << ": " << rt::info(f.what).name << " at " << f.begin;
    }
  }
}

}  // namespace

TEST(ReferenceFinder, AgreesOnLinesOfPieces) {
  lines_from_pieces gen{20241231};
  for (int i = 0; i < 40000; ++i) {
    expect_reference(gen.next());
    if (HasFatalFailure()) return;
  }
}

// Digits before each character of the Basic Multilingual Plane from U+3000 on, which the
// dispatch takes a shorter list of gates for, with words around them that the matchers of the
// digits ask for.
TEST(ReferenceFinder, AgreesAfterEveryWideCharacter) {
  for (char32_t c = 0x3000; c < 0x10000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    std::string ch;
    tnrules::append_utf8(ch, c);
    for (const std::string& line :
         {"2" + ch, "0912" + ch, "2024" + ch + "5", "撥打119" + ch, "3" + ch + "-5" + ch, "90" + ch + "面",
          "號307" + ch + "公車", "Boeing 747" + ch}) {
      expect_reference(line);
      if (HasFatalFailure()) return;
    }
  }
}

// Lines the fuzzer found the two apart on.
TEST(ReferenceFinder, AgreesOnLinesTheFuzzerFound) {
  for (const char* line : {
           "Veee v2.#2&Es@example.coee v2.3.\x01"
           "8899.",  // a digit's e-mail gate without the & of R&D@
           "call 2&d@example.com now",
       })
    expect_reference(line);
}

TEST(ReferenceFinder, AgreesOnTheManifestsExamples) {
  for (const rt::class_info& c : rt::manifest_rows::classes) expect_reference(c.example);
}

// The text golden's lines, where the tree has them.
TEST(ReferenceFinder, AgreesOnTheGoldenLines) {
  const std::filesystem::path dir = std::filesystem::path(TNRULES_SOURCE_DIR) / "tests/golden/text";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no " << dir;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream f(entry.path(), std::ios::binary);
    for (std::string line; std::getline(f, line);)
      if (tnrules::utf8_invalid_offset(line, true) == std::string::npos) expect_reference(line);
  }
}
