// Finding the spans of a line of running text. One walk over the line; at a character that can
// start a span, every pattern that fits is tried and the longest match wins (on a tie, the first
// pattern tried, which is the more specific one). Every pattern looks ahead a bounded distance or
// takes all it has read, so the walk is linear in the line's length.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "running_text.hpp"

namespace tnrules::running_text {

namespace {

// ---------------------------------------------------------------------------------------------
// Characters. The finder only runs on strict UTF-8 (the line is checked first), so a character
// is decoded without checks.

inline char32_t decode(std::string_view s, std::size_t p, std::size_t& len) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[p + i])); };
  const char32_t c = b(0);
  if (c < 0x80) [[likely]] {
    len = 1;
    return c;
  }
  if (c < 0xE0) {
    len = 2;
    return ((c & 0x1F) << 6) | (b(1) & 0x3F);
  }
  if (c < 0xF0) {
    len = 3;
    return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  }
  len = 4;
  return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_fw_digit(char32_t c) { return c >= 0xFF10 && c <= 0xFF19; }
constexpr bool is_digit(char32_t c) { return is_ascii_digit(c) || is_fw_digit(c); }
constexpr int digit_of(char32_t c) { return static_cast<int>(is_ascii_digit(c) ? c - '0' : c - 0xFF10); }
constexpr bool is_upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_letter(char32_t c) { return is_upper(c) || (c >= 'a' && c <= 'z'); }
constexpr bool is_ascii_alnum(char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c); }
constexpr bool is_fw_letter(char32_t c) {
  return (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}
// Letters and digits that make one word with a span next to them.
constexpr bool is_word_char(char32_t c) { return is_ascii_alnum(c) || is_fw_digit(c) || is_fw_letter(c); }
// The rules' dash_cells: - － – — ─ −.
constexpr bool is_dash(char32_t c) {
  return c == '-' || c == 0xFF0D || c == 0x2013 || c == 0x2014 || c == 0x2500 || c == 0x2212;
}
constexpr bool is_tilde(char32_t c) { return c == '~' || c == 0xFF5E; }
constexpr bool is_slash(char32_t c) { return c == '/' || c == 0xFF0F; }
constexpr bool is_colon(char32_t c) { return c == ':' || c == 0xFF1A; }
constexpr bool is_point(char32_t c) { return c == '.' || c == 0xFF0E; }
constexpr bool is_plus(char32_t c) { return c == '+' || c == 0xFF0B; }
constexpr bool is_percent(char32_t c) { return c == '%' || c == 0xFF05 || c == 0xFE6A; }
constexpr bool is_open_paren(char32_t c) { return c == '(' || c == 0xFF08; }
constexpr bool is_close_paren(char32_t c) { return c == ')' || c == 0xFF09; }
constexpr bool is_roman_char(char32_t c) { return c >= 0x2160 && c <= 0x217F; }
// A dash or tilde that joins the two ends of a range.
constexpr bool is_range_mark(char32_t c) { return is_dash(c) || is_tilde(c); }
constexpr bool is_range_word(char32_t c) { return c == U'到' || c == U'至'; }

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// A set of ideographs (U+4E00 to U+9FFF), one bit each, for the long lists looked up at every
// number.
struct ideograph_set {
  std::array<std::uint64_t, (0xA000 - 0x4E00) / 64> bits{};
  constexpr explicit ideograph_set(std::u32string_view chars) {
    for (char32_t c : chars) bits[(c - 0x4E00) / 64] |= std::uint64_t{1} << ((c - 0x4E00) % 64);
  }
  constexpr bool has(char32_t c) const {
    return c >= 0x4E00 && c < 0xA000 && ((bits[(c - 0x4E00) / 64] >> ((c - 0x4E00) % 64)) & 1) != 0;
  }
};

// Characters a lone 2 is read 兩 before (兩個, 兩公斤, 兩小時): NWMSFW reads 2 and the word's
// first character. 月 日 號 樓 時 and the like read 二 and need no such help.
constexpr std::u32string_view measure_list =
    U"個人位名隻條張本件台臺輛架艘家間座棟層所次回趟遍場局屆期天年週周分秒點倍成元塊角毛萬億千百兆"
    U"克斤份杯瓶罐包盒箱袋片顆粒支枝根把對雙套組種項樣款句頁篇首部集章節行列碗餐頓口步歲度季股筆戶"
    U"票題道門圈輪碼吋寸尺升噸磅里格打串幅封堂班排批米公小星禮";
constexpr ideograph_set measure_chars(measure_list);

// Words that may follow the second number of a range and decide its reading (年 for years, 月 號
// 樓 for 二): the range rule reads them with the numbers. Two-character words first.
constexpr std::array<std::u32string_view, 14> unit_words = {U"公斤", U"公尺", U"公里", U"公分", U"公升",
                                                            U"公克", U"公噸", U"公頃", U"小時", U"分鐘",
                                                            U"星期", U"禮拜", U"個月", U"年級"};
constexpr std::u32string_view unit_chars = U"月日號樓時級代";

// The rules' CJK ideograph test (is_cjk_char), on a code point: the unified ideographs first, as
// they are by far the most frequent.
inline bool is_ideograph(char32_t c) {
  if (c >= 0x4E00 && c <= 0x9FFF) return true;
  if (c < 0x2E80) return false;
  return (c <= 0x2EFF) || (c >= 0x2F00 && c <= 0x2FDF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2A6DF) || (c >= 0x2A700 && c <= 0x2B73F) ||
         (c >= 0x2B740 && c <= 0x2EBEF) || (c >= 0x2F800 && c <= 0x2FA1F) || (c >= 0x30000 && c <= 0x3134A);
}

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

// ---------------------------------------------------------------------------------------------

// A number as written: digits, optionally thousands groups with ASCII commas, optionally a point
// and digits.
struct number {
  std::size_t end = 0;  // past the number; 0: no number
  unsigned digits = 0;  // of the integer part
  unsigned frac = 0;    // digits after the point
  bool commas = false;
  bool leading_zero = false;  // the integer part starts with 0 and has more digits
  std::uint64_t value = 0;    // the integer part, saturating
  double real = 0;            // the value with its fraction, for comparisons
  explicit operator bool() const { return end != 0; }
  bool integer() const { return frac == 0; }
  bool plain() const { return frac == 0 && !commas; }
  bool lone_two() const { return digits == 1 && value == 2 && plain(); }
};

// The longest match at one position, and the first pattern of that length. A match read as
// reading::count_ is text to copy as it stands, its digits unread.
struct best {
  std::size_t end = 0;
  reading what = reading::number;
  std::size_t aux = 0;  // a position some readings need (the slash of a unit price)
  void offer(std::size_t e, reading r, std::size_t a = 0) {
    if (e > end) {
      end = e;
      what = r;
      aux = a;
    }
  }
};

// A fixed token and the reading it takes.
struct token {
  std::string_view text;
  reading what;
  bool any_case;  // also in lower and mixed case (Covid-19); else exactly as written (3M, not 3m)
};

// clang-format off
constexpr std::array<token, 25> tokens = {{
    {"MAN O' WAR", reading::brand_token, true}, {"B.1.621", reading::brand_token, false},
    {"PCHOME24H", reading::code_table, true},   {"COVID-19", reading::code_table, true},
    {"A1PLUS", reading::product_name, true},    {"PEER5", reading::brand_token, false},
    {"AT&T", reading::brand_token, false},      {"9M88", reading::brand_token, false},
    {"9TO5", reading::code_table, false},       {"R&B", reading::brand_token, true},
    {"CO2", reading::brand_token, false},       {"M.2", reading::brand_token, false},
    {"AA+", reading::brand_token, false},       {"B2C", reading::code_table, false},
    {"B2B", reading::code_table, false},        {"P2P", reading::code_table, false},
    {"C2C", reading::code_table, false},        {"C2B", reading::code_table, false},
    {"O2O", reading::code_table, false},        {"C++", reading::plus_sharp, false},
    {"3M", reading::brand_token, false},        {"U2", reading::brand_token, false},
    {"C#", reading::plus_sharp, false},         {"F#", reading::plus_sharp, false},
    {"7-11", reading::store_name, false},
}};
// clang-format on

// Names a regnal numeral follows (Elizabeth II, Louis XIV).
constexpr std::array<std::string_view, 40> regnal_names = {
    "Alexander", "Alfonso",   "Benedict", "Catherine", "Charles", "Clement", "Constantine", "Edward",
    "Elizabeth", "Ferdinand", "Francis",  "Frederick", "George",  "Gregory", "Gustav",      "Henry",
    "Innocent",  "Ivan",      "James",    "John",      "Leo",     "Leopold", "Louis",       "Ludwig",
    "Mary",      "Napoleon",  "Nicholas", "Paul",      "Peter",   "Philip",  "Pius",        "Ramesses",
    "Richard",   "Rudolf",    "Stephen",  "Urban",     "Victor",  "Wilhelm", "William",     "Xerxes"};

// Words after which digits are an identifier read digit by digit, and after which a short digit
// run is a service number.
constexpr std::array<std::u32string_view, 19> id_words = {
    U"編號", U"號碼", U"代碼",     U"序號", U"帳號", U"單號", U"代號", U"統編", U"密碼", U"驗證碼",
    U"條碼", U"卡號", U"郵遞區號", U"工號", U"學號", U"貨號", U"分機", U"ID",   U"No"};
constexpr std::array<std::u32string_view, 12> phone_words = {
    U"電話", U"專線", U"市話", U"手機", U"撥打", U"撥", U"來電", U"熱線", U"客服", U"傳真", U"Tel", U"TEL"};
// Words before a time of day's second end (上午9:00至下午5:00).
constexpr std::array<std::u32string_view, 8> day_parts = {U"上午", U"下午", U"中午", U"晚上",
                                                          U"早上", U"凌晨", U"傍晚", U"清晨"};
// Words that end the name of a book before a chapter and verse (約翰福音3:16).
constexpr std::u32string_view book_ends = U"音書記篇言傳歌";
// Words that make a:b a score or a ratio, not a time.
constexpr std::array<std::u32string_view, 5> ratio_words = {U"比分", U"比數", U"比例", U"比率", U"以"};
// Words after which a/b is a date even when it could be a fraction.
constexpr std::u32string_view date_followers = U"起前後止到至開截出上發當晚早中凌午(（";
// Words after which a number in brackets is a weekday.
constexpr std::u32string_view weekday_chars = U"一二三四五六日天";
constexpr std::u32string_view roman_context_after = U"世章卷集部冊篇期代屆幕季版";
constexpr std::u32string_view address_chars = U"路街巷弄段道衖里鄰";
constexpr std::u32string_view range_units_after_7_11 =
    U"歲點月日號天人個年次時分秒倍成元度週周級名位樓層台期";

// ---------------------------------------------------------------------------------------------

class finder {
 public:
  finder(std::string_view text, language lang, std::vector<found_span>& out)
      : s_(text), lang_(lang), out_(out) {}

  void run() {
    std::size_t p = 0;
    char32_t last = 0;  // the character before p
    const std::size_t n = s_.size();
    while (p < n) {
      const unsigned char lead = static_cast<unsigned char>(s_[p]);
      // The common cases without decoding: an ideograph (U+4E00 to U+9FFF, lead byte E4 B8 to
      // E9), which starts no span; a lower-case letter inside a word; a space.
      if ((lead >= 0xE5 && lead <= 0xE9) || (lead == 0xE4 && static_cast<unsigned char>(s_[p + 1]) >= 0xB8)) {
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
      const char32_t c = decode(s_, p, len);
      // Nothing starts inside a word or a run of digits.
      const bool inside = is_word_char(last) && (is_ascii_letter(c) || (is_digit(c) && is_digit(last)));
      if (!inside && may_start(c)) {
        best b;
        match_at(p, c, b);
        if (b.end > p) {
          if (b.what != reading::count_) emit(p, b);
          note_span(p, b.end);
          p = b.end;
          last = before(p);
          continue;
        }
      }
      note(c, false);
      last = c;
      p += len;
    }
  }

 private:
  std::string_view s_;
  language lang_;
  std::vector<found_span>& out_;
  mutable std::size_t int_at_ = std::string_view::npos, number_at_ = std::string_view::npos;
  mutable number int_, number_;
  script left_ = script::none;   // the script of the last word before the walk's position
  std::size_t right_from_ = 0;   // the last position the right-hand script was looked up from
  std::size_t right_at_ = 0;     // where that look-up stopped
  script right_ = script::none;  // and what it found
  bool right_valid_ = false;

  // --- access --------------------------------------------------------------------------------
  std::size_t size() const { return s_.size(); }
  char32_t at(std::size_t p) const {
    if (p >= s_.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s_[p]);
    if (c < 0x80) return c;
    std::size_t len;
    return decode(s_, p, len);
  }
  std::size_t next(std::size_t p) const {
    const unsigned char c = static_cast<unsigned char>(s_[p]);
    return p + (c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4);
  }
  std::size_t digits_end(std::size_t p) const {
    while (p < size() && is_digit(at(p))) p = next(p);
    return p;
  }
  std::size_t prev(std::size_t p) const {
    do --p;
    while (p > 0 && (static_cast<unsigned char>(s_[p]) & 0xC0) == 0x80);
    return p;
  }
  char32_t before(std::size_t p) const { return p == 0 ? 0 : at(prev(p)); }
  // p follows a separator that follows a digit (the 25 of 12/25, the 30 of 10:30): it is inside
  // a longer pattern, never the start of one. A colon after a word (時間：10:30) is punctuation.
  bool joined_before(std::size_t p) const {
    if (p == 0) return false;
    const char32_t c = before(p);
    return (is_date_sep(c) || is_colon(c)) && is_digit(before(prev(p)));
  }
  // A decimal point and a digit at p.
  bool decimal_at(std::size_t p) const { return is_point(at(p)) && is_digit(at(next(p))); }
  // A date separator and a digit at p: a date goes on (a full stop or a dash after it does not).
  bool field_at(std::size_t p) const { return is_date_sep(at(p)) && is_digit(at(next(p))); }
  bool word_char_before(std::size_t p) const { return is_word_char(before(p)); }
  // The characters of `w` stand at p; returns the position after them, or 0.
  std::size_t word_at(std::size_t p, std::u32string_view w) const {
    for (char32_t c : w) {
      if (p >= size() || at(p) != c) return 0;
      p = next(p);
    }
    return p;
  }
  // The characters of `w` end at p.
  bool word_before(std::size_t p, std::u32string_view w) const {
    for (std::size_t i = w.size(); i-- > 0;) {
      if (p == 0 || at(prev(p)) != w[i]) return false;
      p = prev(p);
    }
    return true;
  }
  bool ascii_at(std::size_t p, std::string_view w, bool any_case) const {
    if (s_.size() - p < w.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i) {
      char a = s_[p + i], b = w[i];
      if (any_case && a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
      if (a != b) return false;
    }
    return true;
  }
  // An at sign within `n` bytes from p: the cheap test before an e-mail address is looked for.
  bool at_sign_within(std::size_t p, std::size_t n) const {
    return std::memchr(s_.data() + p, '@', std::min(n, s_.size() - p)) != nullptr;
  }
  std::size_t skip_spaces(std::size_t p) const {
    while (p < size() && at(p) == ' ') ++p;
    return p;
  }
  // Before p, skipping a space, and a colon or 為 or 是 (電話：, ID: , 驗證碼為), the position a
  // label word ends at.
  std::size_t label_end_before(std::size_t p) const {
    if (p > 0 && at(prev(p)) == ' ') p = prev(p);
    if (p > 0) {
      const char32_t c = at(prev(p));
      if (is_colon(c) || c == '#' || c == U'為' || c == U'是') p = prev(p);
    }
    if (p > 0 && at(prev(p)) == ' ') p = prev(p);
    return p;
  }
  // One of the words of the list ends at p (and, for a Latin word, a word starts there).
  template <const auto& words>
  bool any_word_before(std::size_t p) const {
    if (p == 0) return false;
    const unsigned char b = static_cast<unsigned char>(s_[p - 1]);
    if (b < 0x80 && !is_ascii_letter(b)) return false;  // no word ends in a digit or a sign
    // The words' last characters, gathered once: most numbers follow none of them.
    static constexpr auto lasts = [] {
      std::array<char32_t, words.size()> a{};
      for (std::size_t i = 0; i < words.size(); ++i) a[i] = words[i].back();
      return a;
    }();
    const char32_t last = before(p);
    if (std::find(lasts.begin(), lasts.end(), last) == lasts.end()) return false;
    for (auto w : words)
      if (w.back() == last && word_before(p, w) && !(is_ascii_letter(w[0]) && word_char_before(p - w.size())))
        return true;
    return false;
  }

  // --- numbers --------------------------------------------------------------------------------
  // A run of at most `max` digits (and no more: a longer run is no match).
  // The patterns tried at one position read the same digits again and again: the last run and
  // the last number read are kept.
  number read_int(std::size_t p, unsigned max) const {
    if (p != int_at_) {
      number n;
      std::size_t q = p;
      while (q < size() && is_digit(at(q))) {
        ++n.digits;
        if (n.value < 100000000000000000ULL) n.value = n.value * 10 + static_cast<unsigned>(digit_of(at(q)));
        q = next(q);
      }
      n.leading_zero = n.digits >= 2 && digit_of(at(p)) == 0;
      n.end = n.digits ? q : 0;
      n.real = static_cast<double>(n.value);
      int_at_ = p;
      int_ = n;
    }
    return int_.digits > max ? number{} : int_;
  }

  number read_number(std::size_t p) const {
    if (p == number_at_) return number_;
    number_at_ = p;
    number_ = scan_number(p);
    return number_;
  }

  number scan_number(std::size_t p) const {
    number n;
    std::size_t q = p;
    for (; q < size() && is_digit(at(q)); q = next(q)) {
      if (n.value < 100000000000000000ULL) n.value = n.value * 10 + static_cast<unsigned>(digit_of(at(q)));
      ++n.digits;
    }
    if (n.digits == 0) return {};
    n.leading_zero = n.digits > 1 && digit_of(at(p)) == 0;
    // Thousands groups: ",ddd" after a first group of one to three digits.
    if (n.digits <= 3 && !n.leading_zero) {
      while (q + 4 <= size() && s_[q] == ',' && is_ascii_digit(at(q + 1)) && is_ascii_digit(at(q + 2)) &&
             is_ascii_digit(at(q + 3)) && !is_digit(at(q + 4))) {
        for (std::size_t i = 1; i <= 3; ++i)
          if (n.value < 100000000000000000ULL) n.value = n.value * 10 + (at(q + i) - '0');
        n.commas = true;
        n.digits += 3;
        q += 4;
      }
    }
    n.real = static_cast<double>(n.value);
    if (q < size() && is_point(at(q)) && is_digit(at(next(q)))) {
      double scale = 0.1;
      for (q = next(q); q < size() && is_digit(at(q)); q = next(q)) {
        if (n.frac < 18) n.real += digit_of(at(q)) * scale;
        scale /= 10;
        ++n.frac;
      }
    }
    n.end = q;
    return n;
  }

  // A measure word after a number: its length in bytes, or 0.
  std::size_t unit_word_end(std::size_t p) const {
    const char32_t c = at(p);
    if (!measure_chars.has(c) && !contains(unit_chars, c)) return 0;
    for (auto w : unit_words)
      if (w[0] == c)
        if (std::size_t e = word_at(p, w)) return e;
    return next(p);
  }

  // --- the walk ---------------------------------------------------------------------------------
  static bool may_start(char32_t c) {
    return is_digit(c) || is_ascii_letter(c) || is_dash(c) || is_plus(c) || c == '&' || is_roman_char(c) ||
           is_open_paren(c) || c == '$' || c == 0xFF04 || c == 0xFFE5 || c == 0xA5 || c == 0xFFE1 ||
           c == 0xA3 || c == 0x20AC || c == 0x20A9 || c == 0x20AB || c == 0x0E3F || c == 0x20B1 ||
           c == 0x20B9 || (c >= 0xFF21 && c <= 0xFF3A);  // ＮＴ＄
  }

  // Notes the character at p for the language of later spans; returns the next position.
  // The characters of a span, for the language of later spans. A point inside a span (3.5, a
  // URL) ends no clause, so only letters and ideographs count.
  void note_span(std::size_t p, std::size_t end) {
    while (p < end) {
      const unsigned char lead = static_cast<unsigned char>(s_[p]);
      if (lead < 0x80) {
        if (is_ascii_letter(lead)) left_ = script::latin;
        ++p;
      } else {
        p = note(p, true);
      }
    }
  }

  std::size_t note(std::size_t p, bool in_span) {
    std::size_t len;
    const char32_t c = decode(s_, p, len);
    note(c, in_span);
    return p + len;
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
    while (p < size()) {
      std::size_t len;
      const char32_t c = decode(s_, p, len);
      const script k = script_of(c);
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
      const char32_t c = decode(s_, q, len);
      if (script_of(c) == script::cjk) return true;
      q += len;
    }
    return false;
  }

  void emit(std::size_t p, const best& b) {
    bool english = false;
    if (lang_ == language::english) {
      english = true;
    } else if (lang_ == language::automatic && !has_cjk(p, b.end)) {
      const script r = right_of(b.end);
      english = (left_ == script::latin || r == script::latin) && left_ != script::cjk && r != script::cjk;
    }
    english = english && info(b.what).english.code != nullptr;
    std::size_t begin = p, end = b.end;
    if (english) {
      // English has no Chinese sign words: a sign before a percentage is left as written.
      if ((b.what == reading::percent || b.what == reading::per_mille) && !is_digit(at(begin)))
        begin = next(begin);
      // A price per unit reads its amount; the unit is left as written.
      if (b.what == reading::unit_price) end = b.aux;
      // The English digit reader keeps a bracketed number in Mandarin: the bracket is left out.
      if (b.what == reading::phone && is_open_paren(at(begin))) begin = next(begin);
    }
    // English digit words keep their own spaces: a number written in groups with spaces (+1 800
    // 555 0199) is read group by group, so that no group's reading doubles the space after it.
    if (english && b.what == reading::phone) {
      for (std::size_t q = begin; q < end; ++q)
        if (s_[q] == ' ') {
          out_.push_back({begin, q, b.what, english});
          begin = q + 1;
        }
    }
    out_.push_back({begin, end, b.what, english});
  }

  void match_at(std::size_t p, char32_t c, best& b) const {
    if (is_digit(c)) {
      at_digit(p, b);
    } else if (is_ascii_letter(c)) {
      at_letter(p, b);
    } else if (is_dash(c) || is_plus(c)) {
      at_sign(p, b);
    } else if (c == '&') {
      char_ref(p, b);
    } else if (is_open_paren(c)) {
      if (is_digit(at(next(p)))) phone(next(p), b, true);
    } else if (is_roman_char(c)) {
      std::size_t q = p;
      while (q < size() && is_roman_char(at(q))) q = next(q);
      b.offer(q, reading::roman);
    } else {
      money(p, b);
    }
  }

  // --- patterns at a digit ----------------------------------------------------------------------
  // Every pattern that starts with digits is tried only where the character after the digits
  // (or after the whole number) can go on with it: most numbers in text are followed by a word.
  void at_digit(std::size_t p, best& b) const {
    const std::size_t run = digits_end(p);
    const char32_t f = at(run);
    const number n = read_number(p);
    const char32_t g = at(n.end);
    const char32_t h = at(skip_spaces(n.end));
    const bool ascii_after = f < 0x80 && f != ' ';
    if (ascii_after &&
        (is_ascii_letter(f) || f == '@' || f == '.' || f == '_' || f == '%' || f == '+' || f == '-') &&
        at_sign_within(p, 65))
      email(p, b);
    if ((f == 'M' || f == 'T' || is_dash(f)) && (at(p) == '3' || at(p) == '7' || at(p) == '9'))
      fixed_tokens(p, b);
    if (f == 'x' || f == 'X') hex(p, b);
    if (f == U'月') datetime_range(p, b);
    if (is_date_sep(f) || f == U'年' || f == U'月' || is_tilde(f)) dates(p, f, n.digits, b);
    if (is_colon(f) || is_colon(g)) clock(p, b);
    const std::size_t label = label_end_before(p);
    if (digit_of(at(p)) == 0 ||
        (!is_word_char(f) && f != '.' && run - p <= 6 && any_word_before<phone_words>(label)))
      phone(p, b);
    if (is_percent(g) || g == U'‰' || is_range_mark(h) || is_range_word(h)) percent(p, b);
    if (is_slash(f)) slash_pair(p, b);
    if (h < 0x80 ? std::strchr("+-*xX=/", static_cast<int>(h)) != nullptr && h != 0
                 : (h == 0xD7 || h == 0xF7 || is_plus(h) || is_dash(h) || is_slash(h) || h == 0xFF0A ||
                    h == 0xFF1D))
      arithmetic(p, b);
    if (g == '^') power(p, b);
    if (f == '.') dotted(p, b);
    if (g == 0xB0) angle(p, b);
    if (f == 's' || f == 'n' || f == 'r' || f == 't' || f == 'S' || f == 'N' || f == 'R' || f == 'T')
      ordinal(p, b);
    if (is_range_mark(h) || is_range_word(h)) {
      ranges(p, b);
    } else if (g >= 0x4E00) {  // 2樓-5樓: a measure word and a range mark after it
      const std::size_t g1 = next(n.end);
      const char32_t a1 = at(g1), a2 = at(next(g1));
      if (is_range_mark(a1) || is_range_word(a1) || is_range_mark(a2) || is_range_word(a2) || a1 == ' ' ||
          a2 == ' ')
        if (std::size_t u = unit_word_end(n.end)) {
          const char32_t after_unit = at(skip_spaces(u));
          if (is_range_mark(after_unit) || is_range_word(after_unit)) ranges(p, b);
        }
    }
    plain_number(p, n, label, b);
  }

  void hex(std::size_t p, best& b) const {
    if (at(p) != '0' || (at(p + 1) != 'x' && at(p + 1) != 'X')) return;
    std::size_t q = p + 2;
    while (q < size() &&
           (is_ascii_digit(at(q)) || (at(q) >= 'a' && at(q) <= 'f') || (at(q) >= 'A' && at(q) <= 'F')))
      ++q;
    if (q > p + 2 && !is_word_char(at(q))) b.offer(q, reading::hex_code);
  }

  // A month and day written 12月25日 (or 號), for the date-time range.
  std::size_t month_day_zh(std::size_t p) const {
    number m = read_int(p, 2);
    if (!m || m.value < 1 || m.value > 12 || at(m.end) != U'月') return 0;
    number d = read_int(next(m.end), 2);
    if (!d || d.value < 1 || d.value > 31 || at(d.end) != U'日') return 0;
    return next(d.end);
  }

  // An hour and minutes: H:MM with H up to 24 and MM two digits up to 59.
  std::size_t hour_minute(std::size_t p) const {
    number h = read_int(p, 2);
    if (!h || h.value > 24 || !is_colon(at(h.end))) return 0;
    std::size_t q = next(h.end);
    number m = read_int(q, 2);
    if (!m || m.digits != 2 || m.value > 59) return 0;
    return m.end;
  }

  void datetime_range(std::size_t p, best& b) const {
    std::size_t q = month_day_zh(p);
    if (!q) return;
    q = skip_spaces(q);
    std::size_t t = hour_minute(q);
    if (!t || is_colon(at(t)) || is_digit(at(t))) return;
    // The rule ends the first time at a dash or a space.
    std::size_t r = skip_spaces(t);
    if (!is_dash(at(r)) && !(r > t && (is_tilde(at(r)) || is_range_word(at(r))) && at(next(r)) == ' '))
      return;
    r = skip_spaces(next(r));
    if (std::size_t d = month_day_zh(r)) r = skip_spaces(d);
    std::size_t t2 = hour_minute(r);
    if (!t2 || is_colon(at(t2)) || is_digit(at(t2))) return;
    b.offer(t2, reading::datetime_range);
  }

  // --- dates ------------------------------------------------------------------------------------
  static bool is_date_sep(char32_t c) { return is_slash(c) || is_dash(c) || is_point(c); }
  static bool same_sep(char32_t a, char32_t c) {
    return (is_slash(a) && is_slash(c)) || (is_dash(a) && is_dash(c)) || (is_point(a) && is_point(c));
  }

  // Year, month, day: 2020/1/5, 2020-01-05, 2020.1.5, 109/1/5. Returns the end, or 0.
  std::size_t ymd(std::size_t p) const {
    number y = read_int(p, 4);
    if (!y) return 0;
    const char32_t s1 = at(y.end);
    if (!is_date_sep(s1)) return 0;
    const bool four = y.digits == 4 && y.value >= 1000 && y.value <= 2999;
    const bool roc = y.digits >= 2 && y.digits <= 3 && y.value >= 50 && y.value <= 199 && !is_dash(s1);
    if (!four && !roc) return 0;
    number m = read_int(next(y.end), 2);
    if (!m || m.value < 1 || m.value > 12 || !same_sep(s1, at(m.end))) return 0;
    number d = read_int(next(m.end), 2);
    if (!d || d.value < 1 || d.value > 31) return 0;
    if (is_date_sep(at(d.end)) && is_digit(at(next(d.end))) && !is_dash(at(d.end)))
      return 0;  // a fourth field
    return d.end;
  }

  // A second end of a DTDYMD range: a whole date, a month and day, or a day.
  std::size_t date_second_end(std::size_t p) const {
    if (std::size_t e = ymd(p)) return e;
    number m = read_int(p, 2);
    if (!m) return 0;
    if (field_at(m.end)) {
      number d = read_int(next(m.end), 2);
      if (d && m.value >= 1 && m.value <= 12 && d.value >= 1 && d.value <= 31 && !field_at(d.end))
        return d.end;
      return 0;
    }
    return m.value >= 1 && m.value <= 31 ? m.end : 0;
  }

  // (三) or （三） after a date; returns its end, or 0.
  std::size_t weekday(std::size_t p) const {
    if (!is_open_paren(at(p))) return 0;
    std::size_t q = next(p);
    if (!contains(weekday_chars, at(q))) return 0;
    q = next(q);
    return is_close_paren(at(q)) ? next(q) : 0;
  }

  // The end of a range mark (a dash, a tilde, 到 or 至, with spaces around it) at p, or 0.
  std::size_t range_mark(std::size_t p, bool words) const {
    std::size_t q = skip_spaces(p);
    const char32_t c = at(q);
    if (!is_range_mark(c) && !(words && is_range_word(c))) return 0;
    return skip_spaces(next(q));
  }

  // `f`: the character after the digits at p, `digits`: how many there are.
  void dates(std::size_t p, char32_t f, std::size_t digits, best& b) const {
    if (joined_before(p)) return;
    if (f == U'年' || f == U'月') return date_zh(p, b);
    if (digits == 4 && is_range_mark(f)) year_span(p, b);
    if (digits == 4 && (is_slash(f) || is_dash(f))) year_month(p, b);
    if (!is_date_sep(f)) return;
    if (std::size_t e = ymd(p)) {
      if (std::size_t w = weekday(e == size() || at(e) != ' ' ? e : e + 1)) {
        b.offer(w, reading::date_weekday);
      } else if (std::size_t r = range_mark(e, true)) {
        if (std::size_t e2 = date_second_end(r); e2 && !field_at(e2)) b.offer(e2, reading::date_range);
      }
      b.offer(e, reading::date);
    }
  }

  void year_month(std::size_t p, best& b) const {
    number y = read_int(p, 4);
    if (!y || y.digits != 4 || y.value < 1900 || y.value > 2099) return;
    const char32_t s1 = at(y.end);
    if (!is_slash(s1) && !is_dash(s1)) return;
    number m = read_int(next(y.end), 2);
    if (!m || m.value < 1 || m.value > 12) return;
    if (same_sep(s1, at(m.end)) && is_digit(at(next(m.end)))) return;  // a date or something else
    // A second year and month (2020/01-2020/03), or a second month (2020/10~12).
    if (std::size_t r = range_mark(m.end, true)) {
      number y2 = read_int(r, 4);
      if (y2 && y2.digits == 4 && y2.value >= 1900 && y2.value <= 2099 &&
          (is_slash(at(y2.end)) || is_dash(at(y2.end)))) {
        number m2 = read_int(next(y2.end), 2);
        if (m2 && m2.value >= 1 && m2.value <= 12 && !field_at(m2.end) && !is_digit(at(m2.end)))
          b.offer(m2.end, reading::year_month_range);
      }
    }
    if (std::size_t r = range_mark(m.end, false)) {
      number m2 = read_int(r, 2);
      if (m2 && m2.value > m.value && m2.value <= 12 && !field_at(m2.end) && !is_digit(at(m2.end)))
        b.offer(m2.end, reading::year_month);
    }
    b.offer(m.end, reading::year_month);
  }

  // A date written with 年 月 日: 2020年1月5日, 民國109年, 12月25日, 3月.
  void date_zh(std::size_t p, best& b) const {
    number first = read_int(p, 4);
    if (!first) return;
    std::size_t q = first.end;
    if (at(q) == U'年' && at(next(q)) != U'級') {
      number m = read_int(next(q), 2);
      const bool with_month = m && m.value >= 1 && m.value <= 12 && at(m.end) == U'月';
      const bool year = (first.digits == 4 && first.value >= 1000 && first.value <= 2999) ||
                        word_before(p, U"民國") || (first.digits >= 2 && with_month);
      if (!year) return;
      q = next(q);
      if (!with_month) return b.offer(q, reading::date_zh);
      first = m;
      q = m.end;
    }
    if (at(q) != U'月' || first.value < 1 || first.value > 12 || first.digits > 2) return;
    q = next(q);
    number d = read_int(q, 2);
    if (d && d.value >= 1 && d.value <= 31 && (at(d.end) == U'日' || at(d.end) == U'號')) q = next(d.end);
    b.offer(q, reading::date_zh);
  }

  // An abbreviated year span: 2019-20, 1990~95.
  void year_span(std::size_t p, best& b) const {
    number y = read_int(p, 4);
    if (!y || y.digits != 4 || y.value < 1000 || y.value > 2999) return;
    const char32_t c = at(y.end);
    if (!is_range_mark(c)) return;
    number y2 = read_int(next(y.end), 2);
    if (!y2 || y2.digits != 2 || y2.value <= y.value % 100 || at(y2.end) == U'年') return;
    b.offer(y2.end, reading::year_span);
  }

  // a/b: a month and day, a fraction, a date with its year, or a year and month (year_month).
  void slash_pair(std::size_t p, best& b) const {
    if (joined_before(p)) return;
    number a = read_int(p, 4);
    if (!a || !is_slash(at(a.end))) return;
    number d = read_int(next(a.end), 4);
    if (!d) return;
    const std::size_t e = d.end;
    if (is_slash(at(e))) {  // a third field: month/day/year or day/month/year
      number y = read_int(next(e), 4);
      if (!y || y.digits != 4 || field_at(y.end) || a.digits > 2 || d.digits > 2) return;
      if (a.value >= 1 && a.value <= 12 && d.value >= 1 && d.value <= 31)
        b.offer(y.end, reading::month_day_year);
      else if (a.value >= 13 && a.value <= 31 && d.value >= 1 && d.value <= 12)
        b.offer(y.end, reading::day_month_year);
      return;
    }
    if (is_point(at(e)) && is_digit(at(next(e)))) return;
    const bool calendar =
        a.digits <= 2 && d.digits <= 2 && a.value >= 1 && a.value <= 12 && d.value >= 1 && d.value <= 31;
    if (calendar) {
      if (std::size_t w = weekday(e)) return b.offer(w, reading::month_day_weekday);
      if (std::size_t r = range_mark(e, false)) {
        std::size_t e2 = 0;
        number m2 = read_int(r, 2);
        if (m2 && is_slash(at(m2.end))) {
          number d2 = read_int(next(m2.end), 2);
          if (d2 && m2.value >= 1 && m2.value <= 12 && d2.value >= 1 && d2.value <= 31 && !field_at(d2.end))
            e2 = d2.end;
        } else if (m2 && m2.value > d.value && m2.value <= 31 && !field_at(m2.end)) {
          e2 = m2.end;  // 1/5~7: a bare second day
        }
        if (e2) return b.offer(e2, reading::month_day_range);
      }
      // A proper fraction with a small denominator (3/4, 1/2) is a fraction unless the text
      // around it says it is a date.
      const bool fraction_like = a.value < d.value && d.value <= 12;
      const char32_t after = at(e);
      const bool date_cue = contains(date_followers, after) || (after == ' ' && is_digit(at(e + 1)));
      if (!fraction_like || date_cue) return b.offer(e, reading::month_day);
    }
    if (a.value == 0 || d.value == 0 || a.leading_zero || d.leading_zero) return;
    if (a.digits == 4 && d.digits <= 2 && a.value >= 1900 && a.value <= 2099 && d.value <= 12)
      return;  // year/month
    b.offer(e, reading::fraction);
  }

  // --- times -----------------------------------------------------------------------------------
  void clock(std::size_t p, best& b) const {
    if (joined_before(p)) return;
    const char32_t before_p = before(p);
    number h = read_number(p);
    if (!h || !is_colon(at(h.end))) return;
    // Terms joined by colons: a ratio, a score, a chapter and verse.
    std::size_t q = h.end;
    unsigned terms = 1;
    bool decimals = !h.plain();
    while (is_colon(at(q)) && is_digit(at(next(q)))) {
      number t = read_number(next(q));
      decimals = decimals || !t.plain();
      q = t.end;
      ++terms;
    }
    const std::size_t terms_end = q;
    // Chapter and verse: after the name of a book (約翰福音3:16), or with its 節.
    std::size_t name_end = p > 0 && at(prev(p)) == ' ' ? prev(p) : p;
    const bool book = name_end > 0 && contains(book_ends, at(prev(name_end)));
    if (terms == 2 && !decimals && (book || at(terms_end) == U'節')) {
      std::size_t e = terms_end;
      if (is_range_mark(at(e)))
        if (number v = read_int(next(e), 3)) e = v.end;
      if (at(e) == U'節') e = next(e);
      return b.offer(e, reading::verse);
    }
    // A race time: minutes, seconds with decimals, and perhaps a difference (1:45.32 (+0.85)).
    if (number m = read_int(p, 2); m && is_colon(at(m.end))) {
      number sec = read_int(next(m.end), 2);
      if (sec && sec.digits == 2 && sec.value <= 59 && is_point(at(sec.end)) && is_digit(at(next(sec.end)))) {
        number frac = read_int(next(sec.end), 3);
        if (!frac || is_digit(at(frac.end)) || decimal_at(frac.end)) return;
        std::size_t e = frac.end;
        std::size_t r = skip_spaces(e);
        const bool paren = is_open_paren(at(r));
        const std::size_t s = paren ? next(r) : r;
        if ((r > e || paren) && (is_plus(at(s)) || is_dash(at(s)))) {
          number diff = read_number(next(s));
          if (diff && (!paren || is_close_paren(at(diff.end)))) e = paren ? next(diff.end) : diff.end;
        }
        return b.offer(e, reading::race_time);
      }
    }
    const bool ratio_context = any_word_before<ratio_words>(p) || before_p == U'比';
    if (std::size_t hm = ratio_context ? 0 : hour_minute(p)) {
      if (is_colon(at(hm))) {
        number sec = read_int(next(hm), 2);
        if (sec && sec.digits == 2 && sec.value <= 59 && !is_colon(at(sec.end)) && !decimal_at(sec.end))
          b.offer(sec.end, reading::time_seconds);
        return;
      }
      if (is_digit(at(hm)) || decimal_at(hm)) return;
      // A range of two times, the second perhaps after its part of the day.
      if (std::size_t r = range_mark(hm, true)) {
        for (auto w : day_parts)
          if (std::size_t e = word_at(r, w)) {
            r = e;
            break;
          }
        if (std::size_t t2 = hour_minute(r); t2 && !is_colon(at(t2)) && !is_digit(at(t2)) && !decimal_at(t2))
          b.offer(t2, reading::time_range);
      }
      return b.offer(hm, reading::time);
    }
    if (terms >= 2 && !is_digit(at(terms_end)) && !decimal_at(terms_end))
      b.offer(terms_end, decimals ? reading::ratio_decimal : reading::ratio);
  }

  // --- telephone numbers ------------------------------------------------------------------------
  // `bracket`: p follows an opening bracket, (02)2345-6789, which the span then starts with.
  void phone(std::size_t p, best& b, bool bracket = false) const {
    // Groups of digits joined by dashes, or by spaces (a mobile number), or a bracketed area code.
    unsigned digits = 0, groups = 0;
    std::size_t q = p, end = 0;
    char32_t sep = 0;
    while (groups < 6) {  // no telephone number has more groups; a bounded look keeps the walk linear
      number g = read_int(q, 10);
      if (!g) break;
      digits += g.digits;
      ++groups;
      end = g.end;
      char32_t c = at(g.end);
      if (bracket && groups == 1 && is_close_paren(c) && is_digit(at(skip_spaces(next(g.end))))) {
        q = skip_spaces(next(g.end));
        continue;
      }
      if (!(is_dash(c) || c == ' ') || !is_digit(at(next(g.end)))) break;
      if (sep != 0 && sep != c) break;
      sep = c;
      q = next(g.end);
    }
    if (end && digit_of(at(p)) == 0 && !is_word_char(at(end))) {
      const bool mobile = groups == 1 && digits == 10 && at(next(p)) == '9';
      const bool toll_free = groups == 1 && digits == 10 && ascii_at(p, "0800", false);
      const bool grouped =
          groups >= 2 && digits >= 9 && digits <= 11 && (sep != ' ' || (digits == 10 && at(next(p)) == '9'));
      if ((mobile || toll_free || grouped) && (!bracket || groups >= 2)) b.offer(end, reading::phone);
    }
    if (bracket) return;
    // A short number after 撥打, 專線, 客服, ...: a service number.
    if (groups <= 1) {
      number n = read_int(p, 6);
      if (n && n.digits >= 3 && !is_word_char(at(n.end)) && any_word_before<phone_words>(label_end_before(p)))
        b.offer(n.end, reading::service_number);
    }
  }

  void international_phone(std::size_t p, best& b) const {
    std::size_t q = next(p);
    unsigned digits = 0, groups = 0;
    std::size_t end = 0;
    while (groups < 6) {
      number g = read_int(q, 4);
      if (!g) break;
      digits += g.digits;
      ++groups;
      end = g.end;
      char32_t c = at(g.end);
      if (!(is_dash(c) || c == ' ') || !is_digit(at(next(g.end)))) break;
      q = next(g.end);
    }
    if (end && groups >= 2 && digits >= 9 && digits <= 15 && !is_word_char(at(end)))
      b.offer(end, reading::phone);
  }

  // --- quantities -------------------------------------------------------------------------------
  // A percentage or per mille, optionally a range: 5%, 3.5%, 5%~10%, 3-5%, 5%至8%, 2‰. `p` is
  // where the span starts (a sign, or the number at n).
  void percent(std::size_t n, best& b) const {
    number a = read_number(n);
    if (!a) return;
    std::size_t q = a.end;
    auto sign_at = [&](std::size_t x) {
      return (x < size() && (is_percent(at(x)) || at(x) == U'‰')) ? at(x) : U'\0';
    };
    char32_t mark = sign_at(q);
    std::size_t e = mark ? next(q) : 0;
    // A second end: after the first sign, or before the one sign of the range.
    std::size_t r = range_mark(mark ? e : q, true);
    if (r) {
      number c = read_number(r);
      if (c) {
        char32_t mark2 = sign_at(c.end);
        if (mark2 && (!mark || mark2 == mark)) {
          mark = mark2;
          e = next(c.end);
        }
      }
    }
    if (!mark) return;
    b.offer(e, mark == U'‰' ? reading::per_mille : reading::percent);
  }

  // An arithmetic expression: 3+4=7, 2x3, 10÷2=5, 1/2+1/3.
  void arithmetic(std::size_t p, best& b) const {
    number n = read_number(p);
    if (!n) return;
    std::size_t q = n.end, end = 0;
    bool equals = false, operation = false;
    // At most 16 operations: a longer chain (1-1-1-...) is no expression, and a bounded look
    // keeps the walk linear where such a chain is tried at each of its numbers.
    for (int ops = 0; ops < 16; ++ops) {
      std::size_t o = skip_spaces(q);
      const char32_t c = at(o);
      const bool times = c == 'x' || c == 'X' || c == '*' || c == 0xD7 || c == 0xFF0A;
      const bool op =
          is_plus(c) || times || c == 0xF7 || c == '=' || c == 0xFF1D || is_dash(c) || is_slash(c);
      if (!op) break;
      std::size_t r = skip_spaces(next(o));
      number m = read_number(r);
      if (!m) break;
      if (times && (is_ascii_letter(before(o)) || is_ascii_letter(at(m.end)))) break;
      equals = equals || c == '=' || c == 0xFF1D;
      operation = operation || is_plus(c) || times || c == 0xF7;
      q = end = m.end;
    }
    if (end && (equals || operation) && !is_word_char(at(end))) b.offer(end, reading::arithmetic);
  }

  // A power: 3^2, 10^-3, 10^{-3}, x^2. `p` is the base.
  void power_after(std::size_t base_end, best& b) const {
    if (at(base_end) != '^') return;
    std::size_t q = next(base_end);
    const bool braces = at(q) == '{';
    if (braces) q = next(q);
    if (is_dash(at(q))) q = next(q);
    number e = read_number(q);
    if (!e) return;
    if (braces) {
      if (at(e.end) != '}') return;
      return b.offer(next(e.end), reading::power_tex);
    }
    if (!is_word_char(at(e.end))) b.offer(e.end, reading::power);
  }
  void power(std::size_t p, best& b) const {
    number n = read_number(p);
    if (n) power_after(n.end, b);
  }

  // Dotted numbers: versions (17.2.1), IP addresses (192.168.1.1), 802.11.
  void dotted(std::size_t p, best& b) const {
    if (is_point(before(p))) return;
    std::size_t q = p;
    unsigned parts = 0;
    bool byte_parts = true;
    while (true) {
      number n = read_int(q, 4);
      if (!n) return;
      ++parts;
      byte_parts = byte_parts && n.digits <= 3 && n.value <= 255;
      q = n.end;
      if (at(q) != '.' || !is_ascii_digit(at(q + 1))) break;
      q = q + 1;
    }
    if (is_word_char(at(q)) && parts >= 3) return;
    if (parts >= 3) return b.offer(q, parts == 4 && byte_parts ? reading::ip_address : reading::version);
    if (parts == 2 && ascii_at(p, "802.11", false) && q == p + 6 &&
        (is_ascii_letter(at(q)) || word_before(p, U"IEEE ")))
      b.offer(q, reading::wifi_standard);
  }

  // An angle: 25°30′15″, 121.5°, 25° 02′.
  void angle(std::size_t p, best& b) const {
    number d = read_number(p);
    if (!d || at(d.end) != 0xB0) return;
    std::size_t e = next(d.end);
    number m = read_number(skip_spaces(e));
    if (m && (at(m.end) == 0x2032 || at(m.end) == '\'')) {
      e = next(m.end);
      number s = read_number(skip_spaces(e));
      if (s && (at(s.end) == 0x2033 || at(s.end) == '"')) e = next(s.end);
    }
    b.offer(e, reading::angle);
  }

  // An English ordinal: 21st, 2nd, 3rd, 4th.
  void ordinal(std::size_t p, best& b) const {
    number n = read_int(p, 9);
    if (!n) return;
    const std::size_t q = n.end;
    if (q + 2 > size()) return;
    std::string_view suffix = s_.substr(q, 2);
    for (std::string_view s : {"st", "nd", "rd", "th", "ST", "ND", "RD", "TH"})
      if (suffix == s && !is_word_char(at(q + 2))) return b.offer(q + 2, reading::ordinal_en);
  }

  // Two numbers joined by a dash, a tilde, 到 or 至, with a measure word: 3-5樓, 5~10公斤,
  // 1990-1995, 2019-20年, 2樓-5樓; and house numbers, 12-3號.
  void ranges(std::size_t p, best& b) const {
    number a = read_number(p);
    if (!a || a.leading_zero) return;
    std::size_t q = a.end;
    std::size_t unit1 = unit_word_end(q);
    std::size_t unit1_begin = q;
    if (unit1) q = unit1;
    std::size_t m = skip_spaces(q);
    const char32_t sep = at(m);
    if (!is_range_mark(sep) && !is_range_word(sep)) return;
    std::size_t r = skip_spaces(next(m));
    number c = read_number(r);
    if (!c || c.leading_zero || is_colon(at(c.end)) || is_slash(at(c.end)) || is_percent(at(c.end))) return;
    std::size_t e = c.end;
    if (unit1) {
      std::size_t u2 = unit_word_end(e);
      if (!u2 || s_.substr(e, u2 - e) != s_.substr(unit1_begin, unit1 - unit1_begin)) return;
      e = u2;
    }
    // A house number: 12-3號 after a road, or with a smaller second number.
    if (!unit1 && is_dash(sep) && m == a.end && r == next(m) && a.integer() && c.integer() &&
        at(c.end) == U'號' && (contains(address_chars, before(p)) || a.value >= c.value))
      return b.offer(next(c.end), reading::house_number);
    if (is_dash(sep) && !(a.real < c.real)) return;  // a score or a difference: each number alone
    std::size_t tail = unit1 ? 0 : unit_word_end(e);
    // 7-11 is the shop unless a word a range counts follows it (7-11歲, but 7-11門市).
    if (tail && a.plain() && a.value == 7 && c.plain() && c.value == 11 && is_dash(sep) &&
        !contains(range_units_after_7_11, at(e)) && tail == next(e))
      tail = 0;
    const bool two_three = !unit1 && a.lone_two() && c.plain() && c.value == 3 && c.digits == 1 &&
                           is_range_word(sep) && tail && !contains(U"月號劑樓年日", at(e));
    b.offer(tail ? tail : e, two_three ? reading::range_two_three : reading::range);
  }

  // `label`: the position a label word before the number would end at (label_end_before).
  void plain_number(std::size_t p, const number& n, std::size_t label, best& b) const {
    std::size_t e = n.end;
    if (at(e) == U'折') return b.offer(next(e), reading::discount);
    // Digit by digit: a leading zero, a label before it, or an extension after a number (…6789#123).
    const bool extension = p >= 2 && s_[p - 1] == '#' && is_digit(before(p - 1));
    if (n.plain() && (n.leading_zero || extension || any_word_before<id_words>(label)))
      return b.offer(e, reading::digits);
    if (n.plain() && n.digits >= 9) return b.offer(e, reading::long_number);
    // A lone 2 takes 兩 before a measure word, so the word is read with it (but 第2名 is 第二).
    if (n.lone_two() && before(p) != U'第' && e < size() && measure_chars.has(at(e)) &&
        at(next(e)) != U'級') {
      const std::size_t word = unit_word_end(e);
      e = word ? word : next(e);
    }
    b.offer(e, reading::number);
  }

  // --- patterns at a sign -----------------------------------------------------------------------
  void at_sign(std::size_t p, best& b) const {
    const std::size_t n = next(p);
    if (!is_digit(at(n)) || is_word_char(before(p)) || is_close_paren(before(p))) return;
    std::size_t back = p;
    while (back > 0 && at(prev(back)) == ' ') back = prev(back);
    if (is_digit(before(back))) return;  // 5 - 3: a minus between numbers, not a sign
    if (is_plus(at(p))) {
      international_phone(p, b);
      percent(n, b);
      return;
    }
    percent(n, b);
    number a = read_number(n);
    std::size_t e = a.end;
    if (a.lone_two() && measure_chars.has(at(e))) {
      const std::size_t word = unit_word_end(e);
      return b.offer(word ? word : next(e), reading::negative);
    }
    b.offer(e, a.lone_two() ? reading::negative_two : reading::negative);
  }

  void char_ref(std::size_t p, best& b) const {
    if (at(p + 1) != '#') return;
    number n = read_int(p + 2, 7);
    if (!n || at(n.end) != ';') return;
    const std::uint64_t v = n.value;
    // Only characters that can stand in a line: no controls, surrogates or non-characters. Any
    // other reference is markup, left as it is, its digits unread.
    const bool readable = v >= 0x20 && !(v >= 0x7F && v <= 0x9F) && !(v >= 0xD800 && v <= 0xDFFF) &&
                          v <= 0x10FFFF && (v & 0xFFFE) != 0xFFFE;
    b.offer(n.end + 1, readable ? reading::char_ref : reading::count_);
  }

  // --- patterns at a letter ---------------------------------------------------------------------
  // As at a digit, the patterns are tried only where the word's letters and digits, and the
  // character after them, allow: a plain word of letters is tried for a name and a numeral only.
  void at_letter(std::size_t p, best& b) const {
    std::size_t w = p;
    bool digit = false, upper_only = true;
    while (w < size() && is_ascii_alnum(static_cast<unsigned char>(s_[w]))) {
      digit = digit || is_ascii_digit(static_cast<unsigned char>(s_[w]));
      upper_only = upper_only && is_upper(static_cast<unsigned char>(s_[w]));
      ++w;
    }
    const char32_t f = at(w);
    const bool punct = f == ':' || f == '.' || f == '@' || f == '&' || f == '+' || f == '#' || f == '\'' ||
                       f == '-' || f == '_' || f == '%';
    if (f == ':' || f == '.') url(p, b);
    if (punct || digit) {
      if (at_sign_within(p, 65)) email(p, b);
      fixed_tokens(p, b);
    }
    if (upper_only && w - p <= 3) money(p, b);
    if (digit && (at(p) == 'v' || at(p) == 'V')) version_letter(p, b);
    if (w == p + 1 && f == '.') dotted_id(p, b);
    if (f == '.') label(p, b);
    if ((at(p) == 'P' || at(p) == 'p') && (digit || f == '.' || f == ' ')) pages(p, b);
    if (f == ' ' && !digit && is_upper(at(p))) regnal(p, b);
    if (upper_only && !digit) roman_letters(p, b);
    if (w == p + 1 && f == '^') power_after(next(p), b);
    if (digit || f == '-' || f == '.') code(p, b);
  }

  static bool url_char(char32_t c) {
    return c > 0x20 && c < 0x7F && c != '<' && c != '>' && c != '"' && c != '\'' && c != '`' && c != '{' &&
           c != '}' && c != '|' && c != '\\' && c != '^' && c != '(' && c != ')' && c != '[' && c != ']';
  }
  static bool domain_char(char32_t c) { return is_ascii_alnum(c) || c == '-'; }

  void url(std::size_t p, best& b) const {
    std::size_t q = 0;
    for (std::string_view scheme : {"HTTPS://", "HTTP://", "FTP://", "WWW."})
      if (ascii_at(p, scheme, true)) {
        q = p + scheme.size();
        break;
      }
    if (q) {
      if (!is_ascii_alnum(at(q))) return;
    } else {
      // A bare domain with a well-known ending: example.com, gov.tw.
      if (before(p) == '@' || before(p) == '.') return;
      std::size_t d = p, last_label = p;
      unsigned labels = 0;
      while (d < size() && d - p < 253) {
        std::size_t e = d;
        while (e < size() && domain_char(at(e)) && e - d < 63) ++e;
        if (e == d) break;
        ++labels;
        last_label = d;
        d = e;
        if (at(d) != '.' || !is_ascii_alnum(at(d + 1))) break;
        ++d;
      }
      if (labels < 2) return;
      std::string_view tld = s_.substr(last_label, d - last_label);
      bool known = false;
      for (std::string_view t :
           {"com", "net", "org", "edu", "gov", "tw", "io", "jp", "cn", "hk", "uk", "info", "biz"})
        known = known || tld == t;
      if (!known || at(d) == '@' || is_ascii_alnum(at(d))) return;
      q = d;
      if (at(q) != '/') return b.offer(q, reading::url);
    }
    while (q < size() && url_char(at(q))) ++q;
    while (q > p && (s_[q - 1] == '.' || s_[q - 1] == ',' || s_[q - 1] == ';' || s_[q - 1] == ':' ||
                     s_[q - 1] == '!' || s_[q - 1] == '?'))
      --q;
    b.offer(q, reading::url);
  }

  static bool local_char(char32_t c) {
    return is_ascii_alnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
  }

  void email(std::size_t p, best& b) const {
    if (!is_ascii_alnum(at(p)) || local_char(before(p))) return;
    std::size_t q = p;
    while (q < size() && local_char(at(q)) && q - p <= 64) ++q;
    if (at(q) != '@' || q - p > 64) return;
    std::size_t d = q + 1, end = 0, last = 0;
    unsigned labels = 0;
    bool letters_last = false;
    while (d < size() && d - q < 253) {
      std::size_t e = d;
      last = d;
      letters_last = true;
      while (e < size() && domain_char(at(e)) && e - d < 63) {
        letters_last = letters_last && is_ascii_letter(at(e));
        ++e;
      }
      if (e == d) break;
      ++labels;
      end = e;
      d = e;
      if (at(d) != '.' || !is_ascii_alnum(at(d + 1))) break;
      ++d;
    }
    if (labels >= 2 && letters_last && end - last >= 2) b.offer(end, reading::email);
  }

  void fixed_tokens(std::size_t p, best& b) const {
    for (const token& t : tokens) {
      if (!ascii_at(p, t.text, t.any_case)) continue;
      const std::size_t e = p + t.text.size();
      const char32_t after = at(e);
      if (is_word_char(after) || (t.text.back() == '+' && after == '+') || after == '#') continue;
      // 7-11 before a word a range of numbers counts is a range (7-11歲, 7-11點), not the shop
      // (7-11門市, 7-11店).
      if (t.what == reading::store_name && (contains(range_units_after_7_11, after) || is_percent(after) ||
                                            after == 0xB0 || is_point(after) || unit_word_end(e) > next(e)))
        continue;
      b.offer(e, t.what);
    }
  }

  // Money: NT$1,200, US$5, $500, €3, £2, a range of two amounts, a price per unit ($30/m2).
  // `q` is the start of the span, at a currency code or its symbol.
  void money(std::size_t q, best& b) const {
    bool code = false;
    for (int letters = 0; letters < 3 && (is_upper(at(q)) || (at(q) >= 0xFF21 && at(q) <= 0xFF3A));
         ++letters) {
      q = next(q);
      code = true;
    }
    const std::size_t sym = q;
    if (!currency_symbol_end(q)) return;
    q = currency_symbol_end(q);
    number a = read_number(skip_spaces(q));
    if (!a) return;
    std::size_t e = a.end;
    // A range: a second amount after a dash, a tilde or 到.
    std::size_t m = skip_spaces(e);
    const char32_t c = at(m);
    if (is_range_mark(c) || c == U'到') {
      std::size_t r = skip_spaces(next(m));
      std::size_t s = r;
      while (is_upper(at(s)) && s - r < 3) ++s;
      if (std::size_t se = currency_symbol_end(s)) r = skip_spaces(se);
      if (number a2 = read_number(r)) e = a2.end;
    }
    if (!code && (at(sym) == '$' || at(sym) == 0xFF04) && is_slash(at(e))) {
      if (std::size_t u = unit_after_slash(next(e))) return b.offer(u, reading::unit_price, e);
    }
    b.offer(e, reading::money);
  }

  std::size_t currency_symbol_end(std::size_t p) const {
    const char32_t c = at(p);
    if (c == '$' || c == 0xFF04 || c == 0xFFE5 || c == 0xA5 || c == 0xFFE1 || c == 0xA3 || c == 0x20AC ||
        c == 0x20A9 || c == 0x20AB || c == 0x0E3F || c == 0x20B1 || c == 0x20B9)
      return next(p);
    return 0;
  }

  // The unit of a price per unit: m2, kg, 月, 件, 小時.
  std::size_t unit_after_slash(std::size_t p) const {
    if (is_ascii_letter(at(p))) {
      std::size_t q = p;
      while (is_ascii_letter(at(q)) && q - p < 4) ++q;
      if (is_ascii_digit(at(q))) ++q;
      return is_word_char(at(q)) ? 0 : q;
    }
    for (auto w : unit_words)
      if (std::size_t e = word_at(p, w)) return e;
    return is_ideograph(at(p)) ? next(p) : 0;
  }

  // v1.2.3, V14.2.1.
  void version_letter(std::size_t p, best& b) const {
    if (at(p) != 'v' && at(p) != 'V') return;
    std::size_t q = p + 1;
    number n = read_int(q, 4);
    if (!n || at(n.end) != '.' || !is_ascii_digit(at(n.end + 1))) return;
    q = n.end;
    while (at(q) == '.' && is_ascii_digit(at(q + 1))) {
      number part = read_int(q + 1, 4);
      if (!part) return;
      q = part.end;
    }
    if (!is_word_char(at(q))) b.offer(q, reading::version_letter);
  }

  // A letter and dotted numbers: B.1.1.7.
  void dotted_id(std::size_t p, best& b) const {
    if (!is_upper(at(p))) return;
    std::size_t q = p + 1;
    unsigned dots = 0;
    while (at(q) == '.' && is_ascii_digit(at(q + 1))) {
      number n = read_int(q + 1, 4);
      if (!n) return;
      q = n.end;
      ++dots;
    }
    if (dots >= 2 && !is_word_char(at(q))) b.offer(q, reading::dotted_id);
  }

  // No.5, Vol.3.
  void label(std::size_t p, best& b) const {
    for (std::string_view l : {"No.", "NO.", "no.", "Vol.", "VOL.", "vol."})
      if (ascii_at(p, l, false) && is_ascii_digit(at(p + l.size()))) {
        number n = read_int(p + l.size(), 9);
        if (n && !is_word_char(at(n.end))) b.offer(n.end, reading::label);
      }
  }

  // Page ranges: P3-5, pp.12-15, p. 3~4.
  void pages(std::size_t p, best& b) const {
    if (at(p) != 'P' && at(p) != 'p') return;
    std::size_t q = p + 1;
    if (at(q) == 'P' || at(q) == 'p') ++q;
    if (at(q) == '.') ++q;
    if (at(q) == ' ') ++q;
    number a = read_int(q, 5);
    if (!a) return;
    std::size_t m = skip_spaces(a.end);
    if (!is_dash(at(m)) && !is_tilde(at(m))) return;
    number c = read_int(skip_spaces(next(m)), 5);
    if (c && !is_word_char(at(c.end))) b.offer(c.end, reading::page_range);
  }

  // The value of a Roman numeral in canonical form (XIV, not IIII), or 0.
  std::size_t roman_end(std::size_t p, unsigned& value) const {
    static constexpr std::array<std::pair<std::string_view, unsigned>, 13> parts = {{{"M", 1000},
                                                                                     {"CM", 900},
                                                                                     {"D", 500},
                                                                                     {"CD", 400},
                                                                                     {"C", 100},
                                                                                     {"XC", 90},
                                                                                     {"L", 50},
                                                                                     {"XL", 40},
                                                                                     {"X", 10},
                                                                                     {"IX", 9},
                                                                                     {"V", 5},
                                                                                     {"IV", 4},
                                                                                     {"I", 1}}};
    std::size_t q = p;
    value = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // M, C, X and I repeat up to three times; the others once.
      const unsigned times = parts[i].first.size() == 1 && (i % 4 == 0) ? 3 : 1;
      for (unsigned k = 0; k < times && ascii_at(q, parts[i].first, false); ++k) {
        value += parts[i].second;
        q += parts[i].first.size();
      }
    }
    return is_ascii_letter(at(q)) || is_ascii_digit(at(q)) ? 0 : q;
  }

  // Elizabeth II, Louis XIV.
  void regnal(std::size_t p, best& b) const {
    for (std::string_view name : regnal_names) {
      if (!ascii_at(p, name, false) || at(p + name.size()) != ' ') continue;
      unsigned value;
      const std::size_t q = p + name.size() + 1;
      if (std::size_t e = roman_end(q, value); e > q && value >= 1 && value <= 40)
        b.offer(e, reading::regnal);
    }
  }

  // A Roman numeral in Chinese text: 第II部, XIV世紀.
  void roman_letters(std::size_t p, best& b) const {
    unsigned value;
    const std::size_t e = roman_end(p, value);
    if (e <= p || value == 0) return;
    if (e - p == 1 && at(p) != 'I' && at(p) != 'V' && at(p) != 'X') return;  // C語言, M號, D槽
    if (before(p) == U'第' || word_at(e, U"世紀") || contains(roman_context_after, at(e)))
      b.offer(e, reading::roman);
  }

  // A code of letters and digits: A4, MP3, i7-12700H, PM2.5, H1N1.
  void code(std::size_t p, best& b) const {
    std::size_t q = p, end = 0;
    bool digit = false, short_runs = true;
    unsigned run = 0;
    while (q < size() && q - p < 32) {
      const char32_t c = at(q);
      if (is_ascii_letter(c)) {
        run = 0;
      } else if (is_ascii_digit(c)) {
        digit = true;
        short_runs = short_runs && ++run <= 2;
      } else if ((c == '-' || c == '.') && is_ascii_alnum(at(q + 1)) && end == q) {
        if (c == '.' && !(is_ascii_digit(before(q)) && is_ascii_digit(at(q + 1)))) break;
        run = c == '.' ? run : 0;
        ++q;
        continue;
      } else {
        break;
      }
      ++q;
      end = q;
    }
    if (!digit || is_word_char(at(end)) || q - p >= 32) return;
    b.offer(end, short_runs ? reading::code_short : reading::code);
  }
};

}  // namespace

void find_spans(std::string_view text, language lang, std::vector<found_span>& out) {
  out.clear();
  finder(text, lang, out).run();
}

}  // namespace tnrules::running_text
