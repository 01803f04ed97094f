// TN_EN_TIME: clock times and durations in English.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// Minutes below ten take "oh", and zero minutes become "o'clock". Seconds follow after "and", but
// are left out when they are zero.
TEST(TN_EN_TIME, ClockTimes) {
  expect_cases({
      {"TN_EN_TIME", 1, "10:30", "ten thirty "},
      {"TN_EN_TIME", 1, "10:05", "ten oh five "},
      {"TN_EN_TIME", 1, "10:00", "ten o'clock "},
      {"TN_EN_TIME", 1, "23:55", "twenty-three fifty-five "},
      {"TN_EN_TIME", 1, "0:30", "zero thirty "},
      {"TN_EN_TIME", 1, "１０：３０", "ten thirty "},  // full-width
      {"TN_EN_TIME", 1, "12:30:45", "twelve thirty and forty-five seconds "},
      {"TN_EN_TIME", 1, "10:00:05", "ten o'clock and five seconds "},
      {"TN_EN_TIME", 1, "10:00:00", "ten o'clock "},
  });
}

// Case, dots and spacing in the half of the day and the zone make no difference to the reading. A
// dot can separate hour and minutes, as in 1.59 p.m. A zone alone does not remove "o'clock": 14:00
// UTC keeps it.
TEST(TN_EN_TIME, TheHalfOfTheDayAndTheZone) {
  expect_cases({
      {"TN_EN_TIME", 1, "7pm", "seven p m "},
      {"TN_EN_TIME", 1, "7 pm", "seven p m "},
      {"TN_EN_TIME", 1, "7 p.m.", "seven p m "},
      {"TN_EN_TIME", 1, "5:00 a.m.", "five a m "},  // no o'clock beside a.m.
      {"TN_EN_TIME", 1, "5:00AM", "five a m "},
      {"TN_EN_TIME", 1, "1.59 p.m.", "one fifty-nine p m "},
      {"TN_EN_TIME", 1, "1:59 p.m. EST", "one fifty-nine p m e s t "},
      {"TN_EN_TIME", 1, "1:59 p.m.est", "one fifty-nine p m e s t "},
      {"TN_EN_TIME", 1, "1:59 p.m. e.s.t", "one fifty-nine p m e s t "},
      {"TN_EN_TIME", 1, "14:00 UTC", "fourteen o'clock u t c "},
  });
}

// The half of the day is said only where the text has it, so 2-5pm names it once. A hyphen, a
// tilde and the word "to" all join two times.
TEST(TN_EN_TIME, RangesWithTo) {
  expect_cases({
      {"TN_EN_TIME", 1, "2pm-5pm", "two p m to five p m "},
      {"TN_EN_TIME", 1, "2-5pm", "two to five p m "},
      {"TN_EN_TIME", 1, "5pm-7 pm", "five p m to seven p m "},
      {"TN_EN_TIME", 1, "4:00 am - 8:12 pm", "four a m to eight twelve p m "},
      {"TN_EN_TIME", 1, "10:30-12:00", "ten thirty to twelve o'clock "},
      {"TN_EN_TIME", 1, "9am to 5pm", "nine a m to five p m "},
      {"TN_EN_TIME", 1, "6:30~7:00 pm", "six thirty to seven p m "},
  });
}

// Zero fields are skipped, so 2:00:30 has no minutes. When every field is zero, "zero seconds" is
// said so that the result is not empty. Each unit takes singular or plural from its own count.
TEST(TN_EN_TIME, DurationsAtVariantTwo) {
  expect_cases({
      {"TN_EN_TIME", 2, "1:01:01", "one hour one minute one second "},
      {"TN_EN_TIME", 2, "14:10:30", "fourteen hours ten minutes thirty seconds "},
      {"TN_EN_TIME", 2, "2:00:30", "two hours thirty seconds "},
      {"TN_EN_TIME", 2, "0:00:00", "zero seconds "},
      {"TN_EN_TIME", 2, "2:05", "two minutes five seconds "},  // two fields: minutes and seconds
  });
}

// An hour of three digits makes the whole text no time. A time at the start is read and the rest
// copied, so "sharp" follows two spaces: the reading's own and the one in the text.
TEST(TN_EN_TIME, AnythingElseIsCopied) {
  expect_cases({
      {"TN_EN_TIME", 1, "", ""},
      {"TN_EN_TIME", 1, "noon", "noon"},
      {"TN_EN_TIME", 1, "123:45", "123:45"},
      {"TN_EN_TIME", 1, "10:30 sharp", "ten thirty  sharp"},
  });
}
