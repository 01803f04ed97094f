// The English readers' shared pieces: the folded span and the words of years, ordinals, letters
// and months.
#include "words.hpp"

#include <array>

#include "../core/convert.hpp"
#include "../english/english.hpp"
#include "../numbers/numbers.hpp"

namespace tnrules::en {

void word(Out out, std::string_view w) {
  out.append(w);
  out.push_back(' ');
}

void cardinal(Out out, std::string_view d) {
  if (!d.empty()) read_cardinal_en(d, out);
}

void cardinal(Out out, std::uint64_t n) {
  // A 64-bit value has at most 20 digits, so they fit. They are filled in from the end of the
  // buffer backwards, lowest first, and the loop runs at least once so that 0 gives a digit.
  char buf[24];
  std::size_t len = 0;
  do {
    buf[sizeof buf - 1 - len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  read_cardinal_en(std::string_view(buf + sizeof buf - len, len), out);
}

void ordinal(Out out, std::uint64_t n) {
  Out tail = out.end();
  cardinal(tail, n);
  to_ordinal_en(tail.view(), tail);
  tail.push_back(' ');
}

void digits(Out out, std::string_view d) { read_digits_en(d, out); }

namespace {

// Two digits as the second half of a year: 05 oh five, 98 ninety-eight.
void pair(Out out, unsigned v) {
  // Meant for 1 to 99: year and year_end catch 0 first and say hundred instead.
  if (v < 10) word(out, "oh");
  cardinal(out, static_cast<std::uint64_t>(v));
}

}  // namespace

void year(Out out, std::string_view d) {
  const std::uint64_t v = value_of(d);
  if (d.size() == 3 && d[0] != '0') {  // 340 three forty, 305 three oh five, 300 three hundred
    cardinal(out, v / 100);
    if (v % 100 == 0)
      word(out, "hundred");
    else
      pair(out, static_cast<unsigned>(v % 100));
    return;
  }
  // Other lengths and a leading zero are passed on as the digits written, not as v, which would
  // lose the zeros.
  if (d.size() != 4 || d[0] == '0') return cardinal(out, d);
  const unsigned hi = static_cast<unsigned>(v / 100), lo = static_cast<unsigned>(v % 100);
  // 2010 has hi 20 but lo 10, so it goes on to twenty ten; 1905 has hi 19 and goes on to nineteen
  // oh five.
  if (v % 1000 == 0 || (hi % 10 == 0 && lo < 10)) return cardinal(out, v);  // 2000, 2008, 1005
  cardinal(out, static_cast<std::uint64_t>(hi));
  if (lo == 0)
    word(out, "hundred");  // 1900 nineteen hundred
  else
    pair(out, lo);
}

void year_end(Out out, std::string_view d) {
  const unsigned v = static_cast<unsigned>(value_of(d));
  if (v == 0)
    word(out, "hundred");
  else
    pair(out, v);
}

void decade(Out out, std::string_view d) {
  Out tail = out.end();
  if (d.size() <= 2)
    cardinal(tail, d);  // '80s eighties
  else
    year(tail, d);
  // The last word made plural: eighties, hundreds, thousands, tens.
  std::string_view w = tail.view();
  while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
  // 1980 gives nineteen eighty: the last space is at 8, so start is 9 and only eighty is made
  // plural. With no space or hyphen the whole text is the last word.
  std::size_t start = w.find_last_of(" -");
  start = start == std::string_view::npos ? 0 : start + 1;
  // Copied because w looks into the output, and the plural is written where the word stood.
  scratch_text last(w.substr(start));
  tail.resize(start);
  to_plural_en(last, tail.end());
  tail.push_back(' ');
}

// Characters that are not letters are dropped, so e.s.t. and EST come out the same.
void letters(Out out, std::string_view s) {
  for (char c : s)
    if (is_letter(c)) {
      out.push_back(lower(c));
      out.push_back(' ');
    }
}

void end_with(Out out, std::string_view mark) {
  if (!out.empty() && out.back() == ' ') out.resize(out.size() - 1);
  out.append(mark);
  out.push_back(' ');
}

namespace {

constexpr std::array<std::string_view, 12> month_names = {"january",   "february", "march",    "april",
                                                          "may",       "june",     "july",     "august",
                                                          "september", "october",  "november", "december"};

}  // namespace

int month_of(std::string_view w) {
  if (w.size() < 3) return 0;
  for (std::size_t m = 0; m < month_names.size(); ++m) {
    const std::string_view name = month_names[m];
    // The whole name, its first three letters, or Sept.
    const bool whole = w.size() == name.size();
    // Four letters pass as a short form only for september, so Janu is refused, while june and
    // july match as whole names. No two months share their first three letters, so the first match
    // is the only one.
    const bool short_form = w.size() == 3 || (m == 8 && w.size() == 4);
    if (!whole && !short_form) continue;
    if (w.size() > name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < w.size() && same; ++i) same = lower(w[i]) == name[i];
    if (same) return static_cast<int>(m + 1);
  }
  return 0;
}

void month(Out out, int m, std::string_view as_written) {
  // A number outside 1 to 12 writes nothing, not even a space.
  if (m < 1 || m > 12) return;
  const std::string_view name = month_names[static_cast<std::size_t>(m - 1)];
  const bool first_capital = !as_written.empty() && as_written[0] >= 'A' && as_written[0] <= 'Z';
  // A single capital counts only as a first capital: JAN gives JANUARY, Jan gives January.
  bool all_capitals = first_capital && as_written.size() > 1;
  for (std::size_t i = 1; i < as_written.size() && all_capitals; ++i)
    all_capitals = as_written[i] >= 'A' && as_written[i] <= 'Z';
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    out.push_back((all_capitals || (i == 0 && first_capital)) ? static_cast<char>(c - 'a' + 'A') : c);
  }
  out.push_back(' ');
}

}  // namespace tnrules::en
