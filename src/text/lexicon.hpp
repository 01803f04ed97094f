// The lexicon: whole words and names with their readings (台北101 台北一零一, 7-11 seven-eleven),
// a built-in one compiled from src/text/lexicon.tsv and those a caller loads, in the form
// text<TAB>reading[<TAB>zh|en], one entry a line. A table is built once and then only read, so
// any number of threads may look words up in it at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../core/out.hpp"

namespace tnrules {

// Where an entry is read: in Mandarin, in English, or in both.
enum class lexicon_language : std::uint8_t { any, zh, en };

struct lexicon_entry {
  std::string text;
  std::string reading;
  lexicon_language lang = lexicon_language::any;
};

// A fault of a lexicon's text: the line (from 1) and the byte offset in the text where it lies.
class lexicon_fault : public std::runtime_error {
 public:
  lexicon_fault(const std::string& message, std::size_t line, std::size_t offset)
      : std::runtime_error(message), line_(line), offset_(offset) {}
  std::size_t line() const noexcept { return line_; }
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::size_t line_, offset_;
};

class lexicon_table {
 public:
  lexicon_table() = default;
  // The entries of a lexicon's text. Empty lines and lines that start with # are passed over; a
  // final CR is dropped from each line. Throws lexicon_fault for text that is not UTF-8, a line
  // without its tab, an empty text or reading, a text with spaces at either end, a reading that
  // holds a tab, a line break or a NUL, a language other than zh or en, and an entry given twice
  // for one language.
  static lexicon_table parse(std::string_view tsv);

  // Adds the entries of `base` whose text and language this table does not have: a caller's
  // entry stands in for the built-in one.
  void add_missing(const lexicon_table& base);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Whether an entry can start with the byte b (a first test, made at every byte of a line).
  bool may_lead(unsigned char b) const { return lead_bytes_[b]; }
  // Whether an entry can start with the bytes at p of the text (a cheap test before matches).
  bool may_start(std::string_view text, std::size_t p) const {
    const auto b0 = static_cast<unsigned char>(text[p]);
    if ((single_[b0 / 64] >> (b0 % 64)) & 1) return true;
    if (p + 1 >= text.size()) return false;
    const auto b1 = static_cast<unsigned char>(text[p + 1]);
    if ((b0 & 0xF0) == 0xE0 && p + 2 < text.size()) {  // a character of three bytes, by its code point
      const unsigned k = three_byte_key(b0, b1, static_cast<unsigned char>(text[p + 2]));
      return ((triples_[k / 64] >> (k % 64)) & 1) != 0;
    }
    const unsigned k = b0 * 256u + b1;
    return ((pairs_[k / 64] >> (k % 64)) & 1) != 0;
  }

  // The entries' first bytes: each entry of one byte, and the first two bytes of each longer one
  // (as b0 * 256 + b1), once each: a walk that looks for the entries a block of bytes at a time.
  const std::vector<unsigned char>& single_bytes() const { return single_bytes_; }
  const std::vector<std::uint16_t>& first_pairs() const { return first_pairs_; }

  // Calls f(length, first, count) for each text of the table that stands at p of `text`, the
  // longest first, with the entries of that text (one per language); stops when f returns true.
  template <class F>
  void matches(std::string_view text, std::size_t p, F f) const {
    std::size_t found[max_matches];
    const std::size_t n = collect(text, p, found);
    for (std::size_t i = n; i-- > 0;) {
      const std::size_t first = found[i];
      std::size_t count = 1;
      while (first + count < entries_.size() && entries_[first + count].text == entries_[first].text) ++count;
      if (f(entries_[first].text.size(), &entries_[first], count)) return;
    }
  }

  // The entry for exactly this text and language (or one for both), or null.
  const lexicon_entry* find(std::string_view text, bool english) const;

 private:
  static constexpr std::size_t max_matches = 32;
  std::size_t collect(std::string_view text, std::size_t p, std::size_t* found) const;
  void index();

  std::vector<lexicon_entry> entries_;  // by text, then language
  static unsigned three_byte_key(unsigned char b0, unsigned char b1, unsigned char b2) {
    return ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  }
  // The first two bytes of the entries, or the first character where it takes three bytes (a
  // common ideograph's two first bytes are shared by 63 others).
  std::vector<std::uint64_t> pairs_ = std::vector<std::uint64_t>(65536 / 64);
  std::vector<std::uint64_t> triples_ = std::vector<std::uint64_t>(65536 / 64);
  std::uint64_t single_[4] = {};
  std::array<bool, 256> lead_bytes_{};  // the first bytes of the entries, a byte each
  std::vector<unsigned char> single_bytes_;
  std::vector<std::uint16_t> first_pairs_;
};

// The built-in lexicon, parsed once on first use.
const lexicon_table& builtin_lexicon();

// Appends an entry's reading as the lexicon writes it, in either language (an English reading
// needs no space of its own at its end: the text's own space stands after the word).
void append_lexicon_reading(const lexicon_entry& e, bool english, Out out);

// The text of src/text/lexicon.tsv, compiled in by the build.
extern const char builtin_lexicon_tsv[];

}  // namespace tnrules
