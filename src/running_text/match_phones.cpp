// Telephone numbers as North America writes them (555-1234, (123) 123-5678, 1-800-...), emergency
// and service numbers and the numbers after call, dial, 撥打 or 打, an extension after 分機,
// identifiers of dash-joined groups (ISBN), and the other places digits are read one by one
// (90後, a bus's number).
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// An exact run of `n` ASCII digits at p, standing alone; its end, or 0.
std::size_t group_at(const line& s, std::size_t p, unsigned n) {
  for (unsigned i = 0; i < n; ++i)
    if (!is_ascii_digit(s.at(p + i))) return 0;
  return is_digit(s.at(p + n)) ? 0 : p + n;
}

bool phone_sep(char32_t c) { return c == '-' || c == '.' || c == ' '; }

// ext. 12, x12, extension 12 after a number at e; the end, or e.
std::size_t extension_after(const line& s, std::size_t e) {
  std::size_t q = s.skip_spaces(e);
  if (q == e && s.at(q) != 'x') return e;
  for (std::string_view w : {"extension", "Extension", "ext.", "Ext.", "EXT.", "ext", "Ext", "EXT", "x"})
    if (s.ascii_at(q, w, false)) {
      std::size_t r = s.skip_spaces(q + w.size());
      const number n = s.read_int(r, 6);
      if (n && is_ascii_digit(s.at(r)) && !is_word_char(s.at(n.end))) return n.end;
    }
  return e;
}

// Letters of a number spelt in words after 1-800: GO-U-HAUL, FLOWERS; the end, or 0.
std::size_t letter_groups(const line& s, std::size_t p) {
  std::size_t q = p, end = 0;
  for (int groups = 0; groups < 6; ++groups) {
    const std::size_t w = s.alnum_end(q);
    if (w == q) break;
    end = w;
    if (!is_dash(s.at(w)) || !is_ascii_alnum(s.at(s.next(w)))) break;
    q = s.next(w);
  }
  return end && !is_word_char(s.at(end)) ? end : 0;
}

// Words after which a short run of digits is read one by one in English.
constexpr std::array<std::u32string_view, 22> digit_words_en = {
    U"call", U"Call",    U"dial", U"Dial", U"text", U"Text",     U"phone",    U"Phone",
    U"pin",  U"PIN",     U"otp",  U"OTP",  U"code", U"Code",     U"passcode", U"zip",
    U"ZIP",  U"account", U"ext",  U"ssn",  U"SSN",  U"extension"};
// Words between such a word and the digits: PIN is 1234, call number 911.
constexpr std::array<std::string_view, 4> linking_words = {"is", "number", "no", "No"};

// The end of the English word before p and its spaces, skipping a colon, a # and the words that
// link a label to its digits.
std::size_t label_word_end(const line& s, std::size_t p) {
  std::size_t q = p;
  for (int i = 0; i < 3; ++i) {
    while (q > 0 && s.at(s.prev(q)) == ' ') q = s.prev(q);
    if (q > 0 && (s.before(q) == ':' || s.before(q) == '#' || s.before(q) == '.')) {
      q = s.prev(q);
      continue;
    }
    bool linked = false;
    for (std::string_view w : linking_words)
      if (q >= w.size() && s.ascii_at(q - w.size(), w, false) && !is_ascii_letter(s.before(q - w.size())) &&
          q - w.size() < q) {
        q -= w.size();
        linked = true;
        break;
      }
    if (!linked) break;
  }
  return q;
}

// Emergency and service numbers, read one by one beside a word of calling or of the service
// (撥打119, 110報案, 1999市民熱線); elsewhere they are numbers (AQI為119, 112敗).
constexpr std::array<std::string_view, 18> service = {"110",  "112",  "119",  "113",  "165",  "166",
                                                      "1922", "1925", "1950", "1955", "1957", "1966",
                                                      "1968", "1991", "1995", "1996", "1999", "0800"};
constexpr std::array<std::u32string_view, 15> service_after = {U"專線", U"熱線", U"報案", U"報警", U"反詐",
                                                               U"保護", U"市民", U"客服", U"諮詢", U"求救",
                                                               U"通報", U"救護", U"消防", U"火警", U"檢舉"};
constexpr std::array<std::u32string_view, 4> call_after = {U"打電話", U"打個電話", U"報案", U"求救"};
// Words before a number that count it: 第110, 共119人.
constexpr std::u32string_view counting_before = U"第共約逾達近有每超";

bool in_list(std::string_view digits, const auto& list) {
  for (std::string_view x : list)
    if (x == digits) return true;
  return false;
}

bool words_after(const line& s, std::size_t e, const auto& words) {
  const std::size_t q = s.skip_spaces(e);
  for (std::u32string_view w : words)
    if (s.word_at(q, w)) return true;
  return false;
}

// A word of the service within the few characters after e (1955勞工諮詢專線), in the clause.
bool service_word_near(const line& s, std::size_t e) {
  std::size_t q = s.skip_spaces(e);
  for (int i = 0; i < 6 && q < s.size() && is_ideograph(s.at(q)); ++i, q = s.next(q))
    for (std::u32string_view w : service_after)
      if (s.word_at(q, w)) return true;
  return false;
}

// The ASCII digits of [p, e), or empty when others are among them.
std::string_view ascii_digits(const line& s, std::size_t p, std::size_t e) {
  for (std::size_t i = p; i < e; ++i)
    if (!is_ascii_digit(s.at(i))) return {};
  return s.text().substr(p, e - p);
}

}  // namespace

// 555-1234, 123-123-5678, (123) 123-5678, +1 123-123-5678, 1-800-555-0199, 555.555.5555,
// 1-800-GO-U-HAUL, 111-11-1111, with an extension after it.
void match_phone_en(const line& s, std::size_t p, best& b) {
  std::size_t q = p;
  bool prefix = false;
  if (is_plus(s.at(q))) {
    if (!sign_before_number(s, q)) return;
    q = s.next(q);
    const number c = s.read_int(q, 3);
    if (!c) return;
    q = c.end;
    if (s.at(q) == ' ' || s.at(q) == '-') ++q;
    prefix = true;
  } else if (is_digit(s.at(q))) {
    if (s.joined_before(q) || is_digit(s.before(q))) return;
    if (s.at(q) == '1' && (s.at(q + 1) == '-' || s.at(q + 1) == ' ') && is_ascii_digit(s.at(q + 2))) {
      // 1-800-...: the country's 1 before an area code
      if (group_at(s, q + 2, 3) && phone_sep(s.at(q + 5))) {
        q += 2;
        prefix = true;
      }
    }
  } else if (!is_open_paren(s.at(q))) {
    return;
  }
  std::size_t e = 0;
  if (is_open_paren(s.at(q))) {  // (123) 123-5678, (123)-123-5678
    const std::size_t a = group_at(s, s.next(q), 3);
    if (!a || !is_close_paren(s.at(a))) return;
    std::size_t r = s.next(a);
    if (s.at(r) == ' ' || s.at(r) == '-') ++r;
    const std::size_t x = group_at(s, r, 3);
    if (!x || !(s.at(x) == '-' || s.at(x) == '.' || s.at(x) == ' ')) return;
    e = group_at(s, x + 1, 4);
  } else if (const std::size_t a = group_at(s, q, 3)) {
    const char32_t sep = s.at(a);
    if (!phone_sep(sep)) return;
    if (const std::size_t x = group_at(s, a + 1, 3); x && s.at(x) == sep) {
      e = group_at(s, x + 1, 4);  // 123-123-5678
    } else if (const std::size_t x2 = group_at(s, a + 1, 2); x2 && sep == '-' && s.at(x2) == '-' && !prefix) {
      e = group_at(s, x2 + 1, 4);  // 111-11-1111
    } else if (!prefix && sep == '-' && !s.joined_before(p)) {
      // 555-1234: seven digits, the exchange not a round number (200-3000 is a range).
      const std::size_t l = group_at(s, a + 1, 4);
      const bool round = s.at(q + 1) == '0' && s.at(q + 2) == '0';
      const bool thousands = l && s.at(a + 2) == '0' && s.at(a + 3) == '0' && s.at(a + 4) == '0';
      if (l && digit_of(s.at(q)) >= 2 && !round && !thousands) e = l;
    }
    // 1-800-FLOWERS, 1-800-GO-U-HAUL: a toll-free number spelt in letters.
    if (!e && prefix && sep == '-' && s.at(q) == '8' && is_ascii_letter(s.at(a + 1)))
      e = letter_groups(s, a + 1);
  }
  if (!e) return;
  // A last short group (123-123-5678-1111).
  if (is_dash(s.at(e)) && is_ascii_digit(s.at(e + 1))) {
    const number g = s.read_int(e + 1, 4);
    if (g && !is_word_char(s.at(g.end)) && !is_dash(s.at(g.end))) e = g.end;
  }
  if (is_word_char(s.at(e)) || (is_dash(s.at(e)) && is_word_char(s.at(e + 1))) || s.decimal_at(e)) return;
  b.offer(extension_after(s, e), span_class::phone_en);
}

// Numbers read one by one for what stands before or after them: call 911, PIN 1234, card ending
// in 8876; 撥打119或110, 打110, 給12315打個電話, 1999市民熱線, and 110, 112, 119 alone.
void match_service(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p) || is_digit(s.before(p))) return;
  const number n = s.read_int(p, 10);
  if (!n || is_word_char(s.at(n.end)) || s.decimal_at(n.end) || is_colon(s.at(n.end)) ||
      (is_date_sep(s.at(n.end)) && is_digit(s.at(s.next(n.end)))) ||
      (s.at(n.end) == ',' && is_digit(s.at(n.end + 1))))
    return;
  const char32_t before = s.before(p);
  // English: after a word of calling or a label of digits (the character before is a space or a
  // mark of a label, never an ideograph).
  if (before < 0x80 && n.digits >= 2) {
    const std::size_t w = label_word_end(s, p);
    if (w < p && (s.any_word_before<digit_words_en>(w) || s.word_before(w, U"ending in")))
      b.offer(n.end, span_class::service_en);
  }
  // Mandarin (as the service numbers after a word of calling, no full stop after the number).
  if (n.digits < 3 || n.digits > 6 || s.at(n.end) == '.') return;
  const std::string_view d = ascii_digits(s, p, n.end);
  const bool listed = in_list(d, service);
  const bool joint =
      before == U'或' || before == U'、' || before == U'和' || before == U'及' || before == '/';
  const char32_t after = s.at(s.skip_spaces(n.end));
  const bool call_next = after == U'打' || after == U'報' || after == U'求';
  // Most numbers are none of these: nothing more to look at.
  if (!listed && !joint && !call_next && before != U'打') return;
  const std::size_t u = s.unit_word_end(n.end);
  const bool counted = u != 0 || contains(counting_before, before);
  bool service_number = false;
  if (listed && !counted &&
      (service_word_near(s, n.end) || s.any_word_before<phone_words>(s.label_end_before(p))))
    service_number = true;
  if (before == U'打' && !counted) service_number = true;
  if (call_next && words_after(s, n.end, call_after)) service_number = true;
  // A second number after 或, 、, 和 or 及 (撥打119或110).
  if (!service_number && joint) {
    std::size_t q = s.prev(p);
    std::size_t r = q;
    while (r > 0 && is_digit(s.before(r))) r = s.prev(r);
    if (r < q && q - r <= 18 &&
        (s.any_word_before<phone_words>(s.label_end_before(r)) || s.before(r) == U'打'))
      service_number = !counted;
  }
  if (service_number) b.offer(n.end, span_class::service_number);
}

// 分機是#1234: the # read with the digits.
void match_extension(const line& s, std::size_t p, best& b) {
  if (s.at(p) != '#' || !is_digit(s.at(p + 1))) return;
  const number n = s.read_int(p + 1, 8);
  if (!n || is_word_char(s.at(n.end))) return;
  std::size_t q = p;
  if (q > 0 && (s.before(q) == U'是' || s.before(q) == U'為' || is_colon(s.before(q)))) q = s.prev(q);
  if (q > 0 && s.before(q) == ' ') q = s.prev(q);
  if (s.word_before(q, U"分機")) b.offer(n.end, span_class::extension);
}

// 978-986-123-456-7, and groups of digits joined by dashes after 序號, 訂單編號, 書號, ISBN ...
void match_dashed_id(const line& s, std::size_t p, best& b) {
  if (!is_ascii_digit(s.at(p)) || s.joined_before(p) || is_digit(s.before(p))) return;
  std::size_t q = p, e = 0;
  unsigned groups = 0, digits = 0;
  while (groups < 8) {
    const number g = s.read_int(q, 9);
    if (!g || !is_ascii_digit(s.at(q))) break;
    ++groups;
    digits += g.digits;
    e = g.end;
    if (!is_dash(s.at(e)) || !is_ascii_digit(s.at(s.next(e)))) break;
    q = s.next(e);
  }
  if (groups < 3 || is_word_char(s.at(e)) || (is_dash(s.at(e)) && is_word_char(s.at(s.next(e))))) return;
  const bool isbn =
      (s.ascii_at(p, "978", false) || s.ascii_at(p, "979", false)) && (digits == 13 || digits == 10);
  const std::size_t l = s.label_end_before(p);
  const bool label = s.any_word_before<id_words>(l) || s.word_before(l, U"書號") || s.word_before(l, U"ISBN");
  if (isbn || (label && digits >= 6)) b.offer(e, span_class::dashed_id);
}

// 90後 and 00後 (a generation), a bus's number (307號公車), a train's (自強號123次, 110車次): digit
// by digit.
void match_digit_cues(const line& s, std::size_t p, best& b) {
  if (!is_digit(s.at(p)) || s.joined_before(p) || is_digit(s.before(p))) return;
  const number n = s.read_int(p, 4);
  if (!n || !n.plain() || s.decimal_at(n.end)) return;
  const std::size_t e = n.end;
  if (n.digits == 2 && n.value % 5 == 0 && s.at(e) == U'後' && !s.word_at(s.next(e), U"面") &&
      !s.word_at(s.next(e), U"來") && !s.word_at(s.next(e), U"方") && !s.word_at(s.next(e), U"續"))
    return b.offer(e, span_class::digits);
  // 110車次 is a train, but 加開120車次 a count of them.
  const bool counted = contains(U"開共約計有達減", s.before(p));
  if (n.digits >= 3 && (s.word_at(e, U"號公車") || s.word_at(e, U"路公車") || s.word_at(e, U"號列車") ||
                        (s.word_at(e, U"車次") && !counted)))
    return b.offer(e, span_class::digits);
  if (n.digits >= 3 && s.at(e) == U'次' && s.before(p) == U'號') b.offer(e, span_class::digits);
}

}  // namespace tnrules::running_text
