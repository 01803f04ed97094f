// Helpers for the running-text tests: calls on a fresh thread, the text of a tagged span.
// A fresh thread's generator starts at 1, so the day and weekday words drawn there are fixed.
#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "tnrules/tnrules.hpp"

namespace text_test {

template <class F>
auto on_fresh_thread(F&& f) {
  decltype(f()) result{};
  std::thread([&] { result = f(); }).join();
  return result;
}

inline std::string_view span_text(std::string_view line, const tnrules::tagged_span& s) {
  return line.substr(s.offset, s.length);
}

// A span as a table expects it.
struct expected_span {
  const char* text;
  const char* kind;
  const char* code;
  int variant;
};

}  // namespace text_test
