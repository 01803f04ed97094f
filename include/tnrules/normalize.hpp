// tnrules: running text. Finds the spans of a line that need reading (numbers, dates, times,
// money, URLs, ...), reads each with the rule made for it, and copies everything else unchanged.
//
// C++17: a consumer needs nothing newer. Errors are thrown as tnrules::error (tnrules.hpp), with
// the byte offset of the bad input; the process is never ended.
#pragma once

#include <cstddef>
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

// Where the date rules' words (日 or 號, 星期 or 禮拜) come from when a line is read.
enum class wording {
  line,    // each line starts the date rules' generator afresh (the default)
  fixed,   // 日 and 星期 always
  thread,  // the generator carried on the thread, as the rules themselves use it
};

struct normalize_options {
  language lang = language::automatic;
  wording words = wording::line;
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

// The spans normalize reads, in text order, without reading them.
TNRULES_API std::vector<tagged_span> tag(std::string_view text, const normalize_options& options = {});

// The spoken form of `text` with the given spans (as tag returns them, possibly changed by the
// host): each read by its code and variant, everything else copied as normalize copies it.
// Spans must be in order, non-overlapping, non-empty, inside the text and on character
// boundaries, with known codes; otherwise tnrules::error is thrown (offset: the span's). When
// `readings` is given it receives each span's reading as the line holds it. The words are drawn
// as options.words says (wording::line when no options are given); options.lang is not used.
TNRULES_API std::string normalize(std::string_view text, const std::vector<tagged_span>& spans,
                                  std::vector<std::string>* readings = nullptr);
TNRULES_API std::string normalize(std::string_view text, const std::vector<tagged_span>& spans,
                                  const normalize_options& options,
                                  std::vector<std::string>* readings = nullptr);

}  // namespace tnrules
