// NTISFW: every digit read as its Mandarin digit word, everything else ignored.
#include "../core/convert.hpp"
#include "../core/out.hpp"
#include "numbers.hpp"

namespace tnrules {

void NTISFW(std::string_view in, Out out, int /*variant*/) {
  std::string digits;
  keep_digits(in, digits);
  out.clear();
  for (char d : digits) out.append(zh_digit_words[static_cast<std::size_t>(d - '0')]);
}

}  // namespace tnrules
