// The date readers: their rules and what the other families may call. Every reader appends
// to the end of its output.
#pragma once

#include <array>
#include <string_view>

#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "small_numbers.hpp"

namespace tnrules {

// The rules of the family.
#define TNRULES_DECLARE_dates TNRULES_DECLARE_RULE
#include "../declare_rules.hpp"

// The weekday word of a read_weekday_zh call, chosen by the parity of its draw.
inline constexpr std::array<std::string_view, 2> weekday_words = {"星期", "禮拜"};

// One date of up to three fields split at "-", "." and "/": year-month-day, month-day or day.
// Draws the day word once, except for a date of four or more fields, which writes nothing.
void read_date_zh(std::string_view text, Out out);
// A month-day (month first) or a bare day, followed by a drawn day word.
void read_month_day_zh(std::string_view text, Out out);
// A day/month date read month first, followed by a drawn day word.
void read_day_month_zh(std::string_view text, Out out);
// A copy of the text with a weekday word before every digit; draws once per call.
void read_weekday_zh(std::string_view text, Out out);

// The second date of a range that starts at `start`: it runs over digits, points, slashes, dashes
// and spaces; `stop` gets the character that ends it (nothing at the end of the text).
std::string_view second_date(std::string_view in, std::size_t start, char_cell& stop);

// A month or day number without its leading zeros, with read_cardinal_zh: one or two ASCII digits,
// nearly every month and day, straight from the table (their value is what the cardinal reads,
// 05 as 5 and 00 as 0), any other text by read_any_date_number_zh.
void read_any_date_number_zh(std::string_view part, Out out);
inline void read_date_number_zh(std::string_view part, Out out) {
  if (const int v = small_number_value(part); v >= 0)
    small_readings[static_cast<std::size_t>(v)].append_to(out);
  else
    read_any_date_number_zh(part, out);
}

// A year: the shorter of its cardinal and its digit-by-digit reading, as read_shorter_zh gives it.
void read_year_zh(std::string_view text, Out out);

// Draws once and appends 號 for an odd value, 日 for an even one.
void append_day_word(Out out);
// Puts `cell` in place of the output's last character (at the start of an empty output).
void replace_last_char(Out out, std::string_view cell);

// Appends every character before the first digit and returns where that digit starts (the end
// of the text when it holds none).
std::size_t append_prefix(std::string_view text, Out out);
// A day word written in the input, 日 or 號.
inline bool is_day_word(const char_cell& c) { return c == "日" || c == "號"; }

// One of the Chinese digit words 零 to 九 (二, never 兩).
bool is_zh_digit_char(std::string_view cell);

}  // namespace tnrules
