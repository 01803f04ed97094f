// Dash readings of number pairs: ABOYTY, DPWAID, NUDLOP, RWAPAS, DAFROL.
#include <gtest/gtest.h>

#include <string>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

// Pins down how five rules read a dash between numbers, mostly through tables of span and expected
// reading passed to expect_cases. The rules differ in what decides the dash: ABOYTY, NUDLOP and
// RWAPAS compare the numbers, while DPWAID and DAFROL use a fixed word whatever the values. Later
// tests feed megabyte spans and check output sizes, and the last one checks what happens to text
// already in the output buffer.
TEST(ABOYTY, AbbreviatedRanges) {
  // The comparison uses only as many trailing digits of the first number as the second has. For
  // 2019-20 that is 19 against 20, so it is read; for 2019-18 it is 19 against 18, so the span
  // comes back unchanged. Equal values are read.
  expect_cases({
      {"ABOYTY", 1, "2019-20", "二零一九到二零"},
      {"ABOYTY", 1, "1990~95", "一九九零到九五"},
      {"ABOYTY", 1, "3-5", "三到五"},
      {"ABOYTY", 1, "2019-18", "2019-18"},
      {"ABOYTY", 1, "1999-01", "1999-01"},
      {"ABOYTY", 1, "2019-2020", "二零一九到二零二零"},
      {"ABOYTY", 1, "2019-19", "二零一九到一九"},
      {"ABOYTY", 1, "２０１９－２０", "二零一九到二零"},
      {"ABOYTY", 0, "民國108—109年", "民國一零八到一零九年"},
      {"ABOYTY", 2, "2019-20-21", "二零一九到二零-二一"},  // only the first dash is read
      {"ABOYTY", 1, "2019 20", "二零一九 二零"},
      {"ABOYTY", 1, "2019-", "二零一九到"},  // no second number: compared as 0 with nothing
      {"ABOYTY", 1, "", ""},
      {"ABOYTY", 1, "a-b", "a到b"},
  });
}

TEST(ABOYTY, WhereTheNumbersAndTheDashStand) {
  // Only the digits next to the dash count: in 12-3-5 the 2 is compared with 3, so the first dash
  // is read and the second stays.
  expect_cases({
      {"ABOYTY", 1, "5-3", "5-3"},
      {"ABOYTY", 1, "5-5", "五到五"},
      {"ABOYTY", 1, "12-3-5", "一二到三-五"},  // 2 against 3
      {"ABOYTY", 1, "a1-2", "a一到二"},
      {"ABOYTY", 1, "-19-20", "到一九-二零"},  // the first dash of the span becomes 到
      {"ABOYTY", 1, "2019/20", "二零一九/二零"},
      {"ABOYTY", 1, "2019～20", "二零一九到二零"},
      {"ABOYTY", 1, "2０19-20", "二零一九到二零"},
      {"ABOYTY", 1, "1\x80-2", "一\x80到二"},
  });
}

TEST(ABOYTY, LongDigitRunsAreHeldWhole) {
  const std::string zeros(35, '0');
  const std::string zero_words = repeat("零", 35);
  // The rows hold bare pointers into temporary strings. These live until the end of the whole
  // expect_cases statement, so the table must be built inside the call and not stored first.
  expect_cases({
      // The trailing digits of a long first number decide: 19 against 18 and 20.
      {"ABOYTY", 1, (zeros + "2019-18").c_str(), (zeros + "2019-18").c_str()},
      {"ABOYTY", 1, (zeros + "2019-20").c_str(), (zero_words + "二零一九到二零").c_str()},
      {"ABOYTY", 1, ("2019-" + zeros + "20").c_str(), ("2019-" + zeros + "20").c_str()},
      // Values beyond the 32-bit range saturate: both sides below compare as equal.
      {"ABOYTY", 1, "99999999999-10000000000", "九九九九九九九九九九九到一零零零零零零零零零零"},
      {"ABOYTY", 1, "1-99999999999", "一到九九九九九九九九九九九"},
  });
}

TEST(DPWAID, EveryDashOrTildeIsTo) {
  // Characters that are not digits, points, dashes or tildes leave no trace in the reading: 公斤 and
  // a stray byte both vanish. A comma splits a number, so 1,000 is read as 1 and then 000, giving
  // 一零.
  expect_cases({
      {"DPWAID", 1, "1.5-2.5", "一點五到二點五"},
      {"DPWAID", 1, "3.5公斤", "三點五"},
      {"DPWAID", 1, "1.5-2.5公斤", "一點五到二點五"},
      {"DPWAID", 1, "1~3", "一到三"},
      {"DPWAID", 1, "1～3－5", "一到三到五"},
      {"DPWAID", 1, "-5", "到五"},
      {"DPWAID", 1, "1-", "一到"},
      {"DPWAID", 1, "1,000-2,000", "一零到二零"},  // a comma ends a number
      {"DPWAID", 2, "1.5-2.5", "one point five to two point five "},
      {"DPWAID", 2, "3.5公斤", "three point five "},
      {"DPWAID", 0, "1-2", "一to 二"},
      {"DPWAID", 1, "", ""},
      {"DPWAID", 1, "abc", ""},
  });
}

TEST(DPWAID, NumbersAreDigitsAndPointsOnly) {
  expect_cases({
      {"DPWAID", 1, ".5", "五"},
      {"DPWAID", 1, "~～", "到到"},
      {"DPWAID", 1, "1.5.6-2", "一點五六到二"},
      {"DPWAID", 1, "3－5", "三到五"},
      {"DPWAID", 1, "1\x80-2", "一到二"},
  });
}

TEST(NUDLOP, ToOrMinus) {
  // Between two numbers the dash is 減 when the first is greater and 到 otherwise, so 5-3 subtracts
  // while 5-5 is a range. A missing first number gives 到 and a missing second one gives 減.
  expect_cases({
      {"NUDLOP", 1, "5-3", "五減三"},
      {"NUDLOP", 1, "3-5", "三到五"},
      {"NUDLOP", 1, "5-5", "五到五"},
      {"NUDLOP", 1, "1-2-3", "一減二減三"},
      {"NUDLOP", 1, "3.5-1.2", "三點五減一點二"},
      {"NUDLOP", 1, "1-2個", "一到兩個"},
      {"NUDLOP", 1, "1－2", "一到二"},
      {"NUDLOP", 1, "12個", "十二個"},  // no dash: the whole span as numbers in text
      {"NUDLOP", 1, "5~3", "五~三"},    // a tilde does not split
      {"NUDLOP", 1, "-5", "到五"},
      {"NUDLOP", 1, "5-", "五減"},
      {"NUDLOP", 1, "1--2", "一減減二"},
      {"NUDLOP", 2, "5-3", "五減三"},
      {"NUDLOP", 1, "3-2個", "三減兩個"},
      {"NUDLOP", 1, "a5-b3", "a五減b三"},
      {"NUDLOP", 1, "10－3", "十減三"},
      {"NUDLOP", 1, "5\x80-3", "五\x80減三"},
      // Single precision: 16777217 and 16777216 are the same float, so the first is not greater.
      {"NUDLOP", 1, "16777217-16777216", "一千六百七十七萬七千兩百一十七到一千六百七十七萬七千兩百一十六"},
      {"NUDLOP", 1, "", ""},
  });
}

TEST(RWAPAS, RangesByMagnitude) {
  // The allowed gap grows with the length of the first number: under 10 for three digits, under
  // 100 for four, under 1000 for five. So 123-132 (gap 9) is a range and 123-133 (gap 10) is not,
  // while 99999-100500 (gap 501) still is. Gaps of zero or less keep the dash, as do the two-digit
  // and six-digit rows.
  expect_cases({
      {"RWAPAS", 1, "123-125", "一二三到一二五"},
      {"RWAPAS", 1, "123-456", "一二三-四五六"},
      {"RWAPAS", 1, "1000-1099", "一零零零到一零九九"},
      {"RWAPAS", 1, "12-15", "一二-一五"},
      {"RWAPAS", 1, "99999-100500", "九九九九九到一零零五零零"},
      {"RWAPAS", 1, "１２３－１２５", "一二三到一二五"},
      {"RWAPAS", 1, "123-132", "一二三到一三二"},
      {"RWAPAS", 1, "123-133", "一二三-一三三"},
      {"RWAPAS", 1, "1000-1100", "一零零零-一一零零"},
      {"RWAPAS", 1, "10000-10999", "一零零零零到一零九九九"},
      {"RWAPAS", 1, "10000-11000", "一零零零零-一一零零零"},
      {"RWAPAS", 1, "123-123", "一二三-一二三"},
      {"RWAPAS", 1, "125-123", "一二五-一二三"},
      {"RWAPAS", 1, "123456-123457", "一二三四五六-一二三四五七"},
      {"RWAPAS", 1, "123 125", "一二三到一二五"},
      {"RWAPAS", 1, "123 456", "一二三四五六"},
      {"RWAPAS", 1, "123-125號", "一二三到一二五號"},
      {"RWAPAS", 1, "A123-125", "一二三-一二五"},  // no first number at the start
      {"RWAPAS", 1, "10000-99999999999999999999", "一零零零零-九九九九九九九九九九九九九九九九九九九九"},
      {"RWAPAS", 1, "123a-b125", "一二三到一二五"},  // what stands between is dropped
      {"RWAPAS", 1, "123－-125", "一二三到一二五"},
      {"RWAPAS", 1, "123-125號3", "一二三-一二五號三"},  // every digit of the second part counts
      {"RWAPAS", 1, "0123-0125", "零一二三到零一二五"},
      {"RWAPAS", 1, "-5", "-五"},
      {"RWAPAS", 1, "123", "一二三"},
      {"RWAPAS", 1, "abc", ""},
      {"RWAPAS", 0, "abc", ""},
      {"RWAPAS", 1, "123\x80-125", "一二三到一二五"},
      {"RWAPAS", 1, "", ""},
  });
}

TEST(RWAPAS, OtherVariantsReadInEnglish) {
  // The gap limits are the same as in Mandarin. Each English number ends with a space, so a dash
  // that is kept stands against the second number, as in "twelve -fifteen ".
  expect_cases({
      {"RWAPAS", 0, "123-125", "one hundred twenty-three to one hundred twenty-five "},
      {"RWAPAS", 0, "123-456", "one hundred twenty-three -four hundred fifty-six "},
      {"RWAPAS", 2, "1000-1099", "one thousand to one thousand ninety-nine "},
      {"RWAPAS", 2, "12-15", "twelve -fifteen "},
      {"RWAPAS", 2, "123-125號", "one hundred twenty-three to one hundred twenty-five 號"},
  });
}

TEST(DAFROL, TheDashIsZhi) {
  // The two numbers are not compared, so 12-15 and 5-1 both get 之, which is added even when the
  // span has no dash. Only the first dash splits: in 12-3-4 the rest, -4, stays as written. A
  // first number such as 1234 is read digit by digit, but 2000 is read as 兩千.
  expect_cases({
      {"DAFROL", 1, "12-3號", "十二之三號"},
      {"DAFROL", 1, "5-1", "五之一"},
      {"DAFROL", 1, "100-2", "一百之二"},
      {"DAFROL", 1, "1234-5", "一二三四之五"},
      {"DAFROL", 1, "中山路12-3號", "中山路十二之三號"},
      {"DAFROL", 1, "2-2", "二之二"},
      {"DAFROL", 1, "20-2", "二十之二"},
      {"DAFROL", 1, "2000-12", "兩千之十二"},
      {"DAFROL", 1, "12-15號", "十二之十五號"},
      {"DAFROL", 1, "１２－３號", "十二之三號"},
      {"DAFROL", 1, "12-3-4", "十二之三-4"},
      {"DAFROL", 1, "12-", "十二之"},
      {"DAFROL", 1, "12", "十二之"},
      {"DAFROL", 1, "12號-3", "十二之三"},  // the first part is read as a number whatever it holds
      {"DAFROL", 1, "號", "號之"},
      {"DAFROL", 1, "", "之"},
      {"DAFROL", 1, "200-2", "兩百之二"},
      {"DAFROL", 1, "12-34號", "十二之三十四號"},
      {"DAFROL", 1, "12a-3", "十二之三"},
      {"DAFROL", 1, "12-號", "十二之號"},
      {"DAFROL", 1, "12-0", "十二之零"},
      {"DAFROL", 1, "12-05", "十二之五"},
      {"DAFROL", 1, "0-1", "零之一"},
      {"DAFROL", 1, "12345-6", "一二三四五之六"},
  });
}

TEST(DAFROL, AStrayByteInTheFirstPartStopsTheCount) {
  // The rule itself ends the process on this input, so it must run in a child. The code 1 comes
  // from the rule, since run_in_child would exit with 0 after a normal return.
  auto r = tnrules_test::run_in_child([] { run_rule("DAFROL", "1\x80-2", 1); });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "format error, 1\x80 is not utf8.\n");
}

// Each rule reads 1 MiB spans well within the bound (a quadratic walk would take hours).
class DashPairsLong : public ::testing::Test {
 protected:
  const std::string digits = std::string(1 << 20, '6');
};

TEST_F(DashPairsLong, ABOYTY) {
  // Each digit becomes one three-byte character, so the two runs give 6 bytes per digit of one
  // run, plus 3 for 到.
  EXPECT_EQ(run_rule("ABOYTY", digits + "-" + digits, 1).size(), digits.size() * 6 + 3);
  // The last 6 is greater than 5, so the span is unchanged. EXPECT_TRUE on the comparison also
  // avoids printing two megabyte strings on failure.
  EXPECT_TRUE(run_rule("ABOYTY", digits + "-5", 1) == digits + "-5");
}

TEST_F(DashPairsLong, DPWAID) {
  // Each piece 1.5- becomes 一點五到, four characters of three bytes.
  EXPECT_EQ(run_rule("DPWAID", repeat("1.5-", 1 << 18), 1).size(), (1u << 18) * 12);
}

TEST_F(DashPairsLong, NUDLOP) {
  // Both 減 and 到 take three bytes, so each 7- gives 6 bytes whichever word is chosen.
  EXPECT_EQ(run_rule("NUDLOP", repeat("7-", 1 << 19), 1).size(), (1u << 19) * 6);
}

TEST_F(DashPairsLong, RWAPAS) {
  // The runs are far longer than five digits, so the dash is kept as a single byte instead of
  // becoming 到.
  EXPECT_EQ(run_rule("RWAPAS", digits + "-" + digits, 1).size(), digits.size() * 6 + 1);
  // The whole run of dashes leaves just one byte in the output.
  EXPECT_EQ(run_rule("RWAPAS", digits + repeat("-", 1 << 19), 2).size(),
            digits.size() * 4 + 1);  // "six " each
}

TEST_F(DashPairsLong, DAFROL) {
  EXPECT_EQ(run_rule("DAFROL", digits + "-" + digits, 1).size(), digits.size() * 6 + 3);
}

TEST(DashPairs, AppendAfterWhatTheOutputHoldsExceptAnUnreadAbbreviation) {
  EXPECT_EQ(run_rule("ABOYTY", "2019-20", 1, "前"), "前二零一九到二零");
  // Since 19 is greater than 18 the span is not read, and the prefix is lost. A caller collecting
  // several readings in one buffer cannot count on ABOYTY to keep the earlier text.
  EXPECT_EQ(run_rule("ABOYTY", "2019-18", 1, "前"), "2019-18");  // the output becomes the span
  EXPECT_EQ(run_rule("DPWAID", "1.5-2.5", 1, "前"), "前一點五到二點五");
  EXPECT_EQ(run_rule("NUDLOP", "5-3", 1, "前"), "前五減三");
  EXPECT_EQ(run_rule("RWAPAS", "123-125", 1, "前"), "前一二三到一二五");
  EXPECT_EQ(run_rule("RWAPAS", "123-125", 0, "x"), "xone hundred twenty-three to one hundred twenty-five ");
  EXPECT_EQ(run_rule("DAFROL", "12-3號", 1, "前"), "前十二之三號");
}
