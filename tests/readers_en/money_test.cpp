// TN_EN_MONEY: sums of money in English.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// One decimal digit counts as tens of cents, so $20.5 has fifty cents. In $20.010 the cents are 01
// and the last zero is dropped. A zero dollar part is left out when there are cents, but $0 alone
// still says "zero dollars".
TEST(TN_EN_MONEY, DollarsAndCents) {
  expect_cases({
      {"TN_EN_MONEY", 1, "$30", "thirty dollars "},
      {"TN_EN_MONEY", 1, "$1", "one dollar "},
      {"TN_EN_MONEY", 1, "$1.00", "one dollar "},
      {"TN_EN_MONEY", 1, "$4.99", "four dollars and ninety-nine cents "},
      {"TN_EN_MONEY", 1, "$1.01", "one dollar and one cent "},
      {"TN_EN_MONEY", 1, "$20.5", "twenty dollars and fifty cents "},
      {"TN_EN_MONEY", 1, "$0.20", "twenty cents "},
      {"TN_EN_MONEY", 1, "$.01", "one cent "},
      {"TN_EN_MONEY", 1, "$0", "zero dollars "},
      {"TN_EN_MONEY", 1, "$1,925.21", "one thousand nine hundred twenty-five dollars and twenty-one cents "},
      // Zeros past the cents say nothing; other digits there make a decimal.
      {"TN_EN_MONEY", 1, "$2.000", "two dollars "},
      {"TN_EN_MONEY", 1, "$20.010", "twenty dollars and one cent "},
      {"TN_EN_MONEY", 1, "$20.506", "twenty point five zero six dollars "},
      {"TN_EN_MONEY", 1, "$.506", "point five zero six dollars "},
      {"TN_EN_MONEY", 1, "＄１２", "twelve dollars "},
  });
}

// With a scale word the decimal stays in the number and is not turned into cents, and the currency
// is plural even after "one million". 萬 is ten thousand: 3.5 × 10,000 = 35,000.
TEST(TN_EN_MONEY, WordsOfScale) {
  expect_cases({
      {"TN_EN_MONEY", 1, "$3.5 million", "three point five million dollars "},
      {"TN_EN_MONEY", 1, "$1 million", "one million dollars "},
      {"TN_EN_MONEY", 1, "$5k", "five thousand dollars "},
      {"TN_EN_MONEY", 1, "¥30 b", "thirty billion yen "},
      {"TN_EN_MONEY", 1, "₩460 billion", "four hundred sixty billion won "},
      // A Mandarin word of scale makes its number.
      {"TN_EN_MONEY", 1, "NT$3.5萬", "thirty-five thousand new taiwan dollars "},
  });
}

// A code may stand before or after the amount with the same reading. Pounds have "penny" and
// "pence" for the small unit, and euros have "cents". CNY reads its decimals as a number. Yen, won
// and yuan take no plural ending. Variant 2 changes the yen sign but leaves $5 as it is.
TEST(TN_EN_MONEY, CurrenciesBySignAndCode) {
  expect_cases({
      {"TN_EN_MONEY", 1, "US$5", "five u s dollars "},
      {"TN_EN_MONEY", 1, "NT$100", "one hundred new taiwan dollars "},
      {"TN_EN_MONEY", 1, "HK$1", "one hong kong dollar "},
      {"TN_EN_MONEY", 1, "ＮＴ＄２", "two new taiwan dollars "},
      {"TN_EN_MONEY", 1, "€1.50", "one euro and fifty cents "},
      {"TN_EN_MONEY", 1, "£1.20", "one pound and twenty pence "},
      {"TN_EN_MONEY", 1, "£2.01", "two pounds and one penny "},
      {"TN_EN_MONEY", 1, "¥500", "five hundred yen "},
      {"TN_EN_MONEY", 1, "₩5000", "five thousand won "},
      {"TN_EN_MONEY", 1, "USD 30", "thirty u s dollars "},
      {"TN_EN_MONEY", 1, "30 USD", "thirty u s dollars "},
      {"TN_EN_MONEY", 1, "EUR1", "one euro "},
      {"TN_EN_MONEY", 1, "CNY 1.25", "one point two five yuan "},
      // Yen have no decimals: an amount with them is in yuan; variant 2 says the sign is the
      // renminbi's.
      {"TN_EN_MONEY", 1, "¥13.5", "thirteen point five yuan "},
      {"TN_EN_MONEY", 2, "¥500", "five hundred yuan "},
      {"TN_EN_MONEY", 2, "$5", "five dollars "},
  });
}

// A currency sign on both amounts is said twice; $10-20 says it once, at the end. With cents, as
// in $4.50-5.50, each side needs its own currency words. A scale word after the second number
// serves both. The unit after "per" is singular, and m2 becomes "square meter".
TEST(TN_EN_MONEY, RangesAndPricesPerUnit) {
  expect_cases({
      {"TN_EN_MONEY", 1, "$10-$20", "ten dollars to twenty dollars "},
      {"TN_EN_MONEY", 1, "$10-20", "ten to twenty dollars "},
      {"TN_EN_MONEY", 1, "$10 ~ 20", "ten to twenty dollars "},
      {"TN_EN_MONEY", 1, "$4.50-5.50", "four dollars and fifty cents to five dollars and fifty cents "},
      {"TN_EN_MONEY", 1, "$10-20 million", "ten to twenty million dollars "},
      {"TN_EN_MONEY", 1, "$5.99/lb", "five dollars and ninety-nine cents per pound "},
      {"TN_EN_MONEY", 1, "$20/mo", "twenty dollars per month "},
      {"TN_EN_MONEY", 1, "$0.5/hr", "fifty cents per hour "},
      {"TN_EN_MONEY", 1, "£10/wk", "ten pounds per week "},
      {"TN_EN_MONEY", 1, "$30/m2", "thirty dollars per square meter "},
      {"TN_EN_MONEY", 1, "$30/xyz", "thirty dollars per xyz "},  // a unit it does not know, as written
  });
}

// A number without a currency is read as a plain number. A lone sign has no amount to read, so it
// is copied without a trailing space.
TEST(TN_EN_MONEY, OtherTextReadsItsNumbers) {
  expect_cases({
      {"TN_EN_MONEY", 1, "", ""},
      {"TN_EN_MONEY", 1, "30", "thirty "},
      {"TN_EN_MONEY", 1, "$", "$"},
      {"TN_EN_MONEY", 1, "AB$5", "five dollars "},  // capitals that name no currency: a dollar sign
  });
}
