// TN_EN_MEASURE: numbers and their units in English.
#include <gtest/gtest.h>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;

// Only an amount written as plain 1 takes the singular: 1.0 is equal in value but still gives
// "kilograms". Irregular plurals are covered by foot and feet. Upper-case KG is accepted, and the
// comma in 1,200 only groups digits.
TEST(TN_EN_MEASURE, OneAndMany) {
  expect_cases({
      {"TN_EN_MEASURE", 1, "1 kg", "one kilogram "},
      {"TN_EN_MEASURE", 1, "2 kg", "two kilograms "},
      {"TN_EN_MEASURE", 1, "1.5 kg", "one point five kilograms "},
      {"TN_EN_MEASURE", 1, "1.0 kg", "one point zero kilograms "},
      {"TN_EN_MEASURE", 1, "12KG", "twelve kilograms "},
      {"TN_EN_MEASURE", 1, "5 km", "five kilometers "},
      {"TN_EN_MEASURE", 1, "1,200m", "one thousand two hundred meters "},
      {"TN_EN_MEASURE", 1, "6ft", "six feet "},
      {"TN_EN_MEASURE", 1, "1ft", "one foot "},
      {"TN_EN_MEASURE", 1, "15in", "fifteen inches "},
      {"TN_EN_MEASURE", 1, "12 oz", "twelve ounces "},
      {"TN_EN_MEASURE", 1, "5000mAh", "five thousand milliamp hours "},
      {"TN_EN_MEASURE", 1, "65W", "sixty-five watts "},
      {"TN_EN_MEASURE", 1, "128GB", "one hundred twenty-eight gigabytes "},
      {"TN_EN_MEASURE", 1, "2.4GHz", "two point four gigahertz "},
      {"TN_EN_MEASURE", 1, "10ms", "ten milliseconds "},
      {"TN_EN_MEASURE", 1, "5ppm", "five parts per million "},
      {"TN_EN_MEASURE", 1, "１２ｋｇ", "twelve ｋｇ"},  // no unit in full-width letters: its numbers
  });
}

// The sign does not affect the number of the noun, so -1° is still "one degree" after "minus".
// Only the counted noun changes: "degrees celsius", "kilometers per hour". An exponent is said
// before the unit, as "square" or "cubic".
TEST(TN_EN_MEASURE, TemperaturesSpeedsAreasVolumes) {
  expect_cases({
      {"TN_EN_MEASURE", 1, "1°C", "one degree celsius "},
      {"TN_EN_MEASURE", 1, "25°C", "twenty-five degrees celsius "},
      {"TN_EN_MEASURE", 1, "-5°C", "minus five degrees celsius "},
      {"TN_EN_MEASURE", 1, "-1°", "minus one degree "},
      {"TN_EN_MEASURE", 1, "98.6°F", "ninety-eight point six degrees fahrenheit "},
      {"TN_EN_MEASURE", 1, "30℃", "thirty degrees celsius "},
      {"TN_EN_MEASURE", 1, "60 km/h", "sixty kilometers per hour "},
      {"TN_EN_MEASURE", 1, "55 mph", "fifty-five miles per hour "},
      {"TN_EN_MEASURE", 1, "120m²", "one hundred twenty square meters "},
      {"TN_EN_MEASURE", 1, "3 km²", "three square kilometers "},
      {"TN_EN_MEASURE", 1, "2 m³", "two cubic meters "},
      {"TN_EN_MEASURE", 1, "500 ml", "five hundred milliliters "},
      {"TN_EN_MEASURE", 1, "2L", "two liters "},
  });
}

// A range names its unit once, after the second number, even if the text has it twice, as in
// 5kg-10kg. The unit after "per" is singular. A fraction below one takes "of a" or "of an" and a
// singular unit, with "half a" for 1/2, while a mixed number takes the plural. The article goes by
// sound, hence "an hour".
TEST(TN_EN_MEASURE, RangesRatesScalesFractions) {
  expect_cases({
      {"TN_EN_MEASURE", 1, "5-10 kg", "five to ten kilograms "},
      {"TN_EN_MEASURE", 1, "5kg-10kg", "five to ten kilograms "},
      {"TN_EN_MEASURE", 1, "1-2 kg", "one to two kilograms "},
      {"TN_EN_MEASURE", 1, "12kg/kg", "twelve kilograms per kilogram "},
      {"TN_EN_MEASURE", 1, "10 m/s", "ten meters per second "},
      {"TN_EN_MEASURE", 1, "12/kg", "twelve per kilogram "},
      {"TN_EN_MEASURE", 1, "100 million kg", "one hundred million kilograms "},
      {"TN_EN_MEASURE", 1, "4 1/2 lbs", "four and a half pounds "},
      {"TN_EN_MEASURE", 1, "2 3/4in", "two and three quarters inches "},
      {"TN_EN_MEASURE", 1, "1/2 kg", "half a kilogram "},
      {"TN_EN_MEASURE", 1, "5/8 in", "five eighths of an inch "},
      {"TN_EN_MEASURE", 1, "3/4 cup", "three quarters of a cup "},
      {"TN_EN_MEASURE", 1, "1/3 hour", "one third of an hour "},
      {"TN_EN_MEASURE", 1, "5'11\"", "five feet eleven inches "},
      {"TN_EN_MEASURE", 1, "1′1″", "one foot one inch "},
  });
}

// F alone is no temperature here, unlike °F, and is kept as a letter. In "5 in" the output has two
// spaces: one ends the reading of 5 and the other is copied from the text.
TEST(TN_EN_MEASURE, WhatHasNoEnglishNameAndOtherText) {
  expect_cases({
      {"TN_EN_MEASURE", 1, "12F", "twelve F "},
      {"TN_EN_MEASURE", 1, "B1", "B one "},
      {"TN_EN_MEASURE", 1, "", ""},
      {"TN_EN_MEASURE", 1, "12", "twelve "},
      {"TN_EN_MEASURE", 1, "5 in", "five  in"},  // in only attached: no measure, its numbers read
      {"TN_EN_MEASURE", 1, "5kgs", "five kgs"},
  });
}
