// The benchmarks' only contact with the library's internal headers: the two cardinal readers,
// timed alone. When the internal layout or the readers' output type changes, adjust this file.
#pragma once

#include <string>
#include <string_view>

#include "numbers/numbers.hpp"

namespace tnrules_bench {

// The reading of the digits of `text` as a Chinese cardinal (variant 1: 兩 before a unit),
// replacing what `out` held.
inline void reader_cardinal_zh(std::string_view text, std::string& out) {
  out.clear();
  tnrules::read_cardinal_zh(text, out, 1);
}

// The English cardinal of the digits of `text`, replacing what `out` held.
inline void reader_cardinal_en(std::string_view text, std::string& out) {
  out.clear();
  tnrules::read_cardinal_en(text, out);
}

}  // namespace tnrules_bench
