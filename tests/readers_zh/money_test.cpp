// TN_ZH_MONEY: sums of money in Taiwan's words.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_rule;

// The variant decides what ¥ means when nothing else says so: yen in variant 1, 人民幣 in variant 2.
// An amount without a whole part gets its zero, so $.01 starts with 零點.
TEST(TN_ZH_MONEY, SignsInTaiwansWords) {
  expect_cases({
      {"TN_ZH_MONEY", 1, "$30", "三十元"},
      {"TN_ZH_MONEY", 1, "＄２", "兩元"},
      {"TN_ZH_MONEY", 1, "$.01", "零點零一元"},
      {"TN_ZH_MONEY", 1, "¥500", "五百日圓"},
      {"TN_ZH_MONEY", 1, "￥500", "五百日圓"},
      // Yen have no decimals: an amount with them is a price in 元.
      {"TN_ZH_MONEY", 1, "￥13.5", "十三點五元"},
      {"TN_ZH_MONEY", 2, "¥500", "五百人民幣"},
      {"TN_ZH_MONEY", 2, "￥13.5", "十三點五人民幣"},
      {"TN_ZH_MONEY", 1, "£100", "一百英鎊"},
      {"TN_ZH_MONEY", 1, "￡2", "兩英鎊"},
      {"TN_ZH_MONEY", 1, "30 USD", "三十美元"},
      {"TN_ZH_MONEY", 1, "CNY1.25", "一點二五人民幣"},
      {"TN_ZH_MONEY", 1, "JPY 1000", "一千日圓"},
  });
}

// A Chinese scale word is kept as written, but "million" is worked out: 3.5 million is 3,500,000,
// said 三百五十萬. In $10-20 million the scale counts for both ends, giving 一千萬 and 兩千萬.
TEST(TN_ZH_MONEY, WordsOfScaleAreKept) {
  expect_cases({
      {"TN_ZH_MONEY", 1, "NT$3.5萬", "新台幣三點五萬元"},
      {"TN_ZH_MONEY", 1, "US$2億", "兩億美元"},
      {"TN_ZH_MONEY", 1, "$1.5萬", "一點五萬元"},
      {"TN_ZH_MONEY", 1, "HK$3千萬", "港幣三千萬元"},
      {"TN_ZH_MONEY", 1, "€5萬", "五萬歐元"},
      {"TN_ZH_MONEY", 2, "￥5萬", "人民幣五萬元"},
      {"TN_ZH_MONEY", 1, "$3.5 million", "三百五十萬元"},
      {"TN_ZH_MONEY", 1, "NT$1.5萬-2萬", "新台幣一點五萬到兩萬元"},
      {"TN_ZH_MONEY", 1, "$10-20 million", "一千萬到兩千萬元"},
  });
}

// The written word replaces the one the sign would give, so $30塊 ends in 塊 and ¥500人民幣 is not read
// as yen.
TEST(TN_ZH_MONEY, TheWordWrittenAfterABareSignIsReadOnce) {
  expect_cases({
      {"TN_ZH_MONEY", 1, "$30元", "三十元"},
      {"TN_ZH_MONEY", 1, "$30塊", "三十塊"},
      {"TN_ZH_MONEY", 1, "¥500人民幣", "五百人民幣"},
      {"TN_ZH_MONEY", 1, "¥500元人民幣", "五百元人民幣"},
  });
}

// A range names its currency once, at the end. The k multiplies, so 5k is 五千, and the unit after
// the slash follows the currency as 每週 or 每月.
TEST(TN_ZH_MONEY, RangesAndPricesPerUnit) {
  expect_cases({
      {"TN_ZH_MONEY", 1, "$10-20", "十到二十元"},
      {"TN_ZH_MONEY", 1, "$2-3", "兩到三元"},
      {"TN_ZH_MONEY", 1, "£10/wk", "十英鎊每週"},
      {"TN_ZH_MONEY", 1, "$5k/mo", "五千元每月"},
  });
}

// What MMTDSF has always read, it still reads.
TEST(TN_ZH_MONEY, TheRulesReadingWhereItWasRight) {
  // Both sides are computed, so these rows catch the two rules drifting apart, not a change made
  // to both.
  for (const char* span :
       {"NT$1,200", "NT$1,200-1,500", "US$5-10", "€3", "₩5000", "ＮＴ＄１２００", "HK$20", "AB$5", "S$3"})
    EXPECT_EQ(run_rule("TN_ZH_MONEY", span), run_rule("MMTDSF", span)) << span;
  // Text that is no sum of money goes to MMTDSF too.
  for (const char* span : {"", "30", "$", "abc"})
    EXPECT_EQ(run_rule("TN_ZH_MONEY", span), run_rule("MMTDSF", span)) << span;
}
