// Addresses, codes and identifiers: URLs, e-mail addresses, telephone numbers, hexadecimal
// codes, dotted numbers (versions, IP addresses), labels, page ranges, codes of letters and
// digits, the rules' fixed tokens and character references.
#include "match.hpp"

namespace tnrules::running_text {

namespace {

// A fixed token and the class it takes.
struct token {
  std::string_view text;
  span_class what;
  bool any_case;  // also in lower and mixed case (Covid-19); else exactly as written (3M, not 3m)
};

// The rules' tokens that start with a digit or a letter: a word of letters is tried for one
// only where it holds a digit or goes on with one of :.@&+#'-_% (so TPEFRU's MAN O' WAR, a word
// of letters before a space, is not among them).
// clang-format off
constexpr std::array<token, 22> tokens = {{
    {"B.1.621", span_class::brand_token, false},
    {"PCHOME24H", span_class::code_table, true},   {"COVID-19", span_class::code_table, true},
    {"A1PLUS", span_class::product_name, true},    {"PEER5", span_class::brand_token, false},
    {"AT&T", span_class::brand_token, false},      {"9M88", span_class::brand_token, false},
    {"9TO5", span_class::code_table, false},       {"R&B", span_class::brand_token, true},
    {"CO2", span_class::brand_token, false},       {"M.2", span_class::brand_token, false},
    {"AA+", span_class::brand_token, false},       {"B2C", span_class::code_table, false},
    {"B2B", span_class::code_table, false},        {"P2P", span_class::code_table, false},
    {"C2C", span_class::code_table, false},        {"C2B", span_class::code_table, false},
    {"O2O", span_class::code_table, false},        {"C++", span_class::plus_sharp, false},
    {"U2", span_class::brand_token, false},        {"C#", span_class::plus_sharp, false},
    {"F#", span_class::plus_sharp, false},
}};
// 3M and 7-11 are entries of the built-in lexicon (src/text/lexicon.tsv).
// clang-format on

bool url_char(char32_t c) {
  return c > 0x20 && c < 0x7F && c != '<' && c != '>' && c != '"' && c != '\'' && c != '`' && c != '{' &&
         c != '}' && c != '|' && c != '\\' && c != '^' && c != '(' && c != ')' && c != '[' && c != ']';
}
bool domain_char(char32_t c) { return is_ascii_alnum(c) || c == '-'; }
bool local_char(char32_t c) {
  return is_ascii_alnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-' || c == '&';
}

// Telephone numbers at p. `bracket`: p follows an opening bracket, (02)2345-6789, which the span
// then starts with.
void phone(const line& s, std::size_t p, best& b, bool bracket) {
  // Groups of digits joined by dashes, or by spaces (a mobile number), or a bracketed area code.
  unsigned digits = 0, groups = 0;
  std::size_t q = p, end = 0;
  char32_t sep = 0;
  while (groups < 6) {  // no telephone number has more groups; a bounded look keeps the walk linear
    number g = s.read_int(q, 10);
    if (!g) break;
    digits += g.digits;
    ++groups;
    end = g.end;
    char32_t c = s.at(g.end);
    if (bracket && groups == 1 && is_close_paren(c) && is_digit(s.at(s.skip_spaces(s.next(g.end))))) {
      q = s.skip_spaces(s.next(g.end));
      continue;
    }
    if (!(is_dash(c) || c == ' ') || !is_digit(s.at(s.next(g.end)))) break;
    if (sep != 0 && sep != c) break;
    sep = c;
    q = s.next(g.end);
  }
  if (end && digit_of(s.at(p)) == 0 && !is_word_char(s.at(end))) {
    const bool mobile = groups == 1 && digits == 10 && s.at(s.next(p)) == '9';
    const bool toll_free = groups == 1 && digits == 10 && s.ascii_at(p, "0800", false);
    const bool grouped = groups >= 2 && digits >= 9 && digits <= 11 &&
                         (sep != ' ' || (digits == 10 && s.at(s.next(p)) == '9'));
    if ((mobile || toll_free || grouped) && (!bracket || groups >= 2)) b.offer(end, span_class::phone);
  }
  if (bracket || groups > 1) return;
  // A short number after 撥打, 專線, 客服, ...: a service number. One that starts with 1 to 9 is
  // taken only where six bytes or fewer of digits are followed by no full stop.
  number n = s.read_int(p, 6);
  if (!n || n.digits < 3 || is_word_char(s.at(n.end))) return;
  if (digit_of(s.at(p)) != 0 && (s.at(n.end) == '.' || n.end - p > 6)) return;
  if (s.any_word_before<phone_words>(s.label_end_before(p))) b.offer(n.end, span_class::service_number);
}

}  // namespace

void match_url(const line& s, std::size_t p, best& b) {
  if (!is_ascii_letter(s.at(p))) return;
  // The first word goes on with a colon (a scheme) or a point (www., a domain).
  if (const char32_t f = s.at(s.alnum_end(p)); f != ':' && f != '.') return;
  std::size_t q = 0;
  for (std::string_view scheme : {"HTTPS://", "HTTP://", "FTP://", "WWW."})
    if (s.ascii_at(p, scheme, true)) {
      q = p + scheme.size();
      break;
    }
  if (q) {
    if (!is_ascii_alnum(s.at(q))) return;
  } else {
    // A bare domain with a well-known ending: example.com, gov.tw.
    if (s.before(p) == '@' || s.before(p) == '.') return;
    std::size_t d = p, last_label = p;
    unsigned labels = 0;
    while (d < s.size() && d - p < 253) {
      std::size_t e = d;
      while (e < s.size() && domain_char(s.at(e)) && e - d < 63) ++e;
      if (e == d) break;
      ++labels;
      last_label = d;
      d = e;
      if (s.at(d) != '.' || !is_ascii_alnum(s.at(d + 1))) break;
      ++d;
    }
    if (labels < 2) return;
    std::string_view tld = s.text().substr(last_label, d - last_label);
    bool known = false;
    for (std::string_view t :
         {"com", "net", "org", "edu", "gov", "tw", "io", "jp", "cn", "hk", "uk", "info", "biz"})
      known = known || tld == t;
    if (!known || s.at(d) == '@' || is_ascii_alnum(s.at(d))) return;
    q = d;
    if (s.at(q) != '/') return b.offer(q, span_class::url);
  }
  while (q < s.size() && url_char(s.at(q))) ++q;
  while (q > p && (s.byte(q - 1) == '.' || s.byte(q - 1) == ',' || s.byte(q - 1) == ';' ||
                   s.byte(q - 1) == ':' || s.byte(q - 1) == '!' || s.byte(q - 1) == '?'))
    --q;
  b.offer(q, span_class::url);
}

void match_email(const line& s, std::size_t p, best& b) {
  if (!is_ascii_alnum(s.at(p)) || local_char(s.before(p))) return;
  std::size_t q = p;
  while (q < s.size() && local_char(s.at(q)) && q - p <= 64) ++q;
  if (s.at(q) != '@' || q - p > 64) return;
  std::size_t d = q + 1, end = 0, last = 0;
  unsigned labels = 0;
  bool letters_last = false;
  while (d < s.size() && d - q < 253) {
    std::size_t e = d;
    last = d;
    letters_last = true;
    while (e < s.size() && domain_char(s.at(e)) && e - d < 63) {
      letters_last = letters_last && is_ascii_letter(s.at(e));
      ++e;
    }
    if (e == d) break;
    ++labels;
    end = e;
    d = e;
    if (s.at(d) != '.' || !is_ascii_alnum(s.at(d + 1))) break;
    ++d;
  }
  if (!(labels >= 2 && letters_last && end - last >= 2)) return;
  b.offer(end, span_class::email);
  // A path after the address (sdf@example.com/123-sm): read with it, in English.
  if (s.at(end) == '/' && url_char(s.at(end + 1))) {
    std::size_t r = end + 1;
    while (r < s.size() && url_char(s.at(r)) && s.at(r) != '@' && r - end < 256) ++r;
    while (r > end + 1 && (s.byte(r - 1) == '.' || s.byte(r - 1) == ',' || s.byte(r - 1) == ';' ||
                           s.byte(r - 1) == ':' || s.byte(r - 1) == '!' || s.byte(r - 1) == '?'))
      --r;
    if (r > end + 1) b.offer(r, span_class::email_path);
  }
}

void match_phone(const line& s, std::size_t p, best& b) { phone(s, p, b, false); }

// (02)2345-6789: the span starts at the bracket.
void match_bracket_phone(const line& s, std::size_t p, best& b) {
  if (is_open_paren(s.at(p)) && is_digit(s.at(s.next(p)))) phone(s, s.next(p), b, true);
}

// +886 2 2345 6789, +1-800-555-0199.
void match_international_phone(const line& s, std::size_t p, best& b) {
  if (!is_plus(s.at(p)) || !sign_before_number(s, p)) return;
  std::size_t q = s.next(p);
  unsigned digits = 0, groups = 0;
  std::size_t end = 0;
  while (groups < 6) {
    number g = s.read_int(q, 4);
    if (!g) break;
    digits += g.digits;
    ++groups;
    end = g.end;
    char32_t c = s.at(g.end);
    if (!(is_dash(c) || c == ' ') || !is_digit(s.at(s.next(g.end)))) break;
    q = s.next(g.end);
  }
  if (end && groups >= 2 && digits >= 9 && digits <= 15 && !is_word_char(s.at(end)))
    b.offer(end, span_class::phone);
}

// 0x and hexadecimal digits.
void match_hex(const line& s, std::size_t p, best& b) {
  if (s.at(p) != '0' || (s.at(p + 1) != 'x' && s.at(p + 1) != 'X')) return;
  std::size_t q = p + 2;
  while (q < s.size() && (is_ascii_digit(s.at(q)) || (s.at(q) >= 'a' && s.at(q) <= 'f') ||
                          (s.at(q) >= 'A' && s.at(q) <= 'F')))
    ++q;
  if (q > p + 2 && !is_word_char(s.at(q))) b.offer(q, span_class::hex_code);
}

// Dotted numbers: versions (17.2.1), IP addresses (192.168.1.1), 802.11.
void match_dotted(const line& s, std::size_t p, best& b) {
  if (is_point(s.before(p))) return;
  std::size_t q = p;
  unsigned parts = 0;
  bool byte_parts = true;
  while (true) {
    number n = s.read_int(q, 4);
    if (!n) return;
    ++parts;
    byte_parts = byte_parts && n.digits <= 3 && n.value <= 255;
    q = n.end;
    if (s.at(q) != '.' || !is_ascii_digit(s.at(q + 1))) break;
    q = q + 1;
  }
  if (is_word_char(s.at(q)) && parts >= 3) return;
  if (parts >= 3) return b.offer(q, parts == 4 && byte_parts ? span_class::ip_address : span_class::version);
  if (parts == 2 && s.ascii_at(p, "802.11", false) && q == p + 6 &&
      (is_ascii_letter(s.at(q)) || s.word_before(p, U"IEEE ")))
    b.offer(q, span_class::wifi_standard);
}

// v1.2.3, V14.2.1.
void match_version_letter(const line& s, std::size_t p, best& b) {
  if (s.at(p) != 'v' && s.at(p) != 'V') return;
  std::size_t q = p + 1;
  number n = s.read_int(q, 4);
  if (!n || s.at(n.end) != '.' || !is_ascii_digit(s.at(n.end + 1))) return;
  q = n.end;
  while (s.at(q) == '.' && is_ascii_digit(s.at(q + 1))) {
    number part = s.read_int(q + 1, 4);
    if (!part) return;
    q = part.end;
  }
  if (!is_word_char(s.at(q))) b.offer(q, span_class::version_letter);
}

// A letter and dotted numbers: B.1.1.7.
void match_dotted_id(const line& s, std::size_t p, best& b) {
  if (!is_upper(s.at(p))) return;
  std::size_t q = p + 1;
  unsigned dots = 0;
  while (s.at(q) == '.' && is_ascii_digit(s.at(q + 1))) {
    number n = s.read_int(q + 1, 4);
    if (!n) return;
    q = n.end;
    ++dots;
  }
  if (dots >= 2 && !is_word_char(s.at(q))) b.offer(q, span_class::dotted_id);
}

// No.5, Vol.3.
void match_label(const line& s, std::size_t p, best& b) {
  if (const char c = p < s.size() ? s.byte(p) : '\0'; c != 'N' && c != 'n' && c != 'V' && c != 'v') return;
  for (std::string_view l : {"No.", "NO.", "no.", "Vol.", "VOL.", "vol."})
    if (s.ascii_at(p, l, false) && is_ascii_digit(s.at(p + l.size()))) {
      number n = s.read_int(p + l.size(), 9);
      if (n && !is_word_char(s.at(n.end))) b.offer(n.end, span_class::label);
    }
}

// Page ranges: P3-5, pp.12-15, p. 3~4.
void match_pages(const line& s, std::size_t p, best& b) {
  if (s.at(p) != 'P' && s.at(p) != 'p') return;
  // The word holds an ASCII digit or goes on with a point or a space (so not P３-５).
  const std::size_t w = s.alnum_end(p);
  const char32_t f = s.at(w);
  bool digit = false;
  for (std::size_t i = p; i < w; ++i) digit = digit || is_ascii_digit(static_cast<unsigned char>(s.byte(i)));
  if (!digit && f != '.' && f != ' ') return;
  std::size_t q = p + 1;
  if (s.at(q) == 'P' || s.at(q) == 'p') ++q;
  if (s.at(q) == '.') ++q;
  if (s.at(q) == ' ') ++q;
  number a = s.read_int(q, 5);
  if (!a) return;
  std::size_t m = s.skip_spaces(a.end);
  if (!is_dash(s.at(m)) && !is_tilde(s.at(m))) return;
  number c = s.read_int(s.skip_spaces(s.next(m)), 5);
  if (c && !is_word_char(s.at(c.end))) b.offer(c.end, span_class::page_range);
}

// A code of letters and digits: A4, MP3, i7-12700H, PM2.5, H1N1.
void match_code(const line& s, std::size_t p, best& b) {
  if (!is_ascii_letter(s.at(p))) return;
  // A word of lower-case letters before a hyphen and a number is a prefix, no code (mid-1980s,
  // pre-2020): the number is read on its own.
  if (const std::size_t w = s.alnum_end(p); w - p >= 2 && s.at(w) == '-' && is_ascii_digit(s.at(w + 1))) {
    bool lower = true;
    for (std::size_t i = p; i < w && lower; ++i) lower = s.byte(i) >= 'a' && s.byte(i) <= 'z';
    if (lower) return;
  }
  std::size_t q = p, end = 0;
  bool digit = false, short_runs = true;
  unsigned run = 0;
  while (q < s.size() && q - p < 32) {
    const char32_t c = s.at(q);
    if (is_ascii_letter(c)) {
      run = 0;
    } else if (is_ascii_digit(c)) {
      digit = true;
      short_runs = short_runs && ++run <= 2;
    } else if ((c == '-' || c == '.') && is_ascii_alnum(s.at(q + 1)) && end == q) {
      if (c == '.' && !(is_ascii_digit(s.before(q)) && is_ascii_digit(s.at(q + 1)))) break;
      run = c == '.' ? run : 0;
      ++q;
      continue;
    } else {
      break;
    }
    ++q;
    end = q;
  }
  if (!digit || is_word_char(s.at(end)) || q - p >= 32) return;
  b.offer(end, short_runs ? span_class::code_short : span_class::code);
}

// The characters the tokens start with, either case for those read in any case: most words start
// with none of them.
constexpr std::array<bool, 128> token_starts = [] {
  std::array<bool, 128> a{};
  for (const token& t : tokens) {
    const char c = t.text[0];
    a[static_cast<unsigned char>(c)] = true;
    if (t.any_case && c >= 'A' && c <= 'Z') a[static_cast<unsigned char>(c - 'A' + 'a')] = true;
  }
  return a;
}();

// The rules' fixed tokens: R&B, COVID-19, C++, ...
void match_tokens(const line& s, std::size_t p, best& b) {
  if (p >= s.size() || static_cast<unsigned char>(s.byte(p)) >= 0x80 ||
      !token_starts[static_cast<unsigned char>(s.byte(p))])
    return;
  for (const token& t : tokens) {
    if (!s.ascii_at(p, t.text, t.any_case)) continue;
    const std::size_t e = p + t.text.size();
    const char32_t after = s.at(e);
    if (is_word_char(after) || (t.text.back() == '+' && after == '+') || after == '#') continue;
    b.offer(e, t.what);
  }
}

// &#20013;: a reference to a printable character. Any other reference is markup, taken to be
// left as written, its digits unread.
void match_char_ref(const line& s, std::size_t p, best& b) {
  if (s.at(p) != '&' || s.at(p + 1) != '#') return;
  number n = s.read_int(p + 2, 7);
  if (!n || s.at(n.end) != ';') return;
  const std::uint64_t v = n.value;
  // Only characters that can stand in a line: no controls, surrogates or non-characters.
  const bool readable = v >= 0x20 && !(v >= 0x7F && v <= 0x9F) && !(v >= 0xD800 && v <= 0xDFFF) &&
                        v <= 0x10FFFF && (v & 0xFFFE) != 0xFFFE;
  b.offer(n.end + 1, readable ? span_class::char_ref : span_class::unread);
}

}  // namespace tnrules::running_text
