// Calendar dates written with digits and separators (DTDYMD, DMYTSF, YMTSFW) and the readers
// the other date rules share.
#include <bit>
#include <cstdint>
#include <cstring>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/random.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "dates.hpp"
#include "small_numbers.hpp"

namespace tnrules {

namespace {

// Up to three fields of a folded (ASCII) date text, as views into it. Text after a third
// separator has no field to go to and is dropped; the separators are still counted, so callers
// can reject such dates.
struct date_fields {
  std::array<std::string_view, 3> field;
  std::size_t separators = 0;
};

date_fields split_fields(std::string_view folded, bool tilde_separates) {
  date_fields f;
  std::size_t start = 0;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const char ch = folded[i];
    if (!(ch == '-' || ch == '.' || ch == '/' || (tilde_separates && ch == '~'))) continue;
    if (f.separators < f.field.size()) f.field[f.separators] = folded.substr(start, i - start);
    ++f.separators;
    start = i + 1;
  }
  if (f.separators < f.field.size()) f.field[f.separators] = folded.substr(start);
  return f;
}

// The date's characters folded to ASCII go to `folded`, which the fields view.
date_fields fold_and_split(std::string_view text, bool tilde_separates, text_buffer& folded) {
  // A text of ASCII digits and separators alone, the usual date, folds to itself: it is split in
  // the same pass, its fields views into it.
  date_fields f;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch >= '0' && ch <= '9') continue;
    if (ch == '-' || ch == '.' || ch == '/' || ch == '~') {
      if (ch == '~' && !tilde_separates) continue;
      if (f.separators < f.field.size()) f.field[f.separators] = text.substr(start, i - start);
      ++f.separators;
      start = i + 1;
      continue;
    }
    fold_number_chars(text, folded);  // any other character: folded first
    return split_fields(folded, tilde_separates);
  }
  if (f.separators < f.field.size()) f.field[f.separators] = text.substr(start);
  return f;
}

// The marks that end or count towards the end of DTDYMD's first date; no cell is in two of the
// tables.
enum class date_mark : std::uint8_t { none, dash, point, slash, tilde, open_bracket };
using date_mark_row = cell_map<date_mark, 32>::row;
constexpr cell_map<date_mark, 32> date_marks(
    std::array<date_mark_row, 5>{{{dash_cells, date_mark::dash},
                                  {decimal_point_cells, date_mark::point},
                                  {slash_cells, date_mark::slash},
                                  {tilde_cells, date_mark::tilde},
                                  {open_bracket_cells, date_mark::open_bracket}}},
    date_mark::none);
static_assert(disjoint_tables({dash_cells, decimal_point_cells, slash_cells, tilde_cells,
                               open_bracket_cells}));

// The four bytes of a text of at least four, the first in the lowest byte.
std::uint32_t first_four(std::string_view text) {
  std::uint32_t v = 0;
  if constexpr (std::endian::native == std::endian::little)
    std::memcpy(&v, text.data(), sizeof v);
  else
    for (std::size_t k = 0; k < 4; ++k) v |= std::uint32_t{static_cast<unsigned char>(text[k])} << (8 * k);
  return v;
}

// Whether every byte of `v` is an ASCII digit: 0x3_ with a low nibble below 10.
bool all_ascii_digits4(std::uint32_t v) {
  return ((v & 0xF0F0F0F0u) == 0x30303030u) && (((v & 0x0F0F0F0Fu) + 0x06060606u) & 0xF0F0F0F0u) == 0;
}

}  // namespace

std::size_t append_prefix(std::string_view text, Out out) {
  // The characters before the digit are the text's bytes up to it: found first, appended at once.
  std::size_t i = 0;
  char_cell c;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b - 1u < 0x7Fu) {  // ASCII a byte at a time
      if (b >= '0' && b <= '9') break;
      ++i;
      continue;
    }
    const std::size_t at = i;
    if (!utf8_take_char(text, i, c)) break;  // the terminator
    if (is_digit_cell(c)) {
      i = at;
      break;
    }
  }
  out.append(text.substr(0, i));
  return i;
}

void read_year_zh(std::string_view text, Out out) {
  // Four ASCII digits, the common year, read digit by digit unless the last three are all 0: only
  // then is the cardinal (兩千) shorter, and it is never as short otherwise.
  if (const std::uint32_t v = text.size() == 4 ? first_four(text) : 0;
      all_ascii_digits4(v) && (v & 0xFFFFFF00u) != 0x30303000u) {
    char* p = out.extend(12);
    for (std::size_t k = 0; k < 4; ++k)
      std::memcpy(p + 3 * k, zh_digit_words[static_cast<std::size_t>(text[k] - '0')].data(), 3);
    return;
  }
  read_shorter_zh(text, out.end());
}

bool is_zh_digit_char(std::string_view cell) {
  for (std::string_view w : zh_digit_words)
    if (cell == w) return true;
  return false;
}

void append_day_word(Out out) { out.append(draw_random() % 2 != 0 ? "號" : "日"); }

void replace_last_char(Out out, std::string_view cell) {
  std::string_view written = out.view();
  std::size_t last = written.size();
  utf8_retreat(written, last);
  out.resize(last);
  out.append(cell);
}

void read_any_date_number_zh(std::string_view part, Out out) {
  part = until_nul(part);
  // Most numbers are ASCII digits, at most two after their leading zeros: read from the table.
  std::size_t zeros = 0;
  while (zeros < part.size() && part[zeros] == '0') ++zeros;
  if (zeros != 0 && zeros == part.size()) {
    small_readings[0].append_to(out);
    return;
  }
  if (const int v = small_number_value(part.substr(zeros)); v >= 0) {
    small_readings[static_cast<std::size_t>(v)].append_to(out);
    return;
  }
  std::size_t start = part.size();
  char_cell c;
  for (std::size_t i = 0, at = 0; (at = i, utf8_take_char(part, i, c));) {
    if (digit_value(c) > 0) {
      start = at;
      break;
    }
  }
  // No significant digit: the number is the last character, so "00" still reads 零.
  if (start == part.size()) utf8_retreat(part, start);
  std::string_view number = part.substr(start);
  // One digit reads 二 for 2; more read 兩 where the cardinal says it.
  std::size_t digits = 0;
  for (std::size_t i = 0; digits < 2 && i < number.size();) {
    if (number[i] >= '0' && number[i] <= '9') {
      ++digits;
      ++i;
    } else if (utf8_take_char(number, i, c)) {
      digits += is_digit_cell(c);
    } else {
      break;
    }
  }
  read_cardinal_zh(number, out.end(), digits > 1 ? 1 : 0);
}

void read_date_zh(std::string_view text, Out out) {
  scratch_text folded;
  const date_fields f = fold_and_split(until_nul(text), false, folded);
  switch (f.separators) {
    case 2:
      if (utf8_char_count(f.field[0]) == 4)
        read_year_zh(f.field[0], out);
      else
        read_field_zh(f.field[0], out);
      out.append("年");
      read_field_zh(f.field[1], out);
      out.append("月");
      read_field_zh(f.field[2], out);
      break;
    case 1:
      read_field_zh(f.field[0], out);
      out.append("月");
      read_field_zh(f.field[1], out);
      break;
    case 0:
      read_field_zh(f.field[0], out);
      break;
    default:
      return;  // no reading, and no draw
  }
  append_day_word(out);
}

void read_month_day_zh(std::string_view text, Out out) {
  text = until_nul(text);
  // Any slash, point or dash makes a month part: the text before the first of them.
  std::string_view day = text;
  char_cell c;
  for (std::size_t i = 0, at = 0; (at = i) < text.size();) {
    // ASCII a byte at a time: of it only "/", "." and "-" are in the tables (digits are in none).
    bool mark;
    if (const auto b = static_cast<unsigned char>(text[i]); b - 1u < 0x7Fu) {
      ++i;
      mark = b == '/' || b == '.' || b == '-';
    } else if (utf8_take_char(text, i, c)) {
      mark = in_cells(c, slash_cells) || in_cells(c, decimal_point_cells) || in_cells(c, dash_cells);
    } else {
      break;
    }
    if (mark) {
      read_date_number_zh(text.substr(0, at), out);
      out.append("月");
      day = text.substr(i);
      break;
    }
  }
  read_date_number_zh(day, out);
  append_day_word(out);
}

void read_weekday_zh(std::string_view text, Out out) {
  text = until_nul(text);
  std::string_view word = weekday_words[static_cast<std::size_t>(draw_random() % 2)];
  char_cell c;
  for (std::size_t i = 0; utf8_take_char(text, i, c);) {
    if (is_zh_digit_char(c.view())) {
      out.append(word);
      out.append(c.view());
    } else if (int d = digit_value(c.view()); d >= 0) {
      out.append(word);
      out.append(d <= 6 ? zh_digit_words[static_cast<std::size_t>(d)] : std::string_view("日"));
    } else {
      out.append(c.view());
    }
  }
}

void DTDYMD(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  out.clear();
  std::size_t i = append_prefix(in, out);

  // The first date runs up to the character that ends it.
  const std::size_t first_start = i;
  std::size_t first_end = in.size();
  int dashes = 0, points = 0, slashes = 0;
  char_cell c, stop;
  while (i < in.size()) {
    // A digit changes no counter, so it never ends the date: ASCII ones, most of a date, are
    // passed over a byte at a time.
    if (const auto b = static_cast<unsigned char>(in[i]); b - 1u < 0x7Fu) {
      if (b >= '0' && b <= '9') {
        ++i;
        continue;
      }
      c.bytes[0] = static_cast<char>(b);  // another ASCII character, without the general step
      c.bytes[1] = '\0';
      c.len = 1;
      ++i;
    } else if (!utf8_take_char(in, i, c)) {
      break;
    } else if (is_digit_cell(c)) {
      continue;
    }
    const date_mark mark = date_marks(c);
    dashes += mark == date_mark::dash;
    points += mark == date_mark::point;
    slashes += mark == date_mark::slash;
    bool ends = mark == date_mark::tilde || dashes == 3 || (dashes == 1 && (points == 2 || slashes == 2)) ||
                ((points == 2 || slashes == 2 || dashes == 2) && is_cjk_char(c.view())) ||
                mark == date_mark::open_bracket;
    if (ends) {
      stop = c;
      first_end = i - c.len;
      break;
    }
  }
  read_date_zh(in.substr(first_start, first_end - first_start), out);

  if (stop.empty()) return;
  if (in_cells(stop, tilde_cells) || in_cells(stop, dash_cells)) {
    out.append("到");
  } else if (is_day_word(stop)) {
    replace_last_char(out, stop.view());  // the input's own day word wins over the drawn one
    return;
  } else if (is_open_bracket(stop.view())) {
    std::size_t bracket = i;
    utf8_retreat(in, bracket);
    read_weekday_zh(in.substr(bracket), out);
    return;
  } else if (is_cjk_char(stop.view())) {
    out.append(stop.view());  // a joining word such as 至
  } else {
    return;
  }

  char_cell end;
  read_date_zh(second_date(in, i, end), out);
  if (is_day_word(end)) replace_last_char(out, end.view());
}

std::string_view second_date(std::string_view in, std::size_t start, char_cell& stop) {
  stop = char_cell{};
  char_cell c;
  for (std::size_t i = start; i < in.size();) {
    // ASCII a byte at a time: of it only points, slashes, dashes, digits and spaces go on.
    if (const auto b = static_cast<unsigned char>(in[i]); b - 1u < 0x7Fu) {
      if ((b >= '0' && b <= '9') || b == '.' || b == '/' || b == '-' || b == ' ' || b == '\t') {
        ++i;
        continue;
      }
      stop.bytes[0] = static_cast<char>(b);
      stop.len = 1;
      return in.substr(start, i - start);
    }
    if (!utf8_take_char(in, i, c)) break;
    if (!(in_cells(c, decimal_point_cells) || in_cells(c, slash_cells) || in_cells(c, dash_cells) ||
          is_digit_cell(c) || in_cells(c, space_cells))) {
      stop = c;
      return in.substr(start, i - c.len - start);
    }
  }
  return in.substr(start);
}

void DMYTSF(std::string_view in, Out out, int /*variant*/) {
  scratch_text folded;
  const date_fields f = fold_and_split(until_nul(in), false, folded);
  if (f.separators == 2) {
    read_year_zh(f.field[2], out);
    out.append("年");
    read_field_zh(f.field[1], out);
    out.append("月");
    read_field_zh(f.field[0], out);
    append_day_word(out);
  } else if (f.separators == 1) {
    read_year_zh(f.field[1], out);
    out.append("年");
    read_field_zh(f.field[0], out);
    out.append("月");
  }
}

void YMTSFW(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  const std::size_t first_digit = append_prefix(in, out);
  // Fields past the third (a third separator and after) are not read.
  scratch_text folded;
  const date_fields f = fold_and_split(in.substr(first_digit), true, folded);
  read_year_zh(f.field[0], out);
  out.append("年");
  read_field_zh(f.field[1], out);
  out.append("月");
  if (!f.field[2].empty()) {
    out.append("到");
    read_field_zh(f.field[2], out);
    out.append("月");
  }
}

}  // namespace tnrules
