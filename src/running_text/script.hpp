// The script of the words around a span, which picks the language it is read in: what a
// character says, the ordinary English words of a line among Chinese, and what a whole line holds.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "match.hpp"
#include "running_text.hpp"

namespace tnrules::running_text {

enum class script : std::uint8_t { none, latin, cjk, stop };

// What a character says about the language around it.
inline script script_of(char32_t c) {
  if (c < 0x80) {
    if (is_ascii_letter(c)) return script::latin;
    if (c == '.' || c == '!' || c == '?' || c == ';' || c == '\n' || c == '\r') return script::stop;
    return script::none;
  }
  if (is_ideograph(c)) return script::cjk;
  if ((c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) return script::latin;
  if (c == 0x3000) return script::none;
  if ((c >= 0x3001 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x312F) || (c >= 0xAC00 && c <= 0xD7AF) ||
      (c >= 0x1100 && c <= 0x11FF))
    return script::cjk;  // CJK punctuation, kana, bopomofo, hangul
  if (c >= 0xFF01 && c <= 0xFF65 && !is_fw_digit(c) && !is_fw_letter(c)) return script::cjk;  // ，：！ ...
  return script::none;
}

// How the language of a span is chosen.
enum class mode : std::uint8_t {
  mandarin,      // every span in Mandarin
  english,       // every span in English
  english_line,  // a line of English words: every span that holds no Chinese in English
  neighbours,    // a line without Chinese, first pass: by the words on either side
  mandarin_line  // a line that holds Chinese: by the words on either side, and an ordinary
                 // English word in the run of Latin text around the span
};

// The ordinary English words of a line and the characters that end a run of Latin text, for the
// spans of a Mandarin line that stand among Latin words.
class latin_runs {
 public:
  // Of the barriers between two words only the first and the last are kept: a look-up between
  // them finds no word on that side either way.
  latin_runs(const line& s, std::size_t begin, std::size_t end);
  latin_runs(const latin_runs&) = delete;
  latin_runs& operator=(const latin_runs&) = delete;

  // An ordinary word in the run of Latin text around [p, e), outside it.
  bool word_near(std::size_t p, std::size_t e) const {
    const auto b = std::lower_bound(barriers_.begin(), barriers_.end(), p);
    const std::size_t left = b == barriers_.begin() ? 0 : *(b - 1);
    const auto r = std::lower_bound(barriers_.begin(), barriers_.end(), e);
    const std::size_t right_end = r == barriers_.end() ? static_cast<std::size_t>(-1) : *r;
    auto w = std::lower_bound(words_.begin(), words_.end(), word{left, 0});
    if (w != words_.end() && w->end <= p) return true;
    w = std::lower_bound(words_.begin(), words_.end(), word{e, 0});
    return w != words_.end() && w->end <= right_end;
  }

 private:
  struct word {
    std::size_t begin, end;
    bool operator<(const word& o) const { return begin < o.begin; }
  };
  static bool q_is_word(const line& s, std::size_t q) { return is_word_char(s.at(q)); }
  // Not part of an address or a code (www.example.com, 3m), nor the unit or the half of the day
  // after a number (5 kg, 3 pm).
  static bool ordinary_edges(const line& s, std::size_t p, std::size_t q);
  // The words and barriers of the line read last on the thread: one line's at a time.
  struct scratch {
    std::vector<word> words;
    std::vector<std::size_t> barriers;
  };
  std::vector<word>& words_;
  std::vector<std::size_t>& barriers_;
};

// What a line holds: Chinese (its writing or its full-width punctuation), and Latin letters.
struct line_kind {
  bool chinese = false, latin = false;
};

// What the line holds.
line_kind kind_of(std::string_view line_text);

// Latin letters in [begin, end) outside the spans from `first` on.
bool letters_outside(std::string_view text, std::size_t begin, std::size_t end,
                     const std::vector<found_span>& spans, std::size_t first);

}  // namespace tnrules::running_text
