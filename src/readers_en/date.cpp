// TN_EN_DATE and TN_EN_YEAR: dates, years, decades and spans of years as an English newsreader
// says them.
#include "readers_en.hpp"
#include "words.hpp"

namespace tnrules {

namespace {

// One parsed date, filled by the take_ functions and spoken by say_date. Month 0 means that none
// was found; the two views hold text taken from the cursor, so nothing is copied here.
struct date {
  int month = 0;
  std::string_view month_word;  // as written; empty for a numeric month
  std::uint64_t day = 0;        // 0: none
  std::string_view year;        // digits, or empty
  bool day_first = false;       // 5 March: the fifth of March
};

// Day 0 passes, because a month with a year has no day. The upper bound is 31 whatever the month,
// and it also turns away the 32 that take_numeric stores for a written day 0.
bool valid(const date& d) { return d.month >= 1 && d.month <= 12 && d.day <= 31; }

// An ordinal suffix after a day (5th, 1st); moves past it.
void skip_suffix(en::cursor& c) {
  const char a = en::lower(c.peek()), b = en::lower(c.at(c.pos + 1));
  if (((a == 's' && b == 't') || (a == 'n' && b == 'd') || (a == 'r' && b == 'd') ||
       (a == 't' && b == 'h')) &&
      !en::is_letter(c.at(c.pos + 2)))
    c.pos += 2;
}

// After a day: ", 2024", " 2024", "-2020", " '24". Moves past it when there is one.
std::string_view take_year_after(en::cursor& c) {
  // The comma, dash and spaces are passed on trial only: when no year follows, the cursor goes
  // back, so the dash of "March 5-8" is still there for take_range_mark.
  const std::size_t start = c.pos;
  if (c.peek() == ',') ++c.pos;
  if (c.peek() == '-' || c.peek() == '.') ++c.pos;
  c.skip_spaces();
  if (c.peek() == '\'' && c.digits_at(c.pos + 1) == 2) {
    ++c.pos;
    return c.take_digits();
  }
  // Two digits count as a year only after an apostrophe; without one the run must be four digits
  // long.
  if (c.digits_at(c.pos) == 4) return c.take_digits();
  c.pos = start;
  return {};
}

// March 5, 2024; Mar. 5; july 25 2012; Jan-15-2020; july 1506.
bool take_month_first(en::cursor& c, date& d) {
  const std::size_t start = c.pos;
  const std::string_view w = c.take_letters();
  d.month = en::month_of(w);
  if (d.month == 0) {
    c.pos = start;
    return false;
  }
  d.month_word = w;
  if (c.peek() == '.') ++c.pos;
  // Saved before the hyphen, so that one not followed by a usable day can still be a range mark:
  // in "Jan-Mar" the cursor returns to the "-" and the date reads as January to March.
  const std::size_t after_month = c.pos;
  if (c.peek() == '-') ++c.pos;
  c.skip_spaces();
  const std::string_view day = c.take_digits();
  if (day.size() == 4) {  // a month and a year
    d.year = day;
    return true;
  }
  if (day.empty() || day.size() > 2) {
    c.pos = after_month;
    return true;
  }
  d.day = en::value_of(day);
  skip_suffix(c);
  d.year = take_year_after(c);
  return true;
}

// 5 March 2024; 25th jul 2012; 15 of May.
bool take_day_first(en::cursor& c, date& d) {
  const std::size_t start = c.pos;
  const std::string_view day = c.take_digits();
  if (day.empty() || day.size() > 2) {
    // Restoring the cursor matters beyond this function, as take_date next tries take_numeric from
    // the same place. 3/5/2024 gets as far as the month word below, finds none and is handed on.
    c.pos = start;
    return false;
  }
  skip_suffix(c);
  if (c.peek() == '-' || c.peek() == '.') ++c.pos;
  c.skip_spaces();
  if (c.text().substr(c.pos, 3) == "of ") c.pos += 3;
  const std::string_view w = c.take_letters();
  d.month = en::month_of(w);
  if (d.month == 0) {
    c.pos = start;
    return false;
  }
  d.month_word = w;
  d.day = en::value_of(day);
  d.day_first = true;
  if (c.peek() == '.') ++c.pos;
  d.year = take_year_after(c);
  return true;
}

// 12/25, 3/5/2024, 2024-03-05, 01.10.2010, 2020/10: with `day_first`, a/b/c is day, month, year.
bool take_numeric(en::cursor& c, date& d, bool day_first) {
  const std::size_t start = c.pos;
  const std::string_view a = c.take_digits();
  const char sep = c.peek();
  if (a.empty() || (sep != '/' && sep != '-' && sep != '.') || !en::is_digit(c.at(c.pos + 1))) {
    c.pos = start;
    return false;
  }
  ++c.pos;
  const std::string_view b = c.take_digits();
  std::string_view third;
  // A third part must repeat the first separator. In 2020/10-12 the dash differs from the slash,
  // so it stays unread and can serve as a range mark.
  if (c.peek() == sep && en::is_digit(c.at(c.pos + 1))) {
    ++c.pos;
    third = c.take_digits();
  }
  if (b.size() == 4 && third.empty() && a.size() <= 2) {  // a month and a year: 08/2008
    d.year = b;
    d.month = static_cast<int>(en::value_of(a));
  } else if (a.size() == 4) {  // year first
    d.year = a;
    d.month = static_cast<int>(en::value_of(b));
    d.day = en::value_of(third);
  } else {
    // The requested order yields when only the other one gives a month. With day_first, 12/25 has
    // 25 in the month's place and flips to month 12, day 25; 3/5 fits both ways and keeps the
    // request. If both exceed 12, valid refuses the result.
    std::uint64_t first = en::value_of(a), second = en::value_of(b);
    if ((day_first && second > 12 && first <= 12) || (!day_first && first > 12 && second <= 12))
      day_first = !day_first;
    d.month = static_cast<int>(day_first ? second : first);
    d.day = day_first ? first : second;
    d.year = third;
    d.day_first = day_first;
    if (d.day == 0) d.day = 32;  // no day 0: not a date
  }
  // valid sees only values, so lengths are tested here too: 5/012 would otherwise pass as month 5,
  // day 12. A longer middle part is accepted only when there is no day, as in 08/2008.
  if (!valid(d) || (b.size() > 2 && d.day != 0) || (b.size() == 3) || a.size() == 3) {
    c.pos = start;
    return false;
  }
  return true;
}

// Clears `d`, then picks the form by the first character. On failure the cursor is back where it
// began, though `d` may hold leftovers and must not be used.
bool take_date(en::cursor& c, date& d, bool day_first) {
  d = {};
  if (en::is_letter(c.peek())) return take_month_first(c, d);
  return take_day_first(c, d) || take_numeric(c, d, day_first);
}

void say_year(Out out, std::string_view y) {
  if (y.size() == 2)
    en::year_end(out, y);
  else
    en::year(out, y);
}

// `article` matters only for day-first dates: "the fifth of March" or "fifth of March".
// Month-first dates put the ordinal after the month.
void say_date(Out out, const date& d, bool article) {
  if (d.day_first && d.day != 0) {
    if (article) en::word(out, "the");
    en::ordinal(out, d.day);
    en::word(out, "of");
    en::month(out, d.month, d.month_word);
  } else {
    en::month(out, d.month, d.month_word);
    if (d.day != 0) en::ordinal(out, d.day);
  }
  if (!d.year.empty()) {
    // The comma sets the year off from a day; a month directly followed by its year gets none.
    if (d.day != 0) en::end_with(out, ",");
    say_year(out, d.year);
  }
}

// A range mark at the cursor (a dash, a tilde, "to"); moves past it and the spaces around it.
bool take_range_mark(en::cursor& c) {
  const std::size_t start = c.pos;
  c.skip_spaces();
  if (c.peek() == '-' || c.peek() == '~') {
    ++c.pos;
  } else if (c.text().substr(c.pos, 3) == "to ") {
    // Only the two letters are passed here; the space that the test required goes with skip_spaces
    // below.
    c.pos += 2;
  } else {
    c.pos = start;
    return false;
  }
  c.skip_spaces();
  return true;
}

}  // namespace

// Variant 2 takes ambiguous numeric dates as day first, and variant 3 drops "the". Text that does
// not start with a date is copied whole; otherwise the date is said, then a range end if one can
// be read, then the remainder is copied.
void TN_EN_DATE(std::string_view in, Out out, int variant) {
  en::cursor c(in);
  const bool day_first = variant == 2;
  const bool article = variant != 3;
  date d;
  if (!take_date(c, d, day_first)) return out.append(c.text());
  say_date(out, d, article);
  const std::size_t before_range = c.pos;
  if (take_range_mark(c)) {
    date e;
    const std::size_t second = c.pos;
    if (take_date(c, e, day_first)) {
      en::word(out, "to");
      say_date(out, e, article);
    } else if (const std::string_view n = (c.pos = second, c.take_digits()); !n.empty() && n.size() <= 2) {
      en::word(out, "to");
      // With a month and year already said, the bare number is a month; otherwise it is a day, so
      // "March 5-8" ends in "to" and the ordinal of 8.
      if (d.day == 0 && !d.year.empty()) {  // 2020/10~12: a second month
        en::month(out, static_cast<int>(en::value_of(n)), d.month_word);
      } else {
        en::ordinal(out, en::value_of(n));
      }
    } else {
      // Nothing readable followed the mark, so it is given back and copied with the rest.
      c.pos = before_range;
    }
  }
  out.append(c.rest());
}

namespace {

// An era after or before a year: AD, A.D., BC, B.C.E., CE.
std::size_t era_at(const en::cursor& c, std::size_t i) {
  std::size_t n = 0, j = i;
  while (en::is_letter(c.at(j)) || (c.at(j) == '.' && n > 0)) {
    if (c.at(j) != '.') ++n;
    ++j;
  }
  // This bound also protects the three-character buffer below, which receives one character per
  // letter counted. Dots are left out of the count but kept in the returned length.
  if (n < 2 || n > 3) return 0;
  char letters[3] = {};
  std::size_t k = 0;
  for (std::size_t q = i; q < j; ++q)
    if (c.at(q) != '.') letters[k++] = en::lower(c.at(q));
  const std::string_view w(letters, k);
  return w == "ad" || w == "bc" || w == "ce" || w == "bce" ? j - i : 0;
}

// A year or a decade at the cursor: 1998, 1980s, '90s, 80s.
bool take_year(en::cursor& c, std::string_view& digits, bool& decade) {
  // `digits` excludes the apostrophe and any decade ending, and an apostrophe in front demands
  // exactly two digits. On failure the cursor returns to the start.
  const std::size_t start = c.pos;
  const bool apostrophe = c.peek() == '\'';
  if (apostrophe) ++c.pos;
  digits = c.take_digits();
  if (digits.empty() || (apostrophe && digits.size() != 2)) {
    c.pos = start;
    return false;
  }
  decade = false;
  if (c.peek() == '\'' && en::lower(c.at(c.pos + 1)) == 's') {
    c.pos += 2;
    decade = true;
  } else if (en::lower(c.peek()) == 's' && !en::is_letter(c.at(c.pos + 1))) {
    ++c.pos;
    decade = true;
  } else if (c.peek() == ' ' && en::lower(c.at(c.pos + 1)) == 's' && !en::is_letter(c.at(c.pos + 2))) {
    c.pos += 2;  // 1980 s
    decade = true;
  }
  return true;
}

void say_year_or_decade(Out out, std::string_view digits, bool decade) {
  if (decade)
    en::decade(out, digits);
  else if (digits.size() == 2)
    en::cardinal(out, digits);
  else
    en::year(out, digits);
}

}  // namespace

// Reads in order an optional era, a year or decade, an optional range end and an optional closing
// era, each step starting where the last one left the cursor. If no year follows a leading era,
// the era has already been written and only the remainder is copied.
void TN_EN_YEAR(std::string_view in, Out out, int /*variant*/) {
  en::cursor c(in);
  // An era before the year: AD 2024.
  if (const std::size_t e = era_at(c, 0); e != 0) {
    en::letters(out, c.text().substr(0, e));
    c.pos = e;
    c.skip_spaces();
  }
  std::string_view first;
  bool decade = false;
  if (!take_year(c, first, decade)) return out.append(c.rest());
  say_year_or_decade(out, first, decade);
  const std::size_t before_range = c.pos;
  std::string_view second;
  bool second_decade = false;
  if (take_range_mark(c) && take_year(c, second, second_decade)) {
    en::word(out, "to");
    if (second.size() == 2 && first.size() == 4 && !second_decade) {
      // 2024-25, 1960-80: the second year by its last two digits, unless it starts a new
      // century (1999-00).
      if (en::value_of(second) > en::value_of(first) % 100) {
        en::year_end(out, second);
      } else {
        char full[4] = {first[0], first[1], second[0], second[1]};
        // For 1999-00, 0 is not above 99, so the century becomes 19 + 1 = 20 and the buffer holds
        // 2000. For 2024-25, 25 is above 24 and the branch above says just the ending.
        std::uint64_t century = en::value_of(first.substr(0, 2)) + 1;
        full[0] = static_cast<char>('0' + century / 10 % 10);
        full[1] = static_cast<char>('0' + century % 10);
        en::year(out, std::string_view(full, 4));
      }
    } else {
      say_year_or_decade(out, second, second_decade);
    }
  } else {
    c.pos = before_range;
  }
  // An era after the year: 340 A.D., 500 BC.
  std::size_t q = c.pos;
  while (c.at(q) == ' ') ++q;
  // The spaces are skipped with `q`, not the cursor, so they are still copied when no era follows.
  if (const std::size_t e = era_at(c, q); e != 0) {
    en::letters(out, c.text().substr(q, e));
    c.pos = q + e;
  }
  out.append(c.rest());
}

}  // namespace tnrules
