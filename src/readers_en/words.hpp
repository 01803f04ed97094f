// What the English readers share: the words of numbers said as years, ordinals and letters. Every word
// written is followed by one space, as the rules write English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../core/ascii_cursor.hpp"
#include "../core/out.hpp"

namespace tnrules::en {

using cursor = ascii_cursor;

inline bool is_digit(char c) { return ascii_digit(c); }
inline bool is_letter(char c) { return ascii_letter(c); }
inline char lower(char c) { return ascii_lower(c); }
inline std::uint64_t value_of(std::string_view digits) { return digits_value(digits); }

void word(Out out, std::string_view w);           // w and a space
void cardinal(Out out, std::string_view digits);  // "twenty-five "
void cardinal(Out out, std::uint64_t n);
void ordinal(Out out, std::uint64_t n);            // "twenty-fifth "
void digits(Out out, std::string_view digit_run);  // "one two three "
// A year as it is said: 1998 nineteen ninety-eight, 2008 two thousand eight, 1900 nineteen
// hundred, 1905 nineteen oh five, 2000 two thousand, 340 three forty; other lengths a cardinal.
void year(Out out, std::string_view digit_run);
// The last two digits of a year, alone: 05 oh five, 98 ninety-eight, 00 hundred.
void year_end(Out out, std::string_view two_digits);
// A decade: the year's words with the last one made plural (1980 nineteen eighties).
void decade(Out out, std::string_view digit_run);
// Each letter lower case and followed by a space: EST e s t.
void letters(Out out, std::string_view s);
// Replaces the space at the end of the output with `mark` and a space (", " between groups).
void end_with(Out out, std::string_view mark);

// The month a word names (January, Jan, jan., SEPT), 1 to 12, or 0.
int month_of(std::string_view word);
// The month's name, in the case the text wrote its word in (all capitals, a capital first, or
// lower case); `as_written` empty gives lower case.
void month(Out out, int m, std::string_view as_written);

}  // namespace tnrules::en
