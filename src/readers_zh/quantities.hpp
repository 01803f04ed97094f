// What the Mandarin readers of quantities share: amounts read with the word after them, so that
// the number family chooses 兩 or 二 by that word as it does in running text (兩公斤, 二樓).
#pragma once

#include <string_view>

#include "../core/out.hpp"
#include "../core/units.hpp"

namespace tnrules::readers_zh {

// Appends an amount and the word after it: a number with its word of scale (an English one
// turned into digits: 3.5 million is 三百五十萬), a fraction (二分之一), a whole number and a
// fraction (兩又二分之一).
void amount_with_word(const amount_parts& a, std::string_view word, Out out);
// The same for the first amount of a range, whose word is written once, after the second: the
// word chooses 兩 (兩到三公斤) but is not written.
void amount_before_range(const amount_parts& a, std::string_view word, Out out);

}  // namespace tnrules::readers_zh
