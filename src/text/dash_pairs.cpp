// Two (or more) numbers joined by a dash, each rule deciding in its own way whether the dash is
// spoken as to, as minus, as the house-number link 之, or left as a dash: ABOYTY (abbreviated
// ranges), DPWAID (decimal ranges), NUDLOP (dashes as to or minus), RWAPAS (ranges by
// magnitude) and DAFROL (house numbers).
#include <algorithm>
#include <cstdint>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "../numbers/pairs.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

// Skips to the next digit cell and appends the ASCII digits of the run it starts, leaving `i`
// after the character that ends the run.
void take_digit_run(std::string_view in, std::size_t& i, text_buffer& digits) {
  char_cell c;
  bool started = false;
  while (utf8_take_char(in, i, c)) {
    int d = digit_value(c.view());
    if (d >= 0) {
      digits.push_back(static_cast<char>('0' + d));
      started = true;
    } else if (started) {
      return;
    }
  }
}

// The piece of the text from `from` to the next dash (or the end); `from` moves past the dash,
// or to npos after the last piece.
std::string_view next_dash_piece(std::string_view in, std::size_t& from) {
  std::size_t after;
  const std::size_t dash = find_cell(in, from, dash_cells, after);
  const std::string_view piece = in.substr(from, dash - from);
  from = after != dash ? after : std::string_view::npos;
  return piece;
}

}  // namespace

void ABOYTY(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  // The numbers are held whole, however long; their values saturate at the 32-bit limit.
  scratch_text first, second;
  std::size_t i = 0;
  take_digit_run(in, i, first);
  take_digit_run(in, i, second);

  // The second number is compared with as many trailing digits of the first (19 of 2019-20).
  const std::size_t n = std::min(second.size(), first.size());
  const std::string_view comparison = first.view().substr(first.size() - n);
  if (parse_int32(comparison) > parse_int32(second)) {
    out.assign(in);
    return;
  }

  scratch_text copy;
  copy.reserve(in.size() + 3);
  char_cell c;
  bool replaced = false;
  for (std::size_t j = 0; utf8_take_char(in, j, c);) {
    if (!replaced && is_range_mark(c)) {
      copy.append("到");
      replaced = true;
    } else {
      copy.append(c.view());
    }
  }
  N2IWND(copy, out.end(), 1);
}

void DPWAID(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  const std::string_view joint = variant == 1 ? "到" : "to ";
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (digit_value(c.view()) >= 0) {
      std::size_t start = i - c.len, stop = i;
      while (utf8_take_char(in, i, c) && is_digit_or_point(c)) stop = i;
      DPTSFW(in.substr(start, stop - start), out.end(), variant);
      // The character that ended the number is judged like any other (it may be empty).
    }
    if (is_range_mark(c)) out.append(joint);
  }
}

void NUDLOP(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  std::size_t next = 0;
  const std::string_view first = next_dash_piece(in, next);
  N2SWND(first, out.end(), 1);
  if (next == std::string_view::npos) return;
  const std::string_view second = next_dash_piece(in, next);
  if (next == std::string_view::npos) {
    // Two pieces: a range, or a difference when the first is the larger.
    out.append(parse_decimal_value(first) > parse_decimal_value(second) ? "減" : "到");
    N2SWND(second, out.end(), 1);
    return;
  }
  out.append("減");
  N2SWND(second, out.end(), 1);
  while (next != std::string_view::npos) {
    out.append("減");
    N2SWND(next_dash_piece(in, next), out.end(), 1);
  }
}

void RWAPAS(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0, first_end = 0;
  while (utf8_take_char(in, i, c) && digit_value(c.view()) >= 0) first_end = i;
  const std::string_view first = in.substr(0, first_end);

  std::string_view dash;
  const std::size_t second_start = find_second_number(in, first_end, dash);
  const std::string_view second = in.substr(second_start);

  const digit_string first_digits(first), second_digits(second);
  const std::int64_t from = parse_int32(first_digits.view()), to = parse_int32(second_digits.view());
  const std::int64_t diff = to - from;
  const std::size_t len = first_digits.view().size();
  const bool range =
      from < to && ((len == 3 && diff < 10) || (len == 4 && diff < 100) || (len == 5 && diff < 1000));

  if (variant == 1) {
    N2IWND(first, out.end(), 1);
    out.append(range ? std::string_view("到") : dash);
    N2IWND(second, out.end(), 1);
  } else {
    NESWND(first, out.end(), variant);
    out.append(range ? std::string_view("to ") : dash);
    NESWND(second, out.end(), variant);
  }
}

void DAFROL(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0, first_start = in.size();
  while (utf8_take_char(in, i, c)) {
    if (digit_value(c.view()) >= 0) {
      first_start = i - c.len;
      break;
    }
    out.append(c.view());
  }

  // The first part runs from the first digit to the first dash, whatever it holds; the second
  // part is the digits right after the dash.
  std::size_t first_end = in.size(), second_start = in.size(), second_end = in.size();
  for (i = first_start; utf8_take_char(in, i, c);) {
    if (in_cells(c, dash_cells)) {
      first_end = i - c.len;
      second_start = second_end = i;
      while (utf8_take_char(in, i, c) && digit_value(c.view()) >= 0) second_end = i;
      break;
    }
  }
  const std::string_view first = in.substr(first_start, first_end - first_start);
  const std::string_view second = in.substr(second_start, second_end - second_start);

  const std::size_t first_count = utf8_char_count(first);
  if (first_count == 1)
    NTISFW(first, out.end(), 0);
  else if (first_count > 3)
    read_shorter_zh(first, out.end());
  else
    read_cardinal_zh(first, out.end(), 0);
  out.append("之");
  if (utf8_char_count(second) == 1)
    NTISFW(second, out.end(), 0);
  else
    read_cardinal_zh(second, out.end(), 0);
  out.append(in.substr(second_end));
}

}  // namespace tnrules
