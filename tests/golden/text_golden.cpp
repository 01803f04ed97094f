// tnrules_text_golden: the running-text golden. Every tests/golden/text/NAME.txt is read by the
// tnrules command with --explain, and what it prints is compared with NAME.explain (and, for a
// file that asks for them, with NAME.v1.explain and NAME.v2.explain, read with -v 1 and -v 2).
// A change of the front end then shows as a diff of the spans that moved, next to their line.
//
//   tnrules_text_golden CLI DIR           compares; on a difference prints a unified diff, exit 1
//   tnrules_text_golden --write CLI DIR   rewrites the expected files (and removes stale ones)
//
// The build runs the second as `cmake --build build --target text_golden_update`; CTest runs the
// first as `text_golden`. Review a rewrite with `git diff tests/golden/text` before committing it.
//
// The input files: one line of text per line. A line that starts with # is a comment: it is not
// read, and it is copied into the expected file where it stands, so that the cases stay grouped
// there too (a line of text that starts with # cannot be a case). Two comments are directives:
// `# variants: 1 2` adds the forced Mandarin and English runs, and `# escapes` makes \xHH a byte
// and \\ a backslash in that file's lines, for bytes a text file cannot hold (not UTF-8, NUL);
// what the command prints for them is written back the same way (controls but the tab as \xHH).
//
// An expected file holds, for each line, `> ` and the line as written in the input file, then the
// command's output for it unchanged (the spoken line, then one line per span: a tab, @ and the byte
// offset, the span, its kind, its rule and variant, its reading), then `\t! ` and the message for a
// line the command refused; the last line is the command's exit status.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/process.hpp"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Lines without their '\n' (and without a '\r' before it, should a checkout have added one).
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t e = text.find('\n', p);
    if (e == std::string::npos) e = text.size();
    std::string line = text.substr(p, e - p);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    p = e + 1;
  }
  return lines;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescape(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x' && hex_value(line[i + 2]) >= 0 &&
               hex_value(line[i + 3]) >= 0) {
      out += static_cast<char>(hex_value(line[i + 2]) * 16 + hex_value(line[i + 3]));
      i += 3;
    } else {
      out += line[i];
    }
  }
  return out;
}

// The inverse for what the command prints: a backslash and the control characters but the tab.
std::string escape(const std::string& line) {
  std::string out;
  for (char c : line) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if ((u < 0x20 && c != '\t') || u == 0x7F) {
      const char* hex = "0123456789abcdef";
      out += std::string("\\x") + hex[u >> 4] + hex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

struct input_file {
  std::vector<std::string> lines;  // as written, comments included
  std::vector<bool> comment;
  std::vector<std::string> variants;  // "1", "2": the forced runs besides the automatic one
  bool escapes = false;
};

input_file read_input(const fs::path& path) {
  input_file in;
  in.lines = split_lines(slurp(path));
  for (const std::string& l : in.lines) {
    const bool c = !l.empty() && l[0] == '#';
    in.comment.push_back(c);
    if (!c) continue;
    if (l == "# escapes") in.escapes = true;
    if (l.rfind("# variants:", 0) == 0)
      for (char v : l.substr(11))
        if (v == '1' || v == '2') in.variants.emplace_back(1, v);
  }
  return in;
}

// The expected file of one run: the command's output for each line, after the line itself.
// Returns false (with `problem` set) when the command could not be run or printed something that
// cannot be matched with its lines.
bool explain(const std::string& cli, const input_file& in, const std::string& variant, std::string& result,
             std::string& problem) {
  std::string text;
  for (std::size_t i = 0; i < in.lines.size(); ++i)
    if (!in.comment[i]) text += (in.escapes ? unescape(in.lines[i]) : in.lines[i]) + "\n";
  std::vector<std::string> args = {cli};
  if (!variant.empty()) args.insert(args.end(), {"-v", variant});
  args.push_back("--explain");
  const tnrules_test::process_result r = tnrules_test::run_process(args, text);
  if (r.status < 0) {
    problem = "could not run " + cli;
    return false;
  }
  // Messages about a line, by the line's number in what the command read.
  std::map<std::size_t, std::vector<std::string>> messages;
  std::vector<std::string> other_messages;
  for (const std::string& m : split_lines(r.err)) {
    const std::string head = "tnrules: line ";
    std::size_t colon = m.find(": ", head.size());
    if (m.rfind(head, 0) == 0 && colon != std::string::npos)
      messages[std::stoul(m.substr(head.size(), colon - head.size()))].push_back(m.substr(colon + 2));
    else
      other_messages.push_back(m);
  }
  const std::vector<std::string> out = split_lines(r.out);
  std::size_t k = 0, line_no = 0;
  result.clear();
  for (std::size_t i = 0; i < in.lines.size(); ++i) {
    if (in.comment[i]) {
      result += in.lines[i] + "\n";
      continue;
    }
    ++line_no;
    result += ">" + (in.lines[i].empty() ? "" : " " + in.lines[i]) + "\n";
    if (k == out.size()) {
      problem = "the command printed nothing for line " + std::to_string(line_no);
      return false;
    }
    const auto copy = [&](const std::string& l) { result += (in.escapes ? escape(l) : l) + "\n"; };
    copy(out[k++]);
    while (k < out.size() && out[k].rfind("\t@", 0) == 0) copy(out[k++]);
    for (const std::string& m : messages[line_no]) result += "\t! " + m + "\n";
    messages.erase(line_no);
  }
  if (k != out.size()) {
    problem = "the command printed more lines than it read";
    return false;
  }
  for (const auto& [n, ms] : messages)
    for (const std::string& m : ms) other_messages.push_back("line " + std::to_string(n) + ": " + m);
  for (const std::string& m : other_messages) result += "! " + m + "\n";
  result += "= exit status " + std::to_string(r.status) + "\n";
  return true;
}

// A unified diff of two texts, three lines of context, each hunk headed by the input line (`> `)
// it falls in.
std::string unified_diff(const std::string& from_name, const std::string& a_text, const std::string& to_name,
                         const std::string& b_text) {
  const std::vector<std::string> a = split_lines(a_text), b = split_lines(b_text);
  std::size_t pre = 0;
  while (pre < a.size() && pre < b.size() && a[pre] == b[pre]) ++pre;
  std::size_t suf = 0;
  while (suf < a.size() - pre && suf < b.size() - pre && a[a.size() - 1 - suf] == b[b.size() - 1 - suf])
    ++suf;
  const std::size_t n = a.size() - pre - suf, m = b.size() - pre - suf;
  // The edit script of the differing middle: ' ' both, '-' a only, '+' b only, with line indices.
  struct op {
    char kind;
    std::size_t ai, bi;
  };
  std::vector<op> ops;
  for (std::size_t i = 0; i < pre; ++i) ops.push_back({' ', i, i});
  if (n * m <= 8'000'000) {
    // Longest common subsequence, by the table of suffix lengths.
    std::vector<std::uint32_t> t((n + 1) * (m + 1), 0);
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        t[i * (m + 1) + j] = a[pre + i] == b[pre + j]
                                 ? t[(i + 1) * (m + 1) + j + 1] + 1
                                 : std::max(t[(i + 1) * (m + 1) + j], t[i * (m + 1) + j + 1]);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && a[pre + i] == b[pre + j]) {
        ops.push_back({' ', pre + i++, pre + j++});
      } else if (i < n && (j == m || t[(i + 1) * (m + 1) + j] >= t[i * (m + 1) + j + 1])) {
        ops.push_back({'-', pre + i++, pre + j});  // removals first, as diff prints them
      } else {
        ops.push_back({'+', pre + i, pre + j++});
      }
    }
  } else {  // too large to align: all of the one, then all of the other
    for (std::size_t i = 0; i < n; ++i) ops.push_back({'-', pre + i, pre});
    for (std::size_t j = 0; j < m; ++j) ops.push_back({'+', pre + n, pre + j});
  }
  for (std::size_t i = 0; i < suf; ++i) ops.push_back({' ', pre + n + i, pre + m + i});

  std::string d = "--- " + from_name + "\n+++ " + to_name + "\n";
  const std::size_t context = 3;
  std::size_t k = 0;
  while (k < ops.size()) {
    while (k < ops.size() && ops[k].kind == ' ') ++k;
    if (k == ops.size()) break;
    // A hunk goes on over changes closer together than twice the context.
    std::size_t last = k;
    for (std::size_t x = k; x < ops.size(); ++x)
      if (ops[x].kind != ' ') {
        if (x - last > 2 * context + 1) break;
        last = x;
      }
    const std::size_t begin = k >= context ? k - context : 0;
    const std::size_t end = std::min(ops.size(), last + 1 + context);
    std::size_t a_count = 0, b_count = 0;
    for (std::size_t x = begin; x < end; ++x) {
      a_count += ops[x].kind != '+';
      b_count += ops[x].kind != '-';
    }
    std::string where;
    for (std::size_t x = ops[k].kind == '+' ? ops[k].ai : ops[k].ai + 1; x-- > 0;)
      if (x < a.size() && a[x].rfind("> ", 0) == 0) {
        where = " " + a[x];
        break;
      }
    d += "@@ -" + std::to_string(ops[begin].ai + (a_count ? 1 : 0)) + "," + std::to_string(a_count) + " +" +
         std::to_string(ops[begin].bi + (b_count ? 1 : 0)) + "," + std::to_string(b_count) + " @@" + where +
         "\n";
    for (std::size_t x = begin; x < end; ++x)
      d += ops[x].kind + (ops[x].kind == '+' ? b[ops[x].bi] : a[ops[x].ai]) + "\n";
    k = end;
  }
  return d;
}

bool write_file(const fs::path& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  return static_cast<bool>(f);
}

int usage() {
  std::fprintf(stderr, "usage: tnrules_text_golden [--write] TNRULES_COMMAND GOLDEN_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool write = !args.empty() && args[0] == "--write";
  if (write) args.erase(args.begin());
  if (args.size() != 2) return usage();
  const std::string cli = args[0];
  const fs::path dir = args[1];
  std::error_code ec;
  std::vector<fs::path> inputs;
  std::set<std::string> expected_names;  // every .explain file now in the folder
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() == ".txt") inputs.push_back(e.path());
    if (e.path().extension() == ".explain") expected_names.insert(e.path().filename().string());
  }
  if (ec || inputs.empty()) {
    std::fprintf(stderr, "no input files (*.txt) in %s\n", dir.string().c_str());
    return 2;
  }
  std::sort(inputs.begin(), inputs.end());

  unsigned runs = 0, differing = 0, lines = 0;
  for (const fs::path& path : inputs) {
    const input_file in = read_input(path);
    lines += static_cast<unsigned>(std::count(in.comment.begin(), in.comment.end(), false));
    std::vector<std::string> variants = {""};
    variants.insert(variants.end(), in.variants.begin(), in.variants.end());
    for (const std::string& v : variants) {
      ++runs;
      const std::string name = path.stem().string() + (v.empty() ? "" : ".v" + v) + ".explain";
      expected_names.erase(name);
      std::string actual, problem;
      if (!explain(cli, in, v, actual, problem)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
        return 2;
      }
      const fs::path expected_path = dir / name;
      const bool exists = fs::exists(expected_path);
      const std::string expected = exists ? slurp(expected_path) : std::string();
      if (expected == actual) continue;
      ++differing;
      if (write) {
        if (!write_file(expected_path, actual)) {
          std::fprintf(stderr, "cannot write %s\n", expected_path.string().c_str());
          return 2;
        }
        std::printf("wrote %s\n", name.c_str());
      } else if (!exists) {
        std::printf("%s: missing\n", name.c_str());
      } else {
        std::fputs(unified_diff(name + " (expected)", expected, name + " (now)", actual).c_str(), stdout);
      }
    }
  }
  // An expected file whose input is gone, or that no longer asks for that run.
  for (const std::string& stale : expected_names) {
    ++differing;
    if (write) {
      fs::remove(dir / stale, ec);
      std::printf("removed %s\n", stale.c_str());
    } else {
      std::printf("%s: no input asks for it\n", stale.c_str());
    }
  }
  if (write) {
    std::printf("%u lines, %u runs, %u files written or removed\n", lines, runs, differing);
    return 0;
  }
  if (differing) {
    std::printf(
        "%u of %u runs differ from their expected files. If every change above is intended:\n"
        "  cmake --build <build dir> --target text_golden_update && git diff tests/golden/text\n",
        differing, runs);
    return 1;
  }
  std::printf("%u lines, %u runs, as expected\n", lines, runs);
  return 0;
}
