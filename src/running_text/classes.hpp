// The span classes of the front end, from their manifest (classes.def): the span_class enum and,
// for each class, its kind, priority, starting characters and the rule and variant that read it
// in Mandarin and in English.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tnrules::running_text {

// Every rule and every reader of our own in the manifest of the rules (src/rules.def), by its
// code, so that a class names its rule by an identifier the compiler checks: the 87 rules in
// table order, then the readers. Two more names stand for no rule: NONE, in the English column,
// says the Mandarin reading is used among English words too; SKIP says the class is not read in
// that language at all: where the words around it choose that language, the finder drops the
// match and takes the best of the others at that position (an English date such as March 5 in
// a Mandarin line is read by whatever else matches there).
enum class rule_id : std::uint16_t {
#define TNRULES_RULE(code, ...) code,
#define TNRULES_READER(code, ...) code,
#include "../rules.def"
#undef TNRULES_RULE
#undef TNRULES_READER
  NONE,
  SKIP
};

// The characters a span can start with.
enum class span_start : unsigned {
  digit = 1,         // an ASCII or full-width digit
  letter = 2,        // an ASCII letter at the start of a word
  sign = 4,          // a dash or a plus sign before a digit
  ampersand = 8,     // &
  bracket = 16,      // an opening round bracket before a digit
  roman_char = 32,   // a Roman numeral character (U+2160 to U+217F)
  currency = 64,     // a currency sign, or a full-width capital of a currency code (ＮＴ＄)
  symbol = 128,      // a mathematical sign or constant a term starts with: ± ∓ π ∞ ≤ ≥ ≠ ≈
  hash = 256,        // # before a digit (分機#1234)
  apostrophe = 512,  // ' before two digits ('90s)
  anything = 1024,   // any character: an entry of the lexicon
};
constexpr span_start operator|(span_start a, span_start b) {
  return static_cast<span_start>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(span_start set, span_start one) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0;
}

// What of a span its English rule reads.
enum class english_span : std::uint8_t {
  whole,
  after_sign,   // English has no Chinese sign words: a sign before the number is left as written
  amount_only,  // a price per unit reads its amount; the unit after the slash is left as written
  latin_only,   // the English rule reads numbers and marks alone: a span that holds a Chinese
                // character (a measure word, 到) is read in Mandarin even where English is forced
};

enum class span_class : std::uint8_t {
#define TNRULES_CLASS(name, ...) name,
#include "classes.def"
#undef TNRULES_CLASS
  unread,  // text a matcher took to be copied as written (a character reference that is markup)
};

inline constexpr std::size_t class_count = static_cast<std::size_t>(span_class::unread);

struct rule_choice {
  rule_id rule;
  int variant;
};

struct class_info {
  std::string_view name;
  const char* kind;  // the class name tag() reports
  int priority;      // on a tie, the lower wins
  span_start starts;
  rule_choice mandarin;
  rule_choice english;  // rule NONE: no English reading, the Mandarin one is used; SKIP: not read
                        // in English, another match is taken
  english_span english_part;
  const char* what;
  const char* example;
  const char* reading;
};

namespace manifest_rows {
using enum span_start;
using enum english_span;
// clang-format off
inline constexpr std::array<class_info, class_count> classes = {{
#define TNRULES_CLASS(name, kind, priority, starts, zh, zh_variant, en, en_variant, part, what, example, reading) \
  {#name, kind, priority, starts, {rule_id::zh, zh_variant}, {rule_id::en, en_variant}, part, what, example, reading},
#include "classes.def"
#undef TNRULES_CLASS
}};
// clang-format on
}  // namespace manifest_rows

constexpr const class_info& info(span_class c) { return manifest_rows::classes[static_cast<std::size_t>(c)]; }

// The rule that reads a class in English or in Mandarin; rule SKIP when it is not read there.
constexpr const rule_choice& reading_of(const class_info& c, bool english) {
  return english && c.english.rule != rule_id::NONE ? c.english : c.mandarin;
}

// On a tie, a markup reference (which only its own matcher offers) ranks with the references.
constexpr int priority(span_class c) {
  return c == span_class::unread ? info(span_class::char_ref).priority : info(c).priority;
}

static_assert(
    [] {
      for (std::size_t i = 0; i < class_count; ++i)
        for (std::size_t j = i + 1; j < class_count; ++j)
          if (manifest_rows::classes[i].priority == manifest_rows::classes[j].priority) return false;
      return true;
    }(),
    "two span classes share a priority: a tie between them would be settled by the order matchers run in");

}  // namespace tnrules::running_text
