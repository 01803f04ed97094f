// Test support: rules run through the public table, on fresh threads, or in a child process.
#include "support/rule_test.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "tnrules/rules.h"

namespace tnrules_test {

std::string run_rule(std::string_view code, std::string_view input, int variant, std::string_view prefix) {
  const rule_entry* e = tnrules_find_rule(std::string(code).c_str());
  if (e == nullptr) {
    ADD_FAILURE() << "no rule " << code;
    return {};
  }
  std::string in(input);
  constexpr std::size_t guard = 64;
  std::size_t cap = tnrules_output_capacity(in.size()) + prefix.size();
  std::vector<char> buf(cap + guard, '\x5A');
  if (!prefix.empty()) std::memcpy(buf.data(), prefix.data(), prefix.size());
  buf[prefix.size()] = '\0';
  e->handler(in.c_str(), buf.data(), variant);
  for (std::size_t i = cap; i < cap + guard; ++i)
    if (buf[i] != '\x5A') {
      ADD_FAILURE() << code << " wrote past its capacity on \"" << input << "\"";
      break;
    }
  return std::string(buf.data(), strnlen(buf.data(), cap));
}

std::string run_rule_fresh(std::string_view code, std::string_view input, int variant,
                           std::string_view prefix) {
  std::string out;
  std::thread([&] { out = run_rule(code, input, variant, prefix); }).join();
  return out;
}

child_result run_in_child(const std::function<void()>& fn) {
  int fds[2];
  if (pipe(fds) != 0) return {};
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
  close(fds[1]);
  child_result r;
  char chunk[4096];
  ssize_t n;
  while ((n = read(fds[0], chunk, sizeof chunk)) > 0) r.out.append(chunk, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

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
