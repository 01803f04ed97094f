// Finding the spans of a line of running text. One walk over the line; at a character that can
// start a span, the matchers of that character are tried (dispatch.cpp); the longest match wins
// and, between matches as long, the class of lower priority (classes.def). Every matcher looks
// ahead a bounded distance or takes all it has read, so the walk is linear in the line's length.
// The walk also keeps the script of the words around each span, which picks its language.
//
// The reference finder walks the same way but tries every matcher at every position, with no
// gates and no dispatch by character: the tests and the fuzzer hold the finder to it.
#include <vector>

#include "match.hpp"
#include "running_text.hpp"

namespace tnrules::running_text {

namespace {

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

// Nothing starts inside a word or a run of digits: a letter after a letter or digit, a digit
// after a digit.
bool inside_word(char32_t last, char32_t c) {
  return is_word_char(last) && (is_ascii_letter(c) || (is_digit(c) && is_digit(last)));
}

class walk {
 public:
  walk(std::string_view text, language lang, std::vector<found_span>& out)
      : s_(text), lang_(lang), out_(out) {}

  void run() {
    std::size_t p = 0;
    char32_t last = 0;  // the character before p
    const std::string_view t = s_.text();
    const std::size_t n = t.size();
    while (p < n) {
      const unsigned char lead = static_cast<unsigned char>(t[p]);
      // The common cases without decoding: an ideograph (U+4E00 to U+9FFF, lead byte E4 B8 to
      // E9), which starts no span; a lower-case letter inside a word; a space.
      if ((lead >= 0xE5 && lead <= 0xE9) || (lead == 0xE4 && static_cast<unsigned char>(t[p + 1]) >= 0xB8)) {
        left_ = script::cjk;
        last = U'中';
        p += 3;
        continue;
      }
      if ((lead >= 'a' && lead <= 'z' && is_word_char(last)) || lead == ' ') {
        if (lead != ' ') left_ = script::latin;
        last = lead;
        ++p;
        continue;
      }
      std::size_t len;
      const char32_t c = utf8_decode(t, p, len);
      if (!inside_word(last, c) && start_of(c) != 0) {
        const best b = best_at(p, [&](best& x) { match_at(s_, p, c, x); });
        if (b.end > p) {
          take(p, b);
          p = b.end;
          last = s_.before(p);
          continue;
        }
      }
      note(c, false);
      last = c;
      p += len;
    }
  }

  void run_reference() {
    std::size_t p = 0;
    const std::size_t n = s_.size();
    while (p < n) {
      std::size_t len;
      const char32_t c = utf8_decode(s_.text(), p, len);
      if (!inside_word(s_.before(p), c)) {
        const best b = best_at(p, [&](best& x) { match_everything(s_, p, x); });
        if (b.end > p) {
          take(p, b);
          p = b.end;
          continue;
        }
      }
      note(c, false);
      p += len;
    }
  }

 private:
  line s_;
  language lang_;
  std::vector<found_span>& out_;
  script left_ = script::none;   // the script of the last word before the walk's position
  std::size_t right_from_ = 0;   // the last position the right-hand script was looked up from
  std::size_t right_at_ = 0;     // where that look-up stopped
  script right_ = script::none;  // and what it found
  bool right_valid_ = false;

  // The best match at p of those read in the language of their place: a class that is not read
  // there gives way to the best of the others.
  template <class Match>
  best best_at(std::size_t p, Match match) {
    best b;
    match(b);
    if (b.end <= p || !skipped(p, b)) return b;
    class_set excluded;
    do {
      excluded.set(static_cast<std::size_t>(b.what));
      b = best{};
      b.excluded = &excluded;
      match(b);
    } while (b.end > p && skipped(p, b));
    b.excluded = nullptr;
    return b;
  }

  bool skipped(std::size_t p, const best& b) {
    if (b.what == span_class::unread) return false;
    const class_info& c = info(b.what);
    if (c.mandarin.rule != rule_id::SKIP && c.english.rule != rule_id::SKIP) return false;
    return reading_of(c, english_at(p, b.end)).rule == rule_id::SKIP;
  }

  // Whether the span [p, end) is among English words.
  bool english_at(std::size_t p, std::size_t end) {
    if (lang_ == language::english) return true;
    if (lang_ != language::automatic || has_cjk(p, end)) return false;
    const script r = right_of(end);
    return (left_ == script::latin || r == script::latin) && left_ != script::cjk && r != script::cjk;
  }

  void take(std::size_t p, const best& b) {
    if (b.what != span_class::unread) emit(p, b);
    note_span(p, b.end);
  }

  // The characters of a span, for the language of later spans. A point inside a span (3.5, a
  // URL) ends no clause, so only letters and ideographs count.
  void note_span(std::size_t p, std::size_t end) {
    while (p < end) {
      const unsigned char lead = static_cast<unsigned char>(s_.byte(p));
      if (lead < 0x80) {
        if (is_ascii_letter(lead)) left_ = script::latin;
        ++p;
      } else {
        std::size_t len;
        note(utf8_decode(s_.text(), p, len), true);
        p += len;
      }
    }
  }

  void note(char32_t c, bool in_span) {
    switch (script_of(c)) {
      case script::latin:
        left_ = script::latin;
        break;
      case script::cjk:
        left_ = script::cjk;
        break;
      case script::stop:
        if (!in_span) left_ = script::none;
        break;
      case script::none:
        break;
    }
  }

  // The script of the first word at or after p, up to the end of the clause. Look-ups come in
  // increasing order of p; one that starts before the last one's stopping point has its answer.
  script right_of(std::size_t p) {
    if (right_valid_ && p >= right_from_ && p <= right_at_) return right_;
    right_from_ = p;
    right_ = script::none;
    while (p < s_.size()) {
      std::size_t len;
      const script k = script_of(utf8_decode(s_.text(), p, len));
      if (k == script::latin || k == script::cjk) {
        right_ = k;
        break;
      }
      if (k == script::stop) break;
      p += len;
    }
    right_at_ = p;
    right_valid_ = true;
    return right_;
  }

  bool has_cjk(std::size_t b, std::size_t e) const {
    for (std::size_t q = b; q < e;) {
      std::size_t len;
      if (script_of(utf8_decode(s_.text(), q, len)) == script::cjk) return true;
      q += len;
    }
    return false;
  }

  void emit(std::size_t p, const best& b) {
    const class_info& ci = info(b.what);
    const bool english = english_at(p, b.end) && ci.english.rule != rule_id::NONE;
    std::size_t begin = p, end = b.end;
    if (english) {
      switch (ci.english_part) {
        case english_span::whole:
          break;
        case english_span::after_sign:
          if (!is_digit(s_.at(begin))) begin = s_.next(begin);
          break;
        case english_span::amount_only:
          end = b.aux;
          break;
        case english_span::phone_groups:
          if (is_open_paren(s_.at(begin))) begin = s_.next(begin);
          // Each group between spaces alone; a run of spaces makes no empty span.
          for (std::size_t q = begin; q < end; ++q)
            if (s_.byte(q) == ' ') {
              if (q > begin) out_.push_back({begin, q, b.what, english});
              begin = q + 1;
            }
          break;
      }
    }
    if (end > begin) out_.push_back({begin, end, b.what, english});
  }
};

}  // namespace

void find_spans(std::string_view text, language lang, std::vector<found_span>& out) {
  out.clear();
  walk(text, lang, out).run();
}

void find_spans_reference(std::string_view text, language lang, std::vector<found_span>& out) {
  out.clear();
  walk(text, lang, out).run_reference();
}

}  // namespace tnrules::running_text
