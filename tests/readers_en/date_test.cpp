// TN_EN_DATE and TN_EN_YEAR: dates, years, decades and spans of years in English.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// An abbreviated month is written out in the letter case of the input, so JAN gives "JANUARY" and
// Jan gives "January". The comma stands only between a day and a year, which is why "july 1506"
// has none: 1506 is too large for a day.
TEST(TN_EN_DATE, AMonthsNameAndADay) {
  expect_cases({
      {"TN_EN_DATE", 1, "March 5, 2024", "March fifth, twenty twenty-four "},
      {"TN_EN_DATE", 1, "March 5", "March fifth "},
      {"TN_EN_DATE", 1, "Mar. 5", "March fifth "},
      {"TN_EN_DATE", 1, "july 25 2012", "july twenty-fifth, twenty twelve "},
      {"TN_EN_DATE", 1, "JAN 15 2020", "JANUARY fifteenth, twenty twenty "},
      {"TN_EN_DATE", 1, "Sept. 15", "September fifteenth "},
      {"TN_EN_DATE", 1, "Jan-15-2020", "January fifteenth, twenty twenty "},
      {"TN_EN_DATE", 1, "March 5th", "March fifth "},
      {"TN_EN_DATE", 1, "july 1506", "july fifteen oh six "},  // a month and a year
      {"TN_EN_DATE", 1, "March 5-7", "March fifth to seventh "},
  });
}

// With the day first, "of" is said whether or not the text has it. Variant 3 leaves out the
// leading "the", which would otherwise be doubled.
TEST(TN_EN_DATE, ADayBeforeItsMonth) {
  expect_cases({
      {"TN_EN_DATE", 1, "5 March 2024", "the fifth of March, twenty twenty-four "},
      {"TN_EN_DATE", 1, "25th jul 2012", "the twenty-fifth of july, twenty twelve "},
      {"TN_EN_DATE", 1, "15 of May", "the fifteenth of May "},
      {"TN_EN_DATE", 3, "26th May", "twenty-sixth of May "},  // after "the" in the text
  });
}

// The variant decides only where both orders are possible: 3/5/2024 is month 3, day 5 at variant 1
// and day 3, month 5 at variant 2. A two-digit year keeps its zero, so 05 is "oh five".
TEST(TN_EN_DATE, NumericDatesMonthFirstOrDayFirst) {
  expect_cases({
      {"TN_EN_DATE", 1, "12/25", "december twenty-fifth "},
      {"TN_EN_DATE", 1, "3/5/2024", "march fifth, twenty twenty-four "},
      {"TN_EN_DATE", 2, "3/5/2024", "the third of may, twenty twenty-four "},
      {"TN_EN_DATE", 1, "25/12/2020", "the twenty-fifth of december, twenty twenty "},  // no 25th month
      {"TN_EN_DATE", 1, "2024-03-05", "march fifth, twenty twenty-four "},
      {"TN_EN_DATE", 2, "2024-03-05", "march fifth, twenty twenty-four "},  // year first either way
      {"TN_EN_DATE", 1, "11/17/05", "november seventeenth, oh five "},
      {"TN_EN_DATE", 1, "01.10.2010", "january tenth, twenty ten "},
      {"TN_EN_DATE", 2, "15.01.2020", "the fifteenth of january, twenty twenty "},
      {"TN_EN_DATE", 1, "2020/10", "october twenty twenty "},
  });
}

// A shortened right side takes its meaning from the left. After 1/5 the 7 is a day, but after
// 2020/10, a year and a month, the 12 is a month and gives "december".
TEST(TN_EN_DATE, Ranges) {
  expect_cases({
      {"TN_EN_DATE", 1, "12/25-12/31", "december twenty-fifth to december thirty-first "},
      {"TN_EN_DATE", 1, "1/5~7", "january fifth to seventh "},
      {"TN_EN_DATE", 1, "2020/1/5~2020/1/7",
       "january fifth, twenty twenty to january seventh, twenty twenty "},
      {"TN_EN_DATE", 1, "2020/10~12", "october twenty twenty to december "},
  });
}

// 13/13 has no month in either order, and 12/0 has no valid day. Copied text comes back without
// the trailing space that a reading ends with.
TEST(TN_EN_DATE, NoDateIsCopied) {
  expect_cases({
      {"TN_EN_DATE", 1, "", ""},
      {"TN_EN_DATE", 1, "13/13", "13/13"},
      {"TN_EN_DATE", 1, "Monday", "Monday"},
      {"TN_EN_DATE", 1, "12/0", "12/0"},
  });
}

// Years are split into pairs, so 1066 is 10 and 66, and a second pair below ten takes "oh". 2000
// and 2008 are said with "two thousand" instead, while 2010 is back to pairs.
TEST(TN_EN_YEAR, YearsAsTheyAreSaid) {
  expect_cases({
      {"TN_EN_YEAR", 1, "1998", "nineteen ninety-eight "},
      {"TN_EN_YEAR", 1, "2008", "two thousand eight "},
      {"TN_EN_YEAR", 1, "2024", "twenty twenty-four "},
      {"TN_EN_YEAR", 1, "1900", "nineteen hundred "},
      {"TN_EN_YEAR", 1, "1905", "nineteen oh five "},
      {"TN_EN_YEAR", 1, "2000", "two thousand "},
      {"TN_EN_YEAR", 1, "2010", "twenty ten "},
      {"TN_EN_YEAR", 1, "1066", "ten sixty-six "},
  });
}

// A two-digit end year is normally said as written: 25 is "twenty-five" and 05 is "oh five". 00
// after 1999 is the exception, giving the full "two thousand". Era letters are spelled out and
// stay on their side of the year.
TEST(TN_EN_YEAR, DecadesSpansAndEras) {
  expect_cases({
      {"TN_EN_YEAR", 1, "1980s", "nineteen eighties "},
      {"TN_EN_YEAR", 1, "1980's", "nineteen eighties "},
      {"TN_EN_YEAR", 1, "'90s", "nineties "},
      {"TN_EN_YEAR", 1, "2000s", "two thousands "},
      {"TN_EN_YEAR", 1, "1900s", "nineteen hundreds "},
      {"TN_EN_YEAR", 1, "1960s-80s", "nineteen sixties to eighties "},
      {"TN_EN_YEAR", 1, "2019-2024", "twenty nineteen to twenty twenty-four "},
      {"TN_EN_YEAR", 1, "2024-25", "twenty twenty-four to twenty-five "},
      {"TN_EN_YEAR", 1, "1999-00", "nineteen ninety-nine to two thousand "},
      {"TN_EN_YEAR", 1, "2001-05", "two thousand one to oh five "},
      {"TN_EN_YEAR", 1, "340 A.D", "three forty a d "},
      {"TN_EN_YEAR", 1, "500 BC", "five hundred b c "},
      {"TN_EN_YEAR", 1, "AD 79", "a d seventy-nine "},
      {"TN_EN_YEAR", 1, "", ""},
  });
}
