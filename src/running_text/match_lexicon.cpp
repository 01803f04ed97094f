// The lexicon in the walk: where an entry stands as a whole word, and the next place one does.
#include "../api/lexicon_access.hpp"
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// Characters that join the words on either side of them into one (www.3M.com, x-3M, 7-11-3).
bool joiner(char32_t c) {
  return c == '.' || c == '@' || c == '/' || c == '_' || c == '-' || c == '+' || c == '&' || c == '#' ||
         c == '%' || c == ':' || c == '\'' || is_dash(c) || is_point(c) || is_slash(c);
}

// Words a number counts: before them a number is no name (7-11歲 is a range, 7-11門市 the shop).
constexpr std::u32string_view counted_after_number = U"歲點月日號天人個年次時分秒倍成元度週周級名位樓層台期";

}  // namespace

bool lexicon_word_at(const line& s, std::size_t p, std::size_t e) {
  if (is_word_char(s.at(p))) {
    const char32_t before = s.before(p);
    if (is_word_char(before)) return false;
    if (joiner(before) && is_word_char(s.before(s.prev(p)))) return false;
  }
  const char32_t last = s.before(e), after = s.at(e);
  if (is_word_char(last)) {
    if (is_word_char(after)) return false;
    if (joiner(after) && is_word_char(s.at(s.next(e)))) return false;
    if (is_digit(last) && (is_percent(after) || after == 0xB0 || contains(counted_after_number, after) ||
                           s.unit_word_end(e) > s.next(e)))
      return false;
  }
  return true;
}

std::size_t next_lexicon_entry(const line& s, std::size_t p, std::size_t end, const lexicon_table& lexicon) {
  const std::string_view t = s.text();
  // Byte by byte: an entry is UTF-8, so no continuation byte is the first of one.
  for (; p < end; ++p) {
    if (!lexicon.may_lead(static_cast<unsigned char>(t[p])) || !lexicon.may_start(t, p)) continue;
    bool found = false;
    lexicon.matches(t, p, [&](std::size_t len, const lexicon_entry*, std::size_t) {
      found = lexicon_word_at(s, p, p + len);
      return found;
    });
    if (found) return p;
  }
  return end;
}

}  // namespace tnrules::running_text
