// TN_EN_DIGITS: digits read one by one in English, for numbers said digit by digit (emergency
// and service numbers, numbers after call or dial).
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../numbers/numbers.hpp"
#include "../numbers/walk.hpp"
#include "readers_en.hpp"

namespace tnrules {

void TN_EN_DIGITS(std::string_view in, Out out, int /*variant*/) {
  // Each run of digits goes to the number family's English digit words; the text between the
  // runs is copied as it stands.
  const auto digit = [](const char_cell& c) { return is_digit_cell(c); };
  read_number_runs(in, out, digit, [&](const number_run& run) {
    read_digits_en(run.number, out);
    return false;
  });
}

}  // namespace tnrules
