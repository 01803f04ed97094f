// The tnrules command, run as a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct run_result {
  int status = -1;
  std::string out, err;
};

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the command with a shell-quoted argument string and optional standard input.
run_result run_cli(const std::string& args, const std::string& input = {}) {
  static int counter = 0;
  std::string base =
      ::testing::TempDir() + "tnrules_cli_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  { std::ofstream(base + ".in", std::ios::binary) << input; }
  std::string cmd =
      std::string(TNRULES_CLI) + " " + args + " <" + base + ".in >" + base + ".out 2>" + base + ".err";
  int status = std::system(cmd.c_str());
  run_result r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = slurp(base + ".out");
  r.err = slurp(base + ".err");
  std::remove((base + ".in").c_str());
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return r;
}

}  // namespace

TEST(Cli, ReadsOneSpan) {
  auto r = run_cli("NTISFW 0912-345");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "零九一二三四五\n");
  r = run_cli("-v 2 NTISFW 12");
  EXPECT_EQ(r.out, "一二\n");
  r = run_cli("-v2 NTISFW -3");  // a span may start with a dash
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "三\n");
  r = run_cli("--variant=-1 NTISFW ''");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\n");
}

TEST(Cli, BadInputAndUsageErrors) {
  auto r = run_cli("NOSUCH 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("unknown rule code \"NOSUCH\""), std::string::npos) << r.err;
  r = run_cli("NTISFW \"$(printf '1\\200')\"");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("byte offset 1"), std::string::npos) << r.err;
  for (const char* args : {"", "NTISFW", "--bogus", "-v", "-v x NTISFW 1", "NTISFW 1 2", "--batch a b"}) {
    r = run_cli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage: tnrules"), std::string::npos) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

TEST(Cli, ListHelpVersion) {
  auto r = run_cli("--list");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "0\tNTISFW\tdigits read one by one in Mandarin");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 87);
  r = run_cli("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("--batch"), std::string::npos);
  r = run_cli("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("tnrules ", 0), 0u);
}

TEST(Cli, BatchReportsBadLinesAndReadsTheRest) {
  std::string input =
      "NTISFW\t1\t12\n"
      "NTISFW\t1\t3\x80"
      "4\n"
      "NOSUCH\t1\t5\n"
      "NTISFW\tx\t6\n"
      "no tabs here\n"
      "NTISFW\t2\t7\t8\r\n"
      "NTISFW\t-1\t";
  auto r = run_cli("--batch", input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "一二\n\n\n\n\n七八\n\n");
  EXPECT_NE(r.err.find("tnrules: line 2: span is not valid UTF-8 at byte offset 1 (byte 10 of the line)"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("tnrules: line 3: unknown rule code \"NOSUCH\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tnrules: line 4: bad variant \"x\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tnrules: line 5: expected CODE<TAB>VARIANT<TAB>SPAN"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("line 1:"), std::string::npos);
  EXPECT_EQ(r.err.find("line 6:"), std::string::npos);

  r = run_cli("--batch -", "NTISFW\t1\t0912-345\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "零九一二三四五\n");
  EXPECT_EQ(r.err, "");
  r = run_cli("--batch /nonexistent/file");
  EXPECT_EQ(r.status, 1);
}
