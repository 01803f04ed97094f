// The lexicon's table: parsed once from its text, then looked up by the walk over a line.
#include "lexicon.hpp"

#include <algorithm>

#include "../core/utf8.hpp"

namespace tnrules {

namespace {

// Tests the ASCII space as one byte and the ideographic space as its three UTF-8 bytes, at both
// ends. The string must not be empty, since size() - 1 would wrap around; parse rejects an empty
// text before it calls this.
bool is_space_at_edge(std::string_view s) {
  const auto space = [](std::string_view piece) { return piece == " " || piece == "\u3000"; };
  return space(s.substr(0, 1)) || space(s.substr(s.size() - 1)) || (s.size() >= 3 && space(s.substr(0, 3))) ||
         (s.size() >= 3 && space(s.substr(s.size() - 3)));
}

// A line break inside a field: CR, NEL, the line and paragraph separators.
bool has_line_break(std::string_view s) {
  // LF is not looked for, because parse has already split the text at it. The searches compare
  // bytes, which cannot match in the middle of a character of valid UTF-8.
  return s.find('\r') != std::string_view::npos || s.find("\u0085") != std::string_view::npos ||
         s.find("\u2028") != std::string_view::npos || s.find("\u2029") != std::string_view::npos;
}

}  // namespace

// Works in three stages: split and check the lines, sort the entries while looking for duplicates,
// then build the start filters with index(). The first faulty line is the one reported, but a
// duplicate comes to light only after every line has passed its own checks.
lexicon_table lexicon_table::parse(std::string_view tsv) {
  lexicon_table t;
  // The whole text is checked first, so that a bad byte is reported on its own line.
  const std::size_t bad = utf8_invalid_offset(tsv);
  // Lines count from 1, so 0 matches no line and means that the text is valid.
  const std::size_t bad_line =
      bad == std::string_view::npos
          ? 0
          : 1 + static_cast<std::size_t>(
                    std::count(tsv.begin(), tsv.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
  // Both vectors run parallel to entries_ as it is filled, so each push_back below must stay
  // paired with the others.
  std::vector<std::size_t> lines, offsets;  // of each entry, for the message about a second one
  std::size_t line_no = 0;
  // The bound is <= so that an empty text, or the empty piece after a final newline, still makes
  // one pass; that pass leaves through the break where end equals the size.
  for (std::size_t start = 0; start <= tsv.size();) {
    std::size_t end = tsv.find('\n', start);
    if (end == std::string_view::npos) end = tsv.size();
    ++line_no;
    std::string_view line = tsv.substr(start, end - start);
    const std::size_t at = start;
    start = end + 1;
    // This comes before the comment test, so a bad byte in a # line is reported too.
    if (line_no == bad_line)
      throw lexicon_fault("not UTF-8 at byte " + std::to_string(bad - at + 1) + " of the line", line_no, bad);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line of spaces alone counts as empty, but a # after leading spaces does not start a
    // comment. For an empty line the first test already holds, so line[0] is not reached.
    if (line.find_first_not_of(' ') == std::string_view::npos || line[0] == '#') {
      if (end == tsv.size()) break;
      continue;
    }
    // The lambda always throws, so the code after each check may rely on it; the substr calls
    // below need a tab that was found.
    const auto fault = [&](const std::string& what) { throw lexicon_fault(what, line_no, at); };
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) fault("no tab between the text and its reading");
    const std::string_view text = line.substr(0, tab);
    std::string_view reading = line.substr(tab + 1), lang;
    // A third field that is present but empty is a fault: for "a<TAB>b<TAB>" lang is "", which is
    // neither zh nor en. Only a missing field leaves the entry for both languages.
    if (const std::size_t tab2 = reading.find('\t'); tab2 != std::string_view::npos) {
      lang = reading.substr(tab2 + 1);
      reading = reading.substr(0, tab2);
      if (lang.find('\t') != std::string_view::npos)
        fault("more than three fields: a reading may not hold a tab");
      if (lang != "zh" && lang != "en")
        fault("the language is \"" + std::string(lang) + "\", not zh or en (a reading may not hold a tab)");
    }
    if (text.empty()) fault("the text is empty");
    if (is_space_at_edge(text)) fault("the text starts or ends with a space");
    if (has_line_break(text)) fault("the text holds a line break");
    if (text.find('\0') != std::string_view::npos) fault("the text holds a NUL");
    if (reading.empty()) fault("the reading is empty");
    if (has_line_break(reading)) fault("the reading holds a line break");
    if (reading.find('\0') != std::string_view::npos) fault("the reading holds a NUL");
    lexicon_entry e{std::string(text), std::string(reading),
                    lang == "zh"   ? lexicon_language::zh
                    : lang == "en" ? lexicon_language::en
                                   : lexicon_language::any};
    t.entries_.push_back(std::move(e));
    lines.push_back(line_no);
    offsets.push_back(at);
    if (end == tsv.size()) break;
  }
  // By text, then language; an entry given twice is a fault of the later line.
  std::vector<std::size_t> order(t.entries_.size());
  // Indices are sorted instead of the entries, so that lines and offsets can still be looked up by
  // the original position.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto key_less = [&](std::size_t a, std::size_t b) {
    const lexicon_entry &x = t.entries_[a], &y = t.entries_[b];
    if (x.text != y.text) return x.text < y.text;
    if (x.lang != y.lang) return x.lang < y.lang;
    // std::sort is not stable; the line number as last key puts the earlier of two equal entries
    // first, so that the fault falls on the later one.
    return lines[a] < lines[b];
  };
  std::sort(order.begin(), order.end(), key_less);
  std::vector<lexicon_entry> sorted;
  sorted.reserve(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    if (k > 0) {
      const std::size_t j = order[k - 1];  // already moved into `sorted`
      // The comparison uses sorted.back() because the strings of entry j have been moved from;
      // only its line number is still usable.
      if (t.entries_[i].text == sorted.back().text && t.entries_[i].lang == sorted.back().lang)
        throw lexicon_fault("the entry for \"" + t.entries_[i].text + "\" is given twice (first on line " +
                                std::to_string(lines[j]) + ")",
                            lines[i], offsets[i]);
    }
    sorted.push_back(std::move(t.entries_[i]));
  }
  t.entries_ = std::move(sorted);
  t.index();
  return t;
}

// A linear merge of two tables that are each sorted by text and language without duplicates, which
// leaves the result the same. The language is part of the key: a caller's entry for both languages
// does not displace a zh entry of the base with the same text.
void lexicon_table::add_missing(const lexicon_table& base) {
  std::vector<lexicon_entry> merged;
  merged.reserve(entries_.size() + base.entries_.size());
  const auto less = [](const lexicon_entry& x, const lexicon_entry& y) {
    return x.text != y.text ? x.text < y.text : x.lang < y.lang;
  };
  std::size_t i = 0, j = 0;
  while (i < entries_.size() || j < base.entries_.size()) {
    if (j == base.entries_.size() || (i < entries_.size() && less(entries_[i], base.entries_[j]))) {
      merged.push_back(std::move(entries_[i++]));
    } else if (i == entries_.size() || less(base.entries_[j], entries_[i])) {
      merged.push_back(base.entries_[j++]);
    } else {
      merged.push_back(std::move(entries_[i++]));  // the caller's entry stands for the base's
      ++j;
    }
  }
  entries_ = std::move(merged);
  index();
}

// Rebuilds everything derived from entries_, so it must run after each change to them; otherwise
// may_lead and may_start could turn away a word that the table holds.
void lexicon_table::index() {
  std::fill(pairs_.begin(), pairs_.end(), 0);
  std::fill(triples_.begin(), triples_.end(), 0);
  std::fill(std::begin(single_), std::end(single_), 0);
  single_bytes_.clear();
  first_pairs_.clear();
  lead_bytes_.fill(false);
  for (const lexicon_entry& e : entries_) {
    const auto b0 = static_cast<unsigned char>(e.text[0]);
    lead_bytes_[b0] = true;
    if (e.text.size() == 1) {
      if (std::find(single_bytes_.begin(), single_bytes_.end(), b0) == single_bytes_.end())
        single_bytes_.push_back(b0);
    } else {
      const auto pair = static_cast<std::uint16_t>(b0 * 256u + static_cast<unsigned char>(e.text[1]));
      if (std::find(first_pairs_.begin(), first_pairs_.end(), pair) == first_pairs_.end())
        first_pairs_.push_back(pair);
    }
    if (e.text.size() == 1) {
      // One bit per byte value: for "A", 65, this is bit 1 of word 1.
      single_[b0 / 64] |= std::uint64_t{1} << (b0 % 64);
    } else if ((b0 & 0xF0) == 0xE0 && e.text.size() >= 3) {
      // The key is the code point: 台 is E5 8F B0, which gives 0x53F0, bit 48 of word 335.
      // may_start must choose between triples_ and pairs_ by the same lead-byte test.
      const unsigned k =
          three_byte_key(b0, static_cast<unsigned char>(e.text[1]), static_cast<unsigned char>(e.text[2]));
      triples_[k / 64] |= std::uint64_t{1} << (k % 64);
    } else {
      // For 7-11 the bytes 55 and 45 give 55 * 256 + 45 = 14125, bit 45 of word 220.
      const unsigned k = b0 * 256u + static_cast<unsigned char>(e.text[1]);
      pairs_[k / 64] |= std::uint64_t{1} << (k % 64);
    }
  }
}

// Writes to found the index of the first entry of each matching text, shortest first, and returns
// how many; matches walks them backwards to offer the longest first. With 台, 台北 and 台北101 in the
// table, the text 台北101號 matches at k = 3, 6 and 9.
std::size_t lexicon_table::collect(std::string_view text, std::size_t p, std::size_t* found) const {
  // The entries that share the first k bytes at p form one run of the sorted table; each step
  // narrows it by one byte, and an entry exactly k bytes long at its head is a match.
  std::size_t n = 0, lo = 0, hi = entries_.size();
  for (std::size_t k = 0; lo < hi; ++k) {
    // A text sorts before its own extensions, so an entry of exactly k bytes can only be at the
    // head of the run.
    if (entries_[lo].text.size() == k) {
      // When found is full the shortest match is dropped, which keeps the longest ones.
      if (n == max_matches) {
        std::copy(found + 1, found + n, found);
        --n;
      }
      // The loop below skips the same text in other languages. What remains in the run is longer
      // than k, so text[k] can be read when narrowing.
      found[n++] = lo;
      while (lo < hi && entries_[lo].text.size() == k) ++lo;
    }
    if (p + k >= text.size() || lo == hi) break;
    const auto c = static_cast<unsigned char>(text[p + k]);
    // Compared as unsigned, which is how std::string orders its characters; signed bytes would put
    // non-ASCII text in a different order from the sorted table and break both searches.
    const auto byte = [k](const lexicon_entry& e) { return static_cast<unsigned char>(e.text[k]); };
    lo = static_cast<std::size_t>(std::partition_point(entries_.begin() + static_cast<std::ptrdiff_t>(lo),
                                                       entries_.begin() + static_cast<std::ptrdiff_t>(hi),
                                                       [&](const lexicon_entry& e) { return byte(e) < c; }) -
                                  entries_.begin());
    hi = static_cast<std::size_t>(std::partition_point(entries_.begin() + static_cast<std::ptrdiff_t>(lo),
                                                       entries_.begin() + static_cast<std::ptrdiff_t>(hi),
                                                       [&](const lexicon_entry& e) { return byte(e) == c; }) -
                                  entries_.begin());
  }
  return n;
}

// Since any sorts before zh and en, the scan must go on past it: the entry for the wanted language
// wins, and any is only the fallback. The pointer refers into entries_ and does not outlive a
// change to the table.
const lexicon_entry* lexicon_table::find(std::string_view text, bool english) const {
  auto it = std::lower_bound(
      entries_.begin(), entries_.end(), text,
      [](const lexicon_entry& e, std::string_view t) { return std::string_view(e.text) < t; });
  const lexicon_entry* any = nullptr;
  const lexicon_language wanted = english ? lexicon_language::en : lexicon_language::zh;
  for (; it != entries_.end() && it->text == text; ++it) {
    if (it->lang == wanted) return &*it;
    if (it->lang == lexicon_language::any) any = &*it;
  }
  return any;
}

const lexicon_table& builtin_lexicon() {
  // The language makes this initialization thread-safe. If parse throws, the fault reaches the
  // caller and the next call tries again.
  static const lexicon_table table = lexicon_table::parse(builtin_lexicon_tsv);
  return table;
}

void append_lexicon_reading(const lexicon_entry& e, bool /*english*/, Out out) { out.append(e.reading); }

}  // namespace tnrules
