// TN_ZH_AMPM and TN_ZH_DURATION: a clock time with a.m. or p.m. after it, said with 上午, 下午 or
// 晚上 before it; a duration said in 小時, 分 and 秒.
#include "../times/times.hpp"

#include "../core/ascii_cursor.hpp"
#include "../core/clock_fields.hpp"
#include "../numbers/numbers.hpp"
#include "readers_zh.hpp"

namespace tnrules {

namespace {

// The part of the day: 上午 before noon (凌晨 at 12 a.m.), 中午 at 12 p.m., 下午 until six, 晚上
// from six in the evening.
std::string_view part_of_day(std::uint64_t hour, char half) {
  if (half == 'a') return hour == 12 || hour == 0 ? "凌晨" : "上午";
  if (hour == 12) return "中午";
  const std::uint64_t h = hour > 12 ? hour - 12 : hour;
  return h >= 6 ? "晚上" : "下午";
}

void say_clock(const clock_time& t, char half, Out out) {
  std::uint64_t hour = digits_value(t.hour);
  if (half != 0) out.append(part_of_day(hour, half));
  // In the twelve-hour clock: 13:10 p.m. is 下午一點十分.
  if (half == 'p' && hour > 12 && hour < 24) hour -= 12;
  char text[12];
  std::size_t n = 0;
  if (hour >= 10) text[n++] = static_cast<char>('0' + hour / 10 % 10);
  text[n++] = static_cast<char>('0' + hour % 10);
  text[n++] = ':';
  for (char d : t.minute.empty() ? std::string_view("00") : t.minute) text[n++] = d;
  if (!t.second.empty()) {
    text[n++] = ':';
    for (char d : t.second) text[n++] = d;
    THCMCS(std::string_view(text, n), out.end(), 1);
  } else {
    HMTSFW(std::string_view(text, n), out.end(), 1);
  }
}

// A number of hours, minutes or seconds and its unit; 2 hours read 兩小時, minutes and seconds 二
// as the clock reads them.
void say_part(std::string_view digits, std::string_view unit, bool two_as_liang, Out out) {
  const std::uint64_t v = digits_value(digits);
  char text[20];
  std::size_t n = 0;
  std::uint64_t x = v;
  do {
    text[sizeof text - 1 - n++] = static_cast<char>('0' + x % 10);
    x /= 10;
  } while (x != 0 && n < sizeof text);
  read_cardinal_zh(std::string_view(text + sizeof text - n, n), out.end(), two_as_liang || v != 2 ? 1 : 0);
  out.append(unit);
}

}  // namespace

void TN_ZH_AMPM(std::string_view in, Out out, int variant) {
  ascii_cursor c(in);
  clock_time first;
  if (!take_time(c, first)) return out.append(c.text());
  // A range: 2pm-5pm, 9am-5pm, 2-5pm (the first end takes the second's half of the day).
  clock_time second;
  const std::size_t first_end = c.pos;
  c.skip_spaces();
  bool range = false;
  if (c.peek() == '-' || c.peek() == '~') {
    ++c.pos;
    c.skip_spaces();
    range = take_time(c, second) && second.half != 0;
  }
  if (!range) c.pos = first_end;
  const char first_half = first.half != 0 ? first.half : range ? second.half : 0;
  // At variant 2 the text says the part of the day before the time (下午4pm): it is not said again.
  say_clock(first, variant == 2 ? 0 : first_half, out);
  if (range) {
    out.append("到");
    // The second end says its part of the day again only where it differs (9am-5pm).
    const bool again = first.half != 0 && part_of_day(digits_value(second.hour), second.half) !=
                                              part_of_day(digits_value(first.hour), first_half);
    say_clock(second, again ? second.half : 0, out);
  }
  out.append(c.rest());
}

void TN_ZH_DURATION(std::string_view in, Out out, int /*variant*/) {
  ascii_cursor c(in);
  std::string_view a = c.take_digits(), b, s;
  if (a.empty() || c.peek() != ':' || !ascii_digit(c.at(c.pos + 1))) return out.append(c.text());
  ++c.pos;
  b = c.take_digits();
  if (c.peek() == ':' && ascii_digit(c.at(c.pos + 1))) {
    ++c.pos;
    s = c.take_digits();
  }
  std::string_view hours, minutes = a, seconds = b;  // two fields: minutes and seconds
  if (!s.empty()) {
    hours = a;
    minutes = b;
    seconds = s;
  }
  const bool h = digits_value(hours) != 0, m = digits_value(minutes) != 0, sec = digits_value(seconds) != 0;
  if (h) say_part(hours, "小時", true, out);
  if (m) say_part(minutes, "分", false, out);
  if (sec || (!h && !m)) say_part(seconds, "秒", false, out);
  out.append(c.rest());
}

}  // namespace tnrules
