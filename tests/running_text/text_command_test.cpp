// The tnrules command's --text and --explain, run as a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// Runs the command with a shell-quoted argument string and the given standard input.
run_result run_command(const std::string& args, const std::string& input) {
  static int counter = 0;
  const std::string base =
      ::testing::TempDir() + "tnrules_text_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  std::ofstream(base + ".in", std::ios::binary) << input;
  const std::string cmd =
      std::string(TNRULES_CLI) + " " + args + " <" + base + ".in >" + base + ".out 2>" + base + ".err";
  const int status = std::system(cmd.c_str());
  run_result r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = slurp(base + ".out");
  r.err = slurp(base + ".err");
  for (const char* ext : {".in", ".out", ".err"}) std::remove((base + ext).c_str());
  return r;
}

}  // namespace

TEST(TextCommand, ReadsEveryLine) {
  const auto r = run_command("--text", "我買了2個，花了12.5元。\n\nin 3 days\r\nno number");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "我買了兩個，花了十二點五元。\n\nin three days\r\nno number\n");
  EXPECT_EQ(r.err, "");
}

TEST(TextCommand, ReadsAFile) {
  const std::string path = ::testing::TempDir() + "tnrules_text_file_" + std::to_string(getpid());
  std::ofstream(path, std::ios::binary) << "共25人\n";
  const auto r = run_command("--text " + path, "");
  EXPECT_EQ(r.out, "共二十五人\n");
  std::remove(path.c_str());
  EXPECT_EQ(run_command("--text /no/such/file", "").status, 1);
}

TEST(TextCommand, VariantForcesTheLanguage) {
  EXPECT_EQ(run_command("-v 1 --text", "in 3 days\n").out, "in 三 days\n");
  EXPECT_EQ(run_command("-v 2 --text", "共3人\n").out, "共three 人\n");
  EXPECT_EQ(run_command("-v 3 --text", "1\n").status, 2);
}

TEST(TextCommand, ExplainListsEverySpan) {
  const auto r = run_command("--explain", "NT$1,200起，3-5樓\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "一千兩百新台幣起，三到五樓\n"
            "\t@0\tNT$1,200\tmoney\tMMTDSF 1\t一千兩百新台幣\n"
            "\t@14\t3-5樓\trange\tTADSRB 1\t三到五樓\n");
}

TEST(TextCommand, ABadLineIsReportedAndTheRestRead) {
  const auto r = run_command("--text", "1\n2\x80\n3\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "一\n\n三\n");
  EXPECT_NE(r.err.find("line 2: text is not valid UTF-8 at byte offset 1"), std::string::npos) << r.err;
}

TEST(TextCommand, UsageErrors) {
  const auto r = run_command("--text a b", "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("usage: tnrules"), std::string::npos);
}
