// Test support: running programs with captured standard streams, on POSIX and on Windows.
#include "support/process.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tnrules_test {

namespace {

// A file that cannot be opened gives an empty string, the same as an empty one. Binary mode keeps
// line endings as the program wrote them.
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Files for the three standard streams; they leave no trace behind.
struct stream_files {
  std::string in, out, err;
  explicit stream_files(const std::string& input) {
    static int counter = 0;
    // The counter separates calls within one process, and the process id separates test programs
    // that share the temporary directory.
    std::string base = ::testing::TempDir() + "tnrules_process_" + std::to_string(counter++) + "_" +
#ifdef _WIN32
                       std::to_string(GetCurrentProcessId());
#else
                       std::to_string(getpid());
#endif
    in = base + ".in";
    out = base + ".out";
    err = base + ".err";
    // The unnamed stream is destroyed at the end of this statement, so the input is flushed and
    // closed before the program opens it.
    std::ofstream(in, std::ios::binary) << input;
  }
  ~stream_files() {
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
  }
  // A copy would hold the same paths, and the first destructor to run would remove files still in
  // use.
  stream_files(const stream_files&) = delete;
  stream_files& operator=(const stream_files&) = delete;
};

#ifdef _WIN32
std::wstring widen(const std::string& s) {
  // The first call only measures and the second converts. The length is passed explicitly, so n
  // counts no terminator; an empty string gives n = 0 and an empty result.
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

// One argument quoted so that the C run-time's parser gives it back unchanged.
std::wstring quote(const std::wstring& a) {
  // An empty argument still needs quotes, or it would vanish from the command line.
  if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) return a;
  std::wstring q = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : a) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote: there each is doubled and one more escapes the
    // quote, so one backslash and a quote become three backslashes and a quote. Before any other
    // character the run is written unchanged.
    q.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    q += c;
  }
  // The closing quote follows, so a trailing run is doubled to keep it from escaping that quote.
  q.append(2 * backslashes, L'\\');
  return q + L"\"";
}

HANDLE open_inheritable(const std::string& path, bool write) {
  // TRUE makes the handle inheritable, which the child needs to use it as a standard stream.
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  return CreateFileW(widen(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, write ? CREATE_ALWAYS : OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}
#endif

}  // namespace

#ifdef _WIN32
process_result run_process(const std::vector<std::string>& argv, const std::string& input,
                           const std::vector<std::pair<std::string, std::string>>& env) {
  stream_files files(input);
  std::wstring cmd;
  for (const std::string& a : argv) cmd += (cmd.empty() ? L"" : L" ") + quote(widen(a));
  HANDLE in = open_inheritable(files.in, false), out = open_inheritable(files.out, true),
         err = open_inheritable(files.err, true);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in;
  si.hStdOutput = out;
  si.hStdError = err;
  // CreateProcessW gets no environment block below, so the child inherits this process's
  // variables; they must be set before the start.
  for (const auto& [name, value] : env) SetEnvironmentVariableW(widen(name).c_str(), widen(value).c_str());
  PROCESS_INFORMATION pi{};
  // A start that fails is tried again: under Wine on a loaded machine one now and then does.
  BOOL started = FALSE;
  DWORD start_error = 0;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessW(widen(argv[0]).c_str(), cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &si, &pi);
    // The error is read at once, before another system call can replace it.
    if (!started) start_error = GetLastError();
  }
  for (const auto& [name, value] : env) SetEnvironmentVariableW(widen(name).c_str(), nullptr);
  process_result r;
  DWORD code = 0;
  if (started) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &code);
    r.status = code <= 255 ? static_cast<int>(code) : -1;  // larger codes are exceptions
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  // These handles do not share delete access, so they must be closed before the destructor of
  // `files` can remove the files.
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  r.out = slurp(files.out);
  r.err = slurp(files.err);
  // Why there is no exit code, for the test's message.
  char why[64] = "";
  if (!started)
    std::snprintf(why, sizeof why, "[could not start: error %lu]", static_cast<unsigned long>(start_error));
  else if (r.status < 0)
    std::snprintf(why, sizeof why, "[ended by exception 0x%08lX]", static_cast<unsigned long>(code));
  r.err += why;
  return r;
}

std::string self_path() {
  // 32768 characters is room for the longest extended Windows path; n is the length actually
  // written.
  std::wstring w(32768, L'\0');
  DWORD n = GetModuleFileNameW(nullptr, w.data(), static_cast<DWORD>(w.size()));
  int len = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(n), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(len), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(n), s.data(), len, nullptr, nullptr);
  return s;
}
#else
process_result run_process(const std::vector<std::string>& argv, const std::string& input,
                           const std::vector<std::pair<std::string, std::string>>& env) {
  stream_files files(input);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(files.in.c_str(), O_RDONLY);
    int out = open(files.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // This runs after the fork, so the parent's environment stays unchanged.
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    execv(args[0], args.data());
    // Reached only when execv fails; the parent then sees exit code 127. _exit skips the exit
    // handlers and stream buffers copied from the test program.
    _exit(127);
  }
  process_result r;
  int status = 0;
  // The pid is checked first because waitpid with -1 would wait for any child.
  const bool waited = pid > 0 && waitpid(pid, &status, 0) == pid;
  if (waited && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.out = slurp(files.out);
  r.err = slurp(files.err);
  // Why there is no exit code, for the test's message.
  if (pid < 0)
    r.err += "[could not start]";
  else if (waited && WIFSIGNALED(status))
    r.err += "[ended by signal " + std::to_string(WTERMSIG(status)) + "]";
  return r;
}

std::string self_path() {
  std::string path(4096, '\0');
  // readlink adds no terminator, so the string is cut to the returned length; a failure gives an
  // empty path.
  ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return path;
}
#endif

}  // namespace tnrules_test
