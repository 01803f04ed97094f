// UTF-8 stepping, counting, C lengths and strict validation, the fatal path, and the per-thread generator.
#include "core/utf8.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/fatal.hpp"
#include "core/random.hpp"
#include "support/rule_test.hpp"

using namespace tnrules;
using tnrules_test::run_in_child;

namespace {

// Every cell the forward step takes from the text, in order, and the final index.
std::vector<std::string> cells_of(std::string_view text, std::size_t* end = nullptr) {
  std::vector<std::string> cells;
  char_cell c;
  // utf8_take_char moves this index itself, so the loop needs no step of its own.
  std::size_t i = 0;
  while (utf8_take_char(text, i, c)) cells.emplace_back(c.view());
  // The call that returns false must also leave the cell empty, not holding the last character.
  EXPECT_TRUE(c.empty());
  if (end) *end = i;
  return cells;
}

}  // namespace

// The lead byte alone decides how many bytes a cell takes.
TEST(TakeChar, StepsOverWholeCharactersOfEveryWidth) {
  std::size_t end = 0;
  // The literal is split because a hex escape runs on over any hex digits that follow: joined up,
  // \xA1 and 1 would be read as one escape. The other split literals here need it for the same
  // reason.
  EXPECT_EQ(cells_of("\xEF\xBC\xA1"
                     "1",
                     &end),
            (std::vector<std::string>{"\xEF\xBC\xA1", "1"}));
  EXPECT_EQ(end, 4u);
  EXPECT_EQ(cells_of("a\xC3\xA9\xE4\xB8\xAD\xF0\xA0\x80\x80"),
            (std::vector<std::string>{"a", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\xA0\x80\x80"}));
  // RFC 2279 five- and six-byte forms are taken whole, continuation bytes unexamined.
  EXPECT_EQ(cells_of("\xF8\x81\x82\x83\x84"
                     "\xFC\x81\x82\x83\x84\x85"),
            (std::vector<std::string>{"\xF8\x81\x82\x83\x84", "\xFC\x81\x82\x83\x84\x85"}));
  // 0xE4 announces three bytes, so the plain letters a and b are swallowed with it.
  EXPECT_EQ(cells_of("\xE4"
                     "ab"),
            (std::vector<std::string>{"\xE4"
                                      "ab"}));
}

TEST(TakeChar, MalformedBytesNeverOverrunTheCellOrTheText) {
  // A stray continuation byte is taken alone.
  EXPECT_EQ(cells_of("\x80"
                     "a"),
            (std::vector<std::string>{"\x80", "a"}));
  // 0xFE takes seven bytes (all a cell holds); 0xFF is taken alone.
  EXPECT_EQ(cells_of("\xFE"
                     "123456"
                     "7"),
            (std::vector<std::string>{"\xFE"
                                      "123456",
                                      "7"}));
  // Unlike 0xFE, this byte takes nothing with it, and the digits after it come out as cells of
  // their own.
  EXPECT_EQ(cells_of("\xFF"
                     "12"),
            (std::vector<std::string>{"\xFF", "1", "2"}));
  // A character cut short by the terminator stops there; so does one cut by a NUL in the view.
  std::size_t end = 0;
  EXPECT_EQ(cells_of("a\xE4\xB8", &end), (std::vector<std::string>{"a", "\xE4\xB8"}));
  EXPECT_EQ(end, 3u);
  // The length is given because a view made from the bare literal would end at the NUL. The step
  // stops in front of the NUL, so the index stays at 1 and zz is never reached.
  EXPECT_EQ(cells_of(std::string_view("\xE4\0zz", 4), &end), (std::vector<std::string>{"\xE4"}));
  EXPECT_EQ(end, 1u);
  EXPECT_TRUE(cells_of("").empty());
}

TEST(Retreat, StepsBackOverOneCharacter) {
  std::string_view t = "a\xE4\xB8\xAD";
  std::size_t i = 0;
  // At the start of the text there is nothing to step over: the result is 0 and the unsigned index
  // stays put instead of wrapping round.
  EXPECT_EQ(utf8_retreat(t, i), 0);
  EXPECT_EQ(i, 0u);
  // The index is a boundary, one past the character to step over. The result is that character's
  // size, and the index moves to its first byte: from 4, a result of 3 leaves 1.
  i = 4;
  EXPECT_EQ(utf8_retreat(t, i), 3);
  EXPECT_EQ(i, 1u);
  EXPECT_EQ(utf8_retreat(t, i), 1);
  EXPECT_EQ(i, 0u);
  std::string_view four = "\xF0\xA0\x80\x80";
  i = 4;
  EXPECT_EQ(utf8_retreat(four, i), 4);
  EXPECT_EQ(i, 0u);
}

TEST(Retreat, NoLeadByteIsFatalWithTheExactDiagnostic) {
  // The fatal path ends the process, so it runs in a child whose exit code and output can be
  // examined.
  auto r = run_in_child([] {
    std::size_t i = 2;
    utf8_retreat("\x80\x80", i);
  });
  EXPECT_EQ(r.exit_code, 1);
  // The numbers are the seven bytes ending at the index, printed as signed values, so 0x80 shows
  // as -128. Places before the start of the text show as 0, here four of them, and the last 0 is
  // the place at the index.
  EXPECT_EQ(r.out, "line=\"\x80\x80\", index=2\n0 0 0 0 -128 -128 0\nRetreat error : not utf-8 format.\n");

  r = run_in_child([] {
    // There is a lead byte here, at 2, but it lies seven bytes before the index and six
    // continuation bytes follow it. That is too far back, so the step is fatal all the same.
    std::string_view t = "ab\xE4\xB8\xAD\xAD\xAD\xAD\xAD";
    std::size_t i = 9;
    utf8_retreat(t, i);
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out,
            "line=\"ab\xE4\xB8\xAD\xAD\xAD\xAD\xAD\", index=9\n-72 -83 -83 -83 -83 -83 0\n"
            "Retreat error : not utf-8 format.\n");
}

TEST(CLength, StopsAtTheFirstNulOrTheEndOfTheText) {
  // Every length around the word sizes and the memchr threshold, with the NUL at every place and
  // nowhere, inside a larger buffer so that bytes past the text are there but not read as its.
  std::string buffer(200, '\x80');
  for (std::size_t n = 0; n <= 80; ++n) {
    // When nul equals n no NUL is planted in the text, and the expected length is n itself.
    for (std::size_t nul = 0; nul <= n; ++nul) {
      std::string text(buffer);
      // Letters at even places, bytes with the high bit set at odd ones. With k below 80 the
      // largest is 0xCF, so no filler byte is ever zero and only a planted NUL can end the count.
      for (std::size_t k = 0; k < n; ++k) text[k] = static_cast<char>(k % 2 == 0 ? 'a' + k % 26 : 0x80 + k);
      text[n] = '\0';  // just past the text: must never be what ends it
      if (nul < n) text[nul] = '\0';
      ASSERT_EQ(c_length(std::string_view(text.data(), n)), nul) << "length " << n << ", NUL at " << nul;
    }
  }
}

TEST(CharCount, CountsCharactersOfEveryWidth) {
  EXPECT_EQ(utf8_char_count(""), 0u);
  EXPECT_EQ(utf8_char_count("a\xE4\xB8\xAD"), 2u);
  EXPECT_EQ(utf8_char_count("\xF0\xA0\x80\x80"), 1u);
  // The count goes by lead bytes: 0xE4 adds one although its two continuation bytes are absent.
  EXPECT_EQ(utf8_char_count("ab\xE4"), 3u);  // a truncated last character still counts
  // Counting ends at the NUL, even though the view goes on for three more bytes.
  EXPECT_EQ(utf8_char_count(std::string_view("ab\0cd", 5)), 2u);
}

TEST(CharCount, InvalidLeadByteIsFatalWithTheExactDiagnostic) {
  // A byte that cannot lead a character is fatal at the start or later on. 0xFE is among them,
  // though utf8_take_char accepts it as the start of a seven-byte cell.
  for (std::string bad : {"\x80"
                          "abc",
                          "ab\xFF", "\xFE"}) {
    auto r = run_in_child([&] { utf8_char_count(bad); });
    EXPECT_EQ(r.exit_code, 1) << bad;
    // The message repeats the whole text, including any good characters before the bad byte.
    EXPECT_EQ(r.out, "format error, " + bad + " is not utf8.\n");
  }
}

TEST(Fatal, RecoverScopeTurnsTheStopIntoAnException) {
  // While this object lives, a fatal stop is thrown as fatal_unwind instead of ending the process,
  // so no child is needed. It has to exist before the call that fails.
  recover_scope scope;
  try {
    utf8_char_count("\x80");
    FAIL() << "no unwind";
  } catch (const fatal_unwind& f) {
    EXPECT_EQ(f.message, "format error, \x80 is not utf8.\n");
  }
}

TEST(StrictUtf8, FindsTheFirstBadByte) {
  // The offset is where the faulty character starts, not the byte that proves it wrong: in
  // "x\xED\xA0\x80" the fault shows at 0xA0, yet the answer is 1. npos means the text is valid.
  struct {
    std::string_view text;
    std::size_t offset;
  } cases[] = {
      {"", std::string_view::npos},
      {"abc\xE4\xB8\xAD\xF0\x9F\x98\x80", std::string_view::npos},
      {"\xF4\x8F\xBF\xBF", std::string_view::npos},  // U+10FFFF
      {"a\x80", 1},
      {"ab\xC0\xAF", 2},        // overlong "/"
      {"\xE0\x80\xAF", 0},      // overlong
      {"x\xED\xA0\x80", 1},     // surrogate
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0},
      {"\xE4\xB8", 0},  // cut short
      {"\xE4\xB8"
       "a",
       0},
      {"\xFF", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_invalid_offset(c.text), c.offset) << c.text;
}

TEST(Generator, EachThreadStartsAtOne) {
  std::vector<int> a, b;
  // Generator state belongs to the thread, so a new thread gives a known start whatever earlier
  // tests drew. Joining it before the vector is read keeps the access free of races.
  std::thread([&] {
    for (int i = 0; i < 3; ++i) a.push_back(draw_random());
  }).join();
  std::thread([&] {
    for (int i = 0; i < 3; ++i) b.push_back(draw_random());
  }).join();
  EXPECT_EQ(a, (std::vector<int>{41, 18467, 6334}));
  // Equal sequences show that the first thread's three draws did not move the second thread's
  // state.
  EXPECT_EQ(b, a);
}

// Sixteen bytes at a time as a byte at a time: every fault at every offset around the blocks,
// after every kind of character, and random bytes.
TEST(StrictUtf8, BlocksFindWhatBytesFind) {
  // Mostly edges of the valid ranges: E0 A0 80 is U+0800, the lowest three-byte character, ED 9F
  // BF is U+D7FF, the last before the surrogates, and F0 90 80 80 is U+10000.
  const std::vector<std::string_view> good = {"a",
                                              "\xC2\xA3",
                                              "\xE4\xB8\xAD",
                                              "\xEF\xBC\x8C",
                                              "\xE0\xA0\x80",
                                              "\xED\x9F\xBF",
                                              "\xF0\x90\x80\x80",
                                              "\xF4\x8F\xBF\xBF",
                                              "\xF0\x9F\x98\x80",
                                              "\xEE\x80\x80"};
  // Several entries sit one step beyond a valid edge, such as E0 9F BF just under U+0800. The NUL
  // carries its length because a bare literal would make an empty view.
  const std::vector<std::string_view> bad = {"\x80",
                                             "\xBF",
                                             "\xC0\xAF",
                                             "\xC1\xBF",
                                             "\xE0\x9F\xBF",
                                             "\xED\xA0\x80",
                                             "\xF0\x8F\xBF\xBF",
                                             "\xF4\x90\x80\x80",
                                             "\xF5\x80\x80\x80",
                                             "\xFF",
                                             "\xE4\xB8",
                                             "\xC2",
                                             "\xF0\x9F\x98",
                                             "\xE4\x41\x80",
                                             std::string_view("\0", 1)};
  // The bytewise version is the reference. ASSERT_EQ leaves only this lambda, so the loops check
  // HasFatalFailure themselves in order to stop at the first mismatch.
  const auto same = [](const std::string& t) {
    for (bool nul_ends : {false, true})
      ASSERT_EQ(utf8_invalid_offset(t, nul_ends), utf8_invalid_offset_bytewise(t, nul_ends))
          << testing::PrintToString(t) << (nul_ends ? " with NUL" : "");
  };
  for (std::string_view fill : good)
    for (std::size_t len = 0; len <= 40; ++len) {
      // Whole characters are added, so base can run up to three bytes past len.
      std::string base;
      while (base.size() < len) base += fill;
      same(base);
      for (std::string_view b : bad)
        for (std::size_t at = 0; at <= base.size(); ++at) {
          // The fault goes in at every byte position, including inside a character of the fill,
          // which then becomes a fault as well.
          same(base.substr(0, at) + std::string(b) + base.substr(at));
          if (testing::Test::HasFatalFailure()) return;
        }
    }
  // A fixed seed makes the random texts the same on every run, so a failure can be repeated.
  std::uint64_t state = 7;
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    // The top four bits give n from 1 to 16, so a text is built from 3 to 48 pieces.
    const std::size_t n = 1 + (state >> 60);
    for (std::size_t k = 0; k < 3 * n; ++k) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // The low bits of such a generator repeat after short cycles, so only the high ones are
      // used.
      const auto r = state >> 33;
      // For example, r = 30 divides by 3 and adds good[0], r = 29 adds bad[14], and r = 31 adds
      // "x".
      t += r % 3 == 0    ? std::string(good[r % good.size()])
           : r % 29 == 0 ? std::string(bad[r % bad.size()])
                         : "x";
    }
    same(t);
    if (testing::Test::HasFatalFailure()) return;
  }
}

TEST(DecodeBefore, TheCharacterEndingAtEachBoundary) {
  const std::string text = "a\xC2\xA3\xE4\xB8\xAD\xF0\x9F\x98\x80z";  // a £ 中 😀 z
  struct {
    // The index is a boundary in bytes; start is where the character ending there begins. 中 fills
    // bytes 3 to 5, so index 6 gives start 3. At index 0 both results are 0.
    std::size_t index, start;
    char32_t c;
  } cases[] = {{0, 0, 0}, {1, 0, 'a'}, {3, 1, 0xA3}, {6, 3, 0x4E2D}, {10, 6, 0x1F600}, {11, 10, 'z'}};
  for (const auto& c : cases) {
    // 99 lies outside the text, so the check below fails if the call leaves start unwritten.
    std::size_t start = 99;
    EXPECT_EQ(utf8_decode_before(text, c.index, start), c.c) << c.index;
    EXPECT_EQ(start, c.start) << c.index;
  }
}
