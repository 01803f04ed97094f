// The C interface beyond the table: the check that keeps spans off the fatal path, and the
// library's version.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "../core/utf8.hpp"
#include "tnrules/rules.h"

extern "C" {

ptrdiff_t tnrules_utf8_check(const char* span, size_t len) {
  if (span == nullptr) return len == 0 ? -1 : 0;
  // Plain ASCII without a NUL passes eight bytes at a time; the rest is checked as it comes.
  std::size_t at = 0;
  for (std::uint64_t w; at + 8 <= len; at += 8) {
    std::memcpy(&w, span + at, sizeof w);
    const std::uint64_t high = 0x8080808080808080ull, has_nul = (w - 0x0101010101010101ull) & ~w & high;
    if (((w & high) | has_nul) != 0) break;
  }
  for (; at < len && static_cast<unsigned char>(span[at] - 1) < 0x7F; ++at) {  // ASCII but NUL
  }
  if (at == len) return -1;
  std::string_view s(span + at, len - at);
  // A NUL would end the span for a handler: the rest would go unread.
  std::size_t bad = std::min(s.find('\0'), tnrules::utf8_invalid_offset(s));
  return bad == std::string_view::npos ? -1 : static_cast<ptrdiff_t>(at + bad);
}

const char* tnrules_version(void) { return TNRULES_VERSION_STRING; }

}  // extern "C"
