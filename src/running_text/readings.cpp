// The span classes: for each, its kind and the rule and variant that read it in Mandarin and in
// English; and the one function through which the front end calls a rule.
#include <array>
#include <cstring>

#include "running_text.hpp"
#include "tnrules/tnrules.hpp"

namespace tnrules::running_text {

namespace {

constexpr rule_choice no_english{nullptr, 0};

// clang-format off
constexpr std::array<reading_info, static_cast<std::size_t>(reading::count_)> readings = {{
    {"url",            {"URLNOR", 1},    no_english},
    {"email",          {"EMAILN", 1},    no_english},
    {"char_ref",       {"HICTU8", 1},    no_english},
    {"datetime_range", {"MDHMTO", 1},    no_english},
    {"date",           {"DTDYMD", 1},    no_english},
    {"date",           {"DTDYMD", 1},    no_english},   // with its weekday
    {"date_range",     {"DTDYMD", 1},    no_english},
    {"date",           {"YMTSFW", 1},    no_english},   // year/month
    {"date_range",     {"YMTYMT", 1},    no_english},
    {"date",           {"MDWNDI", 1},    no_english},   // month/day
    {"date",           {"MDWNDI", 1},    no_english},   // month/day and weekday
    {"date_range",     {"MDTOMD", 1},    no_english},
    {"date",           {"FFDFCD", 1},    no_english},   // month/day/year
    {"date",           {"DMYTSF", 1},    no_english},   // day/month/year
    {"date",           {"YMOMDT", 1},    no_english},   // written with 年 月 日
    {"year_range",     {"ABOYTY", 1},    {"DPWAID", 2}},
    {"time",           {"HMTSFW", 1},    no_english},
    {"time",           {"THCMCS", 1},    no_english},
    {"time_range",     {"HMTOHM", 1},    no_english},
    {"race_time",      {"CRTSFW", 1},    {"CRTSFW", 2}},
    {"verse",          {"N2SCAC", 1},    {"N2SCAC", 2}},
    {"ratio",          {"PTSFW", 1},     no_english},
    {"ratio",          {"RSFWTF", 1},    no_english},
    {"money",          {"MMTDSF", 1},    {"MMTDSF", 2}},
    {"unit_price",     {"MYSHUT", 1},    {"MMTDSF", 2}},  // English: the amount alone
    {"percent",        {"UAPPUN", 1},    {"UAPPUN", 2}},
    {"per_mille",      {"UAPPMU", 1},    {"UAPPMU", 2}},
    {"fraction",       {"FRACSFW", 1},   {"CMFSFW", 2}},
    {"arithmetic",     {"CMFSFW", 1},    {"CMFSFW", 2}},
    {"power",          {"HSAESF", 1},    no_english},
    {"power",          {"LATEXT", 1},    no_english},
    {"phone",          {"N2IWND", 1},    {"N2IWND", 2}},
    {"phone",          {"NSFWSP", 1},    {"N2IWND", 2}},  // service numbers
    {"code",           {"N2IWND", 1},    {"N2IWND", 2}},  // 0x hexadecimal
    {"version",        {"VMPNDN", 1},    {"VMPNDN", 2}},
    {"version",        {"VMPNDN", 1},    {"EDNMNT", 2}},  // after its letter: v1.2.3
    {"identifier",     {"EDNMNT", 1},    {"EDNMNT", 2}},  // IP address
    {"identifier",     {"EDNMNT", 1},    {"EDNMNT", 2}},  // B.1.1.7
    {"identifier",     {"COMPRO", 1},    no_english},     // 802.11
    {"page_range",     {"PN2SFW", 1},    {"PN2SFW", 2}},
    {"angle",          {"MASAFW", 1},    {"MASAFW", 2}},
    {"ordinal",        {"CONAFF", 1},    {"CONAFF", 1}},
    {"roman",          {"RUTMSF", 1},    no_english},
    {"regnal",         {"PRNTPG", 1},    {"PRNTPG", 1}},
    {"range",          {"TADSRB", 1},    {"DPWAID", 2}},
    {"range",          {"N2SWND_FT", 1}, {"DPWAID", 2}},  // 2-3個: 兩三個
    {"house_number",   {"DAFROL", 1},    no_english},
    {"brand",          {"TN77SE", 1},    {"TN77SE", 1}},
    {"brand",          {"TPEFRU", 1},    {"TPEFRU", 2}},
    {"brand",          {"EANAPN", 1},    {"EANAPN", 2}},
    {"brand",          {"ECCWPS", 1},    {"ECCWPS", 1}},
    {"code",           {"N2SSTF_LD", 1}, {"N2SSTF_LD", 2}},  // the rule's own table
    {"code",           {"N2SSTF_LD", 1}, {"N2SSTF_LD", 2}},
    {"code",           {"N2SSTF_LD", 1}, {"N2SWND", 2}},     // numbers of one or two digits
    {"label",          {"EAWWON", 1},    {"EAWWON", 1}},
    {"number",         {"N2SWND", 1},    {"N2SWND", 2}},
    {"number",         {"NWMSFW", 1},    no_english},     // 85折
    {"number",         {"NWMSFW", 1},    {"CMFSFW", 2}},  // -5
    {"number",         {"CFTSFW", 1},    {"CMFSFW", 2}},  // -2 with no measure word
    {"digits",         {"NTISFW", 1},    {"N2IWND", 2}},
    {"number",         {"N2SSTF", 1},    {"N2IWND", 2}},  // nine digits or more: the shorter reading
}};
// clang-format on

struct rule_cache {
  std::array<std::array<const rule_entry*, 2>, readings.size()> entries{};
  rule_cache() {
    for (std::size_t i = 0; i < readings.size(); ++i) {
      entries[i][0] = tnrules_find_rule(readings[i].mandarin.code);
      entries[i][1] = readings[i].english.code ? tnrules_find_rule(readings[i].english.code) : entries[i][0];
    }
  }
};

const rule_cache& cache() {
  static const rule_cache c;
  return c;
}

// Scratch reused by every rule call on a thread: the span as a C string and the output buffer.
struct scratch {
  std::string input;
  std::string output;
};

// A buffer kept for a huge span would stay with the thread for good.
constexpr std::size_t keep_limit = std::size_t{1} << 20;

}  // namespace

const reading_info& info(reading r) { return readings[static_cast<std::size_t>(r)]; }

const rule_entry& rule_of(reading r, bool english) {
  return *cache().entries[static_cast<std::size_t>(r)][english ? 1 : 0];
}

void append_rule_reading(const rule_entry& entry, std::string_view span, int variant, std::string& out) {
  scratch& s = per_thread<scratch>();
  s.input.assign(span);
  const std::size_t cap = tnrules_output_capacity(span.size());
  if (s.output.size() < cap) s.output.resize(cap);
  s.output[0] = '\0';
  try {
    recover_scope recover;
    entry.handler(s.input.c_str(), s.output.data(), variant);
  } catch (const fatal_unwind& f) {
    // The text was checked first, so this is a rule's fault; report it, never end the process.
    throw error("rule " + std::string(entry.code) + " met malformed text: " + f.message);
  }
  out.append(s.output.data(), strnlen(s.output.data(), cap));
  if (s.output.size() > keep_limit) {
    s.output = std::string();
    s.input = std::string();
  }
}

}  // namespace tnrules::running_text
