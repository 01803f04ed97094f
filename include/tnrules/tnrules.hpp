// tnrules: text-normalisation rules for Taiwan Mandarin and English speech synthesis.
//
// The C++ interface: validates its arguments, sizes the output itself and reports bad input
// with an exception; it never ends the process.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules.h"

namespace tnrules {

// Thrown for an unknown rule code or a span that is not strict UTF-8 or holds a NUL byte.
class TNRULES_API error : public std::runtime_error {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  explicit error(const std::string& message, std::size_t offset = npos)
      : std::runtime_error(message), offset_(offset) {}
  // Byte offset of the bad input in the span, or npos when the error is not about a byte.
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::size_t offset_;
};

// The reading of `span` by the rule named `code`, with the given variant.
TNRULES_API std::string read(std::string_view code, std::string_view span, int variant = 1);

struct rule_info {
  const char* code;
  const char* description;  // one line, for listings
};

// Every rule, in table order.
TNRULES_API std::span<const rule_info> rules();

// The library's version, "MAJOR.MINOR.PATCH".
TNRULES_API const char* version();

}  // namespace tnrules

#include "normalize.hpp"
