// The tnrules command, run as a child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/process.hpp"
#include "tnrules/rules.h"
#include "tnrules/tnrules.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using tnrules_test::process_result;

// Puts the path of the command in front of the arguments and hands `input` to the child as its
// standard input. The vector is taken by value, so the caller's list keeps its contents when the
// path is inserted.
process_result run_cli(std::vector<std::string> args, const std::string& input = {}) {
  args.insert(args.begin(), TNRULES_CLI);
  return tnrules_test::run_process(args, input);
}

// Each newline ends one line, so "a\n\nb\n" gives "a", "" and "b", and an empty text gives no
// lines. Text after the last newline is left out of the result and reported as a failure.
std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(s.substr(start, nl - start));
  // After the loop `start` is one past the last newline, which equals the size only when no text
  // trails it.
  EXPECT_EQ(start, s.size()) << "output does not end with a newline";
  return lines;
}

// A batch output line back to the reading it stands for.
std::string unescape_batch(const std::string& line) {
  std::string r;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      r += line[i];
      continue;
    }
    // Stepping over the escaped character here keeps it from being looked at again: two
    // backslashes followed by n decode to a backslash and the letter n, not to a line break. A
    // backslash at the very end becomes '?' and fails the expectation below.
    char c = ++i < line.size() ? line[i] : '?';
    r += c == 'n' ? '\n' : c == 'r' ? '\r' : c == '\\' ? '\\' : '?';
    EXPECT_TRUE(c == 'n' || c == 'r' || c == '\\') << "unknown escape in " << line;
  }
  return r;
}

// The value of `"key":` in one JSON object written by --jsonl: a string (decoded) or a number.
std::string json_field(const std::string& obj, const std::string& key) {
  // Looks for the quoted key with its colon. Text inside a value cannot match, because its quotes
  // are written with a backslash before them.
  std::size_t at = obj.find("\"" + key + "\":");
  if (at == std::string::npos) return "<missing>";
  // The 3 covers the two quotes and the colon: for "line" the value starts 4 + 3 = 7 characters
  // after the match.
  std::size_t i = at + key.size() + 3;
  // A value without an opening quote is taken as a number and runs to the next comma or closing
  // brace, so {"line":12,"reading":""} gives "12".
  if (obj[i] != '"') return obj.substr(i, obj.find_first_of(",}", i) - i);
  std::string r;
  // Stops at the first quote that is not escaped; escaped ones are consumed together with their
  // backslash in the switch.
  for (++i; i < obj.size() && obj[i] != '"'; ++i) {
    // JSON requires characters below 0x20 to be escaped inside strings, so a raw one means that
    // the command wrote an invalid object.
    if (static_cast<unsigned char>(obj[i]) < 0x20) ADD_FAILURE() << "raw control character in " << obj;
    if (obj[i] != '\\') {
      r += obj[i];
      continue;
    }
    switch (char c = obj[++i]) {
      case 'n':
        r += '\n';
        break;
      case 'r':
        r += '\r';
        break;
      case 't':
        r += '\t';
        break;
      case 'b':
        r += '\b';
        break;
      case 'f':
        r += '\f';
        break;
      case 'u': {
        // `i` stands on the u, so the four hex digits start at i + 1. Adding 4 below leaves `i` on
        // the last digit, and the loop's own step moves past it.
        unsigned v = static_cast<unsigned>(std::stoul(obj.substr(i + 1, 4), nullptr, 16));
        EXPECT_LT(v, 0x80u) << obj;  // only control characters are written as \u
        // A value below 0x80 is one byte in UTF-8, so the cast is the whole encoding.
        r += static_cast<char>(v);
        i += 4;
        break;
      }
      default:
        r += c;  // \" and \\ and \/
    }
  }
  // Reaching the end of the object means that the loop never met a closing quote.
  EXPECT_LT(i, obj.size()) << "unterminated string in " << obj;
  return r;
}

}  // namespace

TEST(Cli, ReadsOneSpan) {
  auto r = run_cli({"NTISFW", "0912-345"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "零九一二三四五\n");
  // The variant is tried as a separate argument, joined to -v, and after --variant= with a
  // negative number.
  r = run_cli({"-v", "2", "NTISFW", "12"});
  EXPECT_EQ(r.out, "一二\n");
  r = run_cli({"-v2", "NTISFW", "-3"});  // a span may start with a dash
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "三\n");
  // An empty span is a valid input with an empty reading, so the newline is still printed and the
  // status stays 0.
  r = run_cli({"--variant=-1", "NTISFW", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\n");
  r = run_cli({"TN_EN_DIGITS", "911"});  // a reader of our own, as a rule
  EXPECT_EQ(r.status, 0);
  // The space after the last word belongs to the reading; the command adds its newline after it
  // and trims nothing.
  EXPECT_EQ(r.out, "nine one one \n");
}

TEST(Cli, ArgumentsAreUtf8) {  // on Windows too, where they come from the wide command line
  auto r = run_cli({"NTISFW", "０９１２"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "零九一二\n");
  // Spaces, quotes and a final backslash are what command-line quoting tends to change. The rule
  // copies its span, so a character altered on the way in shows up in the output.
  r = run_cli({"MSTSFW", "中文 \"引號\" \\ end\\"});
  EXPECT_EQ(r.out, "中文 \"引號\" \\ end\\\n");
}

// Two kinds of failure are kept apart: status 1 for a request that is well formed but cannot be
// read, and status 2, with the usage text on standard error and nothing on standard output, for
// arguments that make no request.
TEST(Cli, BadInputAndUsageErrors) {
  auto r = run_cli({"NOSUCH", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("unknown rule code \"NOSUCH\""), std::string::npos) << r.err;
#ifndef _WIN32  // Windows passes arguments as UTF-16, which cannot hold a stray byte
  // The byte 0x80 can only continue a UTF-8 sequence, and here it follows a complete character.
  // The offset counts from zero, so the byte after "1" is at offset 1.
  r = run_cli({"NTISFW", "1\x80"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("byte offset 1"), std::string::npos) << r.err;
#endif
  // In order: no arguments, a code without a span, an unknown option, an option without its value,
  // a variant that is no number, one argument too many, and two batch files.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"NTISFW"},
                                             {"--bogus"},
                                             {"-v"},
                                             {"-v", "x", "NTISFW", "1"},
                                             {"NTISFW", "1", "2"},
                                             {"--batch", "a", "b"}}) {
    r = run_cli(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: tnrules"), std::string::npos) << ::testing::PrintToString(args);
    EXPECT_EQ(r.out, "") << ::testing::PrintToString(args);
  }
}

TEST(Cli, ListHelpVersion) {
  auto r = run_cli({"--list"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "0\tNTISFW\tdigits read one by one in Mandarin");
  // The 87 rules, then the readers of our own under a heading of their own.
  const std::string heading = "\n\nReaders of our own (not in rule_table):\n";
  const std::size_t readers_at = r.out.find(heading);
  ASSERT_NE(readers_at, std::string::npos) << r.out;
  // The heading starts with the newline that ends the last rule's row, and that newline lies
  // outside the counted range. 87 rows therefore show 86 newlines.
  EXPECT_EQ(std::count(r.out.begin(), r.out.begin() + static_cast<std::ptrdiff_t>(readers_at), '\n'), 86);
  // Cuts out the start of the last row before the heading. Rows are numbered from 0, so the 87th
  // carries 86.
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', readers_at - 1) + 1, 2), "86");
  const std::string readers = r.out.substr(readers_at + heading.size());
  // One newline per reader, so nothing else may be printed after the readers; their numbering
  // starts again at 0.
  EXPECT_EQ(static_cast<std::size_t>(std::count(readers.begin(), readers.end(), '\n')),
            tnrules_reader_count());
  EXPECT_NE(readers.find("0\tTN_EN_DIGITS\tdigits read one by one in English"), std::string::npos) << readers;
  r = run_cli({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("--batch"), std::string::npos);
  r = run_cli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("tnrules ", 0), 0u);
}

TEST(Cli, BatchReportsBadLinesAndReadsTheRest) {
  // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
  // and the 4 would become part of it.
  std::string input =
      "NTISFW\t1\t12\n"
      "NTISFW\t1\t3\x80"
      "4\n"
      "NOSUCH\t1\t5\n"
      "NTISFW\tx\t6\n"
      "no tabs here\n"
      "NTISFW\t2\t7\t8\r\n"
      "NTISFW\t-1\t";
  auto r = run_cli({"--batch"}, input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "一二\n\n\n\n\n七八\n\n");
  // Two offsets are given, both from zero: one in the span and one in the line. Code, tab, variant
  // and tab take 6 + 1 + 1 + 1 = 9 bytes, so the span starts at byte 9 and its second byte is byte
  // 10.
  EXPECT_NE(r.err.find("tnrules: line 2: span is not valid UTF-8 at byte offset 1 (byte 10 of the line)"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("tnrules: line 3: unknown rule code \"NOSUCH\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tnrules: line 4: bad variant \"x\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tnrules: line 5: expected CODE<TAB>VARIANT<TAB>SPAN"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("line 1:"), std::string::npos);
  EXPECT_EQ(r.err.find("line 6:"), std::string::npos);

  r = run_cli({"--batch", "-"}, "NTISFW\t1\t0912-345\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "零九一二三四五\n");
  EXPECT_EQ(r.err, "");
  // A file that cannot be opened is a failure at run time, status 1, not a usage error.
  r = run_cli({"--batch", "/nonexistent/file"});
  EXPECT_EQ(r.status, 1);
}

// Neighbouring lines carry codes that are a prefix of one another or one letter longer, then the
// same code with another variant, then a return to the first code. Matching only part of the code,
// or keeping the earlier variant, would give a wrong reading on one of these lines.
TEST(Cli, BatchFindsTheRuleAgainWhenTheCodeChanges) {
  auto r = run_cli({"--batch"},
                   "NTISFW\t1\t1\nNTISF\t1\t1\nNTISFWW\t1\t1\nNTISFW\t2\t1\nDPTSFW\t1\t1.5\n"
                   "NTISFW\t1\t1\nTN_EN_DIGITS\t1\t911\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "一\n\n\n" + tnrules::read("NTISFW", "1", 2) + "\n" + tnrules::read("DPTSFW", "1.5") +
                       "\n一\nnine one one \n");
  EXPECT_NE(r.err.find("line 2: unknown rule code \"NTISF\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 3: unknown rule code \"NTISFWW\""), std::string::npos) << r.err;
}

TEST(Cli, BatchEscapesLineBreaksAndBackslashesInReadings) {
  // HICTU8 decodes a numeric character reference, which may name a line break.
  auto r = run_cli({"--batch"},
                   "HICTU8\t1\t&#10;\n"
                   "HICTU8\t1\t&#13;\n"
                   "HICTU8\t1\t&#92;\n"
                   "NTISFW\t1\t1\n");
  EXPECT_EQ(r.status, 0);
  // A raw line break in a reading would split its output line in two and shift the ones after it.
  // The line feed comes out as a backslash and n, the carriage return as a backslash and r, and a
  // backslash is doubled so that the escapes can be undone.
  EXPECT_EQ(r.out, "\\n\n\\r\n\\\\\n一\n");
  EXPECT_EQ(r.err, "");
}

TEST(Cli, ABlankBatchLineIsAnEmptyReading) {
  for (const char* jsonl : {"", "--jsonl"}) {
    std::vector<std::string> args = {"--batch"};
    if (*jsonl) args.push_back(jsonl);
    auto r = run_cli(args, "NTISFW\t1\t1\n\n\r\nNTISFW\t1\t2\n\n");
    EXPECT_EQ(r.status, 0) << jsonl;
    EXPECT_EQ(r.err, "") << jsonl;
    EXPECT_EQ(r.out, *jsonl ? "{\"line\":1,\"reading\":\"一\"}\n{\"line\":2,\"reading\":\"\"}\n"
                              "{\"line\":3,\"reading\":\"\"}\n{\"line\":4,\"reading\":\"二\"}\n"
                              "{\"line\":5,\"reading\":\"\"}\n"
                            : "一\n\n\n二\n\n");
  }
}

TEST(Cli, JsonLinesGiveEachLineItsReadingOrItsError) {
  std::string input =
      "NTISFW\t1\t12\n"
      "NTISFW\t1\t3\x80"
      "4\n"
      "NOSUCH\t1\t5\n"
      "NTISFW\tx\t6\n"
      "no tabs\n"
      "HICTU8\t1\t&#34;\n"
      "HICTU8\t1\t&#9;\n"
      "HICTU8\t1\t&#1;\n"
      "NTISFW\t1\t9";
  auto r = run_cli({"--jsonl"}, input);
  EXPECT_EQ(r.status, 1);
  // With --jsonl the errors travel in the output, in place of the reading, and standard error
  // stays empty. The exit status still tells that some line failed.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "{\"line\":1,\"reading\":\"一二\"}\n"
            "{\"line\":2,\"error\":\"span is not valid UTF-8 at byte offset 1 (byte 10 of the "
            "line)\",\"offset\":10}\n"
            "{\"line\":3,\"error\":\"unknown rule code \\\"NOSUCH\\\" (tnrules --list lists the "
            "rules)\",\"offset\":0}\n"
            "{\"line\":4,\"error\":\"bad variant \\\"x\\\" at byte 7\",\"offset\":7}\n"
            "{\"line\":5,\"error\":\"expected CODE<TAB>VARIANT<TAB>SPAN\",\"offset\":7}\n"
            "{\"line\":6,\"reading\":\"\\\"\"}\n"
            "{\"line\":7,\"reading\":\"\\t\"}\n"
            "{\"line\":8,\"reading\":\"\\u0001\"}\n"
            "{\"line\":9,\"reading\":\"九\"}\n");
  EXPECT_EQ(run_cli({"--batch", "--jsonl", "-"}, "NTISFW\t1\t1\n").out, "{\"line\":1,\"reading\":\"一\"}\n");
}

// Every corpus span and every character reference from 0 to 127, through --batch and --jsonl:
// one output line per input line, and each gives back the reading of the C++ API.
TEST(Cli, BatchAndJsonLinesStayAlignedForEveryReading) {
  std::ifstream f(TNRULES_CORPUS, std::ios::binary);
  std::string input(std::istreambuf_iterator<char>(f), {});
  // Without this check a corpus that could not be opened would leave only the generated lines, and
  // the test could still pass.
  ASSERT_FALSE(input.empty());
  for (int cp = 0; cp < 128; ++cp) input += "HICTU8\t1\t&#" + std::to_string(cp) + ";\n";
  input += "HICTU8\t1\t&#10;&#10;\n";  // digits are collected: 1010 is U+03F2
  // A backslash or line break at every place of a reading's first words, and readings with many.
  for (int k = 0; k < 20; ++k) {
    input += "N2SWND\t1\t" + std::string(static_cast<std::size_t>(k), 'a') + "\\7\n";
    // The carriage return is followed by more text, so it belongs to the span and is not dropped
    // as part of a line end.
    input += "N2SWND\t1\t" + std::string(static_cast<std::size_t>(k), 'b') + "\rc\\\n";
  }
  std::string many;
  // Line breaks and backslashes alternate, 150 of each, so nearly every other character of the
  // reading grows when it is escaped.
  for (int k = 0; k < 300; ++k) many += k % 2 == 0 ? "x&#10;" : "&#92;";
  input += "HICTU8\t1\t" + many + "\n";
  // Spans longer than the command reads straight into its output buffer.
  input += "NTISFW\t1\t" + std::string(5000, '7') + "\n";
  std::string references;
  for (int k = 0; k < 900; ++k) references += "&#" + std::to_string(k % 3 == 0 ? 10 : 92) + ";";
  input += "HICTU8\t1\t" + references + "\n";

  // The command reads every line on one thread from a fresh generator; so does this.
  std::vector<std::string> expected;
  // Readings are collected in input order. The join ends the thread before `expected` is used, so
  // no lock is needed.
  std::thread([&] {
    std::size_t start = 0;
    for (std::size_t nl; (nl = input.find('\n', start)) != std::string::npos; start = nl + 1) {
      std::string line = input.substr(start, nl - start);
      // This split is stricter than the command's: it drops no carriage return and takes no blank
      // line. Every line needs both tabs and a numeric variant, because std::stoi throws
      // otherwise, and an exception that leaves a thread ends the whole test program.
      std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
      expected.push_back(tnrules::read(line.substr(0, t1), line.substr(t2 + 1),
                                       std::stoi(line.substr(t1 + 1, t2 - t1 - 1))));
    }
  }).join();

  auto plain = run_cli({"--batch"}, input);
  EXPECT_EQ(plain.status, 0) << plain.err;
  auto lines = split_lines(plain.out);
  // An assertion, not an expectation: the loop below indexes `expected` with positions from
  // `lines`, so it must not run when the counts differ.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(unescape_batch(lines[i]), expected[i]) << "line " << i + 1;

  auto json = run_cli({"--jsonl"}, input);
  EXPECT_EQ(json.status, 0) << json.err;
  lines = split_lines(json.out);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The numbers in the output start at 1, while `i` starts at 0.
    EXPECT_EQ(json_field(lines[i], "line"), std::to_string(i + 1));
    EXPECT_EQ(json_field(lines[i], "reading"), expected[i]) << lines[i];
  }
}

TEST(Cli, ASpanFromStandardInput) {
  auto r = run_cli({"NTISFW", "-"}, "0912-345\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "零九一二三四五\n");
  r = run_cli({"-v", "2", "NTISFW", "-"}, "12\r\n");  // one final line end is dropped
  EXPECT_EQ(r.out, "一二\n");
  // Of the two newlines in the input one is dropped as the line end, and the command adds its own
  // after the reading, so two come out again.
  r = run_cli({"MSTSFW", "-"}, "ab\n\n");  // copies its span: the second newline is the span's
  EXPECT_EQ(r.out, "ab\n\n");
  r = run_cli({"MSTSFW", "-"}, "ab\r");  // a carriage return alone is no line end
  EXPECT_EQ(r.out, "ab\r\n");
  r = run_cli({"NTISFW", "-"}, "1\x80");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("byte offset 1"), std::string::npos) << r.err;
  // Larger than any command line may be.
  r = run_cli({"NTISFW", "-"}, std::string(4 << 20, '7'));
  EXPECT_EQ(r.status, 0);
  // Each digit becomes a character of 3 bytes in UTF-8, and one newline follows: 3 * 4194304 + 1 =
  // 12582913 bytes.
  EXPECT_EQ(r.out.size(), 3u * (4 << 20) + 1);
}

TEST(Cli, DoubleDashEndsTheOptions) {
  auto r = run_cli({"-v", "2", "--", "NTISFW", "12"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "一二\n");
  // Status 1 rather than 2 shows that "-v" got as far as the search for a rule.
  r = run_cli({"--", "-v", "1"});  // a code, not an option
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("unknown rule code \"-v\""), std::string::npos) << r.err;
  r = run_cli({"--", "--list"});
  EXPECT_EQ(r.status, 2);  // one argument: a code without a span
  // After the double dash a single dash still names standard input.
  r = run_cli({"--batch", "--", "-"}, "NTISFW\t1\t5\n");
  EXPECT_EQ(r.out, "五\n");
}

TEST(Cli, ArgumentsThatDoNotGoWithTheirModeAreUsageErrors) {
  // An option that has no meaning in the chosen mode is refused, not ignored. A batch line carries
  // its own variant, for instance, so -v does not go with --batch, and --list refuses even
  // --quiet.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--list", "x"},
                                             {"--help", "--list"},
                                             {"--version", "1"},
                                             {"-v", "2", "--list"},
                                             {"--list", "--quiet"},
                                             {"--batch", "--list"},
                                             {"-v", "2", "--batch"},
                                             {"--jsonl", "--version"},
                                             {"--jsonl", "NTISFW", "1"}}) {
    auto r = run_cli(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: tnrules"), std::string::npos) << ::testing::PrintToString(args);
    EXPECT_EQ(r.out, "") << ::testing::PrintToString(args);
  }
}

TEST(Cli, AnUnknownCodeNamesTheClosestCodes) {
  struct row {
    const char* code;
    const char* hint;  // what follows the code in the message
  };
  for (const row& c : {
           row{"ntisfw", "; did you mean NTISFW? (tnrules --list lists the rules)"},   // case
           row{"NTISF", "; did you mean NTISFW? (tnrules --list lists the rules)"},    // one dropped
           row{"NTISFWX", "; did you mean NTISFW? (tnrules --list lists the rules)"},  // one added
           row{"NTSIFW", "; did you mean NTISFW? (tnrules --list lists the rules)"},   // two swapped
           row{"n2swnd_fX",
               "; did you mean N2SWND_FT? (tnrules --list lists the rules)"},  // case and one changed
           row{"QQQQQQ", " (tnrules --list lists the rules)"},
           row{"TN_EN_DIGIT", "; did you mean TN_EN_DIGITS? (tnrules --list lists the rules)"},  // ours
       }) {
    auto r = run_cli({c.code, "1"});
    EXPECT_EQ(r.status, 1) << c.code;
    // The whole of standard error is compared, so an extra suggestion or a second message would
    // fail as well.
    EXPECT_EQ(r.err, "tnrules: unknown rule code \"" + std::string(c.code) + "\"" + c.hint + "\n");
  }
  // Several close codes are all named, in table order.
  auto r = run_cli({"NFNLT5", "1"});
  EXPECT_NE(r.err.find("did you mean NFNLT4 or NFNLT3?"), std::string::npos) << r.err;
  r = run_cli({"--batch"}, "ntisfw\t1\t1\n");
  EXPECT_NE(r.err.find("tnrules: line 1: unknown rule code \"ntisfw\"; did you mean NTISFW?"),
            std::string::npos)
      << r.err;
}

namespace {

// Lines of the batch corpus (which read as text too), bad lines of every sort, CRLF and blank
// lines, a line longer than the command's chunks, and a last line without its newline: over a
// megabyte, so that -j cuts it into several chunks.
std::string mixed_lines() {
  // Read in binary so that the bytes, line ends included, reach the command as they stand in the
  // file.
  std::ifstream f(TNRULES_CORPUS, std::ios::binary);
  const std::string corpus((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_GT(corpus.size(), 10000u);
  std::string in;
  for (int i = 0; i < 30; ++i) {
    in += corpus;
    in += "NTISFW\t1\t1\xFF\n\nNOSUCH\t1\t1\nDTDYMD\t1\t2024/4/6(六)\r\nonly one field\nMDWNDI\t9x\t1/2\n";
    // Placed once, after the 13th copy, so that ordinary lines stand on both sides of the long
    // one.
    if (i == 12) in += "NTISFW\t1\t" + std::string(300000, '7') + "\n";
  }
  return in + "DTDYMD\t1\t2020/1/5~2020/1/7";
}

}  // namespace

TEST(Cli, ManyThreadsWriteWhatOneWrites) {
  const std::string in = mixed_lines();
  // A name of this run's own: other builds may run the same test at the same time.
  const std::string path =
      ::testing::TempDir() + "tnrules_jobs_" + std::to_string(std::random_device{}()) + ".txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before a command opens it.
  std::ofstream(path, std::ios::binary) << in;
  for (const std::vector<std::string>& mode : std::vector<std::vector<std::string>>{
           {"--batch"},
           {"--batch", "--jsonl"},
           {"--text"},
           {"--text", "--wording", "thread"},
           {"--text", "--wording", "fixed"},
           {"--explain", "--wording", "thread"},
       }) {
    const process_result one = run_cli(mode, in);
    EXPECT_EQ(one.status, 1) << mode[0];          // the bad lines
    const bool jsonl = mode.back() == "--jsonl";  // errors in the output, not on standard error
    // The byte 0xFF cannot occur in UTF-8, so the line that holds it is bad as a batch line and as
    // text alike. Its number depends on how many lines the corpus has: adding or removing corpus
    // lines moves it, and 2164 must then change.
    EXPECT_NE((jsonl ? one.out : one.err).find(jsonl ? "{\"line\":2164,\"error\"" : "tnrules: line 2164: "),
              std::string::npos);
    // The run without -j is the reference. Status, output and error messages must be the same for
    // each job count, so chunks have to be written in input order and line numbers must run on
    // across them.
    for (const char* jobs : {"-j2", "-j3", "-j0"}) {
      std::vector<std::string> args = mode;
      args.insert(args.begin(), jobs);
      const process_result many = run_cli(args, in);
      EXPECT_EQ(many.status, one.status) << mode[0] << jobs;
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both outputs on failure, and
      // they are very large.
      EXPECT_TRUE(many.out == one.out) << mode[0] << " " << mode.back() << " " << jobs;
      EXPECT_EQ(many.err, one.err) << mode[0] << jobs;
    }
    std::vector<std::string> from_file = mode;
    from_file.insert(from_file.end(), {"-j", "4", path});  // the input in the largest chunks
    const process_result file = run_cli(from_file, "");
    EXPECT_TRUE(file.out == one.out) << mode[0] << " " << mode.back();
    EXPECT_EQ(file.err, one.err);
  }
  std::remove(path.c_str());
  EXPECT_EQ(run_cli({"--batch", "-j", "4"}, "").out, "");
  // A last line without a newline is read like the others, and its reading ends with one.
  EXPECT_EQ(run_cli({"--text", "--jobs=4"}, "1\n2").out, "一\n二\n");
  EXPECT_EQ(run_cli({"--text", "-j", "4", "/no/such/file"}).status, 1);
  // A value that is no number, an option swallowed as the value, a negative count, and -j in modes
  // that read no lines.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"-j", "x", "--text"},
                                                                                   {"-j", "--text"},
                                                                                   {"-j-1", "--text"},
                                                                                   {"-j", "4", "NTISFW", "1"},
                                                                                   {"--list", "-j2"}})
    EXPECT_EQ(run_cli(bad).status, 2) << bad[0] << bad[1];
}

#ifndef _WIN32
namespace {

// The command in a batch fed through a pipe, with its standard error on `err_fd`.
struct piped_batch {
  pid_t pid = -1;
  int in = -1, out = -1;

  piped_batch(std::vector<std::string> args, int err_fd) {
    // `to` carries input to the child and `from` carries its output back; index 0 of a pipe is the
    // end to read, index 1 the end to write.
    int to[2], from[2];
    if (pipe(to) != 0 || pipe(from) != 0) return;
    args.insert(args.begin(), TNRULES_CLI);
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which live until the constructor returns. The
    // array is built before the fork, so the child has nothing left to allocate.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
      dup2(to[0], STDIN_FILENO);
      dup2(from[1], STDOUT_FILENO);
      dup2(err_fd, STDERR_FILENO);
      // The originals are closed once they are duplicated. A child that kept to[1] would hold its
      // own input open and would not see its end when the parent closes it.
      for (int fd : {to[0], to[1], from[0], from[1], err_fd}) close(fd);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit leaves without running the exit handlers or flushing
      // the stream buffers copied from the test program.
      _exit(127);
    }
    close(to[0]);
    // While the parent held this end too, a read of the output would not report its end after the
    // child exits.
    close(from[1]);
    in = to[1];
    out = from[0];
  }

  // Returns nothing because ASSERT_EQ can only be used in a function that returns void.
  void send(const std::string& s) const {
    ASSERT_EQ(write(in, s.data(), s.size()), static_cast<ssize_t>(s.size()));
  }

  // Output up to and including `lines` newlines, waiting at most 10 s for each piece.
  std::string receive(std::size_t lines) const {
    std::string got;
    while (static_cast<std::size_t>(std::count(got.begin(), got.end(), '\n')) < lines) {
      pollfd p{out, POLLIN, 0};
      // Anything but 1 is a timeout or an error; what has arrived so far is returned, and the
      // caller's comparison then fails instead of hanging.
      if (poll(&p, 1, 10000) != 1) break;
      char buf[4096];
      // One read may bring more lines than were asked for, and they are all returned. Callers ask
      // for as many lines as they have sent.
      ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  }

  int finish() {
    // The order matters: closing the input ends the batch, draining the output keeps the child
    // from blocking on a full pipe, and only then is it waited for.
    close(in);
    receive(static_cast<std::size_t>(-1));  // to the end
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// What the command wrote on a terminal as its standard error, given two halves of a batch with
// a pause between them.
std::string terminal_stderr(const std::vector<std::string>& args) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return {};
  }
  std::string half;
  for (int i = 0; i < 300; ++i) half += "NTISFW\t1\t" + std::to_string(i) + "\n";
  piped_batch b(args, slave);
  // The child has its own copy since the fork. With this one closed, the child holds the last, and
  // reads from the master fail once it has exited instead of waiting for more.
  close(slave);
  b.send(half);
  std::string first = b.receive(300);  // so that the pause falls inside the batch
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  b.send(half);
  EXPECT_EQ(b.finish(), 0);
  std::string err;
  char buf[4096];
  ssize_t n;
  while ((n = read(master, buf, sizeof buf)) > 0)
    err.append(buf, static_cast<std::size_t>(n));  // EIO at the end
  close(master);
  return err;
}

}  // namespace

TEST(Cli, EachBatchReadingIsWrittenBeforeTheNextLineIsRead) {
  for (const char* jobs : {"-j1", "-j4"}) {
    int devnull = open("/dev/null", O_WRONLY);
    piped_batch b({jobs, "--batch"}, devnull);
    close(devnull);
    for (const char* d : {"1", "2", "3"}) {
      b.send("NTISFW\t1\t" + std::string(d) + "\n");
      // A command that held its output back until the end of the input would leave this call to
      // time out with an empty string.
      EXPECT_EQ(b.receive(1), tnrules::read("NTISFW", d) + "\n")
          << jobs;  // while standard input is still open
    }
    b.send("NOSUCH\t1\t1\n");
    EXPECT_EQ(b.receive(1), "\n");
    // A line in two pieces, and two lines at once.
    b.send("NTISFW\t1\t4");
    b.send("5\nNTISFW\t1\t6\n");
    EXPECT_EQ(b.receive(2), "四五\n六\n") << jobs;
    // The unknown code sent above still decides the status at the end.
    EXPECT_EQ(b.finish(), 1);
  }
}

TEST(Cli, ALongBatchShowsProgressOnATerminal) {
  std::string err = terminal_stderr({"--batch"});
  // Both halves of 300 lines are counted. The carriage return takes the cursor back to the start,
  // so each update overwrites the one before.
  EXPECT_NE(err.find("\rtnrules: 600 lines, "), std::string::npos) << err;
  EXPECT_NE(err.find(" lines/s"), std::string::npos) << err;
  EXPECT_EQ(err.back(), '\r') << "the progress line is cleared at the end";
  err = terminal_stderr({"--batch", "-j", "3"});
  EXPECT_NE(err.find("\rtnrules: 600 lines, "), std::string::npos) << err;
  EXPECT_EQ(err.back(), '\r') << "the progress line is cleared at the end";
  EXPECT_EQ(terminal_stderr({"--batch", "--quiet"}), "");
  EXPECT_EQ(terminal_stderr({"-q", "--jsonl"}), "");
}

TEST(Cli, OutputThatCannotBeWrittenIsAnError) {
  // Writes to /dev/full fail as on a full disk, which gives an output error without filling one.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  for (const char* args : {" --list", " NTISFW 1", " --batch", " --batch -j 4"}) {
    std::string cmd =
        "printf 'NTISFW\\t1\\t1\\n' | " + std::string(TNRULES_CLI) + args + " >/dev/full 2>/dev/null";
    // The shell gives a pipeline the status of its last command, here tnrules. std::system returns
    // it in the form of waitpid, hence the macros.
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args;
  }
}
#endif
