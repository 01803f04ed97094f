// What the English readers of quantities share: words with their space, numbers, ordinals,
// fractions and amounts, read with the number family's readers.
#pragma once

#include <string_view>

#include "../core/out.hpp"
#include "../core/units.hpp"

namespace tnrules::readers_en {

// Appends a word and its space.
void word(Out out, std::string_view w);
// Appends the words of a number as written (digits, commas, a decimal point).
void number_words(std::string_view number, Out out);
// Appends the ordinal of a whole number: 4 fourth, 9 ninth, 32 thirty-second.
void ordinal_words(std::string_view number, Out out);
// Appends a fraction: one half, three quarters, five eighths, two over one.
void fraction_words(std::string_view over, std::string_view under, Out out);
// Appends an amount: its number and word of scale (a Mandarin one turned into digits: 3.5萬 is
// thirty-five thousand), a fraction, or a whole number and a fraction (two and a half).
void amount_words(const amount_parts& a, Out out);
// Whether the amount is one, for the singular of a unit.
bool amount_is_one(const amount_parts& a);

}  // namespace tnrules::readers_en
