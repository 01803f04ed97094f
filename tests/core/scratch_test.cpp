// Text storage: scratch text and the caller's buffer moving to the arena, and Out over either.
#include "core/scratch.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/out.hpp"
#include "dates/dates.hpp"
#include "english/english.hpp"
#include "numbers/numbers.hpp"
#include "quantities/quantities.hpp"
#include "readers_en/readers_en.hpp"
#include "readers_zh/readers_zh.hpp"
#include "text/text.hpp"
#include "times/times.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

using namespace tnrules;

namespace {

// Text that differs at every byte, so a byte lost or moved in a copy shows.
std::string pattern(std::size_t n, char first = 'a') {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(first + static_cast<char>(i % 26)));
  return s;
}

}  // namespace

TEST(ScratchText, OutgrowsItsRoomWithoutLosingText) {
  basic_scratch_text<8> s;
  std::string expected;
  for (std::size_t n : {3u, 5u, 1u, 40u, 700u, 3000u}) {
    s.append(pattern(n));
    expected += pattern(n);
    ASSERT_EQ(s.view(), expected);
  }
  s.push_back('!');
  expected.push_back('!');
  s.resize(expected.size() + 2);
  expected.resize(expected.size() + 2);  // padded with NUL bytes, as a std::string is
  EXPECT_EQ(s.view(), expected);
}

TEST(ScratchText, AppendsAndAssignsItsOwnText) {
  basic_scratch_text<16> s("0123456789");
  s.append(s.view().substr(2, 5));  // fits the room
  EXPECT_EQ(s.view(), "012345678923456");
  s.append(s.view());  // moves to the arena while reading itself
  EXPECT_EQ(s.view(), "012345678923456012345678923456");
  s.assign(s.view().substr(4, 6));  // overlapping, forward
  EXPECT_EQ(s.view(), "456789");
  s.assign_from(2, s.view());  // overlapping, backward
  EXPECT_EQ(s.view(), "45456789");
}

// Blocks are given back in the order the code happens to use: an older scratch grows while a
// younger one holds the last block, inside a loop of nested growth.
TEST(ScratchText, InterleavedGrowthKeepsEveryText) {
  for (int round = 0; round < 3; ++round) {
    basic_scratch_text<4> outer;
    std::string outer_expected;
    for (std::size_t k = 0; k < 50; ++k) {
      basic_scratch_text<4> inner;
      inner.append(pattern(100 + k, 'A'));
      outer.append(pattern(30 * k + 1));
      outer_expected += pattern(30 * k + 1);
      basic_scratch_text<4> innermost(inner.view());
      inner.append(innermost.view());
      ASSERT_EQ(inner.view(), pattern(100 + k, 'A') + pattern(100 + k, 'A'));
    }
    EXPECT_EQ(outer.view(), outer_expected);
  }
}

TEST(ScratchText, ExtendTakesRoomPastTheStack) {
  basic_scratch_text<8> s("ab");
  char* room = s.extend(100);
  for (std::size_t i = 0; i < 100; ++i) room[i] = 'x';
  s.resize(5);
  EXPECT_EQ(s.view(), "abxxx");
}

// A row of a table appended as one 16-byte block: in a room of any size only its `n` bytes count,
// and nothing is written past the room before the text comes back.
TEST(CallerBuffer, BlocksFromTablesKeepToTheRoom) {
  const char row[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'};
  for (std::size_t room = 0; room <= 40; ++room) {
    std::vector<char> bytes(room + 1 + 32, '#');
    bytes[0] = '\0';
    std::string expected, via_string;
    {
      caller_buffer buf(bytes.data(), 0, room);
      Out out(buf);
      for (std::size_t n : std::initializer_list<std::size_t>{3, 0, 9, 1, 15}) {
        out.append_block(row, n);
        expected.append(row, n);
        Out(via_string).append_block(row, n);
      }
      for (std::size_t i = room + 1; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], '#') << room << " " << i;
      buf.finish();
    }
    EXPECT_EQ(std::string(bytes.data()), expected) << room;
    EXPECT_EQ(via_string, expected);
  }
}

// A reader writing a block with slack near the end of the room: the caller's bytes past the
// room are never touched, and the text comes back whole.
TEST(CallerBuffer, WritesNothingPastTheRoom) {
  std::vector<char> bytes(16 + 32, '#');
  std::string_view prefix = "pre";
  prefix.copy(bytes.data(), prefix.size());
  bytes[prefix.size()] = '\0';
  {
    caller_buffer buf(bytes.data(), prefix.size(), 15);
    Out out(buf);
    out.append("0123456789");
    char* room = out.extend(20);  // would pass the room: the text moves first
    for (std::size_t i = 0; i < 20; ++i) room[i] = 'y';
    out.resize(14);
    for (std::size_t i = 16; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], '#') << i;
    buf.finish();
  }
  EXPECT_EQ(std::string(bytes.data()), "pre0123456789y");
  for (std::size_t i = 16; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], '#') << i;
}

namespace {

using rule_fn = void (*)(std::string_view, Out, int);

// The reading of `rule` into rooms far smaller than the contract gives, with text already in the
// buffer: the text moves to the arena wherever a reader writes, nothing is written past the room
// before the end, and the reading is the one a std::string output gets. Each run on a fresh
// thread, so that the date rules draw the same words.
void expect_same_in_any_room(rule_fn rule, const std::string& span, int variant, const std::string& where) {
  constexpr std::string_view held = "前文 ";
  constexpr char guard = '\x5A';
  std::string expected(held);
  std::thread([&] { rule(span, Out(expected), variant); }).join();
  for (std::size_t extra : {0u, 5u}) {
    std::vector<char> bytes(expected.size() + held.size() + 64, guard);
    held.copy(bytes.data(), held.size());
    bytes[held.size()] = '\0';
    const std::size_t room = held.size() + extra;
    const std::vector<char> before = bytes;
    bool intact = true;
    std::thread([&] {
      caller_buffer buf(bytes.data(), held.size(), room);
      rule(span, Out(buf), variant);
      for (std::size_t i = room; i < bytes.size(); ++i) intact = intact && bytes[i] == before[i];
      buf.finish();
    }).join();
    EXPECT_TRUE(intact) << where << " wrote past a room of " << room;
    EXPECT_EQ(std::string(bytes.data(), strnlen(bytes.data(), bytes.size())),
              expected.substr(0, expected.find('\0')))
        << where << " in a room of " << room;
  }
}

// The corpus lines: code, variant, span.
struct corpus_line {
  std::string code;
  int variant;
  std::string span;
};

std::vector<corpus_line> corpus_lines() {
  std::vector<corpus_line> lines;
  std::ifstream corpus(TNRULES_CORPUS);
  EXPECT_TRUE(corpus) << TNRULES_CORPUS;
  for (std::string line; std::getline(corpus, line);) {
    const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
    if (t1 == std::string::npos || t2 == std::string::npos) continue;
    lines.push_back({line.substr(0, t1), std::stoi(line.substr(t1 + 1, t2 - t1 - 1)), line.substr(t2 + 1)});
  }
  return lines;
}

}  // namespace

// Every rule on the corpus spans, in rooms far smaller than the contract gives.
TEST(CallerBuffer, EveryRuleReadsTheSameInAnyRoom) {
  constexpr rule_fn rules[] = {
#define TNRULES_RULE(code, ...) &tnrules::code,
#include "rules.def"
#undef TNRULES_RULE
  };
  const std::vector<corpus_line> lines = corpus_lines();
  for (const corpus_line& l : lines) {
    const rule_entry* e = tnrules_find_rule(l.code.c_str());
    ASSERT_NE(e, nullptr) << l.code;
    ASSERT_LT(static_cast<std::size_t>(e - rule_table), std::size(rules)) << l.code << " is no rule";
    expect_same_in_any_room(rules[e - rule_table], l.span, l.variant, l.code + " \"" + l.span + "\"");
  }
  EXPECT_GT(lines.size(), 1000u);
}

// Every reader of our own on the same spans, at variant 1 or 2 by turns.
TEST(CallerBuffer, EveryReaderReadsTheSameInAnyRoom) {
  constexpr std::pair<const char*, rule_fn> readers[] = {
#define TNRULES_READER(code, ...) {#code, &tnrules::code},
#include "rules.def"
#undef TNRULES_READER
  };
  const std::vector<corpus_line> lines = corpus_lines();
  for (const auto& [code, reader] : readers) {
    int variant = 1;
    for (const corpus_line& l : lines) {
      expect_same_in_any_room(reader, l.span, variant, std::string(code) + " \"" + l.span + "\"");
      variant = 3 - variant;
    }
  }
}

TEST(CallerBuffer, KeptApartWritesOnlyAtTheEnd) {
  char bytes[32] = "held";
  {
    caller_buffer buf(bytes, 4, 31);
    buf.keep_apart();
    Out(buf).append(" more");
    EXPECT_STREQ(bytes, "held");
    buf.finish();
  }
  EXPECT_STREQ(bytes, "held more");
}

// A span that lies in the caller's own buffer (after its terminator) reads as it does alone.
TEST(CallerBuffer, SpanInsideTheOutputBuffer) {
  const rule_entry* e = tnrules_find_rule("DPTSFW");
  ASSERT_NE(e, nullptr);
  const std::string span = "123456789012.5";
  std::vector<char> alone(tnrules_output_capacity(span.size()), '\0');
  e->handler(span.c_str(), alone.data(), 1);

  std::vector<char> shared(tnrules_output_capacity(span.size()) + span.size() + 1, '\0');
  char* in = shared.data() + 8;  // within the room the reading may use
  span.copy(in, span.size());
  in[span.size()] = '\0';
  e->handler(in, shared.data(), 1);
  EXPECT_STREQ(shared.data(), alone.data());
}

TEST(OutView, NestedViewsOverScratchText) {
  scratch_text s("前");
  Out out(s);
  Out tail = out.end();
  tail.append("文");
  EXPECT_EQ(tail.view(), "文");
  EXPECT_EQ(out.view(), "前文");
  tail.assign("字");
  EXPECT_EQ(out.view(), "前字");
  tail.clear();
  EXPECT_TRUE(tail.empty());
  EXPECT_EQ(out.size(), 3u);
}

TEST(ReadInto, ReplacesAndReusesTheString) {
  std::string out = "stale text";
  tnrules::read("DPTSFW", "12", 1, out);
  EXPECT_EQ(out, tnrules::read("DPTSFW", "12", 1));
  tnrules::read("NTISFW", "0912", 1, out);
  EXPECT_EQ(out, "零九一二");
  EXPECT_THROW(tnrules::read("NOSUCH", "1", 1, out), tnrules::error);
  EXPECT_TRUE(out.empty());
  out = "stale";
  EXPECT_THROW(tnrules::read("DPTSFW", "1\xFF", 1, out), tnrules::error);
  EXPECT_TRUE(out.empty());
  const std::string long_span(300, '7');  // a reading far past the stack scratch
  tnrules::read("NTISFW", long_span, 1, out);
  EXPECT_EQ(out, tnrules::read("NTISFW", long_span));
  EXPECT_EQ(out.size(), 900u);
}

TEST(ReadInto, LongCodesAreUnknown) {
  std::string out;
  EXPECT_THROW(tnrules::read(std::string("DPTSFW") + std::string(20, 'X'), "1", 1, out), tnrules::error);
  EXPECT_THROW(tnrules::read(std::string("DPTSFW\0", 7), "1"), tnrules::error);
}
