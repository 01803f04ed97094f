// The C interface beyond the table: the check that keeps spans off the fatal path, and the
// library's version.
#include <string_view>

#include "../core/utf8.hpp"
#include "tnrules/rules.h"

extern "C" {

ptrdiff_t tnrules_utf8_check(const char* span, size_t len) {
  if (span == nullptr) return len == 0 ? -1 : 0;
  // A NUL would end the span for a handler: the rest would go unread.
  const std::size_t bad = tnrules::utf8_invalid_offset(std::string_view(span, len), true);
  return bad == std::string_view::npos ? -1 : static_cast<ptrdiff_t>(bad);
}

const char* tnrules_version(void) { return TNRULES_VERSION_STRING; }

}  // extern "C"
