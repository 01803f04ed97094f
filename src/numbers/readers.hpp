// The family's readers beyond numbers.hpp: the short cuts for texts of plain ASCII digits, and
// the general paths of the readers that take them (every text can take those, and the tests
// hold the short cuts to their readings).
#pragma once

#include <cstddef>
#include <string_view>

#include "../core/out.hpp"

namespace tnrules {

// read_cardinal_zh of a text of ASCII digits and nothing else, with 1 to 52 after its leading
// zeros, and true; false, with nothing written, for any other text.
bool read_plain_cardinal_zh(std::string_view text, Out out, int variant);
// read_cardinal_en of a text of 1 to 33 ASCII digits and nothing else, and true; false, with
// nothing written, for any other text.
bool read_plain_cardinal_en(std::string_view text, Out out);

// DPTSFW with a variant other than 2, for any text: digits alone read by the cardinal's writer
// in place, anything else by read_decimal_zh_rest.
void read_decimal_zh(std::string_view text, Out out);
// read_decimal_zh of a text that is not ASCII digits alone (any text reads as it would there).
void read_decimal_zh_rest(std::string_view text, Out out);
// read_decimal_en of a text that is not ASCII digits alone (any text reads as it would there).
void read_decimal_en_rest(std::string_view text, Out out);
// DPTSFW with a variant other than 2, for any text.
void read_decimal_zh_general(std::string_view text, Out out);
// read_decimal_en (DPTSFW with variant 2), for any text.
void read_decimal_en_general(std::string_view text, Out out);

// How NWMSFW reads a number of `number_chars` characters before `tail`, its measure or calendar
// word (spaces in it do not count).
enum class measured_reading {
  year,            // 年 after four characters: the shorter reading
  plain_two,       // 月, 號, 樓 ... after one character: the cardinal with 二
  digit_by_digit,  // 折
  cardinal,        // the cardinal with 兩
};
measured_reading reading_before(std::string_view tail, std::size_t number_chars);

}  // namespace tnrules
