// The tnrules command's --text and --explain, run as a child process.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/process.hpp"

namespace {

using tnrules_test::process_result;

// Runs the command with its arguments as they are and the given standard input.
process_result run_command(std::vector<std::string> args, const std::string& input) {
  // args is taken by value, so the program's path goes in front without touching the caller's
  // list.
  args.insert(args.begin(), TNRULES_CLI);
  return tnrules_test::run_process(args, input);
}

}  // namespace

TEST(TextCommand, ReadsEveryLine) {
  // One input covers the line endings: the blank line stays, the \r is kept, and the last line
  // gains a newline it did not have. The language is chosen line by line, so 2 reads 兩 in the
  // first and 3 reads three in the third.
  const auto r = run_command({"--text"}, "我買了2個，花了12.5元。\n\nin 3 days\r\nno number");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "我買了兩個，花了十二點五元。\n\nin three days\r\nno number\n");
  EXPECT_EQ(r.err, "");
}

TEST(TextCommand, ReadsAFile) {
  // A name of its own: test programs of other build trees may run at the same time.
  const std::string path =
      ::testing::TempDir() + "tnrules_text_file_" + std::to_string(std::random_device{}()) + ".txt";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the command opens the file.
  std::ofstream(path, std::ios::binary) << "共25人\n";
  const auto r = run_command({"--text", path}, "");
  EXPECT_EQ(r.out, "共二十五人\n");
  std::remove(path.c_str());
  // A file that cannot be opened gives 1; wrong usage gives 2.
  EXPECT_EQ(run_command({"--text", "/no/such/file"}, "").status, 1);
}

TEST(TextCommand, VariantForcesTheLanguage) {
  // Each line would read in the other language if left to itself, so the output shows that the
  // variant overrides the words around the number.
  EXPECT_EQ(run_command({"-v", "1", "--text"}, "in 3 days\n").out, "in 三 days\n");
  EXPECT_EQ(run_command({"-v", "2", "--text"}, "共3人\n").out, "共three 人\n");
  EXPECT_EQ(run_command({"-v", "3", "--text"}, "1\n").status, 2);
}

TEST(TextCommand, ExplainListsEverySpan) {
  const auto r = run_command({"--explain"}, "NT$1,200起，3-5樓\n");
  EXPECT_EQ(r.status, 0);
  // After the reading comes one tab-indented row per span: byte offset, text as written, kind,
  // code with variant, and the span's own reading. Offsets count bytes of the input: NT$1,200 is
  // 8, 起 and ， are 3 each, so the range starts at 14.
  EXPECT_EQ(r.out,
            "一千兩百新台幣起，三到五樓\n"
            "\t@0\tNT$1,200\tmoney\tTN_ZH_MONEY 1\t一千兩百新台幣\n"
            "\t@14\t3-5樓\trange\tTADSRB 1\t三到五樓\n");
}

TEST(TextCommand, ABadLineIsReportedAndTheRestRead) {
  const auto r = run_command({"--text"}, "1\n2\x80\n3\n");
  EXPECT_EQ(r.status, 1);
  // The bad line leaves an empty line behind, so output lines still match input lines by number.
  EXPECT_EQ(r.out, "一\n\n三\n");
  // Lines count from 1 but byte offsets from 0 within the line: the 2 is byte 0 and \x80 is byte
  // 1.
  EXPECT_NE(r.err.find("line 2: text is not valid UTF-8 at byte offset 1"), std::string::npos) << r.err;
}

TEST(TextCommand, UsageErrors) {
  const auto r = run_command({"--text", "a", "b"}, "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("usage: tnrules"), std::string::npos);
}

TEST(TextCommand, WordingSaysWhereTheDateWordsComeFrom) {
  std::string ten, batch;
  // The same date ten times over shows whether the wording changes from line to line.
  for (int i = 0; i < 10; ++i) ten += "2024/4/6(六)\n";
  // A batch row is the rule's code, the variant and the text, split by tabs.
  for (int i = 0; i < 10; ++i) batch += "DTDYMD\t1\t2024/4/6(六)\n";
  auto repeated = [](const std::string& line) {
    std::string s;
    for (int i = 0; i < 10; ++i) s += line + "\n";
    return s;
  };
  struct row {
    std::vector<std::string> args;
    std::string out;
  };
  // The first two rows expect the same text, which pins line as the default. The last takes its
  // expected output from a batch run, so it holds the two modes equal without fixing the words.
  for (const row& r : {
           row{{"--text"}, repeated("二零二四年四月六號(禮拜六)")},
           row{{"--wording", "line", "--text"}, repeated("二零二四年四月六號(禮拜六)")},
           row{{"--wording=fixed", "--text"}, repeated("二零二四年四月六日(星期六)")},
           // The rule's own words, drawn on from line to line, as a batch of the rule reads them.
           row{{"--text", "--wording", "thread"}, run_command({"--batch"}, batch).out},
       }) {
    const auto got = run_command(r.args, ten);
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.out, r.out) << r.args[0];
  }
  EXPECT_EQ(run_command({"--wording", "fixed", "--explain"}, "12/25(三)\n").out,
            "十二月二十五日(星期三)\n\t@0\t12/25(三)\tdate\tMDWNDI 1\t十二月二十五日(星期三)\n");
  // Three ways to misuse the option: an unknown value, a single rule call instead of running text,
  // and no value at all.
  EXPECT_EQ(run_command({"--wording", "always", "--text"}, "").status, 2);
  EXPECT_EQ(run_command({"--wording", "fixed", "NTISFW", "1"}, "").status, 2);
  EXPECT_EQ(run_command({"--text", "--wording"}, "").status, 2);
}

TEST(TextCommand, ReadsALexiconBesideTheBuiltInOne) {
  const std::string path =
      ::testing::TempDir() + "tnrules_text_lexicon_" + std::to_string(std::random_device{}()) + ".tsv";
  // The columns are the text, its reading and an optional language; the # line is skipped. 台北101
  // is absent here, so its reading below must come from the built-in lexicon.
  std::ofstream(path, std::ios::binary) << "# mine\n新光三越\t新光三越百貨\nACME-3\tacme three\ten\n";
  const std::string input = "去新光三越和台北101\nI bought ACME-3 today\n買了ACME-3\n";
  // The value may follow as its own argument or after an equals sign, and both must give the same
  // output.
  for (const char* flag : {"--lexicon", "--lexicon="}) {
    std::vector<std::string> args;
    if (std::string(flag) == "--lexicon")
      args = {"--lexicon", path, "--text"};
    else
      args = {"--lexicon=" + path, "--text"};
    const auto r = run_command(args, input);
    EXPECT_EQ(r.status, 0) << r.err;
    // The English entry is not read in a Mandarin line.
    EXPECT_EQ(r.out, "去新光三越百貨和台北一零一\nI bought acme three today\n買了ACME-三\n");
  }
  const auto e = run_command({"--explain", "--lexicon", path, "-j", "2"}, "I bought ACME-3 today\n");
  EXPECT_EQ(e.out, "I bought acme three today\n\t@9\tACME-3\tlexicon\tTN_EN_LEXICON 1\tacme three\n");
  std::remove(path.c_str());
}

TEST(TextCommand, ABadLexiconIsReportedWithItsLineAndNothingIsRead) {
  const std::string path =
      ::testing::TempDir() + "tnrules_bad_lexicon_" + std::to_string(std::random_device{}()) + ".tsv";
  std::ofstream(path, std::ios::binary) << "a\tb\nc\td\tde\n";
  const auto r = run_command({"--text", "--lexicon", path}, "共25人\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "tnrules: " + path + ":2: the language is \"de\", not zh or en (a reading may not hold a tab)\n");
  std::remove(path.c_str());
  // The file was just removed, so the same path now tests a lexicon that cannot be opened.
  const auto missing = run_command({"--text", "--lexicon", path}, "共25人\n");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read the lexicon"), std::string::npos) << missing.err;
  // Only with --text and --explain, and with its FILE.
  EXPECT_EQ(run_command({"--batch", "--lexicon", path}, "").status, 2);
  EXPECT_EQ(run_command({"--text", "--lexicon"}, "").status, 2);
}
