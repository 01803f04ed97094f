// The lexicon's table: its text parsed line by line, the faults it names, and the look-up the walk
// over a line makes (every text at a position, the longest first).
#include "text/lexicon.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tnrules::lexicon_fault;
using tnrules::lexicon_language;
using tnrules::lexicon_table;

namespace {

// The texts of the table standing at p of `text`, the longest first.
std::vector<std::string> matches(const lexicon_table& t, std::string_view text, std::size_t p) {
  std::vector<std::string> out;
  t.matches(text, p, [&](std::size_t len, const tnrules::lexicon_entry* first, std::size_t) {
    EXPECT_EQ(first->text.size(), len);
    out.push_back(first->text);
    return false;
  });
  return out;
}

struct fault_row {
  const char* tsv;
  std::size_t line;
  const char* says;  // a piece of the message
};

}  // namespace

TEST(LexiconTable, ParsesEntriesCommentsAndLanguages) {
  const lexicon_table t = lexicon_table::parse(
      "# a comment\n"
      "\n"
      "台北101\t台北一零一\n"
      "ACME\tacme\ten\r\n"  // a CRLF line
      "ACME\t艾可美\tzh\n"
      "   \n");
  EXPECT_EQ(t.size(), 3u);
  ASSERT_NE(t.find("ACME", true), nullptr);
  EXPECT_EQ(t.find("ACME", true)->reading, "acme");
  EXPECT_EQ(t.find("ACME", false)->reading, "艾可美");
  EXPECT_EQ(t.find("台北101", true)->reading, "台北一零一");  // no language: both
  EXPECT_EQ(t.find("台北101", false)->lang, lexicon_language::any);
  EXPECT_EQ(t.find("台北10", false), nullptr);
  EXPECT_TRUE(lexicon_table::parse("").empty());
  EXPECT_EQ(lexicon_table::parse("a\tb").size(), 1u);  // no final line break
}

TEST(LexiconTable, NamesTheLineOfEachFault) {
  for (const fault_row& r : {
           fault_row{"a\tb\nno tab here\n", 2, "no tab"},
           fault_row{"\tb\n", 1, "text is empty"},
           fault_row{"a\t\n", 1, "reading is empty"},
           fault_row{" a\tb\n", 1, "space"},
           fault_row{"a \tb\n", 1, "space"},
           fault_row{"\xE3\x80\x80"
                     "a\tb\n",
                     1, "space"},  // an ideographic space
           fault_row{"a\tb\tfr\n", 1, "not zh or en"},
           fault_row{"a\tb\tzh\tmore\n", 1, "tab"},
           fault_row{"a\tb\rc\n", 1, "line break"},
           fault_row{"a\tb\xE2\x80\xA8"
                     "c\n",
                     1, "line break"},  // U+2028
           fault_row{"a\tb\n\nc\t\xFF\n", 3, "UTF-8"},
           fault_row{"a\tb\nx\ty\na\tc\n", 3, "twice (first on line 1)"},
           fault_row{"a\tb\tzh\na\tc\tzh\n", 2, "twice"},
       }) {
    try {
      lexicon_table::parse(r.tsv);
      ADD_FAILURE() << "no fault in " << r.tsv;
    } catch (const lexicon_fault& f) {
      EXPECT_EQ(f.line(), r.line) << r.tsv;
      EXPECT_NE(std::string(f.what()).find(r.says), std::string::npos) << f.what();
    }
  }
  // One text in two languages, or in both and in one, is no fault.
  EXPECT_EQ(lexicon_table::parse("a\tb\tzh\na\tc\ten\na\td\n").size(), 3u);
}

TEST(LexiconTable, EveryTextAtAPositionTheLongestFirst) {
  const lexicon_table t = lexicon_table::parse("台北\tA\n台北101\tB\n台北1011\tC\n北\tD\n101\tE\n");
  const std::string text = "在台北101大樓";
  EXPECT_EQ(matches(t, text, 3), (std::vector<std::string>{"台北101", "台北"}));
  EXPECT_EQ(matches(t, text, 6), (std::vector<std::string>{"北"}));
  EXPECT_EQ(matches(t, text, 9), (std::vector<std::string>{"101"}));
  EXPECT_TRUE(matches(t, text, 0).empty());
  EXPECT_TRUE(t.may_start(text, 3));
  EXPECT_FALSE(t.may_start(text, 0));
  EXPECT_EQ(matches(t, "台北1011", 0), (std::vector<std::string>{"台北1011", "台北101", "台北"}));
}

TEST(LexiconTable, ACallersEntryStandsInForTheBuiltInOne) {
  lexicon_table mine = lexicon_table::parse("3M\tthe three M company\ten\nXYZ\tx y z\n");
  mine.add_missing(tnrules::builtin_lexicon());
  EXPECT_EQ(mine.find("3M", true)->reading, "the three M company");
  EXPECT_EQ(mine.find("3M", false)->reading, "three M");  // the built-in entry, for both languages
  EXPECT_EQ(mine.find("XYZ", false)->reading, "x y z");
  EXPECT_EQ(mine.find("台北101", false)->reading, "台北一零一");
  EXPECT_EQ(mine.size(), tnrules::builtin_lexicon().size() + 2);
}

TEST(LexiconTable, TheBuiltInLexiconParses) {
  const lexicon_table& t = tnrules::builtin_lexicon();
  EXPECT_GE(t.size(), 6u);
  for (const char* text : {"台北101", "7-11", "７－１１", "3M"})
    EXPECT_NE(t.find(text, false), nullptr) << text;
}

TEST(LexiconTable, ManyEntriesSharingAPrefixAreFoundInTime) {
  std::string tsv;
  for (int i = 0; i < 20000; ++i) tsv += "AB" + std::to_string(i) + "\tx\n";
  const lexicon_table t = lexicon_table::parse(tsv);
  EXPECT_EQ(matches(t, "AB19999", 0),
            (std::vector<std::string>{"AB19999", "AB1999", "AB199", "AB19", "AB1"}));
}
