// A piece of text of up to 15 bytes kept as one 16-byte block, so that it is written with one
// fixed-size copy: the number readers' words and the dates' small numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "out.hpp"

namespace tnrules {

struct word_block {
  char bytes[15] = {};
  std::uint8_t len = 0;

  constexpr void add(std::string_view w) {
    for (char c : w) bytes[len++] = c;
  }
  std::string_view view() const { return {bytes, len}; }
  void append_to(Out out) const { out.append_block(bytes, len); }
};
static_assert(sizeof(word_block) == 16);

}  // namespace tnrules
