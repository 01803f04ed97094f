// The surfaces of the running-text front end: tnrules::normalize and tnrules::tag in C++, and
// tnrules_normalize in C. The text is checked once; then every span is read by its rule and
// everything between the spans is copied byte for byte.
#include "tnrules/normalize.h"

#include <cstring>
#include <limits>

#include "../api/check.hpp"
#include "../api/lexicon_access.hpp"
#include "running_text.hpp"
#include "tnrules/tnrules.hpp"

namespace tnrules {

namespace {

using running_text::found_span;
using running_text::info;

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// After a reading that ends with its English space: the text goes on with a space, a line break
// or a punctuation mark, or ends, and the reading's space would stand alone or before the mark.
bool space_not_needed_before(std::string_view text, std::size_t p) {
  if (p >= text.size()) return true;
  const unsigned char c = static_cast<unsigned char>(text[p]);
  if (c < 0x80) return std::strchr(" \t\r\n,.;:!?)]}\"'", c) != nullptr && c != '\0';
  // 　，。、；：！？）」』】〉》
  for (std::string_view mark : {"\u3000", "\uFF0C", "\u3002", "\u3001", "\uFF1B", "\uFF1A", "\uFF01",
                                "\uFF1F", "\uFF09", "\u300D", "\u300F", "\u3011", "\u3009", "\u300B"})
    if (text.substr(p, mark.size()) == mark) return true;
  return false;
}

// The output before `mark` ends with a space (or the line starts there).
bool space_before(const std::string& out, std::size_t mark) {
  if (mark == 0) return true;
  const char c = out[mark - 1];
  return c == ' ' || c == '\t' || c == '\n' || (mark >= 3 && out.compare(mark - 3, 3, "\u3000") == 0);
}

// Trims the spaces an English reading that starts at `mark` brings where the text already has
// one: the text's own characters are never touched.
void trim_english_spaces(std::string_view text, std::size_t end, std::size_t mark, std::string& out) {
  if (out.size() > mark && out[mark] == ' ' && space_before(out, mark)) out.erase(mark, 1);
  if (out.size() > mark && out.back() == ' ' && space_not_needed_before(text, end)) out.pop_back();
}

// Appends the reading of text[begin, end) by its rule (inside the caller's recover_scope), and
// trims its spaces.
void append_span(std::string_view text, std::size_t begin, std::size_t end, running_text::rule_id rule,
                 int variant, std::string& out) {
  const std::size_t mark = out.size();
  running_text::append_reading(rule, text.substr(begin, end - begin), variant, out);
  trim_english_spaces(text, end, mark, out);
}

// The same for an entry of the lexicon.
void append_entry(std::string_view text, std::size_t end, const lexicon_entry& e, bool english,
                  std::string& out) {
  const std::size_t mark = out.size();
  append_lexicon_reading(e, english, out);
  trim_english_spaces(text, end, mark, out);
}

bool is_lexicon_code(const char* code) {
  return std::strcmp(code, "TN_ZH_LEXICON") == 0 || std::strcmp(code, "TN_EN_LEXICON") == 0;
}

// The generator a line's words come from while it is read.
random_source words_of(const normalize_options& options) {
  switch (options.words) {
    case wording::fixed:
      return random_source::fixed;
    case wording::thread:
      return random_source::thread;
    case wording::line:
      break;
  }
  return random_source::fresh;
}

// The spans of a line, kept for the thread's next line.
struct found_scratch {
  std::vector<found_span> spans;
};

}  // namespace

std::string normalize(std::string_view text, const normalize_options& options) {
  check_text("text", text);
  std::vector<found_span>& spans = per_thread<found_scratch>().spans;
  running_text::find_spans(text, options.lang, lexicon_table_of(options.lexicon), spans);
  const random_scope words(words_of(options));
  const recover_scope recover;  // a rule that meets the fatal path throws, for the whole line
  std::string out;
  out.reserve(2 * text.size() + 32);  // readings are longer than their spans: most lines fit
  std::size_t pos = 0;
  for (const found_span& f : spans) {
    out.append(text.substr(pos, f.begin - pos));
    if (f.entry != nullptr) {
      append_entry(text, f.end, *f.entry, f.english, out);
    } else {
      const running_text::rule_choice& choice = running_text::choice_of(f);
      append_span(text, f.begin, f.end, choice.rule, choice.variant, out);
    }
    pos = f.end;
  }
  out.append(text.substr(pos));
  if (spans.capacity() > 4096) spans = std::vector<found_span>();
  return out;
}

std::vector<tagged_span> tag(std::string_view text, const normalize_options& options) {
  check_text("text", text);
  std::vector<found_span> spans;
  running_text::find_spans(text, options.lang, lexicon_table_of(options.lexicon), spans);
  std::vector<tagged_span> tags;
  tags.reserve(spans.size());
  for (const found_span& f : spans) {
    const running_text::rule_choice& choice = running_text::choice_of(f);
    tags.push_back(
        {f.begin, f.end - f.begin, info(f.what).kind, running_text::code_of(choice.rule), choice.variant});
  }
  return tags;
}

std::string normalize(std::string_view text, const std::vector<tagged_span>& spans,
                      std::vector<std::string>* readings) {
  return normalize(text, spans, normalize_options{}, readings);
}

std::string normalize(std::string_view text, const std::vector<tagged_span>& spans,
                      const normalize_options& options, std::vector<std::string>* readings) {
  check_text("text", text);
  std::size_t pos = 0;
  for (const tagged_span& s : spans) {
    const std::string where = "span at byte offset " + std::to_string(s.offset);
    if (s.offset < pos || s.offset > text.size() || s.length == 0 || s.length > text.size() - s.offset)
      throw error(where + " is empty, out of order or outside the text", s.offset);
    if (is_continuation(text[s.offset]) ||
        (s.offset + s.length < text.size() && is_continuation(text[s.offset + s.length])))
      throw error(where + " does not start and end on character boundaries", s.offset);
    if (s.code == nullptr || tnrules_find_rule(s.code) == nullptr)
      throw error(where + " names an unknown rule code", s.offset);
    pos = s.offset + s.length;
  }
  if (readings) readings->clear();
  const random_scope words(words_of(options));
  const recover_scope recover;  // a rule that meets the fatal path throws, for the whole line
  std::string out;
  out.reserve(2 * text.size() + 32);  // readings are longer than their spans: most lines fit
  pos = 0;
  for (const tagged_span& s : spans) {
    out.append(text.substr(pos, s.offset - pos));
    const std::size_t mark = out.size();
    const std::string_view piece = text.substr(s.offset, s.length);
    const bool english = std::strcmp(s.code, "TN_EN_LEXICON") == 0;
    const lexicon_entry* e =
        is_lexicon_code(s.code) ? lexicon_table_of(options.lexicon).find(piece, english) : nullptr;
    if (e != nullptr)
      append_entry(text, s.offset + s.length, *e, english, out);
    else
      append_span(text, s.offset, s.offset + s.length, running_text::id_of(*tnrules_find_rule(s.code)),
                  s.variant, out);
    if (readings) readings->push_back(out.substr(mark));
    pos = s.offset + s.length;
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace tnrules

extern "C" {

size_t tnrules_normalize_capacity(size_t text_len) {
  constexpr size_t max = std::numeric_limits<size_t>::max();
  if (text_len > (max - 64) / 96) return max;
  return 96 * text_len + 64;
}

ptrdiff_t tnrules_normalize(const char* text, char* out, size_t capacity, int variant) {
  if (out != nullptr && capacity > 0) out[0] = '\0';
  if (text == nullptr || (out == nullptr && capacity > 0) || variant < TNRULES_TEXT_AUTO ||
      variant > TNRULES_TEXT_ENGLISH)
    return TNRULES_ERR_ARGUMENT;
  try {
    const std::string_view t(text);
    if (tnrules::utf8_invalid_offset(t) != std::string_view::npos) return TNRULES_ERR_UTF8;
    tnrules::normalize_options options;
    options.lang = variant == TNRULES_TEXT_MANDARIN  ? tnrules::language::mandarin
                   : variant == TNRULES_TEXT_ENGLISH ? tnrules::language::english
                                                     : tnrules::language::automatic;
    const std::string spoken = tnrules::normalize(t, options);
    if (spoken.size() >= capacity)
      return static_cast<ptrdiff_t>(spoken.size());  // the room needed, as snprintf
    std::memcpy(out, spoken.c_str(), spoken.size() + 1);
    return static_cast<ptrdiff_t>(spoken.size());
  } catch (...) {
    // Out of memory, or a rule that failed: never across the C boundary.
    return TNRULES_ERR_INTERNAL;
  }
}

}  // extern "C"
