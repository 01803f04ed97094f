// TN_ZH_MEASURE: numbers and their units in Taiwan's words.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// The unit does more than follow the number. In 3kW the kilo goes into the number, 3 times 1000,
// so 三千瓦 is said, while 5ppm puts its words first, 百萬分之五. For 128GB and 2.4GHz the number is still
// read though the letters stay.
TEST(TN_ZH_MEASURE, UnitsInTaiwansWords) {
  expect_cases({
      {"TN_ZH_MEASURE", 1, "5.2km", "五點二公里"},
      {"TN_ZH_MEASURE", 1, "1,200m", "一千兩百公尺"},
      {"TN_ZH_MEASURE", 1, "30cm", "三十公分"},
      {"TN_ZH_MEASURE", 1, "5mm", "五公釐"},
      {"TN_ZH_MEASURE", 1, "25kg", "二十五公斤"},
      {"TN_ZH_MEASURE", 1, "2kg", "兩公斤"},  // 兩 before the word, as the number readers choose
      {"TN_ZH_MEASURE", 1, "1.2g", "一點二公克"},
      {"TN_ZH_MEASURE", 1, "500mg", "五百毫克"},
      {"TN_ZH_MEASURE", 1, "3lb", "三磅"},
      {"TN_ZH_MEASURE", 1, "8oz", "八盎司"},
      {"TN_ZH_MEASURE", 1, "26mi", "二十六英里"},
      {"TN_ZH_MEASURE", 1, "6ft", "六英尺"},
      {"TN_ZH_MEASURE", 1, "15in", "十五英寸"},
      {"TN_ZH_MEASURE", 1, "120m²", "一百二十平方公尺"},
      {"TN_ZH_MEASURE", 1, "3m³", "三立方公尺"},
      {"TN_ZH_MEASURE", 1, "500ml", "五百毫升"},
      {"TN_ZH_MEASURE", 1, "2L", "兩公升"},
      {"TN_ZH_MEASURE", 1, "65W", "六十五瓦"},
      {"TN_ZH_MEASURE", 1, "3kW", "三千瓦"},
      {"TN_ZH_MEASURE", 1, "100kWh", "一百度"},
      {"TN_ZH_MEASURE", 1, "5000mAh", "五千毫安培小時"},
      {"TN_ZH_MEASURE", 1, "50Hz", "五十赫茲"},
      {"TN_ZH_MEASURE", 1, "128GB", "一百二十八GB"},  // kept as letters
      {"TN_ZH_MEASURE", 1, "2.4GHz", "二點四GHz"},
      {"TN_ZH_MEASURE", 1, "5ppm", "百萬分之五"},
      {"TN_ZH_MEASURE", 1, "10ms", "十毫秒"},
      {"TN_ZH_MEASURE", 1, "5'11\"", "五英尺十一英寸"},
  });
}

// The scale or 時速 goes before the number and is said once for a range, so 60-80km/h has one 時速,
// but m/s is read in written order. A minus is 零下 before degrees and 負 before other units, and a
// plus is dropped.
TEST(TN_ZH_MEASURE, TemperaturesAndSpeeds) {
  expect_cases({
      {"TN_ZH_MEASURE", 1, "25°C", "攝氏二十五度"},
      {"TN_ZH_MEASURE", 1, "-5°C", "攝氏零下五度"},
      {"TN_ZH_MEASURE", 1, "+5°C", "攝氏五度"},
      {"TN_ZH_MEASURE", 1, "-5°", "零下五度"},
      {"TN_ZH_MEASURE", 1, "25°", "二十五°"},  // ° alone is a unit only after a sign
      {"TN_ZH_MEASURE", 1, "98°F", "華氏九十八度"},
      {"TN_ZH_MEASURE", 1, "60km/h", "時速六十公里"},
      {"TN_ZH_MEASURE", 1, "60-80km/h", "時速六十到八十公里"},
      {"TN_ZH_MEASURE", 1, "55mph", "時速五十五英里"},
      {"TN_ZH_MEASURE", 1, "10m/s", "十公尺每秒"},
      {"TN_ZH_MEASURE", 1, "-3m", "負三公尺"},
      // Variant 2: the words before the number are in the text already (時速60km/h).
      {"TN_ZH_MEASURE", 2, "60km/h", "六十公里"},
      {"TN_ZH_MEASURE", 2, "25°C", "二十五度"},
      {"TN_ZH_MEASURE", 2, "-5°C", "零下五度"},
      {"TN_ZH_MEASURE", 2, "5kg", "五公斤"},
  });
}

// A range says its unit once even when it is written twice, as in 3F-5F. A slash between two
// numbers makes a fraction, and before a unit it is 每. English scale words are worked out: 100
// million is 100,000,000, which is 一億.
TEST(TN_ZH_MEASURE, FloorsRangesScalesFractions) {
  expect_cases({
      {"TN_ZH_MEASURE", 1, "12F", "十二樓"},
      {"TN_ZH_MEASURE", 1, "2F", "二樓"},
      {"TN_ZH_MEASURE", 1, "B1", "地下一樓"},
      {"TN_ZH_MEASURE", 1, "B2F", "地下二樓"},
      {"TN_ZH_MEASURE", 1, "3F-5F", "三到五樓"},
      {"TN_ZH_MEASURE", 1, "2-3kg", "兩到三公斤"},
      {"TN_ZH_MEASURE", 1, "5~10km", "五到十公里"},
      {"TN_ZH_MEASURE", 1, "3萬km", "三萬公里"},
      {"TN_ZH_MEASURE", 1, "100 million kg", "一億公斤"},
      {"TN_ZH_MEASURE", 1, "1/2 kg", "二分之一公斤"},
      {"TN_ZH_MEASURE", 1, "2 1/2 kg", "二又二分之一公斤"},
      {"TN_ZH_MEASURE", 1, "12kg/kg", "十二公斤每公斤"},
      {"TN_ZH_MEASURE", 1, "12/kg", "十二每公斤"},
  });
}

// Text that is no measure must still come back usable: empty stays empty and a bare number is
// read. A space decides for "in": 15in is 英寸, but in "5 in" the word is left as written.
TEST(TN_ZH_MEASURE, OtherTextReadsItsNumbers) {
  expect_cases({
      {"TN_ZH_MEASURE", 1, "", ""},
      {"TN_ZH_MEASURE", 1, "12", "十二"},
      {"TN_ZH_MEASURE", 1, "5 in", "五 in"},
  });
}
