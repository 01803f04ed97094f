// The fields of a clock time as written in ASCII (7, 7:45, 10:30:15, 7.45, then a.m. or p.m.),
// which the English and the Mandarin readers of times both take apart.
#pragma once

#include <cstddef>
#include <string_view>

#include "ascii_cursor.hpp"

namespace tnrules {

struct clock_time {
  std::string_view hour, minute, second;  // digit runs; minute and second may be empty
  char half = 0;                          // 'a', 'p' or 0
};

// a.m., am, a.m, AM, a m at the cursor; moves past it and the spaces before it.
inline char take_half(ascii_cursor& c) {
  const std::size_t start = c.pos;
  c.skip_spaces();
  const char h = ascii_lower(c.peek());
  std::size_t i = c.pos + 1;
  if (c.at(i) == '.') ++i;
  if (c.at(i) == ' ') ++i;
  if ((h != 'a' && h != 'p') || ascii_lower(c.at(i)) != 'm' || ascii_letter(c.at(i + 1))) {
    c.pos = start;
    return 0;
  }
  ++i;
  if (c.at(i) == '.') ++i;
  c.pos = i;
  return h;
}

// H, H:MM, H:MM:SS or H.MM, then a.m. or p.m.
inline bool take_time(ascii_cursor& c, clock_time& t) {
  const std::size_t start = c.pos;
  t = {};
  t.hour = c.take_digits();
  if (t.hour.empty() || t.hour.size() > 2) {
    c.pos = start;
    return false;
  }
  if ((c.peek() == ':' || c.peek() == '.') && c.digits_at(c.pos + 1) == 2) {
    const bool dot = c.peek() == '.';
    ++c.pos;
    t.minute = c.take_digits();
    if (!dot && c.peek() == ':' && c.digits_at(c.pos + 1) == 2) {
      ++c.pos;
      t.second = c.take_digits();
    }
  }
  t.half = take_half(c);
  return true;
}

}  // namespace tnrules
