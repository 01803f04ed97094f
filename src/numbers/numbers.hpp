// Internal interface of the number readers: what the other folders may call besides the rules.
#pragma once

#include <array>
#include <string_view>

#include "../core/core.hpp"

namespace tnrules {

// Mandarin digit words, indexed by value. 2 is always 二 here; 兩 belongs to the cardinal.
inline constexpr std::array<std::string_view, 10> zh_digit_words = {"零", "一", "二", "三", "四",
                                                                    "五", "六", "七", "八", "九"};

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
