// tnrules: running text. Finds the spans of a line that need reading (numbers, dates, times,
// money, URLs, ...), reads each with the rule made for it, and copies everything else unchanged.
//
// C++17: a consumer needs nothing newer. Errors are thrown as tnrules::error (tnrules.hpp), with
// the byte offset of the bad input; the process is never ended.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules.h"

namespace tnrules {

enum class language {
  automatic,  // each span by its neighbours: English among Latin-script words, Mandarin otherwise
  mandarin,   // every span in Mandarin
  english,    // every span in English where its rule has an English reading
};

class lexicon_table;

// Words and names with their readings, read before any pattern where they stand as whole words
// (never the inside of a longer word or number), the longest first. Every lexicon holds the
// built-in entries (台北101, 7-11, 3M, ...); one loaded from a file adds the caller's entries,
// which stand in for built-in ones of the same text and language. Loading is done once: a
// lexicon is then only read, so copies are cheap (they share the entries) and any number of
// threads may normalize with one at once.
class TNRULES_API lexicon {
 public:
  // The built-in entries alone.
  lexicon() noexcept;
  // The entries of a UTF-8 file of lines text<TAB>reading[<TAB>zh|en] (zh or en: read only where
  // that language is read); empty lines and lines starting with # are passed over. Throws
  // tnrules::error naming the file and the line of the first fault, its offset the byte offset
  // of that line in the file: a line without a tab, an empty text or reading, a text with a space
  // at either end, a reading holding a tab or a line break, a language other than zh or en, an
  // entry given twice, text that is not UTF-8, or a file that cannot be read.
  static lexicon load(const std::string& path);
  // The same from the text of such a file; `name` stands for the file in messages.
  static lexicon from_text(std::string_view tsv, const std::string& name = "lexicon");

  // The caller's entries (0 for the built-in lexicon alone).
  std::size_t size() const noexcept { return own_; }

 private:
  friend const lexicon_table& lexicon_table_of(const lexicon& l) noexcept;
  std::shared_ptr<const lexicon_table> table_;  // null: the built-in entries alone
  std::size_t own_ = 0;
};

// Where the date rules' words (日 or 號, 星期 or 禮拜) come from when a line is read.
enum class wording {
  line,    // each line starts the date rules' generator afresh (the default)
  fixed,   // 日 and 星期 always
  thread,  // the generator carried on the thread, as the rules themselves use it
};

struct normalize_options {
  language lang = language::automatic;
  wording words = wording::line;
  // The entries read before the patterns: the built-in ones unless a caller's are given.
  tnrules::lexicon lexicon;
};

// One span of a text and the rule chosen for it.
struct tagged_span {
  std::size_t offset = 0;  // byte offset in the text
  std::size_t length = 0;  // byte length
  const char* kind = "";   // what the span is: "date", "money", "number", ... (static storage)
  const char* code = "";   // the rule that reads it (static storage for spans found by tag)
  int variant = 1;         // the variant it is read with
};

// The spoken form of `text`: every span read by its rule, everything else copied byte for byte.
// An English reading's final space is dropped where the text goes on with a space, a line break
// or a punctuation mark, or ends; the text's own characters are never dropped.
// With wording::line (the default) and wording::fixed a line reads the same wherever and whenever
// it is read, and the calling thread's generator (tnrules::read's) is left as it was.
// Throws tnrules::error when the text is not strict UTF-8 or holds a NUL byte.
TNRULES_API std::string normalize(std::string_view text, const normalize_options& options = {});

// The spans normalize reads, in text order, without reading them. An entry of the lexicon has
// the kind "lexicon" and the code TN_ZH_LEXICON or TN_EN_LEXICON.
TNRULES_API std::vector<tagged_span> tag(std::string_view text, const normalize_options& options = {});

// The spoken form of `text` with the given spans (as tag returns them, possibly changed by the
// host): each read by its code and variant, everything else copied as normalize copies it.
// Spans must be in order, non-overlapping, non-empty, inside the text and on character
// boundaries, with known codes; otherwise tnrules::error is thrown (offset: the span's). When
// `readings` is given it receives each span's reading as the line holds it. The words are drawn
// as options.words says (wording::line when no options are given); options.lang is not used. A
// span coded TN_ZH_LEXICON or TN_EN_LEXICON is read by the entry for its text in
// options.lexicon (the built-in lexicon when no options are given).
TNRULES_API std::string normalize(std::string_view text, const std::vector<tagged_span>& spans,
                                  std::vector<std::string>* readings = nullptr);
TNRULES_API std::string normalize(std::string_view text, const std::vector<tagged_span>& spans,
                                  const normalize_options& options,
                                  std::vector<std::string>* readings = nullptr);

}  // namespace tnrules
