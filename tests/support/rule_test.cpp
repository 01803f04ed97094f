// Test support: rules through the public table, on fresh threads, and in child processes.
#include "support/rule_test.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "tnrules/rules.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "support/process.hpp"
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tnrules_test {

// Calls rules through the C table with a guarded buffer, either on the current thread or on a new
// one, and runs code that may end the process in a child. expect_cases builds on the first two,
// feeding each row to run_rule or run_rule_fresh and comparing the text. run_in_child has two
// versions: POSIX forks and reads a pipe, while Windows starts the test program again and finds
// the right call by its number.
std::string run_rule(std::string_view code, std::string_view input, int variant, std::string_view prefix) {
  const rule_entry* e = tnrules_find_rule(std::string(code).c_str());
  if (e == nullptr) {
    ADD_FAILURE() << "no rule " << code;
    return {};
  }
  std::string in(input);
  constexpr std::size_t guard = 64;
  // Handlers append to what the buffer holds, so the prefix needs room beyond the capacity meant
  // for the reading itself.
  std::size_t cap = tnrules_output_capacity(in.size()) + prefix.size();
  std::vector<char> buf(cap + guard, '\x5A');
  if (!prefix.empty()) std::memcpy(buf.data(), prefix.data(), prefix.size());
  // The buffer is filled with 0x5A, so this terminator is what marks where the prefix ends and the
  // handler starts to append.
  buf[prefix.size()] = '\0';
  e->handler(in.c_str(), buf.data(), variant);
  for (std::size_t i = cap; i < cap + guard; ++i)
    if (buf[i] != '\x5A') {
      ADD_FAILURE() << code << " wrote past its capacity on \"" << input << "\"";
      break;
    }
  // The bound keeps the scan inside the allowed capacity even if the handler left no terminator
  // there.
  return std::string(buf.data(), strnlen(buf.data(), cap));
}

std::string run_rule_fresh(std::string_view code, std::string_view input, int variant,
                           std::string_view prefix) {
  std::string out;
  std::thread([&] { out = run_rule(code, input, variant, prefix); }).join();
  return out;
}

#ifdef _WIN32
// Windows has no fork(): the test program runs again for the current test alone, with
// TNRULES_TEST_CHILD naming which run_in_child call of that test is to run `fn` (the earlier ones
// return at once there). That call prints a marker and runs `fn` with standard output in binary
// mode; what follows the marker is the child's output.
namespace {
constexpr char child_variable[] = "TNRULES_TEST_CHILD";
constexpr char child_marker[] = "\n<<tnrules child output>>\n";
}  // namespace

child_result run_in_child(const std::function<void()>& fn) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test == nullptr ? "" : std::string(test->test_suite_name()) + "." + test->name();
  static std::string last_test;
  static int calls = 0;
  if (name != last_test) {
    last_test = name;
    calls = 0;
  }
  // Parent and child count the calls of a test alike, so the number identifies the call. For a
  // test's second call the parent passes 1; the child returns at once from call 0 and runs `fn` at
  // call 1.
  int call = calls++;
  if (const char* wanted = std::getenv(child_variable)) {
    if (std::atoi(wanted) != call) return {};
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    std::fputs(child_marker, stdout);
    fn();
    std::fflush(stdout);
    // Leaving here keeps the child from going on with the rest of the test. If `fn` exits by
    // itself, its own code is reported instead.
    _exit(0);
  }
  process_result p =
      run_process({self_path(), "--gtest_filter=" + name}, {}, {{child_variable, std::to_string(call)}});
  child_result r;
  std::size_t at = p.out.find(child_marker);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the child for " << name << " did not reach run_in_child call " << call << ":\n"
                  << p.out;
    return r;
  }
  r.exit_code = p.status;
  r.out = p.out.substr(at + std::strlen(child_marker));
  return r;
}
#else
child_result run_in_child(const std::function<void()>& fn) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  // Text still buffered here would be copied by fork and printed again by the child's fflush.
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    fn();
    std::fflush(stdout);
    _exit(0);
  }
  // The parent must close its write end, or read would never report the end of the output.
  close(fds[1]);
  child_result r;
  char chunk[4096];
  ssize_t n;
  while ((n = read(fds[0], chunk, sizeof chunk)) > 0) r.out.append(chunk, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  // The wait comes after the pipe is drained; waiting first could hang once a child had filled the
  // pipe.
  waitpid(pid, &status, 0);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
#endif

std::string repeat(std::string_view piece, std::size_t times) {
  std::string s;
  s.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) s.append(piece);
  return s;
}

void expect_cases(std::initializer_list<rule_case> cases, bool fresh) {
  for (const rule_case& c : cases) {
    std::string got =
        fresh ? run_rule_fresh(c.code, c.input, c.variant) : run_rule(c.code, c.input, c.variant);
    EXPECT_EQ(got, c.expected) << c;
  }
}

}  // namespace tnrules_test
