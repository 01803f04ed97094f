// The number readers: their rules, the word tables and the readers the other families may call.
#pragma once

#include <array>
#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// The rules of the family.
#define TNRULES_DECLARE_numbers TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

// Mandarin digit words, indexed by value. 2 is always 二 here; 兩 belongs to the cardinal.
inline constexpr std::array<std::string_view, 10> zh_digit_words = {"零", "一", "二", "三", "四",
                                                                    "五", "六", "七", "八", "九"};

// Place words and group units of the cardinal: 十 百 千, then the unit of each four-digit group
// from 萬 (the second group from the right) up to 極 (the thirteenth).
inline constexpr std::array<std::string_view, 3> zh_small_units = {"十", "百", "千"};
inline constexpr std::array<std::string_view, 12> zh_big_units = {"萬", "億", "兆", "京", "垓", "秭",
                                                                  "穰", "溝", "澗", "正", "載", "極"};

// English number words. en_tens is indexed by the tens digit (2 to 9) and en_scales by the
// position of a three-digit group counted from the right (1 for thousands); unused rows are empty.
// clang-format off
inline constexpr std::array<std::string_view, 20> en_small_numbers = {
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
inline constexpr std::array<std::string_view, 10> en_tens = {"",      "",      "twenty",  "thirty", "forty",
                                                             "fifty", "sixty", "seventy", "eighty", "ninety"};
inline constexpr std::array<std::string_view, 11> en_scales = {
    "",           "thousand",   "million",    "billion",   "trillion", "quadrillion",
    "quintillion", "sextillion", "septillion", "octillion", "nonillion"};
// clang-format on

// Reads the digits of the text as one whole number, replacing what `out` held. With variant 1 a
// leading lone 2 group reads 兩.
void read_cardinal_zh(std::string_view text, Out out, int variant);
// The shorter of the cardinal and the digit-by-digit reading, replacing what `out` held.
void read_shorter_zh(std::string_view text, Out out);

// Appends the English reading of a number with an optional decimal point.
void read_decimal_en(std::string_view text, Out out);
// Appends one English word and a space per digit.
void read_digits_en(std::string_view text, Out out);
// Appends the English cardinal of the text's digits, each word followed by a space.
void read_cardinal_en(std::string_view text, Out out);

}  // namespace tnrules
