// Finding the spans of a line of running text. One walk over each line; at a character that can
// start a span, the matchers of that character are tried (dispatch.cpp); the longest match wins
// and, between matches as long, the class of lower priority (classes.def). Every matcher looks
// ahead a bounded distance or takes all it has read, so the walk is linear in the line's length.
// An entry of the lexicon comes before the patterns: the walk takes it where it stands, and no
// pattern found before it may reach into it.
//
// The walk also keeps the script of the words around each span, which picks its language: in a
// line that holds Chinese, a span among Latin words is English only where the run of Latin text
// around it holds an ordinary English word; a line of English words (Latin letters outside its
// spans and no Chinese) reads every span in English; a line of no words at all reads Mandarin.
//
// The reference finder walks the same way but tries every matcher at every position, with no
// gates and no dispatch by character: the tests and the fuzzer hold the finder to it.
#include <algorithm>
#include <optional>
#include <vector>

#include "../api/lexicon_access.hpp"
#include "match.hpp"
#include "running_text.hpp"
#include "script.hpp"
#include "starts.hpp"

namespace tnrules::running_text {

namespace {

// Nothing starts inside a word or a run of digits: a letter after a letter or digit, a digit
// after a digit.
bool inside_word(char32_t last, char32_t c) {
  return is_word_char(last) && (is_ascii_letter(c) || (is_digit(c) && is_digit(last)));
}

class walk {
 public:
  walk(std::string_view text, std::size_t begin, mode m, const lexicon_table& lexicon,
       std::vector<found_span>& out, bool latin)
      : s_(text),
        begin_(begin),
        mode_(m),
        lexicon_(lexicon),
        out_(out),
        latin_(latin),
        left_at_(begin),
        span_begin_(begin),
        span_end_(begin) {}

  // Whether a span was read in Mandarin by the choice of its neighbours, or a match was dropped
  // for it.
  bool chose_mandarin() const { return chose_mandarin_; }

  // The walk stops only at the places the bytes say a span may start (start_places) and where
  // an entry of the lexicon that starts with no letter or digit may start, and tries the
  // matchers only at a character that can start a span outside a word. The script of the words
  // before a span is looked up from the span backwards when it is needed (left_at), which gives
  // what the reference walk's character-by-character notes give.
  void run() {
    const std::string_view t = s_.text();
    const std::size_t n = t.size();
    start_places<> at(t, lexicon_.may_lead(0xEF) && lexicon_.may_start("，", 0));
    lexicon_places entries(lexicon_, t);
    std::size_t p = begin_;
    while ((p = std::min(at.next(p), entries.next(p))) < n) {
      const unsigned char lead = static_cast<unsigned char>(t[p]);
      if (lexicon_.may_lead(lead) && lexicon_.may_start(t, p))
        if (const std::size_t e = take_entry(p)) {
          p = e;
          continue;
        }
      // The bytes rule out a letter or digit inside a word of ASCII characters; one after a
      // full-width character is checked here.
      const bool after_wide = p > 0 && static_cast<unsigned char>(t[p - 1]) >= 0x80;
      char32_t c = lead;
      std::size_t len = 1;
      unsigned start = 0;
      switch (byte_kinds[lead]) {
        case byte_kind::digit:
          start = after_wide && is_digit(s_.before(p)) ? 0 : static_cast<unsigned>(span_start::digit);
          break;
        case byte_kind::letter:
          start = after_wide && is_word_char(s_.before(p)) ? 0 : static_cast<unsigned>(span_start::letter);
          break;
        case byte_kind::sign:
          start = start_of(c);
          break;
        case byte_kind::decode:
          c = utf8_decode(t, p, len);
          start = start_of(c);
          if (start != 0 && is_fw_digit(c) && is_digit(s_.before(p))) start = 0;  // inside a run of digits
          break;
        case byte_kind::other:  // a place of the lexicon's alone
          len = utf8_lead_length(lead);
          break;
      }
      if (start != 0) {
        const best b = match_before_entries(p, [&](const line& l, best& x) { match_at(l, p, start, x); });
        if (b.end > p) {
          take(p, b);
          p = b.end;
          continue;
        }
      }
      p += len;
    }
  }

  void run_reference() {
    std::size_t p = begin_;
    const std::size_t n = s_.size();
    while (p < n) {
      left_at_ = p;  // this walk notes every character as it goes
      if (const std::size_t e = take_entry(p)) {
        p = e;
        left_at(p);
        continue;
      }
      std::size_t len;
      const char32_t c = utf8_decode(s_.text(), p, len);
      if (!inside_word(s_.before(p), c)) {
        const best b = match_before_entries(p, [&](const line& l, best& x) { match_everything(l, p, x); });
        if (b.end > p) {
          take(p, b);
          p = b.end;
          left_at(p);
          continue;
        }
      }
      note(c);
      p += len;
    }
  }

 private:
  line s_;
  std::size_t begin_;
  mode mode_;
  const lexicon_table& lexicon_;
  std::vector<found_span>& out_;
  bool latin_;                      // the line holds Latin letters
  std::optional<latin_runs> runs_;  // its ordinary words, found when a span first needs them
  script left_ = script::none;      // the script of the last word before left_at_
  std::size_t left_at_;
  std::size_t span_begin_, span_end_;  // the span taken last, when after left_at_
  std::size_t right_from_ = 0;         // the last position the right-hand script was looked up from
  std::size_t right_at_ = 0;           // where that look-up stopped
  script right_ = script::none;        // and what it found
  bool right_valid_ = false;
  bool chose_mandarin_ = false;

  // The best match at p; where an entry of the lexicon starts inside it, the best of those that
  // end before the entry, which comes before the patterns.
  template <class Match>
  best match_before_entries(std::size_t p, Match match) {
    best b = best_at(p, [&](best& x) { match(s_, x); });
    if (b.end > p) {
      const std::size_t q = entry_inside(s_.next(p), b.end);
      if (q < b.end) {
        const line before_entry(s_.text().substr(0, q));
        b = best_at(p, [&](best& x) { match(before_entry, x); });
      }
    }
    return b;
  }

  // Where an entry of the lexicon stands as a whole word in [p, end), or end (next_lexicon_entry,
  // here where a match is only a few bytes long).
  std::size_t entry_inside(std::size_t p, std::size_t end) const {
    const std::string_view t = s_.text();
    for (std::size_t q = p; q < end; ++q) {
      if (!lexicon_.may_lead(static_cast<unsigned char>(t[q]))) continue;
      // Nor does one start inside a word of ASCII letters and digits (lexicon_word_at).
      if (q > 0 && is_ascii_alnum(static_cast<unsigned char>(t[q])) &&
          is_ascii_alnum(static_cast<unsigned char>(t[q - 1])))
        continue;
      if (!lexicon_.may_start(t, q)) continue;
      bool found = false;
      lexicon_.matches(t, q, [&](std::size_t len, const lexicon_entry*, std::size_t) {
        found = lexicon_word_at(s_, q, q + len);
        return found;
      });
      if (found) return q;
    }
    return end;
  }

  // The longest entry at p that is read in the language of its place; its end, or 0.
  std::size_t take_entry(std::size_t p) {
    std::size_t taken = 0;
    lexicon_.matches(s_.text(), p, [&](std::size_t len, const lexicon_entry* first, std::size_t count) {
      if (!lexicon_word_at(s_, p, p + len)) return false;
      const bool english = english_at(p, p + len);
      const lexicon_entry* chosen = nullptr;
      for (std::size_t i = 0; i < count; ++i) {
        const lexicon_language l = first[i].lang;
        if (l == (english ? lexicon_language::en : lexicon_language::zh)) chosen = &first[i];
        if (l == lexicon_language::any && chosen == nullptr) chosen = &first[i];
      }
      if (chosen == nullptr) return false;
      out_.push_back({p, p + len, span_class::lexicon, english, chosen});
      pending(p, p + len);
      taken = p + len;
      return true;
    });
    return taken;
  }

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

  // Whether the span [p, end) is read in English.
  bool english_at(std::size_t p, std::size_t end) {
    switch (mode_) {
      case mode::english:
        return true;
      case mode::mandarin:
        return false;
      case mode::english_line:
        return !has_cjk(p, end);
      case mode::mandarin_line:
        if (!latin_) {  // no Latin word on the line: no English beside any span
          chose_mandarin_ = true;
          return false;
        }
        break;
      case mode::neighbours:
        break;
    }
    bool english = false;
    if (const script l = left_at(p); l != script::cjk && !has_cjk(p, end)) {
      const script r = right_of(end);
      english = (l == script::latin || r == script::latin) && r != script::cjk;
      if (english && mode_ == mode::mandarin_line) {
        if (!runs_) runs_.emplace(s_, begin_, s_.size());
        english = latin_ && runs_->word_near(p, end);
      }
    }
    if (!english) chose_mandarin_ = true;
    return english;
  }

  void take(std::size_t p, const best& b) {
    if (b.what != span_class::unread) emit(p, b);
    pending(p, b.end);
  }

  // The span [p, end) taken: its characters count for the language of later spans only where no
  // character after it says a script, and are looked at then (left_at).
  void pending(std::size_t p, std::size_t end) {
    left_at(p);
    span_begin_ = p;
    span_end_ = end;
  }

  // The script of the last word before p (at or after left_at_): that of the last character
  // between left_at_ and p that says one, or left_ when none does. In the span taken last, a
  // point (3.5, a URL) ends no clause: only letters and ideographs count there.
  script left_at(std::size_t p) {
    if (p == left_at_) return left_;
    for (std::size_t q = p; q > left_at_;) {
      const script k = script_of(utf8_decode_before(s_.text(), q, q));
      if (k == script::none || (k == script::stop && q >= span_begin_ && q < span_end_)) continue;
      left_ = k == script::stop ? script::none : k;
      break;
    }
    left_at_ = span_begin_ = span_end_ = p;
    return left_;
  }

  // The reference walk's note of a character outside a span.
  void note(char32_t c) {
    switch (script_of(c)) {
      case script::latin:
        left_ = script::latin;
        break;
      case script::cjk:
        left_ = script::cjk;
        break;
      case script::stop:
        left_ = script::none;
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
      if (static_cast<unsigned char>(s_.byte(q)) < 0x80) {  // no ASCII character is
        ++q;
        continue;
      }
      std::size_t len;
      if (script_of(utf8_decode(s_.text(), q, len)) == script::cjk) return true;
      q += len;
    }
    return false;
  }

  void emit(std::size_t p, const best& b) {
    const class_info& ci = info(b.what);
    // A class with no English reading asks the words around it only where the line's reading
    // may yet be chosen by what was read in Mandarin. A span its English rule would lose Chinese
    // of (3-5樓 read "three to five") keeps Mandarin.
    const bool english = (ci.english.rule != rule_id::NONE || mode_ == mode::neighbours) &&
                         english_at(p, b.end) && ci.english.rule != rule_id::NONE &&
                         !(ci.english_part == english_span::latin_only && has_cjk(p, b.end));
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
        case english_span::latin_only:
          break;
      }
    }
    if (end > begin) out_.push_back({begin, end, b.what, english});
  }
};

template <bool Reference>
void find_all(std::string_view text, language lang, const lexicon_table& lexicon,
              std::vector<found_span>& out) {
  out.clear();
  // Line by line: the language of a line is chosen by what the line holds.
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string_view::npos ? text.size() : end;
    const std::string_view upto = text.substr(0, end);
    const auto walk_with = [&](mode m, bool latin) {
      walk w(upto, begin, m, lexicon, out, latin);
      if constexpr (Reference)
        w.run_reference();
      else
        w.run();
      return w.chose_mandarin();
    };
    if (lang == language::english) {
      walk_with(mode::english, true);
    } else if (lang == language::mandarin) {
      walk_with(mode::mandarin, true);
    } else {
      const line_kind k = kind_of(text.substr(begin, end - begin));
      if (k.chinese) {
        walk_with(mode::mandarin_line, k.latin);
      } else {
        const std::size_t first = out.size();
        const bool mandarin = walk_with(mode::neighbours, k.latin);
        // English words outside the spans make it an English line: read again, every span in
        // English.
        if (k.latin && mandarin && letters_outside(text, begin, end, out, first)) {
          out.resize(first);
          walk_with(mode::english_line, true);
        }
      }
    }
    begin = end + 1;
  }
}

}  // namespace

void find_spans(std::string_view text, language lang, const lexicon_table& lexicon,
                std::vector<found_span>& out) {
  find_all<false>(text, lang, lexicon, out);
}

void find_spans(std::string_view text, language lang, std::vector<found_span>& out) {
  find_all<false>(text, lang, builtin_lexicon(), out);
}

void find_spans_reference(std::string_view text, language lang, const lexicon_table& lexicon,
                          std::vector<found_span>& out) {
  find_all<true>(text, lang, lexicon, out);
}

void find_spans_reference(std::string_view text, language lang, std::vector<found_span>& out) {
  find_all<true>(text, lang, builtin_lexicon(), out);
}

}  // namespace tnrules::running_text
