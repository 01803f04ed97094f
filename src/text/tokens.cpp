// Spans whose reading does not follow from their digits: product, band and company tokens
// (TPEFRU), letter-digit codes (N2SSTF_LD), the store name 7-11 (TN77SE) and well-known
// telephone and service numbers (NSFWSP).
#include <array>

#include "../core/cells.hpp"
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "../numbers/walk.hpp"
#include "text.hpp"

namespace tnrules {

namespace {

// A whole token, folded to upper-case ASCII, and its fixed reading. `mandarin`, when not empty,
// is the reading under variant 1.
struct token_reading {
  std::string_view token;
  std::string_view reading;
  std::string_view mandarin;
};

constexpr std::array<token_reading, 12> token_readings = {{
    {"?TE", "why-te", {}},
    {"R&B", "R-and-B", {}},
    {"MAN O' WAR", "man-ou-war", {}},
    {"CO2", "C-O-two", {}},
    {"M.2", "M-dot-two ", "M點二"},
    {"B.1.621", "B-dot-one-dot-six-two-one ", "B點一點六二一"},
    {"PEER5", "peer-five", {}},
    {"AT&T", "A-T-and-T", {}},
    {"9M88", "九M八八", {}},
    {"3M", "three M", {}},
    {"AA+", "double A plus", {}},
    {"U2", "U two ", {}},
}};

// A letter-digit code and its fixed reading; an empty reading means the span is read as
// numbers in text.
struct code_reading {
  std::string_view code;
  std::string_view reading;
};

constexpr std::array<code_reading, 9> code_readings = {{
    {"COVID-19", "COVID-nineteen "},
    {"9TO5", "nine-to-five "},
    {"B2C", "B-to-C "},
    {"B2B", "B-to-B "},
    {"P2P", "P-to-P "},
    {"C2C", "C-to-C "},
    {"C2B", "C-to-B "},
    {"O2O", "O-to-O "},
    {"PCHOME24H", {}},
}};

// Telephone and service numbers with a reading of their own; an empty reading means digit by
// digit.
struct special_number_reading {
  std::string_view digits;
  std::string_view reading;
};

constexpr std::array<special_number_reading, 3> special_number_readings = {{
    {"55688", {}},
    {"831", "八三么"},
    {"711", "七一一"},
}};

}  // namespace

void TPEFRU(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  scratch_text folded;
  fold_to_ascii(in, folded, true);
  for (const token_reading& row : token_readings) {
    if (folded == row.token) {
      out.append(variant == 1 && !row.mandarin.empty() ? row.mandarin : row.reading);
      return;
    }
  }
  out.append(in);
}

void N2SSTF_LD(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  scratch_text folded;
  fold_to_ascii(in, folded, true);
  bool matched = false;
  for (const code_reading& row : code_readings) {
    if (folded == row.code) {
      matched = true;
      if (row.reading.empty())
        N2SWND(in, out, variant);
      else
        out.append(row.reading);
      break;
    }
  }
  if (matched) return;
  if (variant == 2) {
    NEIWND(in, out, variant);
    return;
  }

  // Mandarin: numbers read by the shorter reading, except a two-digit number right after a
  // letter and not followed by one (A12), which is read as a cardinal.
  char_cell previous;  // the last character copied, never a stop character
  const auto number_cell = [](const char_cell& c) { return is_number_cell(c); };
  walk_numbers(
      in, number_cell, number_cell,
      [&](const char_cell& c) {
        out.append(c.view());
        previous = c;
      },
      [&](std::string_view number, const char_cell& stop, std::size_t) {
        if (has_decimal_point(number)) {
          N2SWND(number, out.end(), variant);
        } else if (is_latin_letter(previous.view()) && !is_latin_letter(stop.view()) &&
                   utf8_char_count(number) == 2 && !starts_with_digit(number, 0)) {
          N2SWND(number, out.end(), variant);
        } else {
          read_shorter_zh(number, out.end());
        }
        out.append(stop.view());
      });
}

void TN77SE(std::string_view in, Out out, int /*variant*/) {
  in = in.substr(0, c_length(in));
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (digit_value(c.view()) == 7) {
      // The store name takes every 1 and dash after the 7; the character that ends it is read
      // next on its own.
      for (;;) {
        const std::size_t at = i;
        if (!utf8_take_char(in, i, c)) break;
        if (!(digit_value(c.view()) == 1 || in_cells(c, dash_cells))) {
          i = at;
          break;
        }
      }
      out.append("seven-eleven");
    } else if (digit_value(c.view()) >= 0) {
      const std::size_t start = i - c.len;
      std::size_t end = in.size();
      while (utf8_take_char(in, i, c)) {
        if (digit_value(c.view()) < 0) {
          end = i - c.len;
          utf8_retreat(in, i);  // the ending character is read next
          break;
        }
      }
      N2SSTF(in.substr(start, end - start), out.end(), 0);
    } else {
      out.append(c.view());
    }
  }
}

void NSFWSP(std::string_view in, Out out, int variant) {
  in = in.substr(0, c_length(in));
  if (variant != 1) {
    if (utf8_char_count(in) > 6)
      read_digits_en(in, out);
    else
      read_cardinal_en(in, out);
    return;
  }
  const digit_string kept(in);
  const std::string_view digits = kept.view();
  for (const special_number_reading& row : special_number_readings) {
    if (digits == row.digits) {
      if (row.reading.empty())
        NTISFW(digits, out, variant);
      else
        out.assign(row.reading);
      return;
    }
  }
  if (digits.starts_with("0"))
    NTISFW(digits, out, variant);  // a leading zero marks a telephone number
  else
    read_shorter_zh(in, out);
}

}  // namespace tnrules
