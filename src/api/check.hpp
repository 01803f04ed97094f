// The check every C++ surface makes of the text it is given: strict UTF-8 and no NUL byte, the
// first fault reported with its byte offset (as tnrules_utf8_check names it).
#pragma once

#include <string_view>

namespace tnrules {

// Throws tnrules::error naming `what` ("span", "text") and the offset of the text's first fault:
// a NUL byte or the first byte that breaks strict UTF-8, whichever comes first.
void check_text(const char* what, std::string_view text);

}  // namespace tnrules
