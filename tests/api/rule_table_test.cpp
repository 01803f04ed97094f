// The C table (order, lookup, capacity, text already in the buffer) and the C++ API over it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "support/rule_test.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

// These tests check the rule table and the reader table, the lookup by code that spans both, the
// output capacity, and the C++ calls built on them. Table tests walk each entry by index and look
// its code up again, so position, code and handler are checked against each other. Reading tests
// then run chosen codes on short spans, through a test helper that can put text in the buffer
// first or through `tnrules::read`. Bad codes and bad spans must come back as a null entry or a
// `tnrules::error`.
TEST(RuleTable, EveryCodeIsFoundAtItsOwnEntry) {
  std::set<std::string> codes;
  std::set<rule_handler> handlers;
  // Fatal on mismatch, because the loop below uses this count to index `rule_table`.
  ASSERT_EQ(tnrules_rule_count(), static_cast<std::size_t>(TNRULES_RULE_COUNT));
  for (std::size_t i = 0; i < tnrules_rule_count(); ++i) {
    const rule_entry& e = rule_table[i];
    std::size_t n = std::strlen(e.code);
    EXPECT_GE(n, 5u);
    EXPECT_LE(n, 9u);
    // `strspn` gives the length of the leading run of allowed characters, so it equals `n` only
    // when no other character occurs in the code.
    EXPECT_EQ(std::strspn(e.code, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), n) << e.code;
    // Compares addresses, not text: a second entry with the same code would fail here, since the
    // lookup can return only one of them.
    EXPECT_EQ(tnrules_find_rule(e.code), &e);
    codes.insert(e.code);
    handlers.insert(e.handler);
    EXPECT_STREQ(tnrules::rules()[i].code, e.code);
  }
  // Sets drop duplicates, so a full-sized set shows that no two entries share a code, and the next
  // line shows the same for handlers.
  EXPECT_EQ(codes.size(), tnrules_rule_count());
  EXPECT_EQ(handlers.size(), tnrules_rule_count());
  EXPECT_STREQ(rule_table[0].code, "NTISFW");
  // Near misses of a real code (one letter short, one extra, lower case), plus codes sorting after
  // and before every entry.
  for (const char* missing : {"", "NTISF", "NTISFWX", "ntisfw", "ZZZZZZ", "AAAAA"})
    EXPECT_EQ(tnrules_find_rule(missing), nullptr) << missing;
  EXPECT_EQ(tnrules_find_rule(nullptr), nullptr);
}

TEST(ReaderTable, EveryReaderIsFoundAtItsOwnEntryBesideTheRules) {
  std::set<std::string> codes;
  std::set<rule_handler> handlers;
  // Seeds both sets with the rules, so the inserts below fail if a reader repeats a rule's code or
  // handler as well as another reader's.
  for (std::size_t i = 0; i < TNRULES_RULE_COUNT; ++i) {
    codes.insert(rule_table[i].code);
    handlers.insert(rule_table[i].handler);
  }
  // Without this, an empty reader table would pass the loop below unchecked.
  ASSERT_GT(tnrules_reader_count(), 0u);
  ASSERT_EQ(tnrules::readers().size(), tnrules_reader_count());
  for (std::size_t i = 0; i < tnrules_reader_count(); ++i) {
    const rule_entry& e = tnrules_reader_table[i];
    EXPECT_EQ(tnrules_find_rule(e.code), &e) << e.code;
    EXPECT_TRUE(codes.insert(e.code).second) << e.code << " is taken";
    EXPECT_TRUE(handlers.insert(e.handler).second) << e.code;
    EXPECT_STREQ(tnrules::readers()[i].code, e.code);
    EXPECT_NE(*tnrules::readers()[i].description, '\0') << e.code;
  }
  // The rules' count, table and listing stay the 87.
  EXPECT_EQ(tnrules_rule_count(), static_cast<std::size_t>(TNRULES_RULE_COUNT));
  EXPECT_EQ(tnrules::rules().size(), static_cast<std::size_t>(TNRULES_RULE_COUNT));
  // Codes longer than the rules' nine bytes are looked up whole, up to the 31 a code may have.
  for (const char* missing : {"TN_EN_", "TN_EN_DIGIT", "TN_EN_DIGITSX", "tn_en_digits", "TN_ZH_NO_SUCH",
                              "TN_EN_DIGITS_AND_A_GOOD_DEAL_MORE", "TN_EN_DIGITS_AND_THEN_SOME_XY"})
    EXPECT_EQ(tnrules_find_rule(missing), nullptr) << missing;
}

TEST(ReaderTable, ReadersReadThroughTheTableAndTheCppApi) {
  EXPECT_EQ(tnrules_test::run_rule("TN_EN_DIGITS", "911"), "nine one one ");
  // The last argument is text already in the buffer; the reader keeps it and appends.
  EXPECT_EQ(tnrules_test::run_rule("TN_EN_DIGITS", "911", 1, "dial "), "dial nine one one ");
  EXPECT_EQ(tnrules::read("TN_EN_DIGITS", "dial 911"), "dial nine one one ");
  // Unlike the handler run above, `read` into a string discards what it held, so "old" must be
  // gone.
  std::string out = "old";
  tnrules::read("TN_EN_DIGITS", "1", 2, out);
  EXPECT_EQ(out, "one ");
  EXPECT_THROW(tnrules::read("TN_EN_DIGITS", "9\xFF"), tnrules::error);
  EXPECT_THROW(tnrules::read("TN_EN_DIGITZ", "9"), tnrules::error);
}

TEST(RuleTable, HoldsTheRulesInTheirFixedOrder) {
  // The order is part of the interface: hosts may keep indexes.
  constexpr const char* expected[] = {
      "NTISFW",    "DPTSFW",    "MMTDSF", "NWMSFW",    "DMYTSF", "DTDYMD", "FRACSFW", "PTSFW",  "N2SSTF",
      "N2SWND",    "N2IWND",    "TADSRB", "URLNOR",    "EMAILN", "NESWND", "MDTOMD",  "DMTODM", "MDWNDI",
      "HMTOHM",    "HMTSFW",    "COMPRO", "NTONPG",    "SFWFSC", "RSFWTF", "FSFWTF",  "HICTU8", "TTFHSF",
      "YMTYMT",    "CH_N2SWND", "MS2SFW", "DCSOIN",    "CONAFF", "NSFWSP", "PRNTPG",  "RACTEA", "DSPFWW",
      "CMNTSW",    "CMFSFW",    "CASSWA", "ECCWPS",    "ABOYTY", "GFGCAS", "RUOEAO",  "TPEFRU", "RUTMSF",
      "N2SWND_FT", "TN77SE",    "FFDFCD", "N2SSTF_LD", "EDNMNT", "NINB4I", "YMTSFW",  "MSTSFW", "UAPPUN",
      "NNLIRW",    "NILNRW",    "PN2SFW", "MSDWDW",    "MDD2YM", "NEIWND", "EANAPN",  "VMPNDN", "THCMCS",
      "UAPPMU",    "RSFSTF",    "SEMINS", "MYSHUT",    "DPWAID", "YMOMDT", "N2SCAC",  "MASAFW", "EAWWON",
      "CFTSFW",    "RWAPAS",    "RWPOST", "CRTSFW",    "LATEXT", "HSAESF", "DAFROL",  "MDHMTO", "NFNLT4",
      "THMSSF",    "NFSNFS",    "NFNLT3", "NUDLOP",    "CNWAAN", "NPMMDP"};
  // Stops the build if the list and the table differ in length, so the loop can't index past
  // either.
  static_assert(std::size(expected) == TNRULES_RULE_COUNT);
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_STREQ(rule_table[i].code, expected[i]) << "index " << i;
}

TEST(RuleTable, OutputCapacity) {
  // The capacity is 32 bytes per span byte plus 64, so 10 bytes need 320 + 64 = 384.
  EXPECT_EQ(tnrules_output_capacity(0), 64u);
  EXPECT_EQ(tnrules_output_capacity(10), 384u);
  EXPECT_EQ(tnrules_output_capacity(SIZE_MAX / 2), SIZE_MAX);  // saturates instead of wrapping
}

TEST(RuleTable, AppendingRuleWritesAfterWhatTheBufferHolds) {
  // N2SWND appends: the adapter hands the rule what the buffer holds, and the reading follows it.
  EXPECT_EQ(tnrules_test::run_rule("N2SWND", "12", 1, "xy"), "xy十二");
}

TEST(RuleTable, ReplacingRuleWritesOverWhatTheBufferHolds) {
  // NTISFW empties its output, so text already in the buffer is replaced.
  EXPECT_EQ(tnrules_test::run_rule("NTISFW", "12", 1, "xy"), "一二");
}

TEST(CppApi, ReadsThroughTheRuleAndRejectsBadInput) {
  EXPECT_EQ(tnrules::read("NTISFW", "0912-345"), "零九一二三四五");
  // An empty span gives an empty reading, even with a variant as unusual as 7.
  EXPECT_EQ(tnrules::read("NTISFW", "", 7), "");

  // Returns the offset carried by the error. The 0 returned when nothing is thrown can't pass for
  // a real offset 0, because the failure is already recorded.
  auto offset_of = [](std::string_view code, std::string_view span) -> std::size_t {
    try {
      tnrules::read(code, span);
    } catch (const tnrules::error& e) {
      return e.offset();
    }
    ADD_FAILURE() << "no error for " << code;
    return 0;
  };
  EXPECT_EQ(offset_of("NTISFW", "\x80"), 0u);
  // A character cut short is reported at its first byte, here after the two digits, not where the
  // bytes run out.
  EXPECT_EQ(offset_of("NTISFW", "12\xE4\xB8"), 2u);
  EXPECT_EQ(offset_of("NTISFW", "ab\xC0\xAF"), 2u);
  // The explicit length keeps the NUL inside the span; built from the literal alone, the view
  // would end after "12".
  EXPECT_EQ(offset_of("NTISFW", std::string_view("12\0 3", 5)), 2u);
  // An unknown code has no position in the span, so the offset is `npos`.
  EXPECT_EQ(offset_of("NOSUCH", "1"), tnrules::error::npos);
  // Compared as a C string, this code would end at its NUL and match NTISFW; its full length must
  // count.
  EXPECT_EQ(offset_of(std::string_view("NTISFW\0", 7), "1"), tnrules::error::npos);

  auto message_of = [](std::string_view code, std::string_view span) -> std::string {
    try {
      tnrules::read(code, span);
    } catch (const tnrules::error& e) {
      return e.what();
    }
    ADD_FAILURE() << "no error for " << code;
    return {};
  };
  EXPECT_EQ(message_of("NOSUCH", "1"), "unknown rule code \"NOSUCH\"");
  EXPECT_EQ(message_of("NTISFW", "a\xFF"), "span is not valid UTF-8 at byte offset 1");
  EXPECT_THROW(tnrules::read("NOSUCH", "1"), tnrules::error);
}

TEST(CppApi, EveryRuleRunsOnEmptyAndOrdinaryInput) {
  // Ten reads per code, two variants by five spans, checked only for not throwing; the readings
  // themselves aren't compared.
  for (const tnrules::rule_list list : {tnrules::rules(), tnrules::readers()})
    for (const auto& r : list)
      for (int variant : {1, 2})
        for (std::string_view span : {"", "1", "12:30", "2020/12/25", "第3-5章 NT$1,200 50%"})
          EXPECT_NO_THROW(tnrules::read(r.code, span, variant)) << r.code;
}
