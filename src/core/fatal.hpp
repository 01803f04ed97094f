// The fatal path. The shipped library prints the diagnostic on standard output and exits with
// code 1. Inside a recover_scope (used by the C++ API), or in a build made with
// TNRULES_RECOVERABLE_FATAL, it throws fatal_unwind instead, so the caller survives.
#pragma once

#include <string>

namespace tnrules {

struct fatal_unwind {
  std::string message;  // the diagnostic that would have been printed
};

class recover_scope {
 public:
  recover_scope();
  ~recover_scope();
  recover_scope(const recover_scope&) = delete;
  recover_scope& operator=(const recover_scope&) = delete;

 private:
  bool previous_;
};

[[noreturn]] void fatal(const std::string& diagnostic);

}  // namespace tnrules
