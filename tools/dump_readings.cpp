// tnrules_dump: every rule's readings on a fixed set of spans, for proving that a change of code
// changed no reading. The spans are those recorded in tests/golden/spans.txt (the benchmark
// corpus and the fuzz seeds) and spans generated from a fixed seed out of the pieces the rules react to
// (malformed bytes included). Each rule reads every span with several variants, into an empty buffer and into
// one that already holds text, all on one fresh thread per rule, so the draws of the date rules are part of
// what is compared.
//
//   tnrules_dump SOURCE_DIR                 one line per rule: code, calls, hash of its readings
//   tnrules_dump SOURCE_DIR --full [CODE]   every call, one per line (for diffing two builds)
//   tnrules_dump SOURCE_DIR --check FILE    compares the hashes with FILE; exit 1 on a difference
//
// With --readers after SOURCE_DIR, the same for the readers of our own (tnrules_reader_table)
// instead of the 87 rules. Their hashes are kept apart (tests/golden/readers.txt), since their
// readings change as the readers grow: whoever changes a reading on purpose records the file again
// with `tnrules_dump SOURCE_DIR --readers > tests/golden/readers.txt`. The rules' file
// (tests/golden/readings.txt) is never recorded again: no reading of theirs may change.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/fatal.hpp"
#include "tnrules/rules.h"

namespace {

constexpr int variants[] = {1, 2, 0, 3, -1};
// What an appending rule writes after and a replacing rule writes over.
constexpr std::string_view prefilled = "前文 ";

// A small, fixed generator, so the spans are the same on every machine and in every build.
struct xorshift {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  std::uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
};

// Pieces the rules look for: digits in both widths, every separator class, the Chinese words of
// dates, times, money and measures, letters, URL and e-mail parts, Roman numerals, references,
// and bytes that are not UTF-8.
const char* const pieces[] = {
    "0",   "1",    "2",      "3",     "4",         "5",        "6",     "7",     "8",        "9",
    "0",   "1",    "2",      "12",    "2020",      "1998",     "109",   "０",    "１",       "２",
    "５",  "９",   ".",      "．",    "‧",         ",",        "，",    "﹐",    "/",        "／",
    "∕",   ":",    "：",     "-",     "－",        "–",        "—",     "−",     "~",        "～",
    "+",   "＋",   "*",      "x",     "×",         "=",        "＝",    "%",     "％",       "‰",
    "^",   "{",    "}",      "(",     ")",         "（",       "）",    "「",    "」",       "[",
    "]",   " ",    " ",      "\t",    "\u3000",    "年",       "月",    "日",    "號",       "時",
    "分",  "秒",   "點",     "個",    "第",        "之",       "到",    "至",    "樓",       "元",
    "塊",  "萬",   "億",     "百",    "千",        "十",       "零",    "一",    "二",       "三",
    "兩",  "九",   "週",     "星期",  "(三)",      "（五）",   "上午",  "下午",  "折",       "名",
    "次",  "章",   "節",     "頁",    "度",        "巷",       "弄",    "號",    "$",        "NT$",
    "US$", "HK$",  "€",      "£",     "¥",         "₩",        "元/",   "m2",    "kg",       "cm",
    "km",  "a",    "b",      "e",     "i",         "o",        "x",     "A",     "B",        "C",
    "I",   "V",    "X",      "L",     "M",         "II",       "IV",    "XII",   "Ⅲ",        "Ⅻ",
    "ⅳ",   "st",   "nd",     "rd",    "th",        "am",       "pm",    "No.",   "Vol.",     "P",
    "pp.", "p.",   "V",      "v",     "http://",   "https://", "www.",  ".com",  ".tw",      "/index.html",
    "?q=", "&",    "＆",     "%20",   "%E4%B8%AD", "@",        "＠",    "gmail", "mail.",    "#",
    "＃",  "&#",   "&#x",    ";",     "65",        "20013",    "x4E2D", "7-11",  "7-ELEVEN", "3M",
    "i7",  "A4",   "iPhone", "Win10", "LINE",      "0800",     "0912",  "02-",   "110",      "119",
    "165", "1999", "¹",      "²",     "³",         "°",        "′",     "″",     "'",        "\"",
    "・",  "·",    "。",     "、",    "！",        "？",       "的",    "是",    "在",       "中",
    "文",  "😀",    "é",      "\x80",  "\xC3",      "\xE4\xB8", "\xFF",  "\xFE",  "\xF0\x9F", "\xED\xA0\x80"};

std::string escape(std::string_view s) {
  std::string out;
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out.push_back(s[i]);
      continue;
    }
    char c = s[++i];
    if (c == 't') {
      out.push_back('\t');
    } else if (c == 'n') {
      out.push_back('\n');
    } else if (c == 'r') {
      out.push_back('\r');
    } else if (c == 'x' && i + 2 < s.size()) {
      out.push_back(static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::vector<std::string> collect_spans(const std::filesystem::path& source) {
  std::set<std::string> seen;
  std::vector<std::string> spans;
  auto add = [&](std::string s) {
    s.resize(std::strlen(s.c_str()));  // a C span ends at its first NUL
    if (seen.insert(s).second) spans.push_back(std::move(s));
  };
  // The recorded spans: the benchmark corpus and the fuzz seeds as they stood when the hashes were
  // first taken, one escaped span per line. New spans go at the end (and the hashes are recorded
  // again with the build from before the change).
  {
    std::ifstream f(source / "tests" / "golden" / "spans.txt", std::ios::binary);
    if (!f) {
      std::fprintf(stderr, "no tests/golden/spans.txt under %s\n", source.string().c_str());
      std::exit(2);
    }
    for (std::string line; std::getline(f, line);) add(unescape(line));
  }
  xorshift g;
  constexpr std::size_t n_pieces = std::size(pieces);
  for (int k = 0; k < 40000; ++k) {
    std::string s;
    // Mostly short spans as hosts send them; a few long ones.
    std::size_t n = k % 400 == 0 ? 200 + g.below(400) : 1 + g.below(k % 3 == 0 ? 4 : 12);
    // Most spans keep to numbers and their separators; malformed bytes are rare.
    for (std::size_t j = 0; j < n; ++j) {
      std::size_t p = g.below(100) < 55 ? g.below(66) : g.below(n_pieces);
      if (p >= n_pieces - 8 && g.below(4) != 0) p = g.below(20);
      s += pieces[p];
    }
    add(std::move(s));
  }
  return spans;
}

struct fnv {
  std::uint64_t h = 0xCBF29CE484222325ull;
  void add(std::string_view s) {
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    h = (h ^ 0xFF) * 0x100000001B3ull;  // a separator no UTF-8 text holds
  }
};

// One call through the C table: the host's buffer of the contracted capacity, holding `prefix`.
std::string call(const rule_entry& e, const std::string& span, int variant, std::string_view prefix,
                 std::vector<char>& buf) {
  std::size_t cap = tnrules_output_capacity(span.size()) + prefix.size();
  if (buf.size() < cap) buf.resize(cap);
  // An empty prefix may have no data at all, and memcpy must not be handed a null pointer.
  if (!prefix.empty()) std::memcpy(buf.data(), prefix.data(), prefix.size());
  buf[prefix.size()] = '\0';
  try {
    tnrules::recover_scope recover;
    e.handler(span.c_str(), buf.data(), variant);
  } catch (const tnrules::fatal_unwind& f) {
    return "FATAL " + f.message;
  }
  return std::string(buf.data(), strnlen(buf.data(), cap));
}

struct rule_result {
  std::uint64_t calls = 0;
  std::uint64_t hash = 0;
  std::string full;  // only with --full
};

rule_result run_rule(const rule_entry& e, const std::vector<std::string>& spans, bool full) {
  rule_result r;
  fnv h;
  std::vector<char> buf;
  auto record = [&](int variant, std::string_view prefix, const std::string& span,
                    const std::string& reading) {
    char v[32];
    std::snprintf(v, sizeof v, "%d%s", variant, prefix.empty() ? "" : "+");
    h.add(v);
    h.add(span);
    h.add(reading);
    ++r.calls;
    if (full) r.full += std::string(e.code) + "\t" + v + "\t" + escape(span) + "\t" + escape(reading) + "\n";
  };
  for (const std::string& span : spans) {
    for (int variant : variants) record(variant, {}, span, call(e, span, variant, {}, buf));
    for (int variant : {1, 2}) record(variant, prefilled, span, call(e, span, variant, prefilled, buf));
  }
  r.hash = h.h;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tnrules_dump SOURCE_DIR [--readers] [--full [CODE] | --check FILE]\n");
    return 2;
  }
  const std::vector<std::string> spans = collect_spans(argv[1]);
  // The table dumped: the 87 rules, or the readers of our own.
  const rule_entry* table = rule_table;
  std::size_t count = TNRULES_RULE_COUNT;
  if (argc > 2 && std::string(argv[2]) == "--readers") {
    table = tnrules_reader_table;
    count = tnrules_reader_count();
    --argc;
    ++argv;
  }
  std::string mode = argc > 2 ? argv[2] : "";
  std::string only = mode == "--full" && argc > 3 ? argv[3] : "";
  const bool full = mode == "--full";

  // Every rule on its own fresh thread, a few at a time.
  std::vector<rule_result> results(count);
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  for (std::size_t start = 0; start < count; start += workers) {
    std::vector<std::thread> threads;
    for (std::size_t i = start; i < count && i < start + workers; ++i) {
      if (!only.empty() && only != table[i].code) continue;
      threads.emplace_back([&, i] { results[i] = run_rule(table[i], spans, full); });
    }
    for (auto& t : threads) t.join();
  }

  std::ostringstream summary;
  for (std::size_t i = 0; i < count; ++i) {
    if (!only.empty() && only != table[i].code) continue;
    if (full) {
      std::fwrite(results[i].full.data(), 1, results[i].full.size(), stdout);
      continue;
    }
    char line[128];
    std::snprintf(line, sizeof line, "%s %" PRIu64 " %016" PRIx64 "\n", table[i].code, results[i].calls,
                  results[i].hash);
    summary << line;
  }
  if (full) return 0;
  if (mode != "--check") {
    std::fputs(summary.str().c_str(), stdout);
    return 0;
  }
  if (argc < 4) {
    std::fprintf(stderr, "--check needs a file\n");
    return 2;
  }
  std::ifstream f(argv[3]);
  std::string expected((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (expected == summary.str()) {
    std::printf("every %s reads its %zu spans as recorded\n", table == rule_table ? "rule" : "reader",
                spans.size());
    return 0;
  }
  std::istringstream want(expected), got(summary.str());
  for (std::string a, b;;) {
    const bool more_a = static_cast<bool>(std::getline(want, a)),
               more_b = static_cast<bool>(std::getline(got, b));
    if (!more_a && !more_b) break;
    if (!more_a) a.clear();
    if (!more_b) b.clear();
    if (a != b) std::printf("recorded: %s\nnow:      %s\n", a.c_str(), b.c_str());
  }
  std::printf("readings differ from %s (tnrules_dump --full shows every call)\n", argv[3]);
  return 1;
}
