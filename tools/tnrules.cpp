// tnrules: read a span, or a batch of spans, with the library's rules.
//
// main() turns the command line into `options` and hands them to one mode; a mode is one entry in
// `modes` and one function taking the options, so a new way of reading adds both and nothing else.
#include "tnrules/tnrules.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/random.hpp"  // the date rules' generator, which -j accounts for
#include "tnrules/normalize.hpp"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
// clang-format off
#include <windows.h>
#include <shellapi.h>  // needs windows.h first
// clang-format on
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const char usage_text[] =
    "usage: tnrules [-v VARIANT] [--] CODE SPAN|-\n"
    "       tnrules --batch [--jsonl] [--quiet] [-j N] [FILE]\n"
    "       tnrules [-v 1|2] [--wording line|fixed|thread] [--lexicon FILE] [-j N] --text [FILE] |\n"
    "               --explain [FILE]\n"
    "       tnrules --list | --help | --version\n";

const char help_text[] =
    "Reads a span of text aloud with one of the tnrules rules and prints its spoken form.\n"
    "\n"
    "  tnrules [-v VARIANT] CODE SPAN   read SPAN with rule CODE (variant 1 by default)\n"
    "  tnrules [-v VARIANT] CODE -      the same with the span read from standard input (one\n"
    "                                   final newline is dropped)\n"
    "  tnrules --batch [FILE]           read lines CODE<TAB>VARIANT<TAB>SPAN from FILE (or\n"
    "                                   standard input) and print one reading per line, in\n"
    "                                   order; a blank line gives an empty reading\n"
    "  tnrules --batch --jsonl [FILE]   the same, one JSON object per line:\n"
    "                                   {\"line\":N,\"reading\":\"...\"} or\n"
    "                                   {\"line\":N,\"error\":\"...\",\"offset\":K}\n"
    "  tnrules --text [FILE]            print each line of FILE (or standard input) in its\n"
    "                                   spoken form: the spans found in it read by their\n"
    "                                   rules, everything else copied; -v 1 reads every\n"
    "                                   span in Mandarin, -v 2 in English, otherwise each\n"
    "                                   span by the language around it\n"
    "  tnrules --explain [FILE]         the same, each line followed by its spans, one per\n"
    "                                   line: byte offset, span, kind, rule and variant, reading\n"
    "  tnrules --list                   list the rules: index, code, description; then the\n"
    "                                   readers of our own (codes TN_EN_... and TN_ZH_...)\n"
    "  tnrules --help                   this text\n"
    "  tnrules --version                the version\n"
    "\n"
    "Options: -v N, --variant=N the variant of a single span (with --text, the language);\n"
    "--wording W with --text and --explain, where the date words (日 or 號, 星期 or 禮拜)\n"
    "come from: line (the default) a generator started afresh on every line, so that a\n"
    "line reads the same wherever it stands; fixed 日 and 星期 always; thread one generator\n"
    "carried from line to line, as the rules use it on their own;\n"
    "--lexicon FILE with --text and --explain, the entries of FILE read before the patterns,\n"
    "beside the built-in ones: UTF-8 lines text<TAB>reading[<TAB>zh|en] (zh or en: read only\n"
    "where that language is read), whole words only, the longest first; a bad file is\n"
    "reported with its line and nothing is read (status 1);\n"
    "-j N, --jobs=N with --batch, --text and --explain, read the lines on N threads (0: one\n"
    "per core; 1, the default: as they come), the output the same, in the same order;\n"
    "--jsonl JSON Lines output (implies --batch); -q, --quiet no progress line; -- ends the\n"
    "options.\n"
    "\n"
    "Batch output: a reading is one line. A newline, a carriage return and a backslash in a\n"
    "reading are written as \\n, \\r and \\\\, so that every output line stands for one input\n"
    "line and the reading can be restored exactly. A bad line (unknown code, bad variant, span\n"
    "not UTF-8, missing fields) is reported on standard error with its line number, an empty\n"
    "line stands in its place, the other lines are still read and the exit status is 1 at the\n"
    "end. With --jsonl the problem is the line's \"error\" and \"offset\" (the byte of the input\n"
    "line where it lies, from 0) and nothing is written on standard error. On long batches a\n"
    "progress line is shown when standard error is a terminal (not with --quiet).\n"
    "\n"
    "Exit status: 0 on success, 1 for bad input (unknown code, span not UTF-8, bad batch\n"
    "line) or a read or write error, 2 for a usage error.\n";

struct options {
  int variant = 1;
  bool variant_given = false;
  bool jsonl = false;
  bool quiet = false;
  bool wording_given = false;
  tnrules::wording words = tnrules::wording::line;
  bool jobs_given = false;
  unsigned jobs = 1;  // threads reading lines
  std::string lexicon_path;
  tnrules::lexicon lexicon;       // loaded once, shared by the threads
  std::vector<std::string> args;  // the positional arguments
};

int usage_error(const std::string& what) {
  std::fprintf(stderr, "tnrules: %s\n%s", what.c_str(), usage_text);
  return 2;
}

// A variant is a decimal 32-bit integer, optionally signed.
bool parse_variant(std::string_view s, int& out) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// ---------------------------------------------------------------------------------------------
// Unknown codes: the codes a user most likely meant.

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// One edit apart, ignoring case: a character changed, added or dropped, or two neighbours swapped.
bool one_edit_apart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  std::size_t i = 0;
  while (i < b.size() && upper(a[i]) == upper(b[i])) ++i;
  if (a.size() == b.size() + 1) return same_ignoring_case(a.substr(i + 1), b.substr(i));
  if (a.size() != b.size()) return false;
  if (i == a.size()) return true;
  if (same_ignoring_case(a.substr(i + 1), b.substr(i + 1))) return true;
  return i + 1 < a.size() && upper(a[i]) == upper(b[i + 1]) && upper(a[i + 1]) == upper(b[i]) &&
         same_ignoring_case(a.substr(i + 2), b.substr(i + 2));
}

bool known_code(std::string_view code) {
  return code.find('\0') == std::string_view::npos && tnrules_find_rule(std::string(code).c_str()) != nullptr;
}

// "; did you mean A or B?" for the codes one edit from `code` (or the same but for case), then
// where the codes are listed.
std::string unknown_code_hint(std::string_view code) {
  std::vector<const char*> close_codes;
  for (const tnrules::rule_list list : {tnrules::rules(), tnrules::readers()})
    for (const auto& r : list)
      if (close_codes.size() < 5 && one_edit_apart(code, r.code)) close_codes.push_back(r.code);
  std::string hint;
  for (std::size_t i = 0; i < close_codes.size(); ++i) {
    hint += i == 0 ? "; did you mean " : i + 1 == close_codes.size() ? " or " : ", ";
    hint += close_codes[i];
  }
  if (!close_codes.empty()) hint += '?';
  return hint + " (tnrules --list lists the rules)";
}

// ---------------------------------------------------------------------------------------------
// Input and output in bytes, the same on every platform.

#ifdef _WIN32
std::wstring widen(const std::string& s) {
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string narrow(const wchar_t* w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
  s.resize(std::strlen(s.c_str()));
  return s;
}

int open_input(const std::string& path) { return _wopen(widen(path).c_str(), _O_RDONLY | _O_BINARY); }
long read_some(int fd, char* buf, std::size_t n) { return _read(fd, buf, static_cast<unsigned>(n)); }
long write_some(int fd, const char* buf, std::size_t n) {
  return _write(fd, buf, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
void close_input(int fd) { _close(fd); }
bool stderr_is_terminal() { return _isatty(_fileno(stderr)) != 0; }
#else
int open_input(const std::string& path) { return open(path.c_str(), O_RDONLY); }
long read_some(int fd, char* buf, std::size_t n) {
  ssize_t got;
  do {
    got = read(fd, buf, n);
  } while (got < 0 && errno == EINTR);
  return static_cast<long>(got);
}
long write_some(int fd, const char* buf, std::size_t n) {
  ssize_t put;
  do {
    put = write(fd, buf, n);
  } while (put < 0 && errno == EINTR);
  return static_cast<long>(put);
}
void close_input(int fd) { close(fd); }
bool stderr_is_terminal() { return isatty(STDERR_FILENO) != 0; }
#endif

// The arguments as UTF-8: on Windows from the wide command line, since argv is in the ANSI code
// page there.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
#ifdef _WIN32
  (void)argv;
  std::vector<std::string> args;
  int n = 0;
  if (wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n)) {
    for (int i = 0; i < n; ++i) args.push_back(narrow(w[i]));
    LocalFree(w);
  }
  if (static_cast<int>(args.size()) == argc) return args;
#endif
  return std::vector<std::string>(argv, argv + argc);
}

// Standard output through one buffer of the command's own, so that a batch can have a rule write
// its reading straight into it. A write error is kept and reported at the end. A buffer made
// with `to_memory` writes nothing and grows instead: a chunk's output under -j.
class output_buffer {
 public:
  output_buffer() = default;
  explicit output_buffer(bool to_memory)
      : data_(new char[to_memory ? 1 << 19 : 1 << 20]()),
        capacity_(to_memory ? 1 << 19 : 1 << 20),
        to_memory_(to_memory) {}

  // Room for `n` more bytes at the end; what the buffer holds goes out first if there is not.
  char* room(std::size_t n) {
    if (n > capacity_ - size_) {
      if (to_memory_) {
        grow(std::max(size_ + n, 2 * capacity_));
      } else {
        flush();
        if (n > capacity_) {
          data_.reset(new char[n]());
          capacity_ = n;
        }
      }
    }
    return data_.get() + size_;
  }
  void commit(std::size_t n) { size_ += n; }
  void append(std::string_view s) {
    if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
    size_ += s.size();
  }
  void flush() {
    write_all(data_.get(), size_);
    size_ = 0;
  }
  // What the buffer holds, then `s`, written out without a copy.
  void write_through(std::string_view s) {
    flush();
    write_all(s.data(), s.size());
  }
  int error() const { return error_; }

  std::string_view view() const { return {data_.get(), size_}; }
  char* data() { return data_.get(); }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  void clear() { size_ = 0; }
  void truncate(std::size_t n) { size_ = std::min(size_, n); }
  void swap(output_buffer& other) {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

 private:
  void write_all(const char* p, std::size_t size) {
    for (std::size_t at = 0; at < size && error_ == 0;) {
      long n = write_some(1, p + at, size - at);
      if (n < 0) error_ = errno;
      at += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
  }
  void grow(std::size_t capacity) {
    std::unique_ptr<char[]> bigger(new char[capacity]());
    if (size_ != 0) std::memcpy(bigger.get(), data_.get(), size_);
    data_ = std::move(bigger);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_{new char[1 << 20]()};  // zeroed: scanned a word at a time
  std::size_t size_ = 0, capacity_ = 1 << 20;
  int error_ = 0;
  bool to_memory_ = false;
};

output_buffer standard_output;  // made before main(), so that using it costs no guard
output_buffer& output() { return standard_output; }

void write_out(std::string_view s) { output().append(s); }

// Output that could not be written is an error, not a success.
int finish_output(int status) {
  output().flush();
  const int error = output().error();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || error != 0) {
    std::fprintf(stderr, "tnrules: write error: %s\n", std::strerror(error != 0 ? error : errno));
    return 1;
  }
  return status;
}

// ---------------------------------------------------------------------------------------------
// The modes.

// The 87 rules by their index in rule_table, then the readers of our own by theirs in
// tnrules_reader_table.
int list_rules(const options&) {
  int i = 0;
  for (const auto& r : tnrules::rules()) std::printf("%d\t%s\t%s\n", i++, r.code, r.description);
  std::printf("\nReaders of our own (not in rule_table):\n");
  i = 0;
  for (const auto& r : tnrules::readers()) std::printf("%d\t%s\t%s\n", i++, r.code, r.description);
  return finish_output(0);
}

int show_help(const options&) {
  std::fputs(help_text, stdout);
  return finish_output(0);
}

int show_version(const options&) {
  std::printf("tnrules %s\n", tnrules::version());
  return finish_output(0);
}

// SPAN, or "-" for the whole of standard input less one final newline.
int read_one_span(const options& o) {
  const std::string& code = o.args[0];
  std::string span = o.args[1];
  if (span == "-") {
    span.clear();
    char chunk[1 << 16];
    long n;
    while ((n = read_some(0, chunk, sizeof chunk)) > 0) span.append(chunk, static_cast<std::size_t>(n));
    if (n < 0) {
      std::fprintf(stderr, "tnrules: cannot read standard input: %s\n", std::strerror(errno));
      return 1;
    }
    if (!span.empty() && span.back() == '\n') {
      span.pop_back();
      if (!span.empty() && span.back() == '\r') span.pop_back();
    }
  }
  try {
    std::string out = tnrules::read(code, span, o.variant);
    out.push_back('\n');
    write_out(out);
  } catch (const tnrules::error& e) {
    std::string why = e.what();
    if (!known_code(code)) why += unknown_code_hint(code);
    std::fprintf(stderr, "tnrules: %s\n", why.c_str());
    return 1;
  }
  return finish_output(0);
}

// Lines done and lines per second on standard error, redrawn in place, once a batch has run
// for a second.
class progress_line {
 public:
  using clock = std::chrono::steady_clock;
  explicit progress_line(bool on) : on_(on), start_(clock::now()), next_(start_ + std::chrono::seconds(1)) {}

  void update(std::size_t lines) {
    if (!on_) return;
    clock::time_point now = clock::now();
    if (now < next_) return;
    next_ = now + std::chrono::milliseconds(500);
    double secs = std::chrono::duration<double>(now - start_).count();
    char text[96];
    int n = std::snprintf(text, sizeof text, "tnrules: %zu lines, %.0f lines/s", lines,
                          static_cast<double>(lines) / secs);
    std::fprintf(stderr, "\r%s%*s", text, width_ > n ? width_ - n : 0, "");
    width_ = std::max(width_, n);
    std::fflush(stderr);
  }

  // Before anything else is written on standard error, and at the end.
  void clear() {
    if (width_ == 0) return;
    std::fprintf(stderr, "\r%*s\r", width_, "");
    std::fflush(stderr);
    width_ = 0;
  }

 private:
  bool on_;
  clock::time_point start_, next_;
  int width_ = 0;
};

// What went wrong on a batch line, and the byte of the line where it lies.
struct line_error {
  std::string what;
  std::size_t offset = 0;
};

// Reads one batch line (without its line end) into `out`; false and `err` for a bad line.
bool read_batch_line(std::string_view l, std::string& out, line_error& err) {
  out.clear();
  if (l.empty()) return true;  // a blank line is an empty reading
  std::size_t t1 = l.find('\t');
  std::size_t t2 = t1 == std::string_view::npos ? t1 : l.find('\t', t1 + 1);
  if (t2 == std::string_view::npos) {
    err = {"expected CODE<TAB>VARIANT<TAB>SPAN", l.size()};
    return false;
  }
  std::string_view code = l.substr(0, t1), var = l.substr(t1 + 1, t2 - t1 - 1), span = l.substr(t2 + 1);
  int variant = 0;
  if (!parse_variant(var, variant)) {
    err = {"bad variant \"" + std::string(var) + "\" at byte " + std::to_string(t1 + 1), t1 + 1};
    return false;
  }
  try {
    tnrules::read(code, span, variant, out);
  } catch (const tnrules::error& e) {
    err = {e.what(), 0};
    if (!known_code(code)) {
      err.what += unknown_code_hint(code);
    } else if (e.offset() != tnrules::error::npos) {
      err.offset = t2 + 1 + e.offset();
      err.what += " (byte " + std::to_string(err.offset) + " of the line)";
    } else {
      err.offset = t2 + 1;
    }
    return false;
  }
  return true;
}

// `s` as a JSON string.
void append_json_string(std::string& to, std::string_view s) {
  to += '"';
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        to += "\\\"";
        break;
      case '\\':
        to += "\\\\";
        break;
      case '\n':
        to += "\\n";
        break;
      case '\r':
        to += "\\r";
        break;
      case '\t':
        to += "\\t";
        break;
      case '\b':
        to += "\\b";
        break;
      case '\f':
        to += "\\f";
        break;
      default:
        if (u < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", u);
          to += esc;
        } else {
          to += c;
        }
    }
  }
  to += '"';
}

// ---------------------------------------------------------------------------------------------
// Lines in, lines out: one thread (-j 1), or several.
//
// A line reader is an object made once per thread that reads one line (without its newline):
// `reader(line, line_no, out, error)` writes the line's output to `out` and returns false for a
// bad line, with the message for standard error in `error` (or none).

// The input, FILE or standard input; -1 (reported) when FILE cannot be opened.
int open_lines(const options& o) {
  const std::string* path = o.args.empty() || o.args[0] == "-" ? nullptr : &o.args[0];
  if (path == nullptr) return 0;
  int fd = open_input(*path);
  if (fd < 0) std::fprintf(stderr, "tnrules: cannot open %s: %s\n", path->c_str(), std::strerror(errno));
  return fd;
}

// One thread: each line read as it comes. What is written so far goes out before the command
// waits for more input, so that a host feeding one line at a time through a pipe gets each
// result at once.
template <typename Reader>
int read_lines_here(int fd, const options& o, Reader reader) {
  progress_line progress(!o.quiet && stderr_is_terminal());

  bool failed = false;
  std::size_t line_no = 0;
  std::string error;
  auto one = [&](std::string_view l) {
    ++line_no;
    if (!reader(l, line_no, output(), error)) failed = true;
    if (!error.empty()) {
      progress.clear();
      std::fputs(error.c_str(), stderr);
      error.clear();
    }
    if (line_no % 1024 == 0) progress.update(line_no);
  };
  static char chunk[1 << 16];
  std::string pending;  // bytes of the current, unfinished line
  long n;
  for (;;) {
    output().flush();
    progress.update(line_no);
    if ((n = read_some(fd, chunk, sizeof chunk)) <= 0) break;
    std::string_view data(chunk, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t nl; (nl = data.find('\n', start)) != std::string_view::npos; start = nl + 1) {
      if (pending.empty()) {
        one(data.substr(start, nl - start));
      } else {
        pending.append(data.substr(start, nl - start));
        one(pending);
        pending.clear();
      }
    }
    pending.append(data.substr(start));
  }
  if (!pending.empty()) one(pending);  // a last line without its newline
  progress.clear();
  if (n < 0) {
    std::fprintf(stderr, "tnrules: read error: %s\n", std::strerror(errno));
    failed = true;
  }
  return failed ? 1 : 0;
}

// Several threads (-j N). The input is cut into chunks of whole lines; N workers read chunks, a
// writer writes them in input order, and no more than `chunk_limit` chunks are read in or out at a
// time (the reader waits), so memory stays bounded whatever the input's length: a chunk holds
// about `chunk_bytes` of input, more only to hold one longer line.
//
// Where the rules carry their generator from line to line (`carried`: --batch, and --text
// --wording thread), a line's words depend on the draws of every line before it. A rule makes
// as many draws on a span whatever it draws (tests/core/random_test.cpp), so a worker reads its
// chunk with the fixed words first, counting each line's draws; once the chunks before it have
// counted theirs, the generator's state at its first line is state 1 moved on by all those draws
// (random_jump), and a worker (whichever is free: none waits for another's chunk) reads the lines
// that drew again from there, each into its place (the words of a pair are as long as each other). A line
// that then draws otherwise, or reads to another length or error, marks the chunk; the writer keeps its own
// tally of the draws and reads a marked chunk, or one whose count disagrees with its tally, again itself, in
// order, so the output is that of one thread in any case.
template <typename MakeReader>
class line_pool {
 public:
  static constexpr std::size_t chunk_bytes = 256 << 10;

  line_pool(const options& o, MakeReader make_reader, bool carried, unsigned workers)
      : o_(o),
        make_reader_(make_reader),
        carried_(carried),
        workers_(workers),
        chunk_limit_(2 * workers + 2) {}

  int run(int fd) {
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers_; ++i) threads.emplace_back([this] { work(); });
    std::thread writer([this] { write(); });
    const bool read_failed = read_input(fd);
    writer.join();
    for (std::thread& t : threads) t.join();
    if (read_failed) {
      std::fprintf(stderr, "tnrules: read error: %s\n", std::strerror(read_errno_));
      failed_ = true;
    }
    return failed_ ? 1 : 0;
  }

 private:
  // A line that drew: where it and its output lie in its chunk, its draws, and its error if any
  // (an index into the chunk's errors, or npos).
  struct drawn_line {
    std::size_t index, text_at, text_size, out_at, out_size;
    std::uint64_t draws;
    std::size_t error;
  };

  struct chunk {
    std::uint64_t seq = 0;
    std::size_t first_line = 0;  // the number of its first line
    std::size_t lines = 0;
    output_buffer text{
        true};  // whole lines, each with its newline but perhaps the input's last (a growing buffer)
    output_buffer out{true};
    std::vector<std::pair<std::size_t, std::string>> errors;  // (line in the chunk, message), in order
    bool failed = false;
    bool counted = false;  // read once, its draws counted
    bool done = false;
    // With a carried generator:
    std::vector<drawn_line> drawn;       // the lines that drew, in order
    std::uint64_t start = 0, total = 0;  // the draws before the chunk, as the worker took them; its own
    bool exact = true;                   // read again, every line drew and read as it did at first
  };

  // Hands each line of `c` to `f(line, index)`.
  template <typename F>
  static void for_each(const chunk& c, F f) {
    std::string_view t = c.text.view();
    std::size_t i = 0;
    for (std::size_t start = 0; start < t.size(); ++i) {
      std::size_t nl = t.find('\n', start);
      if (nl == std::string_view::npos) nl = t.size();
      f(t.substr(start, nl - start), i);
      start = nl + 1;
    }
  }

  // Reads every line of `c` into `c.out`; when `counting`, notes the lines that drew and adds up
  // the draws.
  template <typename Reader>
  void read_chunk(chunk& c, Reader& reader, bool counting) {
    tnrules::thread_random& generator = tnrules::this_thread_random();
    c.out.clear();
    c.errors.clear();
    c.drawn.clear();
    c.total = 0;
    c.failed = false;
    std::string error;
    const char* text = c.text.view().data();
    for_each(c, [&](std::string_view line, std::size_t i) {
      const std::uint64_t before = generator.draws;
      const std::size_t out_at = c.out.size();
      if (!reader(line, c.first_line + i, c.out, error)) c.failed = true;
      const bool erred = !error.empty();
      if (erred) c.errors.emplace_back(i, std::move(error));
      error.clear();
      if (const std::uint64_t draws = generator.draws - before; counting && draws != 0) {
        c.drawn.push_back({i, static_cast<std::size_t>(line.data() - text), line.size(), out_at,
                           c.out.size() - out_at, draws, erred ? c.errors.size() - 1 : std::string::npos});
        c.total += draws;
      }
    });
  }

  // The lines of `c` that drew, read again with the generator at `c.start` draws from state 1,
  // each over its first reading.
  template <typename Reader>
  void read_drawing_lines(chunk& c, Reader& reader, output_buffer& again) {
    tnrules::thread_random& generator = tnrules::this_thread_random();
    generator.fixed = false;
    generator.state = tnrules::random_jump(1, c.start);
    std::string error;
    for (const drawn_line& d : c.drawn) {
      again.clear();
      error.clear();
      const std::uint64_t before = generator.draws;
      reader(c.text.view().substr(d.text_at, d.text_size), c.first_line + d.index, again, error);
      const std::string_view first_error =
          d.error == std::string::npos ? std::string_view() : std::string_view(c.errors[d.error].second);
      if (generator.draws - before != d.draws || again.size() != d.out_size || error != first_error) {
        c.exact = false;  // the writer reads the chunk again
        return;
      }
      std::memcpy(c.out.data() + d.out_at, again.view().data(), d.out_size);
    }
  }

  // Takes chunks to read, or read and waiting for their lines that drew to be read again, the
  // latter first; no worker waits for another's chunk.
  void work() {
    auto reader = make_reader_();
    output_buffer again(true);
    for (;;) {
      chunk* c = nullptr;
      bool again_only = false;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        work_ready_.wait(lock, [&] { return !to_read_again_.empty() || !to_read_.empty() || all_read(); });
        if (!to_read_again_.empty()) {
          c = to_read_again_.front();
          to_read_again_.pop_front();
          again_only = true;
        } else if (!to_read_.empty()) {
          c = to_read_.front();
          to_read_.pop_front();
        } else {
          return;
        }
      }
      if (again_only) {
        read_drawing_lines(*c, reader, again);
        finish(*c);
        continue;
      }
      tnrules::this_thread_random().fixed = carried_;  // counting: no state to be wrong
      read_chunk(*c, reader, carried_);
      tnrules::this_thread_random().fixed = false;
      if (!carried_) {
        finish(*c);
        continue;
      }
      c->exact = true;
      // Each chunk whose predecessors have all counted their draws learns where it starts; those
      // with lines that drew go back to be read again.
      std::unique_lock<std::mutex> lock(mutex_);
      c->counted = true;
      for (chunk* next; (next = in_flight(start_seq_)) != nullptr && next->counted; ++start_seq_) {
        next->start = start_draws_;
        start_draws_ += next->total;
        if (next->total != 0) {
          to_read_again_.push_back(next);
          work_ready_.notify_one();
        } else {
          next->done = true;
          chunk_done_.notify_all();
          work_ready_.notify_all();
        }
      }
    }
  }

  void finish(chunk& c) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      c.done = true;
    }
    chunk_done_.notify_all();
    work_ready_.notify_all();  // the last chunk done lets the workers end
  }

  // The chunk in flight numbered `seq`, or nullptr (the mutex held).
  chunk* in_flight(std::uint64_t seq) {
    if (in_flight_.empty() || seq < in_flight_.front()->seq ||
        seq - in_flight_.front()->seq >= in_flight_.size())
      return nullptr;
    return in_flight_[static_cast<std::size_t>(seq - in_flight_.front()->seq)].get();
  }

  // Every chunk is in and no more work will come (the mutex held).
  bool all_read() const {
    if (!input_done_) return false;
    for (const auto& c : in_flight_)
      if (!c->done) return false;
    return true;
  }

  // Writes the chunks in order, with their errors on standard error.
  void write() {
    progress_line progress(!o_.quiet && stderr_is_terminal());
    std::uint64_t draws = 0;                      // the draws of every line written so far
    std::optional<decltype(make_reader_())> own;  // for a chunk read again here
    for (;;) {
      chunk* c = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        chunk_done_.wait(lock, [&] {
          return (!in_flight_.empty() && in_flight_.front()->done) || (in_flight_.empty() && input_done_);
        });
        if (in_flight_.empty()) break;
        c = in_flight_.front().get();
      }
      if (carried_ && (!c->exact || c->start != draws)) {
        // The counts went wrong somewhere before: this chunk is read again here, from the true state.
        if (!own) own.emplace(make_reader_());
        tnrules::thread_random& generator = tnrules::this_thread_random();
        generator.fixed = false;
        generator.state = tnrules::random_jump(1, draws);
        const std::uint64_t before = generator.draws;
        read_chunk(*c, *own, false);
        c->total = generator.draws - before;
      }
      draws += c->total;
      if (c->failed) failed_ = true;
      for (const auto& e : c->errors) {
        progress.clear();
        std::fputs(e.second.c_str(), stderr);
      }
      output().write_through(c->out.view());
      progress.update(c->first_line - 1 + c->lines);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        std::unique_ptr<chunk> spent = std::move(in_flight_.front());
        in_flight_.pop_front();
        if (spent->out.capacity() > 16 * chunk_bytes) spent->out = output_buffer(true);  // a very long line's
        if (spent->text.capacity() > 16 * chunk_bytes) spent->text = output_buffer(true);
        free_.push_back(std::move(spent));
      }
      room_.notify_all();
    }
    progress.clear();
  }

  static std::size_t line_count(std::string_view t) {
    std::size_t n = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    return n + (!t.empty() && t.back() != '\n');
  }

  // Cuts the input into chunks and hands them out; true on a read error.
  bool read_input(int fd) {
    std::string rest;  // the start of a line that the next chunk holds
    std::size_t lines = 0;
    bool failed = false;
    for (bool more = true; more;) {
      std::unique_ptr<chunk> c;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [&] { return in_flight_.size() < chunk_limit_; });
        if (!free_.empty()) {
          c = std::move(free_.back());
          free_.pop_back();
        }
      }
      if (!c) c = std::make_unique<chunk>();
      c->text.clear();
      c->text.append(rest);
      rest.clear();
      // Reads until the chunk holds a whole line; what one read brings is handed out at once, so
      // that a host feeding lines through a pipe gets each reading before the command waits.
      std::size_t last_newline = std::string::npos;
      while (last_newline == std::string::npos) {
        const std::size_t had = c->text.size();
        const long n = read_some(fd, c->text.room(chunk_bytes), chunk_bytes);
        if (n > 0) c->text.commit(static_cast<std::size_t>(n));
        if (n <= 0) {
          if (n < 0) {
            failed = true;
            read_errno_ = errno;
          }
          more = false;
          break;
        }
        // Only the bytes just read: `rest` holds no newline.
        last_newline = c->text.view().substr(had).rfind('\n');
        if (last_newline != std::string::npos) last_newline += had;
      }
      if (last_newline != std::string::npos) {
        rest.assign(c->text.view().substr(last_newline + 1));
        c->text.truncate(last_newline + 1);
      }
      if (c->text.size() == 0) break;
      c->first_line = lines + 1;
      c->lines = line_count(c->text.view());
      lines += c->lines;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        c->seq = next_seq_++;
        c->done = false;
        c->counted = false;
        to_read_.push_back(c.get());
        in_flight_.push_back(std::move(c));
      }
      work_ready_.notify_one();
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      input_done_ = true;
    }
    work_ready_.notify_all();
    chunk_done_.notify_all();
    return failed;
  }

  const options& o_;
  MakeReader make_reader_;
  const bool carried_;
  const unsigned workers_;
  const std::size_t chunk_limit_;
  int read_errno_ = 0;
  bool failed_ = false;  // the writer's

  std::mutex mutex_;
  std::condition_variable work_ready_, chunk_done_, room_;
  std::deque<chunk*> to_read_again_;              // chunks whose lines that drew are to be read again
  std::deque<chunk*> to_read_;                    // chunks no worker has taken yet
  std::deque<std::unique_ptr<chunk>> in_flight_;  // every chunk handed out and not yet written, in order
  std::vector<std::unique_ptr<chunk>> free_;      // written chunks, kept for their buffers
  std::uint64_t next_seq_ = 0;
  std::uint64_t start_seq_ = 0;    // the next chunk to learn where it starts
  std::uint64_t start_draws_ = 0;  // the draws of every chunk before it
  bool input_done_ = false;
};

// Reads FILE (or standard input) line by line with a reader from `make_reader()` per thread, on
// o.jobs threads. `carried`: the readers draw from the thread's generator, carried from line to
// line.
template <typename MakeReader>
int read_lines(const options& o, MakeReader make_reader, bool carried) {
  const int fd = open_lines(o);
  if (fd < 0) return 1;
  int status;
  if (o.jobs <= 1) {
    status = read_lines_here(fd, o, make_reader());
  } else {
    line_pool<MakeReader> pool(o, make_reader, carried, o.jobs);
    status = pool.run(fd);
  }
  if (fd != 0) close_input(fd);
  return finish_output(status);
}

// The length of the NUL-terminated reading at `p`, its \n, \r and \ escaped in place: there is
// room for twice its length and at least eight bytes after its NUL, all of them initialised.
std::size_t finish_reading(char* p) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto first_of = [](std::uint64_t w, unsigned char c) {  // a mask whose lowest set bit is exact
    const std::uint64_t x = w ^ (ones * c);
    return (x - ones) & ~x & highs;
  };
  std::size_t n = 0;
  for (std::uint64_t w;; n += 8) {
    std::memcpy(&w, p + n, sizeof w);
    const std::uint64_t end = first_of(w, 0),
                        special = first_of(w, '\\') | first_of(w, '\n') | first_of(w, '\r');
    if ((end | special) == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      // Most readings end here: a NUL with nothing to escape before it.
      if (end != 0 && (special == 0 || (end & (0 - end)) < (special & (0 - special))))
        return n + static_cast<std::size_t>(std::countr_zero(end) / 8);
    }
    break;
  }
  while (p[n] != '\0' && p[n] != '\\' && p[n] != '\n' && p[n] != '\r') ++n;
  if (p[n] == '\0') return n;
  const std::size_t first = n;
  std::size_t extra = 0;
  for (; p[n] != '\0'; ++n) extra += p[n] == '\\' || p[n] == '\n' || p[n] == '\r' ? 1 : 0;
  for (std::size_t i = n, j = n + extra; i-- > first;) {
    const char c = p[i];
    if (c == '\\' || c == '\n' || c == '\r') {
      p[--j] = c == '\n' ? 'n' : c == '\r' ? 'r' : '\\';
      p[--j] = '\\';
    } else {
      p[--j] = c;
    }
  }
  return n + extra;
}

// Ends the NUL-terminated reading at `p`, at the end of `out`, as one batch line: its escapes
// made, a newline after it. The room holds twice the reading, and eight bytes after its NUL.
void commit_batch_line(output_buffer& out, char* p) {
  const std::size_t n = finish_reading(p);
  p[n] = '\n';
  out.commit(n + 1);
}

// A reading from tnrules::read (it holds no NUL) as one batch line.
void write_batch_reading(output_buffer& out, std::string_view reading) {
  char* p = out.room(2 * reading.size() + 9);
  if (!reading.empty()) std::memcpy(p, reading.data(), reading.size());
  p[reading.size()] = '\0';
  commit_batch_line(out, p);
}

// The common batch line, read through the C table: the code found once for a run of lines that
// share it, the rule writing its reading straight into the output buffer. Lines it does not take
// (errors, very long spans) go the general way, through tnrules::read.
class batch_fast_path {
 public:
  // True when the line was read and its reading written.
  bool read(std::string_view l, output_buffer& out) {
    // The code and the variant are short: their tabs are found by hand, faster than a call.
    std::size_t t1 = 0;
    while (t1 < l.size() && l[t1] != '\t') ++t1;
    std::size_t t2 = t1 + 1;
    while (t2 < l.size() && l[t2] != '\t') ++t2;
    if (t2 >= l.size()) return false;
    const std::string_view code = l.substr(0, t1), span = l.substr(t2 + 1);
    const std::string_view var = l.substr(t1 + 1, t2 - t1 - 1);
    int variant = 0;
    if (var.size() == 1 && var[0] >= '0' && var[0] <= '9')  // the usual variant, without a parse
      variant = var[0] - '0';
    else if (!parse_variant(var, variant))
      return false;
    if (span.size() > longest_span) return false;
    const rule_entry* rule = find(code);
    if (rule == nullptr || tnrules_utf8_check(span.data(), span.size()) >= 0) return false;
    span_.assign(span);  // NUL-terminated for the handler
    const std::size_t capacity = tnrules_output_capacity(span.size());
    // Twice the room: escaped; and a word more, scanned past the reading's end.
    char* reading = out.room(2 * capacity + 8);
    reading[0] = '\0';
    rule->handler(span_.c_str(), reading, variant);
    commit_batch_line(out, reading);
    return true;
  }

 private:
  static constexpr std::size_t longest_span = 4096;

  const rule_entry* find(std::string_view code) {
    if (last_ != nullptr && code.size() == last_size_ &&
        std::memcmp(code.data(), last_code_, last_size_) == 0)
      return last_;
    last_ = nullptr;
    if (code.size() >= sizeof last_code_ || code.find('\0') != std::string_view::npos) return nullptr;
    std::memcpy(last_code_, code.data(), code.size());
    last_code_[code.size()] = '\0';
    last_size_ = code.size();
    return last_ = tnrules_find_rule(last_code_);
  }

  const rule_entry* last_ = nullptr;
  char last_code_[16] = {};
  std::size_t last_size_ = 0;
  std::string span_;
};

// One batch line read into `out`; false, and the message for standard error in `error` (none
// with --jsonl), for a bad line. One per thread.
class batch_reader {
 public:
  explicit batch_reader(const options& o) : jsonl_(o.jsonl) {}

  bool operator()(std::string_view l, std::size_t line_no, output_buffer& out, std::string& error) {
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);  // CRLF files
    if (!jsonl_ && fast_.read(l, out)) return true;
    bool ok = read_batch_line(l, reading_, err_);
    if (jsonl_) {
      text_ = "{\"line\":" + std::to_string(line_no);
      if (ok) {
        text_ += ",\"reading\":";
        append_json_string(text_, reading_);
      } else {
        text_ += ",\"error\":";
        append_json_string(text_, err_.what);
        text_ += ",\"offset\":" + std::to_string(err_.offset);
      }
      text_ += "}\n";
      out.append(text_);
    } else if (ok) {
      write_batch_reading(out, reading_);
    } else {
      error = "tnrules: line " + std::to_string(line_no) + ": " + err_.what + "\n";
      out.append("\n");  // keep output lines aligned with input lines
    }
    return ok;
  }

 private:
  bool jsonl_;
  std::string reading_, text_;
  line_error err_;
  batch_fast_path fast_;
};

int run_batch(const options& o) {
  // Every line draws from the rules' own generator, carried from line to line.
  return read_lines(
      o, [&] { return batch_reader(o); }, true);
}

// --text and --explain: every line in its spoken form. A line that is not UTF-8 is reported on
// standard error and stands as an empty line; the status is then 1. One per thread.
class text_reader {
 public:
  text_reader(const options& o, bool explain) : explain_(explain) {
    options_.lang = !o.variant_given ? tnrules::language::automatic
                    : o.variant == 1 ? tnrules::language::mandarin
                                     : tnrules::language::english;
    options_.words = o.words;
    options_.lexicon = o.lexicon;
  }

  bool operator()(std::string_view line, std::size_t line_no, output_buffer& out, std::string& error) {
    try {
      if (explain_) {
        std::vector<tnrules::tagged_span> spans = tnrules::tag(line, options_);
        text_ = tnrules::normalize(line, spans, options_, &readings_);
        text_.push_back('\n');
        for (std::size_t k = 0; k < spans.size(); ++k) {
          const tnrules::tagged_span& t = spans[k];
          text_ += "\t@" + std::to_string(t.offset) + "\t" + std::string(line.substr(t.offset, t.length)) +
                   "\t" + t.kind + "\t" + t.code + " " + std::to_string(t.variant) + "\t" + readings_[k] +
                   "\n";
        }
      } else {
        text_ = tnrules::normalize(line, options_);
        text_.push_back('\n');
      }
    } catch (const tnrules::error& e) {
      error = "tnrules: line " + std::to_string(line_no) + ": " + e.what() + "\n";
      out.append("\n");
      return false;
    }
    out.append(text_);
    return true;
  }

 private:
  bool explain_;
  tnrules::normalize_options options_;
  std::string text_;
  std::vector<std::string> readings_;
};

int read_text(const options& o, bool explain) {
  return read_lines(
      o, [&] { return text_reader(o, explain); }, o.words == tnrules::wording::thread);
}

int run_text(const options& o) { return read_text(o, false); }
int run_explain(const options& o) { return read_text(o, true); }

struct mode {
  const char* flag;  // nullptr: a single span, the mode without a flag
  std::size_t min_args, max_args;
  bool alone;  // no other argument allowed
  int (*run)(const options&);
};

const mode modes[] = {
    {nullptr, 2, 2, false, read_one_span}, {"--batch", 0, 1, false, run_batch},
    {"--list", 0, 0, true, list_rules},    {"--help", 0, 0, true, show_help},
    {"-h", 0, 0, true, show_help},         {"--version", 0, 0, true, show_version},
    {"--text", 0, 1, false, run_text},     {"--explain", 0, 1, false, run_explain},
};

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (_isatty(_fileno(stdout))) SetConsoleOutputCP(CP_UTF8);
#endif
  std::vector<std::string> argv8 = utf8_arguments(argc, argv);
  options o;
  const mode* chosen = &modes[0];
  bool in_options = true;
  for (std::size_t i = 1; i < argv8.size(); ++i) {
    std::string_view a = argv8[i];
    if (!in_options || a.size() < 2 || a[0] != '-') {  // the code or FILE: the rest is positional
      in_options = false;
      o.args.push_back(argv8[i]);
      continue;
    }
    if (a == "--") {
      in_options = false;
      continue;
    }
    if (auto m =
            std::find_if(std::begin(modes) + 1, std::end(modes), [&](const mode& x) { return a == x.flag; });
        m != std::end(modes)) {
      if (chosen != &modes[0] && chosen->run != m->run)
        return usage_error(std::string(chosen->flag) + " and " + std::string(a) + " do not go together");
      if (m->alone && argv8.size() != 2) return usage_error(std::string(a) + " takes no other argument");
      chosen = m;
      continue;
    }
    if (a == "--jsonl") {
      o.jsonl = true;
      continue;
    }
    if (a == "--quiet" || a == "-q") {
      o.quiet = true;
      continue;
    }
    if (a == "--wording" || a.substr(0, 10) == "--wording=") {
      std::string_view w;
      if (a.size() > 9) {
        w = a.substr(10);
      } else if (i + 1 < argv8.size()) {
        w = argv8[++i];
      } else {
        return usage_error("missing wording after --wording");
      }
      if (w == "line")
        o.words = tnrules::wording::line;
      else if (w == "fixed")
        o.words = tnrules::wording::fixed;
      else if (w == "thread")
        o.words = tnrules::wording::thread;
      else
        return usage_error("bad wording \"" + std::string(w) + "\" (line, fixed or thread)");
      o.wording_given = true;
      continue;
    }
    if (a == "--lexicon" || a.substr(0, 10) == "--lexicon=") {
      if (a.size() > 9)
        o.lexicon_path = std::string(a.substr(10));
      else if (i + 1 < argv8.size())
        o.lexicon_path = argv8[++i];
      else
        return usage_error("missing FILE after --lexicon");
      if (o.lexicon_path.empty()) return usage_error("missing FILE after --lexicon");
      continue;
    }
    if (a == "-j" || a == "--jobs" || a.substr(0, 7) == "--jobs=" ||
        (a.size() > 2 && a.substr(0, 2) == "-j")) {
      std::string_view n;
      if (a.substr(0, 7) == "--jobs=")
        n = a.substr(7);
      else if (a.size() > 2 && a[1] == 'j')
        n = a.substr(2);
      else if (i + 1 < argv8.size())
        n = argv8[++i];
      else
        return usage_error("missing number of threads after " + std::string(a));
      unsigned jobs = 0;
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), jobs);
      if (n.empty() || ec != std::errc() || end != n.data() + n.size() || jobs > 1024)
        return usage_error("bad number of threads \"" + std::string(n) + "\" (0 to 1024; 0: every core)");
      o.jobs = jobs != 0 ? jobs : std::max(1u, std::thread::hardware_concurrency());
      o.jobs_given = true;
      continue;
    }
    std::string_view value;
    if (a == "-v" || a == "--variant") {
      if (i + 1 >= argv8.size()) return usage_error("missing variant after " + std::string(a));
      value = argv8[++i];
    } else if (a.substr(0, 10) == "--variant=") {
      value = a.substr(10);
    } else if (a.substr(0, 2) == "-v") {
      value = a.substr(2);
    } else {
      return usage_error("unknown option " + std::string(a));
    }
    if (!parse_variant(value, o.variant)) return usage_error("bad variant \"" + std::string(value) + "\"");
    o.variant_given = true;
  }
  if (o.jsonl) {
    if (chosen == &modes[0]) chosen = &modes[1];
    if (chosen->run != run_batch) return usage_error("--jsonl goes with --batch");
  }
  const bool text_mode = chosen->run == run_text || chosen->run == run_explain;
  if (o.variant_given && text_mode && o.variant != 1 && o.variant != 2)
    return usage_error("--text and --explain read with -v 1 (Mandarin) or -v 2 (English)");
  if (o.wording_given && !text_mode) return usage_error("--wording goes with --text or --explain");
  if (!o.lexicon_path.empty() && !text_mode) return usage_error("--lexicon goes with --text or --explain");
  if (o.jobs_given && !text_mode && chosen->run != run_batch)
    return usage_error("-j goes with --text, --explain or --batch");
  if (o.variant_given && chosen != &modes[0] && !text_mode)
    return usage_error("-v is for a single span; batch lines carry their own variant");
  if (o.args.size() < chosen->min_args)
    return usage_error(chosen == &modes[0] ? "missing CODE or SPAN" : "missing argument");
  if (o.args.size() > chosen->max_args)
    return usage_error(chosen == &modes[0] ? "too many arguments"
                                           : std::string(chosen->flag) + " takes at most one FILE");
  if (!o.lexicon_path.empty()) {
    // Loaded once, before any line is read: a bad file reads nothing.
    try {
      o.lexicon = tnrules::lexicon::load(o.lexicon_path);
    } catch (const tnrules::error& e) {
      std::fprintf(stderr, "tnrules: %s\n", e.what());
      return 1;
    }
  }
  return chosen->run(o);
}
