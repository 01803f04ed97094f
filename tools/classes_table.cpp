// tnrules_classes_table: writes the table of span classes in docs/running_text.md from the front
// end's manifest (src/running_text/classes.def), so the two cannot drift apart. The table stands
// between two marker lines of the page; the rest of the page is left as it is.
//
//   tnrules_classes_table               the table on standard output
//   tnrules_classes_table --write FILE  rewrites the table in FILE
//   tnrules_classes_table --check FILE  exit 1 when FILE's table is not what --write would write
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "running_text/classes.hpp"

namespace {

using namespace tnrules::running_text;

// Searched for in the page byte for byte, newline included. After a change to this text, pages
// with the old marker are reported as having none until their marker is changed by hand.
constexpr std::string_view begin_marker =
    "<!-- The table is generated from src/running_text/classes.def by `cmake --build build --target "
    "classes_table`; edit the manifest, not the table. -->\n";
constexpr std::string_view end_marker = "<!-- End of the generated table. -->\n";

// Holds the codes as text in the order of rules.def, rules and readers alike. The array is indexed
// with the value of a rule_id, so the enumeration must number its entries in that same order.
const char* rule_codes[] = {
#define TNRULES_RULE(code, ...) #code,
#define TNRULES_READER(code, ...) #code,
#include "rules.def"
#undef TNRULES_RULE
#undef TNRULES_READER
};

std::string rule(const rule_choice& c) {
  // The two special values stand for no rule and have to be caught before the lookup below, which
  // uses the value as an index.
  if (c.rule == rule_id::NONE) return "-";
  if (c.rule == rule_id::SKIP) return "not read";
  return std::string(rule_codes[static_cast<std::size_t>(c.rule)]) + " " + std::to_string(c.variant);
}

// Names the flags that are set, in the order of the table and not of the manifest entry, so equal
// sets give equal text: digit and sign give "digit, sign".
std::string starts(span_start s) {
  static constexpr std::pair<span_start, const char*> names[] = {{span_start::digit, "digit"},
                                                                 {span_start::letter, "letter"},
                                                                 {span_start::sign, "sign"},
                                                                 {span_start::ampersand, "`&`"},
                                                                 {span_start::bracket, "`(`"},
                                                                 {span_start::roman_char, "Ⅻ"},
                                                                 {span_start::currency, "currency"},
                                                                 {span_start::symbol, "± π ∞ ≤ ≥"},
                                                                 {span_start::hash, "`#`"},
                                                                 {span_start::apostrophe, "`'`"},
                                                                 {span_start::anything, "any character"}};
  std::string out;
  for (const auto& [bit, name] : names)
    if (has(s, bit)) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

std::string english(const class_info& c) {
  std::string out = rule(c.english);
  // There is no default case, so a compiler that checks switches over enumerations can point out a
  // newly added value.
  switch (c.english_part) {
    case english_span::whole:
      break;
    case english_span::after_sign:
      out += ", the sign left as written";
      break;
    case english_span::amount_only:
      out += " on the amount";
      break;
    case english_span::latin_only:
      out += ", Mandarin for a span that holds Chinese";
      break;
  }
  return out;
}

std::string table() {
  std::ostringstream s;
  // Both markers are part of the text, so a rewritten page can be found and rewritten again.
  s << begin_marker
    << "\n| Kind | Class | What | Starts with | Mandarin | English | Example | Reading |\n"
       "|---|---|---|---|---|---|---|---|\n";
  // Cells are written without escaping, so a vertical bar in a manifest text would start a new
  // column.
  for (const class_info& c : manifest_rows::classes)
    s << "| " << c.kind << " | " << c.name << " | " << c.what << " | " << starts(c.starts) << " | "
      << rule(c.mandarin) << " | " << english(c) << " | " << c.example << " | " << c.reading << " |\n";
  s << "\n" << end_marker;
  return s.str();
}

// The page with its table rewritten, or an empty string when it has no markers.
std::string rewritten(const std::string& page) {
  const std::size_t b = page.find(begin_marker);
  const std::size_t e = page.find(end_marker);
  // An end marker that comes before the begin marker is treated like a missing one, since no table
  // lies between them.
  if (b == std::string::npos || e == std::string::npos || e < b) return {};
  // Cuts from the start of the first marker to just past the second, because table() writes both
  // again. Rewriting a page that is up to date therefore gives the same bytes, which --check
  // relies on.
  return page.substr(0, b) + table() + page.substr(e + end_marker.size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode.empty()) {
    std::fputs(table().c_str(), stdout);
    return 0;
  }
  if (argc < 3 || (mode != "--write" && mode != "--check")) {
    std::fprintf(stderr, "usage: tnrules_classes_table [--write FILE | --check FILE]\n");
    return 2;
  }
  std::string page;
  {
    // The inner block closes the file before --write opens the same path again. Binary mode keeps
    // line ends as they are, so the comparison below is exact.
    std::ifstream f(argv[2], std::ios::binary);
    page.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  const std::string text = rewritten(page);
  // An empty result can only mean failure, since a rewritten page holds at least the two markers.
  // A file that cannot be read ends here too, as an empty page.
  if (text.empty()) {
    std::fprintf(stderr, "%s has no marker lines for the table of span classes\n", argv[2]);
    return 1;
  }
  if (mode == "--write") {
    std::ofstream f(argv[2], std::ios::binary);
    f << text;
    return f ? 0 : 1;
  }
  // The text around the table is copied unchanged, so a difference can lie only in the part
  // between the markers.
  if (text == page) {
    std::printf("%s lists the span classes as the manifest has them\n", argv[2]);
    return 0;
  }
  std::printf("%s is stale: rewrite it with `cmake --build build --target classes_table`\n", argv[2]);
  return 1;
}
