// Running text from a C++17 consumer: normalize.hpp needs nothing newer (built with -std=c++17).
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tnrules/normalize.hpp"

#if __cplusplus > 201703L
#error "this consumer must be built as C++17"
#endif

// Checks the C++ interface end to end: normalizing with default and forced options, tagging,
// normalizing from spans already tagged, and the exception for bad text. Failures are counted by
// the lambda and decide the exit code.
int main() {
  int failures = 0;
  auto check = [&](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "FAILED: %s\n", what);
      ++failures;
    }
  };
  check(tnrules::normalize("共25人") == "共二十五人", "normalize");
  tnrules::normalize_options english;
  english.lang = tnrules::language::english;
  check(tnrules::normalize("25", english) == "twenty-five", "options");
  const std::vector<tnrules::tagged_span> spans = tnrules::tag("共25人");
  // Offsets and lengths count bytes: 共 takes three in UTF-8, so 25 starts at 3 and is 2 long.
  check(spans.size() == 1 && spans[0].offset == 3 && spans[0].length == 2 &&
            std::string(spans[0].code) == "N2SWND",
        "tag");
  check(tnrules::normalize("共25人", spans) == "共二十五人", "spans given");
  bool thrown = false;
  try {
    // A lone continuation byte must throw; without the handler's flag the test could not tell a
    // normal return.
    tnrules::normalize("\x80");
  } catch (const std::runtime_error&) {  // tnrules::error, declared in tnrules.hpp
    thrown = true;
  }
  check(thrown, "bad text throws");
  if (failures == 0) std::printf("normalize from C++17: ok\n");
  return failures == 0 ? 0 : 1;
}
