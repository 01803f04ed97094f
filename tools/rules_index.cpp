// tnrules_rules_index: writes docs/rules/index.md, the index of the rules and of the readers of
// our own, from the manifest (src/rules.def), so the two cannot drift apart.
//
//   tnrules_rules_index               the index on standard output
//   tnrules_rules_index --write FILE  writes it to FILE
//   tnrules_rules_index --check FILE  exit 1 when FILE is not what --write would write
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Turns the rows of rules.def into a Markdown page with two tables, one for rules and one for
// readers. The preprocessor pastes the rows into two constant arrays at compile time, so a changed
// manifest shows only after a rebuild. index_text() sends both arrays through table(), and main()
// prints, writes or compares that one string.
struct manifest_row {
  const char* code;
  const char* family;
  // Views rather than pointers, so that == in modes() compares the text and not addresses.
  std::string_view mode_1, mode_2, mode_other;
  const char* variants;
  const char* description;
};

// The first five arguments are bare tokens made into strings by #; variants and description go in
// as they are, so they must already be string literals. The trailing comma lets the rows follow
// one another in an initializer.
#define TNRULES_ROW(code, family, mode_1, mode_2, mode_other, variants, description) \
  {#code, #family, #mode_1, #mode_2, #mode_other, variants, description},

// Row order matters: table() numbers the rows by their position here.
constexpr manifest_row manifest[] = {
#define TNRULES_RULE TNRULES_ROW
#include "rules.def"
#undef TNRULES_RULE
};

constexpr manifest_row readers[] = {
#define TNRULES_READER TNRULES_ROW
#include "rules.def"
#undef TNRULES_READER
};

std::string word(std::string_view mode) { return mode == "by_span" ? "by span" : std::string(mode); }

// One word when every variant does the same, otherwise the mode of each.
std::string modes(const manifest_row& r) {
  // Three times by_span gives just "by span"; a single differing mode spells out all three, even
  // the two that agree.
  if (r.mode_1 == r.mode_2 && r.mode_2 == r.mode_other) return word(r.mode_1);
  return "1: " + word(r.mode_1) + "; 2: " + word(r.mode_2) + "; other: " + word(r.mode_other);
}

template <std::size_t N>
void table(std::ostringstream& s, const manifest_row (&rows)[N]) {
  s << "| # | Code | Family | Text in the buffer | Variants | Description |\n"
       "|---|---|---|---|---|---|\n";
  // Starts from 0 for each table, so the readers are numbered apart from the rules.
  int i = 0;
  for (const manifest_row& r : rows)
    s << "| " << i++ << " | `" << r.code << "` | " << r.family << " | " << modes(r) << " | " << r.variants
      << " | " << r.description << " |\n";
}

std::string index_text() {
  std::ostringstream s;
  s << "# Rule index\n"
       "\n"
       "Generated from the manifest, `src/rules.def`, by `cmake --build build --target rules_index`;\n"
       "edit the manifest, not this page. `#` is the rule's index in `rule_table`. *Text in the\n"
       "buffer* says what the rule does with text its output buffer already holds: it *replaces*\n"
       "it or *appends* its reading after it (the manifest's comment tells the exceptions). The\n"
       "family is the folder under `src/` that holds the rule; the pages beside this one describe\n"
       "the readings.\n"
       "\n";
  table(s, manifest);
  s << "\n"
       "## Readers of our own\n"
       "\n"
       "Not in `rule_table`: `#` is the reader's index in `tnrules_reader_table`. They keep the rules'\n"
       "handler contract and are found by `tnrules_find_rule`, `tnrules::read`, the command and\n"
       "Python's `read` like the rules; `TN_EN_` codes read English, `TN_ZH_` codes Mandarin.\n"
       "\n";
  table(s, readers);
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = index_text();
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode.empty()) {
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  if (argc < 3 || (mode != "--write" && mode != "--check")) {
    std::fprintf(stderr, "usage: tnrules_rules_index [--write FILE | --check FILE]\n");
    return 2;
  }
  if (mode == "--write") {
    // Binary, so no newline is translated and --check, which also reads in binary, can compare
    // byte for byte.
    std::ofstream f(argv[2], std::ios::binary);
    f << text;
    return f ? 0 : 1;
  }
  // A FILE that cannot be opened reads as empty, so it is reported as stale with status 1.
  std::ifstream f(argv[2], std::ios::binary);
  const std::string held((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (held == text) {
    std::printf("%s lists the manifest as it stands\n", argv[2]);
    return 0;
  }
  std::printf("%s is stale: rewrite it with `cmake --build build --target rules_index`\n", argv[2]);
  return 1;
}
