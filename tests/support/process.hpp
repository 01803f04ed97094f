// Test support: run a program with its arguments as they are (no shell), standard input from a
// string, standard output and standard error captured; the same on POSIX and on Windows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tnrules_test {

struct process_result {
  int status = -1;  // the exit code; -1 when the program could not run or did not exit
  std::string out, err;
};

// Runs argv[0] with argv, with `env` added to this process's environment.
process_result run_process(const std::vector<std::string>& argv, const std::string& input = {},
                           const std::vector<std::pair<std::string, std::string>>& env = {});

// The path of the running test program.
std::string self_path();

}  // namespace tnrules_test
