// TN_EN_TIME: clock times and durations as an English newsreader says them.
#include "../core/clock_fields.hpp"
#include "readers_en.hpp"
#include "words.hpp"

namespace tnrules {

namespace {

void say_plural(Out out, std::uint64_t n, std::string_view unit) {
  en::cardinal(out, n);
  out.append(unit);
  if (n != 1) out.push_back('s');
  out.push_back(' ');
}

void say_clock(Out out, const clock_time& t) {
  en::cardinal(out, t.hour);
  const std::uint64_t m = en::value_of(t.minute), s = en::value_of(t.second);
  if (!t.minute.empty()) {
    if (m == 0) {
      if (t.half == 0) en::word(out, "o'clock");
    } else {
      if (m < 10) en::word(out, "oh");
      en::cardinal(out, m);
    }
  }
  if (s != 0) {
    en::word(out, "and");
    say_plural(out, s, "second");
  }
  if (t.half != 0) {
    out.push_back(t.half);
    out.append(" m ");
  }
}

// 1:01:01 one hour one minute one second; M:SS alone is minutes and seconds.
void say_duration(Out out, const clock_time& t) {
  std::uint64_t h = en::value_of(t.hour), m = en::value_of(t.minute), s = en::value_of(t.second);
  if (t.second.empty()) {  // two fields: minutes and seconds
    s = m;
    m = h;
    h = 0;
  }
  if (h != 0) say_plural(out, h, "hour");
  if (m != 0) say_plural(out, m, "minute");
  if (s != 0 || (h == 0 && m == 0)) say_plural(out, s, "second");
}

// A time zone after the time, read letter by letter (EST e s t, e.s.t).
void say_zone(en::cursor& c, Out out) {
  const std::size_t start = c.pos;
  c.skip_spaces();
  std::size_t i = c.pos, n = 0;
  while (en::is_letter(c.at(i)) || (c.at(i) == '.' && en::is_letter(c.at(i + 1)) && n > 0)) {
    if (c.at(i) != '.') ++n;
    ++i;
  }
  if (c.at(i) == '.' && n > 0) ++i;
  if (n < 2 || n > 4) {
    c.pos = start;
    return;
  }
  en::letters(out, c.text().substr(c.pos, i - c.pos));
  c.pos = i;
}

}  // namespace

void TN_EN_TIME(std::string_view in, Out out, int variant) {
  en::cursor c(in);
  clock_time t;
  if (!take_time(c, t)) return out.append(c.text());
  // A range: the second time after a dash, a tilde or "to".
  std::size_t mark = c.pos;
  while (c.at(mark) == ' ') ++mark;
  clock_time second;
  bool range = false;
  if (c.at(mark) == '-' || c.at(mark) == '~' || (c.at(mark) == 't' && c.at(mark + 1) == 'o')) {
    const std::size_t first_end = c.pos;
    c.pos = mark + (c.at(mark) == 't' ? 2 : 1);
    c.skip_spaces();
    range = take_time(c, second);
    if (!range) c.pos = first_end;
  }
  if (variant == 2)
    say_duration(out, t);
  else
    say_clock(out, t);
  if (range) {
    en::word(out, "to");
    if (variant == 2)
      say_duration(out, second);
    else
      say_clock(out, second);
  }
  say_zone(c, out);
  out.append(c.rest());
}

}  // namespace tnrules
