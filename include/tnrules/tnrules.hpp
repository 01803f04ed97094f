// tnrules: text-normalisation rules for Taiwan Mandarin and English speech synthesis.
//
// The C++ interface: validates its arguments, sizes the output itself and reports bad input
// with an exception; it never ends the process. It needs C++17 or later.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#if __cplusplus >= 202002L && __has_include(<span>)
#include <span>
#endif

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

// The reading of `span` by the rule or reader of our own named `code`, with the given variant.
TNRULES_API std::string read(std::string_view code, std::string_view span, int variant = 1);
// The same into `out`, replacing what it held, so that a caller reading many spans reuses one
// string and its storage. Throws as above, leaving `out` empty.
TNRULES_API void read(std::string_view code, std::string_view span, int variant, std::string& out);

struct rule_info {
  const char* code;
  const char* description;  // one line, for listings
};

// A view of the rules, or of the readers of our own, in table order: range-for, size() and
// indexing (a std::span under C++20).
class rule_list {
 public:
  using value_type = rule_info;
  using size_type = std::size_t;
  using const_iterator = const rule_info*;
  using iterator = const_iterator;

  constexpr rule_list(const rule_info* first, std::size_t count) noexcept : first_(first), count_(count) {}
  constexpr const rule_info* begin() const noexcept { return first_; }
  constexpr const rule_info* end() const noexcept { return first_ + count_; }
  constexpr const rule_info* data() const noexcept { return first_; }
  constexpr std::size_t size() const noexcept { return count_; }
  constexpr bool empty() const noexcept { return count_ == 0; }
  constexpr const rule_info& operator[](std::size_t i) const noexcept { return first_[i]; }
#if __cplusplus >= 202002L && __has_include(<span>)
  constexpr operator std::span<const rule_info>() const noexcept { return {first_, count_}; }
#endif

 private:
  const rule_info* first_;
  std::size_t count_;
};

// Every rule, in table order: the 87 of rule_table.
TNRULES_API rule_list rules();
// The readers of our own (codes TN_EN_... and TN_ZH_...), in the order of tnrules_reader_table.
// read() reads with them as with the rules.
TNRULES_API rule_list readers();

// The library's version, "MAJOR.MINOR.PATCH" (what tnrules_version() gives; the headers' own is
// TNRULES_VERSION_STRING).
TNRULES_API const char* version();

}  // namespace tnrules

#include "normalize.hpp"
