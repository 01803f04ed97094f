// The words quantities are written with: units of measure, currencies and words of scale, each
// as written beside a number and with its names in English and Mandarin. The front end finds
// quantities with these tables and the readers of our own read them, so that a unit is taken into
// a span exactly where it can be read. Also the steps over a quantity as written (a number, a
// fraction, a range) that the finder and the readers share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "out.hpp"

namespace tnrules {

// --- Units of measure

enum unit_flag : std::uint8_t {
  unit_any_case = 1,      // the ASCII letters in any case (KG, Km)
  unit_attached = 2,      // only right after its number, never after a space ("5in", not "2 in 3")
  unit_mandarin = 4,      // read in Mandarin only (12F, a floor)
  unit_temperature = 8,   // a minus sign reads 零下; a plus sign is not read
  unit_after_slash = 16,  // only after a slash, as the second unit of a rate (m/s)
  unit_signed = 32        // only after a signed number (-5°): a plain 25° is an angle's
};

struct unit_row {
  std::string_view symbol;  // as written
  std::uint8_t flags;
  std::string_view en_one, en_many;      // the English names, for one and for any other amount
  std::string_view zh_before, zh_after;  // the Mandarin words before and after the number
};

// Longer symbols that begin with a shorter one (km/h, km) are found by unit_at whatever their
// order here.
// clang-format off
inline constexpr auto unit_rows = std::to_array<unit_row>({
    // length
    {"km",   unit_any_case, "kilometer", "kilometers", "", "公里"},
    {"m",    0, "meter", "meters", "", "公尺"},
    {"cm",   unit_any_case, "centimeter", "centimeters", "", "公分"},
    {"mm",   unit_any_case, "millimeter", "millimeters", "", "公釐"},
    {"µm",   0, "micrometer", "micrometers", "", "微米"},
    {"μm",   0, "micrometer", "micrometers", "", "微米"},
    {"nm",   0, "nanometer", "nanometers", "", "奈米"},
    {"mi",   0, "mile", "miles", "", "英里"},
    {"ft",   unit_any_case, "foot", "feet", "", "英尺"},
    {"in",   unit_attached, "inch", "inches", "", "英寸"},
    {"yd",   unit_any_case, "yard", "yards", "", "碼"},
    // mass
    {"kg",   unit_any_case, "kilogram", "kilograms", "", "公斤"},
    {"g",    0, "gram", "grams", "", "公克"},
    {"mg",   unit_any_case, "milligram", "milligrams", "", "毫克"},
    {"µg",   0, "microgram", "micrograms", "", "微克"},
    {"μg",   0, "microgram", "micrograms", "", "微克"},
    {"lb",   unit_any_case, "pound", "pounds", "", "磅"},
    {"lbs",  unit_any_case, "pound", "pounds", "", "磅"},
    {"oz",   unit_any_case, "ounce", "ounces", "", "盎司"},
    // temperature
    {"°C",   unit_any_case | unit_temperature, "degree celsius", "degrees celsius", "攝氏", "度"},
    {"ºC",   unit_any_case | unit_temperature, "degree celsius", "degrees celsius", "攝氏", "度"},
    {"℃",    unit_temperature, "degree celsius", "degrees celsius", "攝氏", "度"},
    {"°F",   unit_temperature, "degree fahrenheit", "degrees fahrenheit", "華氏", "度"},
    {"ºF",   unit_temperature, "degree fahrenheit", "degrees fahrenheit", "華氏", "度"},
    {"℉",    unit_temperature, "degree fahrenheit", "degrees fahrenheit", "華氏", "度"},
    {"°",    unit_temperature | unit_signed, "degree", "degrees", "", "度"},
    // speed
    {"km/h", unit_any_case, "kilometer per hour", "kilometers per hour", "時速", "公里"},
    {"kph",  unit_any_case, "kilometer per hour", "kilometers per hour", "時速", "公里"},
    {"mph",  unit_any_case, "mile per hour", "miles per hour", "時速", "英里"},
    // area and volume
    {"m²",   0, "square meter", "square meters", "", "平方公尺"},
    {"m2",   0, "square meter", "square meters", "", "平方公尺"},
    {"km²",  unit_any_case, "square kilometer", "square kilometers", "", "平方公里"},
    {"km2",  0, "square kilometer", "square kilometers", "", "平方公里"},
    {"cm²",  unit_any_case, "square centimeter", "square centimeters", "", "平方公分"},
    {"cm2",  0, "square centimeter", "square centimeters", "", "平方公分"},
    {"ft²",  unit_any_case, "square foot", "square feet", "", "平方英尺"},
    {"ha",   0, "hectare", "hectares", "", "公頃"},
    {"m³",   0, "cubic meter", "cubic meters", "", "立方公尺"},
    {"m3",   0, "cubic meter", "cubic meters", "", "立方公尺"},
    {"km³",  unit_any_case, "cubic kilometer", "cubic kilometers", "", "立方公里"},
    {"cm³",  unit_any_case, "cubic centimeter", "cubic centimeters", "", "立方公分"},
    {"cm3",  0, "cubic centimeter", "cubic centimeters", "", "立方公分"},
    {"cc",   0, "c c", "c c", "", "西西"},
    {"ml",   unit_any_case, "milliliter", "milliliters", "", "毫升"},
    {"L",    0, "liter", "liters", "", "公升"},
    // data
    {"KB",   unit_any_case, "kilobyte", "kilobytes", "", "KB"},
    {"MB",   unit_any_case, "megabyte", "megabytes", "", "MB"},
    {"GB",   unit_any_case, "gigabyte", "gigabytes", "", "GB"},
    {"TB",   unit_any_case, "terabyte", "terabytes", "", "TB"},
    {"kbps", unit_any_case, "kilobit per second", "kilobits per second", "", "kbps"},
    {"Mbps", unit_any_case, "megabit per second", "megabits per second", "", "Mbps"},
    {"Gbps", unit_any_case, "gigabit per second", "gigabits per second", "", "Gbps"},
    // power and electricity
    {"W",    0, "watt", "watts", "", "瓦"},
    {"kW",   unit_any_case, "kilowatt", "kilowatts", "", "千瓦"},
    {"MW",   0, "megawatt", "megawatts", "", "百萬瓦"},
    {"kWh",  unit_any_case, "kilowatt hour", "kilowatt hours", "", "度"},
    {"V",    0, "volt", "volts", "", "伏特"},
    {"mA",   0, "milliamp", "milliamps", "", "毫安培"},
    {"mAh",  unit_any_case, "milliamp hour", "milliamp hours", "", "毫安培小時"},
    // frequency
    {"Hz",   unit_any_case, "hertz", "hertz", "", "赫茲"},
    {"kHz",  unit_any_case, "kilohertz", "kilohertz", "", "千赫"},
    {"MHz",  unit_any_case, "megahertz", "megahertz", "", "MHz"},
    {"GHz",  unit_any_case, "gigahertz", "gigahertz", "", "GHz"},
    // shares, sound, energy
    {"ppm",  unit_any_case, "part per million", "parts per million", "百萬分之", ""},
    {"ppb",  unit_any_case, "part per billion", "parts per billion", "十億分之", ""},
    {"dB",   0, "decibel", "decibels", "", "分貝"},
    {"kcal", unit_any_case, "kilocalorie", "kilocalories", "", "大卡"},
    // time
    {"ms",   0, "millisecond", "milliseconds", "", "毫秒"},
    {"min",  0, "minute", "minutes", "", "分鐘"},
    {"hr",   0, "hour", "hours", "", "小時"},
    {"hrs",  0, "hour", "hours", "", "小時"},
    {"h",    unit_attached, "hour", "hours", "", "小時"},
    {"s",    unit_after_slash, "second", "seconds", "", "秒"},
    // a floor of a building
    {"F",    unit_attached | unit_mandarin, "", "", "", "樓"},
});
// clang-format on

struct unit_found {
  const unit_row* row = nullptr;
  std::size_t end = 0;  // past the symbol
  explicit operator bool() const { return row != nullptr; }
};

// The unit whose symbol is written at byte `p` of the text, the longest when several are, and
// where the symbol ends: no ASCII letter or digit, and no full-width one, may follow it (5kmh is
// no unit). Rows of unit_after_slash are found only when `after_slash`, rows of unit_signed only
// when `signed_number`.
unit_found unit_at(std::string_view text, std::size_t p, bool after_slash = false,
                   bool signed_number = false);

// --- Words after the slash of a rate or a price per unit: units of measure and of time

struct per_row {
  std::string_view written;
  std::string_view en;  // per ...
  std::string_view zh;  // 每 ...
};
// clang-format off
inline constexpr auto per_rows = std::to_array<per_row>({
    {"month", "month", "月"}, {"mo", "month", "月"},   {"year", "year", "年"},   {"yr", "year", "年"},
    {"week", "week", "週"},   {"wk", "week", "週"},    {"day", "day", "天"},     {"d", "day", "天"},
    {"hour", "hour", "小時"}, {"night", "night", "晚"}, {"person", "person", "人"}, {"sqft", "square foot", "平方英尺"},
    {"unit", "unit", "單位"}, {"item", "item", "件"},  {"pc", "piece", "個"},    {"ea", "each", "個"},
    {"gal", "gallon", "加侖"}, {"pack", "pack", "包"},  {"box", "box", "盒"},
});
// clang-format on

// The word after a slash at byte `p`, a unit of measure first: its English and Mandarin names,
// and its end, or an end of 0.
struct per_found {
  std::string_view en, zh;
  std::size_t end = 0;
};
per_found per_word_at(std::string_view text, std::size_t p);

// --- Currencies

enum currency_kind : std::uint8_t {
  currency_sign,  // a sign, perhaps after letters (US$, NT$, €), written before the amount
  currency_code   // a code of three capitals (USD), before the amount or after it
};

struct currency_row {
  std::string_view written;  // the letters and the sign, or the code
  std::uint8_t kind;
  std::string_view en_one, en_many;    // dollar, dollars
  std::string_view sub_one, sub_many;  // cent, cents; empty where amounts are read as decimals
  std::string_view zh;                 // 美元
  bool rules_read;  // MMTDSF reads it in Mandarin as this library always has (NT$1,200 一千兩百新台幣)
};

// clang-format off
inline constexpr auto currency_rows = std::to_array<currency_row>({
    {"$",    currency_sign, "dollar", "dollars", "cent", "cents", "元", false},
    {"＄",   currency_sign, "dollar", "dollars", "cent", "cents", "元", false},
    {"US$",  currency_sign, "u s dollar", "u s dollars", "cent", "cents", "美元", true},
    {"NT$",  currency_sign, "new taiwan dollar", "new taiwan dollars", "cent", "cents", "新台幣", true},
    {"HK$",  currency_sign, "hong kong dollar", "hong kong dollars", "cent", "cents", "港幣", true},
    {"A$",   currency_sign, "australian dollar", "australian dollars", "cent", "cents", "澳元", true},
    {"AU$",  currency_sign, "australian dollar", "australian dollars", "cent", "cents", "澳元", false},
    {"C$",   currency_sign, "canadian dollar", "canadian dollars", "cent", "cents", "加拿大幣", false},
    {"CA$",  currency_sign, "canadian dollar", "canadian dollars", "cent", "cents", "加拿大幣", false},
    {"CAN$", currency_sign, "canadian dollar", "canadian dollars", "cent", "cents", "加拿大幣", true},
    {"S$",   currency_sign, "singapore dollar", "singapore dollars", "cent", "cents", "新加坡幣", true},
    {"SG$",  currency_sign, "singapore dollar", "singapore dollars", "cent", "cents", "新加坡幣", false},
    {"NZ$",  currency_sign, "new zealand dollar", "new zealand dollars", "cent", "cents", "新西蘭幣", true},
    {"RMB$", currency_sign, "yuan", "yuan", "", "", "人民幣", true},
    {"€",    currency_sign, "euro", "euros", "cent", "cents", "歐元", true},
    {"£",    currency_sign, "pound", "pounds", "penny", "pence", "英鎊", false},
    {"￡",   currency_sign, "pound", "pounds", "penny", "pence", "英鎊", false},
    {"¥",    currency_sign, "yen", "yen", "", "", "日圓", false},
    {"￥",   currency_sign, "yen", "yen", "", "", "日圓", false},
    {"₩",    currency_sign, "won", "won", "", "", "韓元", true},
    {"₫",    currency_sign, "dong", "dong", "", "", "越南盾", true},
    {"฿",    currency_sign, "baht", "baht", "", "", "泰銖", true},
    {"₱",    currency_sign, "peso", "pesos", "", "", "披索", true},
    {"₹",    currency_sign, "rupee", "rupees", "", "", "盧比", true},
    {"USD",  currency_code, "u s dollar", "u s dollars", "cent", "cents", "美元", false},
    {"TWD",  currency_code, "new taiwan dollar", "new taiwan dollars", "cent", "cents", "新台幣", false},
    {"NTD",  currency_code, "new taiwan dollar", "new taiwan dollars", "cent", "cents", "新台幣", false},
    {"HKD",  currency_code, "hong kong dollar", "hong kong dollars", "cent", "cents", "港幣", false},
    {"AUD",  currency_code, "australian dollar", "australian dollars", "cent", "cents", "澳元", false},
    {"CAD",  currency_code, "canadian dollar", "canadian dollars", "cent", "cents", "加拿大幣", false},
    {"SGD",  currency_code, "singapore dollar", "singapore dollars", "cent", "cents", "新加坡幣", false},
    {"NZD",  currency_code, "new zealand dollar", "new zealand dollars", "cent", "cents", "紐西蘭幣", false},
    {"EUR",  currency_code, "euro", "euros", "cent", "cents", "歐元", false},
    {"GBP",  currency_code, "pound", "pounds", "penny", "pence", "英鎊", false},
    {"JPY",  currency_code, "yen", "yen", "", "", "日圓", false},
    {"CNY",  currency_code, "yuan", "yuan", "", "", "人民幣", false},
    {"RMB",  currency_code, "yuan", "yuan", "", "", "人民幣", false},
    {"KRW",  currency_code, "won", "won", "", "", "韓元", false},
    {"INR",  currency_code, "rupee", "rupees", "", "", "盧比", false},
    {"CHF",  currency_code, "swiss franc", "swiss francs", "", "", "瑞士法郎", false},
    {"THB",  currency_code, "baht", "baht", "", "", "泰銖", false},
    {"VND",  currency_code, "dong", "dong", "", "", "越南盾", false},
    {"MYR",  currency_code, "ringgit", "ringgit", "", "", "令吉", false},
    {"IDR",  currency_code, "rupiah", "rupiah", "", "", "印尼盾", false},
    {"MOP",  currency_code, "pataca", "patacas", "", "", "澳門幣", false},
    {"SEK",  currency_code, "swedish krona", "swedish kronor", "", "", "瑞典克朗", false},
    {"MXN",  currency_code, "mexican peso", "mexican pesos", "", "", "墨西哥披索", false},
});
// clang-format on

// The yen sign also stands for the renminbi: its row then.
inline constexpr currency_row renminbi_sign = {"¥", currency_sign, "yuan", "yuan", "", "", "人民幣", false};

struct currency_found {
  const currency_row* row = nullptr;
  std::size_t end = 0;
  explicit operator bool() const { return row != nullptr; }
};
// The currency sign at byte `p`, with the capitals before it (ASCII or full-width: NT$, ＮＴ＄),
// or nothing when those capitals name no currency.
currency_found currency_sign_at(std::string_view text, std::size_t p);
// The currency code of three capitals at byte `p` that no letter goes on from, nor a digit
// unless `before_amount` (CNY1.25).
currency_found currency_code_at(std::string_view text, std::size_t p, bool before_amount = false);

// --- Words of scale after a number

enum scale_flag : std::uint8_t {
  scale_word = 1,      // an English word, after a space: 3.5 million
  scale_short = 2,     // an English abbreviation, attached or after a space, for money: $5k, ¥30 b
  scale_mandarin = 4,  // a Mandarin character, attached: 3.5萬
};

struct scale_row {
  std::string_view written;
  std::uint8_t flags;
  int exponent;         // the power of ten it stands for
  std::string_view en;  // its English word
};
// clang-format off
inline constexpr auto scale_rows = std::to_array<scale_row>({
    {"thousand", scale_word, 3, "thousand"}, {"million", scale_word, 6, "million"},
    {"billion", scale_word, 9, "billion"},   {"trillion", scale_word, 12, "trillion"},
    {"k", scale_short, 3, "thousand"},       {"K", scale_short, 3, "thousand"},
    {"m", scale_short, 6, "million"},        {"M", scale_short, 6, "million"},
    {"mn", scale_short, 6, "million"},       {"MM", scale_short, 6, "million"},
    {"b", scale_short, 9, "billion"},        {"B", scale_short, 9, "billion"},
    {"bn", scale_short, 9, "billion"},       {"BN", scale_short, 9, "billion"},
    {"tn", scale_short, 12, "trillion"},     {"T", scale_short, 12, "trillion"},
    {"萬", scale_mandarin, 4, ""},           {"億", scale_mandarin, 8, ""},
    {"千萬", scale_mandarin, 7, ""},         {"百萬", scale_mandarin, 6, ""},
    {"兆", scale_mandarin, 12, ""},
});
// clang-format on

struct scale_found {
  const scale_row* row = nullptr;
  std::size_t begin = 0, end = 0;  // the word itself (a space before it is not part of it)
  explicit operator bool() const { return row != nullptr; }
};
// The word of scale that goes on from byte `p`, right after a number: an English word after one
// space, an abbreviation (with `short_forms`) attached or after one space, a Mandarin character
// attached. An English word or abbreviation must not go on with a letter or a digit.
scale_found scale_after(std::string_view text, std::size_t p, bool short_forms);

// --- Quantities as written

// The end of a number at byte `p`: digits (ASCII or full-width), thousands commas between
// digits, and one decimal point with digits after it (or before them: .01); p when there is none.
std::size_t quantity_number_end(std::string_view text, std::size_t p);
// The end of a slash at p (/ ／ ∕ ╱), or 0.
std::size_t slash_end(std::string_view text, std::size_t p);
// The end of a range mark at p: a dash, a tilde, 到 or 至, with the spaces around it; or 0.
std::size_t quantity_range_end(std::string_view text, std::size_t p);
// The end of a sign at p (a dash or a plus sign of either width, or the minus sign), or 0.
std::size_t sign_end(std::string_view text, std::size_t p);
inline std::size_t skip_space(std::string_view text, std::size_t p) {
  while (p < text.size() && text[p] == ' ') ++p;
  return p;
}

// One amount of a quantity: a number, a fraction (3/4) or a whole number and a fraction (2 1/2,
// 5又2分之1 is not one), perhaps with a word of scale.
struct amount_parts {
  std::string_view number;       // the number, or the whole number before a fraction
  std::string_view over, under;  // a fraction's numerator and denominator
  const scale_row* scale = nullptr;
  std::string_view scale_text;  // as written
  bool fraction() const { return !under.empty(); }
  bool mixed() const { return !under.empty() && !number.empty(); }
};
// The amount at byte `p` (with `short_scales` the abbreviations of money too); its end, or p.
std::size_t take_amount(std::string_view text, std::size_t p, amount_parts& a, bool short_scales);

// Whether a number as written is exactly one (1, not 1.0 or 01).
bool is_exactly_one(std::string_view number);

// The number's digits moved `exponent` places to the left of its point, as ASCII digits with a
// point where a fraction is left: 3.5 and 6 give 3500000, 1.2345 and 3 give 1234.5.
void scaled_number(std::string_view number, int exponent, Out out);

// --- Spans of the readers of our own

// A measure: [sign] amount [range amount] [space] unit [/ unit]; an amount and a rate's second
// unit (12/kg); feet and inches (5'11"); a fraction and a noun (3/4 cup); a floor (12F, B1).
struct measure_span {
  char sign = 0;  // '-' or '+', or 0
  amount_parts first, second;
  bool range = false;
  const unit_row* unit = nullptr;  // null for "12/kg", a noun, feet and inches, a basement
  const unit_row* per = nullptr;   // the unit after a slash
  std::string_view feet, inches;
  std::string_view noun;      // the word after a fraction, as written
  std::string_view basement;  // the number of a floor below ground (B1)
};
// Whether the whole span is a measure of one of these forms; `m` holds its parts.
bool parse_measure_span(std::string_view span, measure_span& m);

// A sum of money: [letters]sign amount, a currency code before or after the amount, a range of
// two, a price per unit (/lb, /月), and the currency's word written after a bare dollar or yen
// sign's amount (¥500人民幣).
struct money_span {
  const currency_row* currency = nullptr;  // null: capitals that name no currency before the sign
  amount_parts first, second;
  bool range = false;
  bool second_currency = false;   // the second amount has a sign of its own ($10-$20)
  per_found per;                  // per.end != 0: a price per unit
  std::string_view per_text;      // what follows the slash, as written
  std::string_view written_word;  // the currency's word after the amount: 元, 塊, 人民幣, 日圓
};
bool parse_money_span(std::string_view span, money_span& m);

}  // namespace tnrules
