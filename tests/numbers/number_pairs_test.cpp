// NFSNFS: two numbers joined by a dash as a range or a difference; has_comma.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/cells.hpp"
#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::repeat;
using tnrules_test::run_rule;

TEST(NFSNFS, RangesDifferencesAndDashes) {
  expect_cases({
      {"NFSNFS", 1, "1-5", "一到五"},
      {"NFSNFS", 2, "1-5", "one  to five "},
      {"NFSNFS", 1, "1-5歲", "一到五歲"},
      {"NFSNFS", 2, "1-5歲", "one  to five 歲"},
      {"NFSNFS", 1, "10-3", "十-三"},
      {"NFSNFS", 2, "10-3", "ten -three "},
      {"NFSNFS", 1, "100-500", "一百-五百"},
      {"NFSNFS", 2, "100-500", "one hundred -five hundred "},
      {"NFSNFS", 1, "3.5-1.2", "三點五減一點二"},
      {"NFSNFS", 2, "3.5-1.2", "three point five  minus one point two "},
      {"NFSNFS", 1, "1,000-200", "一千減兩百"},
      {"NFSNFS", 2, "1,000-200", "one thousand  minus two hundred "},
      {"NFSNFS", 1, "第1-5", "第一到五"},
      {"NFSNFS", 2, "第1-5", "第 one  to five "},
      {"NFSNFS", 0, "1-5", "一 to 五"},  // Mandarin numbers, English joining words
      {"NFSNFS", 0, "3.5-1.2", "三點五 minus 一點二"},
      {"NFSNFS", 1, "1-200", "一-兩百"},   // a difference of 100 or more
      {"NFSNFS", 1, "1-100", "一到一百"},  // 99
      {"NFSNFS", 1, "1-101", "一-一百零一"},
      {"NFSNFS", 1, "5-5", "五-五"},
      {"NFSNFS", 1, "1.5-1.5", "一點五減一點五"},
      {"NFSNFS", 1, "1.5-2", "一點五到二"},
      {"NFSNFS", 1, "1-5號樓", "一到五號樓"},
  });
}

TEST(NFSNFS, CodesAreReadAsCodes) {
  expect_cases({
      {"NFSNFS", 1, "737-800", "七三七-八百"},
      {"NFSNFS", 2, "737-800", "七三七-八百"},
      {"NFSNFS", 1, "747-400", "七四七-四百"},
      {"NFSNFS", 0, "787-9", "七八七-九"},
      {"NFSNFS", 1, "波音777-300型", "波音七七七-三百型"},
      {"NFSNFS", 1, "7-11", "七-一一"},
      {"NFSNFS", 2, "7-11", "七-一一"},
      {"NFSNFS", 1, "7-11便利商店", "七-一一便利商店"},
      {"NFSNFS", 1, "7-12", "七到十二"},
  });
}

TEST(NFSNFS, WhatStandsBetweenTheNumbers) {
  expect_cases({
      {"NFSNFS", 1, "1 5", "一到五"},        // no dash: the joining part of a range is still spoken
      {"NFSNFS", 1, "100 500", "一百五百"},  // no dash to write
      {"NFSNFS", 1, "1 - 5", "一到五"},
      {"NFSNFS", 1, "10~3", "十三"},    // a tilde is not a dash
      {"NFSNFS", 1, "10-–3", "十–三"},  // the last dash wins
      {"NFSNFS", 1, "10-a3", "十-三"},  // other characters between are not written
      {"NFSNFS", 1, "5", "五"},
      {"NFSNFS", 1, "5-", "五-"},
      {"NFSNFS", 1, "1.5-", "一點五減"},  // against an empty second number, value 0
      {"NFSNFS", 1, "", ""},
      {"NFSNFS", 1, "abc", "abc"},
      {"NFSNFS", 1, "1-5-9", "一到五-9"},  // the rest is copied without being read
  });
}

TEST(NFSNFS, ValuesPointsAndCommas) {
  expect_cases({
      {"NFSNFS", 1, "1-99.5", "一到九十九點五"},
      {"NFSNFS", 1, "1-100.5", "一到一百點五"},  // 99.5
      {"NFSNFS", 1, "5.0-5", "五點零減五"},
      {"NFSNFS", 1, "5.-3", "五減三"},
      {"NFSNFS", 1, "1，000-200", "一千減兩百"},
      {"NFSNFS", 1, "1.2.3-4", "一點二三到四"},  // the value stops at the second point
      {"NFSNFS", 1, "10-.3", "十-三"},           // the point before the digit is skipped
      {"NFSNFS", 1, "10–—3", "十—三"},
      {"NFSNFS", 1, "2-2個", "二-二個"},  // the rest is not read, so 2 stays alone
      {"NFSNFS", 1, "0737-1", "零七三七-一"},
      {"NFSNFS", 1, "737.0-1", "七三七零-一"},
      {"NFSNFS", 1, "737", "七三七"},
      {"NFSNFS", 1, "x7-11", "x七-一一"},
      {"NFSNFS", 1, "5\x80-3", "五-三"},
      // Single precision: 16777315.5 is 16777316 as a float, a difference of 100, not 99.5.
      {"NFSNFS", 1, "16777216-16777315.5",
       "一千六百七十七萬七千兩百一十六-一千六百七十七萬七千三百一十五點五"},
  });
}

TEST(NFSNFS, HugeNumbersCompareWithoutOverflow) {
  const std::string big = "1" + std::string(60, '0');
  const std::string big_digits = "一" + repeat("零", 60);
  expect_cases({
      {"NFSNFS", 1, ("5-" + big).c_str(), ("五-" + big_digits).c_str()},
      {"NFSNFS", 1, (big + "-5").c_str(), (big_digits + "-五").c_str()},
      {"NFSNFS", 1, (big + "-" + big).c_str(), (big_digits + "-" + big_digits).c_str()},
      {"NFSNFS", 1, ("0." + std::string(400, '0') + "1-5").c_str(),
       ("零點" + repeat("零", 400) + "一到五").c_str()},
  });
}

TEST(NFSNFS, ValuesDoNotDependOnTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "German_Germany.1252") == nullptr)  // the last is Windows' name
    GTEST_SKIP() << "no locale with a decimal comma";
  expect_cases({{"NFSNFS", 1, "1.5-2.5", "一點五到二點五"}, {"NFSNFS", 1, "3.5-1.2", "三點五減一點二"}});
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(HasComma, FindsAnyCommaCell) {
  EXPECT_TRUE(tnrules::has_comma("1,000"));
  EXPECT_TRUE(tnrules::has_comma("1，000"));
  EXPECT_TRUE(tnrules::has_comma("1﹐0"));
  EXPECT_FALSE(tnrules::has_comma("1.000"));
  EXPECT_FALSE(tnrules::has_comma("1、2"));
  EXPECT_FALSE(tnrules::has_comma(""));
}

TEST(NFSNFS, LongSpansAreReadWhole) {
  const std::string digits(1 << 20, '3');
  EXPECT_EQ(run_rule("NFSNFS", digits + "-" + digits, 1).size(), (digits.size() * 2) * 3 + 1);
  const std::string text = repeat("中", 1 << 18) + "1-5" + repeat("-", 1 << 19);
  EXPECT_EQ(run_rule("NFSNFS", text, 1).size(), text.size() - 3 + 9);
}

TEST(NFSNFS, AppendsAfterWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("NFSNFS", "737-800", 1, "前"), "前七三七-八百");
  EXPECT_EQ(run_rule("NFSNFS", "1-5", 1, "前"), "前一到五");
  // The English reader sees the whole output and sets the first number off from it.
  EXPECT_EQ(run_rule("NFSNFS", "1-5", 2, "abc"), "abc one  to five ");
}
