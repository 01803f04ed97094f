// The character tables, their filters and tests, and the locale-independent conversions.
#include "core/cells.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/convert.hpp"
#include "core/scratch.hpp"
#include "core/utf8.hpp"

using namespace tnrules;

namespace {
// Checks the character tables, the filters that rewrite text by them and the conversions from text
// to numbers. The small helpers here wrap filters that write into a string, so that a test can
// compare a returned value. Most tests list inputs with their expected results; the cell search
// and the decimal parser are also compared with plain reference versions written inside the tests.
// One test changes the process-wide locale and has to put it back.
std::string kept(std::string_view t) {
  // Starts non-empty so that a filter which appended, or left the string alone on empty input,
  // would show up in the result.
  std::string s = "stale";
  keep_digits(t, s);
  return s;
}
std::string folded_numbers(std::string_view t) {
  // Old content must vanish here too, unlike in `fold_to_ascii`, which adds to what the string
  // holds.
  std::string s = "stale";
  fold_number_chars(t, s);
  return s;
}
std::string folded(std::string_view t, bool upper, std::string prefix = {}) {
  fold_to_ascii(t, prefix, upper);
  return prefix;
}
}  // namespace

TEST(Cells, TablesHoldTheirRowsInOrder) {
  EXPECT_EQ(digit_cells[10], "０");
  EXPECT_EQ(digit_cells[19], "９");
  // The ASCII digits fill rows 0 to 9 and the fullwidth ones rows 10 to 19, so the row modulo 10
  // is the value: row 13 is ３ and gives 3.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(digit_value(digit_cells[static_cast<std::size_t>(i)]), i % 10);
  EXPECT_EQ(cell_index("】", open_bracket_cells), -1);
  // An opening bracket and its closing one share a row, so an index found in one table can be used
  // in the other.
  EXPECT_EQ(cell_index("【", open_bracket_cells), cell_index("】", close_bracket_cells));
  EXPECT_EQ(digit_value("a"), -1);
  // These bytes are the fullwidth colon, the character right after ９, so a range test that runs
  // one too far fails here.
  EXPECT_EQ(digit_value("\xEF\xBC\x9A"), -1);
}

// A cell is found by its key, whatever bytes a reused char_cell holds past its end, and a
// cell longer than four bytes is compared by its bytes.
TEST(Cells, CellListFindsCellsByKey) {
  constexpr cell_list<5> words = {"年級", "年", "x", "😀", "年級生"};
  char_cell c;
  std::size_t i = 0;
  // The order matters: "-" follows a three-byte character and "x" a four-byte one, so the reused
  // `c` may still hold bytes of the longer character behind them.
  const std::string_view text = "－-中😀x";
  std::vector<int> rows;
  std::vector<bool> dashes;
  while (utf8_take_char(text, i, c)) {
    rows.push_back(cell_index(c, words));
    dashes.push_back(in_cells(c, dash_cells));
  }
  EXPECT_EQ(rows, (std::vector<int>{-1, -1, -1, 3, 2}));
  EXPECT_EQ(dashes, (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(cell_index("年級", words), 0);
  EXPECT_EQ(cell_index("年級生", words), 4);
  EXPECT_EQ(cell_index("年級年", words), -1);  // the same length and first bytes as 年級生
  EXPECT_EQ(cell_index("年", words), 1);
  EXPECT_EQ(cell_index("", words), -1);
  EXPECT_EQ(cell_index("\xE5\xB9", words), -1);  // the first bytes of 年
  EXPECT_FALSE(in_cells(char_cell{}, space_cells));
  // Each closing bracket must be found at its own row, which also rules out a bracket listed
  // twice.
  for (std::size_t k = 0; k < open_bracket_cells.size(); ++k)
    EXPECT_EQ(cell_index(close_bracket_cells[k], close_bracket_cells), static_cast<int>(k));
}

// find_cell finds what a walk of forward steps finds, from every starting character.
TEST(Cells, FindCellAgreesWithAWalk) {
  // Returns where the first colon at or after `from` starts and sets `after` just past it. For
  // "12:30" from 0 that is 2 and 3; from 3 there is no colon left and both are 5, the end of the
  // text.
  const auto walk = [](std::string_view text, std::size_t from, std::size_t& after) {
    char_cell c;
    // `at` takes the position before `utf8_take_char` moves `i` on, so it is the start of the
    // character just read.
    for (std::size_t i = from, at = from; (at = i, utf8_take_char(text, i, c));)
      if (in_cells(c, colon_cells)) {
        after = i;
        return at;
      }
    // The end comes from `c_length`, but is not allowed to fall before `from`.
    after = c_length(text) > from ? c_length(text) : from;
    return after;
  };
  for (std::string_view text :
       std::initializer_list<std::string_view>{"12:30", "１２：３０", "a︰b﹕c", "no colon", "", "\xE4\xB8",
                                               "x\xFF:", "中文:字", ":", std::string_view("1\0:2", 4)}) {
    // Goes by bytes, so `from` also lands inside multi-byte characters, and `<=` includes a search
    // that starts at the very end.
    for (std::size_t from = 0; from <= c_length(text); ++from) {
      std::size_t want_after = 0, got_after = 0;
      const std::size_t want = walk(text, from, want_after);
      EXPECT_EQ(find_cell(text, from, colon_cells, got_after), want) << text << " from " << from;
      EXPECT_EQ(got_after, want_after) << text << " from " << from;
    }
  }
}

TEST(Cells, DigitTestsAgreeWithTheTable) {
  for (std::string_view cell :
       {"0", "9", "０", "９", "/", ":", "\xEF\xBC\x8F", "\xEF\xBC\x9A", "a", "٣", "\xEF\xBC"}) {
    char_cell c;
    std::size_t i = 0;
    utf8_take_char(cell, i, c);
    // In C++ -1 % 10 is -1, so "not found" survives the modulo and matches what `digit_value`
    // gives for a character that is no digit.
    EXPECT_EQ(digit_value(c), cell_index(cell, digit_cells) % 10) << cell;
    EXPECT_EQ(digit_value(c), digit_value(cell)) << cell;
    // Zero gives 0 and a non-digit gives -1; neither may be in `nonzero_digit_cells`.
    EXPECT_EQ(digit_value(c) > 0, in_cells(cell, nonzero_digit_cells)) << cell;
  }
}

TEST(Filters, KeepDigits) {
  EXPECT_EQ(kept("２０２４年"), "2024");
  EXPECT_EQ(kept(""), "");
  // Digits on both sides of a separator run together; the separators leave no gap.
  EXPECT_EQ(kept("a1-2.3，４"), "1234");
}

TEST(Filters, FoldNumberChars) {
  EXPECT_EQ(folded_numbers("１２／３１"), "12/31");
  EXPECT_EQ(folded_numbers("2024．5"), "2024.5");
  EXPECT_EQ(folded_numbers("3〜5"), "35");  // the wave dash is not a tilde
  // En dash, fullwidth tilde, hyphenation point and division slash become their ASCII forms, while
  // the letter is dropped.
  EXPECT_EQ(folded_numbers("1–2～3‧4∕5x"), "1-2~3.4/5");
}

TEST(Filters, FoldToAscii) {
  EXPECT_EQ(folded("ａｂｃ１", true), "ABC1");
  EXPECT_EQ(folded("ａｂｃ１", false), "abc1");
  // Without `upper` the case is kept, not lowered.
  EXPECT_EQ(folded("Ａ", false), "A");
  EXPECT_EQ(folded("aZ", true), "AZ");
  EXPECT_EQ(folded("\tb", false), " b");
  // Only the last character of a run of spaces becomes " ".
  EXPECT_EQ(folded("\u3000\u3000b", false), "\u3000 b");
  // The kind of bracket is lost: any opening one gives "(" and any closing one ")". The Chinese
  // character passes through.
  EXPECT_EQ(folded("【』中", false), "()中");
  EXPECT_EQ(folded("？．－／＃：＋～’＆＝＿＠＄", false), "?.-/#:+~'&=_@$");
  EXPECT_EQ(folded("b", false, "a"), "ab");  // appends
}

// Every cell of the punctuation classes folds to its class's character; others fold to nothing.
TEST(Filters, AsciiFoldOfEveryClass) {
  const struct {
    cell_table cells;
    char ascii;
  } classes[] = {{question_mark_cells, '?'}, {decimal_point_cells, '.'}, {dash_cells, '-'},
                 {slash_cells, '/'},         {hash_cells, '#'},          {colon_cells, ':'},
                 {plus_cells, '+'},          {tilde_cells, '~'},         {ampersand_cells, '&'},
                 {equals_cells, '='},        {underscore_cells, '_'},    {at_sign_cells, '@'},
                 {open_bracket_cells, '('},  {close_bracket_cells, ')'}};
  // Walks the tables themselves, so a cell added to one of these classes also needs its ASCII
  // fold.
  for (const auto& k : classes)
    for (std::string_view cell : k.cells) EXPECT_EQ(ascii_fold(cell), k.ascii) << cell;
  EXPECT_EQ(ascii_fold("'"), '\'');
  EXPECT_EQ(ascii_fold("\u2019"), '\'');
  EXPECT_EQ(ascii_fold("＄"), '$');
  EXPECT_EQ(ascii_fold("Ｑ"), 'Q');
  // '\0' means there is no fold. The ASCII "$" has none, though the fullwidth one above folds to
  // '$'.
  for (std::string_view cell : {"$", "*", "，", "％", "中", "", "\xFF", "\xEF\xBC", "😀", "﹡"})
    EXPECT_EQ(ascii_fold(cell), '\0') << cell;
}

TEST(Filters, StripSpaces) {
  std::string s = "1 2\u30003\t";
  strip_spaces(s);
  EXPECT_EQ(s, "123");
  // In place, over characters of every width, cut-short ones and a terminator.
  const struct {
    // U+3000 is E3 80 80. The rows with only E3 80, or with E3 80 81, share its first two bytes
    // and must keep them. The row with a NUL ends there: "1 2" gives "12" and the 3 is not
    // reached.
    std::string_view in, out;
  } cases[] = {{"中 文\u3000\u3000字 ", "中文字"},
               {"\xE3\x80", "\xE3\x80"},
               {"a\xE3\x80\x81 b",
                "a\xE3\x80\x81"
                "b"},
               {"😀 \xFF\x80 x", "😀\xFF\x80x"},
               {std::string_view("1 2\0 3", 6), "12"},
               {"\xE3\x80\x80", ""}};
  // `strip_spaces` takes both a `scratch_text` and a `std::string`, and the two must agree.
  for (const auto& c : cases) {
    scratch_text t(c.in);
    strip_spaces(t);
    EXPECT_EQ(t.view(), c.out) << c.in;
    std::string u(c.in);
    strip_spaces(u);
    EXPECT_EQ(u, c.out) << c.in;
  }
}

TEST(Tests, CharacterClasses) {
  EXPECT_TRUE(is_cjk_char("中"));
  EXPECT_TRUE(is_cjk_char("\xF0\xA0\x80\x80"));
  EXPECT_TRUE(is_cjk_char("\xE2\xBA\x80"));
  EXPECT_FALSE(is_cjk_char("。"));
  EXPECT_FALSE(is_cjk_char("Ａ"));
  EXPECT_FALSE(is_cjk_char("a"));
  EXPECT_FALSE(is_cjk_char("あ"));
  EXPECT_TRUE(has_decimal_point("1‧5"));
  EXPECT_FALSE(has_decimal_point("15"));
  EXPECT_FALSE(has_digit_char(""));
  EXPECT_TRUE(has_digit_char("ab３"));
  EXPECT_TRUE(is_open_bracket("「"));
  EXPECT_FALSE(is_open_bracket("」"));
}

TEST(Tests, CjkBlocksEndExactlyAtTheirBounds) {
  // First and last character of each block, and the byte strings just outside it.
  struct {
    // A last byte of 7F is no UTF-8 continuation byte: those rows hold the byte string just below
    // a block's first character, as E2 BA 7F lies below E2 BA 80 (U+2E80).
    const char* cell;
    bool cjk;
  } cases[] = {
      {"\xE2\xBA\x7F", false},         {"\xE2\xBA\x80", true},      {"\xE2\xBB\xBF", true},
      {"\xE2\xBC\x7F", false},         {"\xE2\xBC\x80", true},      {"\xE2\xBF\x9F", true},
      {"\xE2\xBF\xA0", false},         {"\xE3\x90\x7F", false},     {"\xE3\x90\x80", true},
      {"\xE4\xB6\xBF", true},          {"\xE4\xB6\xC0", false},     {"\xE4\xB8\x7F", false},
      {"\xE4\xB8\x80", true},          {"\xE9\xBF\xBF", true},      {"\xEA\x80\x80", false},
      {"\xEF\xA4\x7F", false},         {"\xEF\xA4\x80", true},      {"\xEF\xAB\xBF", true},
      {"\xEF\xAB\xC0", false},         {"\xF0\xA0\x80\x7F", false}, {"\xF0\xA0\x80\x80", true},
      {"\xF0\xAA\x9B\x9F", true},      {"\xF0\xAA\x9B\xA0", false}, {"\xF0\xAA\x9C\x80", true},
      {"\xF0\xAB\x9C\xBF", true},      {"\xF0\xAB\x9D\x80", true},  {"\xF0\xAE\xAF\xAF", true},
      {"\xF0\xAE\xAF\xB0", false},     {"\xF0\xAF\xA0\x7F", false}, {"\xF0\xAF\xA0\x80", true},
      {"\xF0\xAF\xA8\x9F", true},      {"\xF0\xAF\xA8\xA0", false}, {"\xF0\xB0\x80\x80", true},
      {"\xF0\xB1\x8D\x8A", true},      {"\xF0\xB1\x8D\x8B", false}, {"\xE4\xB8", false},
      {"\xF8\xA0\x80\x80\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_cjk_char(c.cell), c.cjk) << c.cell;
}

TEST(Conversions, ParseDecimalValue) {
  EXPECT_EQ(parse_decimal_value("３．５ℓ"), 3.5f);
  // The second point ends the number, so the 3 is ignored.
  EXPECT_EQ(parse_decimal_value("1.2.3"), 1.2f);
  EXPECT_EQ(parse_decimal_value("abc"), 0.0f);
  EXPECT_EQ(parse_decimal_value(".5"), 0.5f);
  EXPECT_EQ(parse_decimal_value("5."), 5.0f);
  // The sign is dropped like other characters that are not digits or points.
  EXPECT_EQ(parse_decimal_value("-7"), 7.0f);
  EXPECT_EQ(parse_decimal_value(std::string(400, '9')), std::numeric_limits<float>::infinity());
  EXPECT_EQ(parse_decimal_value("0." + std::string(400, '0') + "1"), 0.0f);
  // 60 nines fit a double but not a float, so this overflows only when narrowed; the 400 nines
  // above are too large for a double as well.
  EXPECT_EQ(parse_decimal_value(std::string(60, '9')), std::numeric_limits<float>::infinity());
  // Just above the largest float still rounds to it; half a step above overflows.
  EXPECT_EQ(parse_decimal_value("340282350000000000000000000000000000000"),
            std::numeric_limits<float>::max());
  // Exactly halfway between the largest float and 2^128; the tie goes to the even side, which is
  // 2^128 and so infinity.
  EXPECT_EQ(parse_decimal_value("340282356779733661637539395458142568448"),
            std::numeric_limits<float>::infinity());
}

// The short path (one division) gives exactly what std::from_chars gives, on numbers of every
// length around its limits: 2^53, 22 digits after the point, points at every place.
TEST(Conversions, ParseDecimalValueAgreesWithFromChars) {
  // Keeps ASCII digits and points, then parses from the front: "5..3" gives 5, and "3.4028235e38"
  // loses its e and is read as 3.402823538.
  const auto reference = [](std::string_view text) {
    std::string s;
    for (char ch : text)
      if ((ch >= '0' && ch <= '9') || ch == '.') s.push_back(ch);
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    (void)ptr;
    // A text without a number gives 0. So would an overflow, where the parser gives infinity, but
    // the texts compared here are too short to reach that.
    return ec == std::errc() ? static_cast<float>(v) : 0.0f;
  };
  // A fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
  std::uint64_t state = 12345;
  const auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of a generator of this kind repeat after short periods, so only the top 31 are
    // used.
    return static_cast<unsigned>(state >> 33);
  };
  for (int k = 0; k < 20000; ++k) {
    const std::size_t length = 1 + next() % 26;
    std::string text;
    for (std::size_t j = 0; j < length; ++j) text.push_back(static_cast<char>('0' + next() % 10));
    if (next() % 4 != 0) text.insert(next() % (length + 1), 1, '.');
    // About one text in eight gets a further point, which covers numbers that end at a second one.
    if (next() % 8 == 0) text.insert(next() % (text.size() + 1), 1, '.');
    EXPECT_EQ(parse_decimal_value(text), reference(text)) << text;
  }
  // Values around 2^53, where a double stops holding every integer, and 16777217, which is 2^24 +
  // 1 and has no exact float.
  for (std::string_view text : {"9007199254740991", "9007199254740992", "9007199254740993", "0.1", "0.3",
                                "123456789012345.6", "1.0000000000000000000001", "0.00000000000000000000001",
                                "16777217", "3.4028235e38", ".", "..", "..5", "5..3"})
    EXPECT_EQ(parse_decimal_value(text), reference(text)) << text;
}

TEST(Conversions, ParseDecimalValueIgnoresTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later `setlocale` call may overwrite the string that `old` points to.
  std::string saved = old ? old : "C";
  // Each name is tried only when the one before it failed. A failed call leaves the locale
  // unchanged, so skipping needs no restore.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "German_Germany.1252") == nullptr)  // the last is Windows' name
    GTEST_SKIP() << "no locale with a decimal comma installed";
  // An EXPECT rather than an ASSERT, so that a failure still goes on to restore the locale.
  EXPECT_EQ(parse_decimal_value("2.5"), 2.5f);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Conversions, ParseInt32Saturates) {
  EXPECT_EQ(parse_int32("42"), 42);
  // Leading spaces are skipped and the first character after the digits ends the number.
  EXPECT_EQ(parse_int32("  -17x"), -17);
  EXPECT_EQ(parse_int32("+8"), 8);
  EXPECT_EQ(parse_int32("abc"), 0);
  EXPECT_EQ(parse_int32(""), 0);
  EXPECT_EQ(parse_int32("2147483647"), 2147483647);
  EXPECT_EQ(parse_int32("2147483648"), 2147483647);
  EXPECT_EQ(parse_int32(std::string(100, '9')), 2147483647);
  // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int, so
  // negating it would not be an int expression.
  EXPECT_EQ(parse_int32("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(parse_int32("-99999999999"), -2147483647 - 1);
}
