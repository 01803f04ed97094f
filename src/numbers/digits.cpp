// NTISFW: every digit read as its Mandarin digit word, everything else ignored.
#include <cstring>

#include "../core/out.hpp"
#include "blocks.hpp"
#include "numbers.hpp"

namespace tnrules {

void NTISFW(std::string_view in, Out out, int /*variant*/) {
  out.clear();
  stack_block block(out);
  for_each_digit(in, [&block](char d) {
    std::memcpy(block.room(4), zh_digit_bytes[d - '0'], 4);
    block.advance(3);
    return true;
  });
  block.flush();
}

}  // namespace tnrules
