// Clock times and clock-style durations written with colons: HMTSFW (hour:minute), THMSSF
// (minutes:seconds), THCMCS (hour:minute:second) and TTFHSF (the fixed 二十四小時).
#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../dates/small_numbers.hpp"
#include "../numbers/numbers.hpp"
#include "times.hpp"

namespace tnrules {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The text from its first significant digit on; when it holds none, its last character (the
// empty text stays empty). The walk stops one character past that digit and steps back over it.
std::string_view from_first_significant(std::string_view text) {
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(text, i, c))
    if (digit_value(c) > 0) break;
  utf8_retreat(text, i);
  return text.substr(i);
}

// Value of the digits of a field; saturates, so a long run of digits cannot overflow.
std::int32_t field_value(std::string_view text) { return parse_int32(digit_string(text).view()); }

// One THCMCS field: 零 and the digit word below 10 (just 零 for 0), the cardinal from 10 on.
void read_clock_field(std::string_view text, Out out) {
  std::int32_t v = field_value(text);
  if (v < 10) {
    out.append("零");
    if (v >= 1) out.append(zh_digit_words[static_cast<std::size_t>(v)]);
  } else {
    read_cardinal_zh(text, out.end(), 0);
  }
}

// The usual time, H:MM or HH:MM (one or two ASCII digits on each side of an ASCII colon), read
// from the table as the general path below reads it; false, with nothing written, for any other
// text. The hour's cardinal says 兩 for a lone 2 (兩點); a minute of 0 is not read.
bool read_plain_time(std::string_view in, Out out) {
  const std::size_t colon = in.size() > 2 && in[1] == ':' ? 1 : in.size() > 3 && in[2] == ':' ? 2 : npos;
  if (colon == npos) return false;
  const int hour = small_number_value(in.substr(0, colon)), minute = small_number_value(in.substr(colon + 1));
  if (hour < 0 || minute < 0) return false;
  if (hour == 2)
    out.append("兩");
  else
    small_readings[static_cast<std::size_t>(hour)].append_to(out);
  out.append("點");
  if (minute == 0) return true;
  small_readings[static_cast<std::size_t>(minute)].append_to(out);
  out.append("分");
  return true;
}

}  // namespace

void HMTSFW(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  if (read_plain_time(in, out)) return;
  char_cell c;
  std::size_t i = 0, colon = find_cell(in, 0, colon_cells, i);
  if (colon == in.size()) colon = npos;

  std::string_view minute_text = in;
  if (colon != npos) {
    // Digits before the colon make the hour; any other character there (上午) is written as is.
    scratch_text hour;
    for (std::size_t j = 0; j < colon && utf8_take_char(in, j, c);) {
      if (is_digit_cell(c))
        hour.append(c.view());
      else
        out.append(c.view());
    }
    read_cardinal_zh(from_first_significant(hour), out.end(), 1);
    out.append("點");
    minute_text = in.substr(i);
  }

  std::string_view minute = from_first_significant(minute_text);
  std::size_t k = 0;
  bool single = utf8_take_char(minute, k, c) && k == minute.size();
  if (single && !(digit_value(c) > 0)) return;  // no significant minute: 12:00
  // Minutes say 二 before a unit or alone (十二分 but also 二分), never 兩.
  read_cardinal_zh(minute, out.end(), starts_with_digit(minute, 2) ? 0 : 1);
  out.append("分");
}

void THMSSF(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  if (variant != 1) {
    out.assign(in);
    return;
  }
  char_cell c;
  std::size_t i = 0;
  bool digit = false;
  while (utf8_take_char(in, i, c)) {
    if (is_digit_cell(c)) {
      digit = true;
      break;
    }
    out.append(c.view());
  }
  if (!digit) return;

  const std::size_t start = i - c.len;
  const std::size_t colon = find_cell(in, i, colon_cells, i);
  if (colon == in.size()) return;  // no seconds: the minutes alone are not read
  {
    scratch_text minutes(in.substr(start, colon - start));
    minutes.append("分");
    NWMSFW(minutes, out.end(), 1);
  }

  // The seconds are below 10 when at most one of their digits follows the leading zeros.
  const std::size_t seconds_start = i;
  std::size_t seconds_end = in.size(), significant = 0;
  bool stopped = false;
  while (utf8_take_char(in, i, c)) {
    const int d = digit_value(c);
    if (d < 0) {
      seconds_end = i - c.len;
      utf8_retreat(in, i);
      stopped = true;
      break;
    }
    significant += d != 0 || significant != 0;
  }
  const std::string_view seconds = in.substr(seconds_start, seconds_end - seconds_start);
  if (significant <= 1) {
    NTISFW(seconds, out.end(), 1);  // digit by digit: 05 reads 零五
    out.append("秒");
  } else {
    scratch_text measured(seconds);
    measured.append("秒");
    NWMSFW(measured, out.end(), 1);
  }
  if (stopped) out.append(in.substr(i));
}

void THCMCS(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  if (variant != 1) {
    out.assign(in);
    return;
  }
  scratch_text folded;
  fold_to_ascii(in, folded, false);
  // A missing field reads as an empty one: 12:30 is read as 12:30: and 12 as 12::.
  std::string_view text = folded.view(), hour = text, minutes, seconds;
  if (std::size_t a = text.find(':'); a != npos) {
    hour = text.substr(0, a);
    minutes = text.substr(a + 1);
    if (std::size_t b = minutes.find(':'); b != npos) {
      seconds = minutes.substr(b + 1);
      minutes = minutes.substr(0, b);
    }
  }
  read_cardinal_zh(hour, out.end(), 1);
  out.append("點");
  read_clock_field(minutes, out);
  out.append("分");
  read_clock_field(seconds, out);
  out.append("秒");
}

void TTFHSF(std::string_view /*in*/, Out out, int /*variant*/) {
  out.append("二");
  out.append("十");
  out.append("四");
  out.append("小時");
}

}  // namespace tnrules
