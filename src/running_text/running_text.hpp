// Internal interface of the running-text front end: the span classes and the rule each is read
// with, the span finder, and the one function that calls a rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The only internal headers of the library this folder uses: the strict UTF-8 check, the
// recoverable fatal path, the per-thread scratch and the date rules' generator.
#include "../core/fatal.hpp"
#include "../core/per_thread.hpp"
#include "../core/random.hpp"
#include "../core/utf8.hpp"
#include "tnrules/normalize.hpp"
#include "tnrules/rules.h"

namespace tnrules::running_text {

// What a span is read as: its kind, the rule and variant for a Mandarin reading and, where the
// rule (or another rule made for the same span) has one, for an English reading.
enum class reading : std::uint8_t {
  url,
  email,
  char_ref,
  datetime_range,
  date,
  date_weekday,
  date_range,
  year_month,
  year_month_range,
  month_day,
  month_day_weekday,
  month_day_range,
  month_day_year,
  day_month_year,
  date_zh,
  year_span,
  time,
  time_seconds,
  time_range,
  race_time,
  verse,
  ratio,
  ratio_decimal,
  money,
  unit_price,
  percent,
  per_mille,
  fraction,
  arithmetic,
  power,
  power_tex,
  phone,
  service_number,
  hex_code,
  version,
  version_letter,
  ip_address,
  dotted_id,
  wifi_standard,
  page_range,
  angle,
  ordinal_en,
  roman,
  regnal,
  range,
  range_two_three,
  house_number,
  store_name,
  brand_token,
  product_name,
  plus_sharp,
  code_table,
  code,
  code_short,
  label,
  number,
  discount,
  negative,
  negative_two,
  digits,
  long_number,
  count_  // the number of readings
};

struct rule_choice {
  const char* code;
  int variant;
};

struct reading_info {
  const char* kind;  // the class name tag() reports
  rule_choice mandarin;
  rule_choice english;  // code nullptr: no English reading, the Mandarin one is used
};

const reading_info& info(reading r);

// One span the finder chose: bytes [begin, end) of the text, read as `what`, in English or not.
struct found_span {
  std::size_t begin;
  std::size_t end;
  reading what;
  bool english;
};

// Finds the spans of a strict UTF-8 text, in order. `out` is cleared first.
void find_spans(std::string_view text, language lang, std::vector<found_span>& out);

// Appends the reading of `span` (strict UTF-8, no NUL) by the rule `entry` with `variant` to
// `out`. A rule that meets the fatal path throws tnrules::error instead of ending the process.
void append_rule_reading(const rule_entry& entry, std::string_view span, int variant, std::string& out);

// The table entry of the rule that reads `r` (in English or not), looked up once.
const rule_entry& rule_of(reading r, bool english);

}  // namespace tnrules::running_text
