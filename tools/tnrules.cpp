// tnrules: read a span, or a batch of spans, with the library's rules.
#include "tnrules/tnrules.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char usage_text[] =
    "usage: tnrules [-v VARIANT] CODE SPAN\n"
    "       tnrules --batch [FILE]\n"
    "       tnrules --list | --help | --version\n";

const char help_text[] =
    "Reads a span of text aloud with one of the tnrules rules and prints its spoken form.\n"
    "\n"
    "  tnrules [-v VARIANT] CODE SPAN   read SPAN with rule CODE (variant 1 by default)\n"
    "  tnrules --batch [FILE]           read lines CODE<TAB>VARIANT<TAB>SPAN from FILE (or\n"
    "                                   standard input) and print one reading per line, in\n"
    "                                   order; a bad line is reported on standard error, an\n"
    "                                   empty line stands in its place, and the exit status\n"
    "                                   is 1 at the end\n"
    "  tnrules --list                   list the rules: index, code, description\n"
    "  tnrules --help                   this text\n"
    "  tnrules --version                the version\n"
    "\n"
    "Exit status: 0 on success, 1 for bad input (unknown code, span not UTF-8, bad batch\n"
    "line), 2 for a usage error.\n";

int usage_error(const char* what) {
  std::fprintf(stderr, "tnrules: %s\n%s", what, usage_text);
  return 2;
}

// A variant is a decimal 32-bit integer, optionally signed.
bool parse_variant(std::string_view s, int& out) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

int list_rules() {
  int i = 0;
  for (const auto& r : tnrules::rules()) std::printf("%d\t%s\t%s\n", i++, r.code, r.description);
  return 0;
}

int run_batch(const char* path) {
  std::FILE* in = stdin;
  if (path != nullptr && std::strcmp(path, "-") != 0) {
    in = std::fopen(path, "rb");
    if (in == nullptr) {
      std::fprintf(stderr, "tnrules: cannot open %s: %s\n", path, std::strerror(errno));
      return 1;
    }
  }
  static char outbuf[1 << 16];
  std::setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);

  bool failed = false;
  std::string line, out;
  char chunk[1 << 16];
  std::size_t line_no = 0;
  std::string pending;  // bytes of the current, unfinished line

  auto handle = [&](std::string_view l) {
    ++line_no;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);  // CRLF files
    auto bad = [&](const std::string& why) {
      std::fprintf(stderr, "tnrules: line %zu: %s\n", line_no, why.c_str());
      std::fputc('\n', stdout);  // keep output lines aligned with input lines
      failed = true;
    };
    std::size_t t1 = l.find('\t');
    std::size_t t2 = t1 == std::string_view::npos ? t1 : l.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) return bad("expected CODE<TAB>VARIANT<TAB>SPAN");
    std::string_view code = l.substr(0, t1), var = l.substr(t1 + 1, t2 - t1 - 1), span = l.substr(t2 + 1);
    int variant = 0;
    if (!parse_variant(var, variant))
      return bad("bad variant \"" + std::string(var) + "\" at byte " + std::to_string(t1 + 1));
    try {
      out = tnrules::read(code, span, variant);
    } catch (const tnrules::error& e) {
      std::string why = e.what();
      if (e.offset() != tnrules::error::npos)
        why += " (byte " + std::to_string(t2 + 1 + e.offset()) + " of the line)";
      return bad(why);
    }
    out.push_back('\n');
    std::fwrite(out.data(), 1, out.size(), stdout);
  };

  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
    std::string_view data(chunk, n);
    std::size_t start = 0;
    for (std::size_t nl; (nl = data.find('\n', start)) != std::string_view::npos; start = nl + 1) {
      if (pending.empty()) {
        handle(data.substr(start, nl - start));
      } else {
        pending.append(data.substr(start, nl - start));
        handle(pending);
        pending.clear();
      }
    }
    pending.append(data.substr(start));
  }
  if (!pending.empty()) handle(pending);  // a last line without its newline
  if (std::ferror(in)) {
    std::fprintf(stderr, "tnrules: read error\n");
    failed = true;
  }
  if (in != stdin) std::fclose(in);
  std::fflush(stdout);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int variant = 1;
  int i = 1;
  for (; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a.size() < 2 || a[0] != '-') break;  // the code: everything after it is positional
    if (a == "--help" || a == "-h") {
      std::fputs(help_text, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("tnrules %s\n", tnrules::version());
      return 0;
    }
    if (a == "--list") return list_rules();
    if (a == "--batch") {
      if (argc - i > 2) return usage_error("--batch takes at most one FILE");
      return run_batch(i + 1 < argc ? argv[i + 1] : nullptr);
    }
    std::string_view value;
    if (a == "-v" || a == "--variant") {
      if (i + 1 >= argc) return usage_error("missing variant after -v");
      value = argv[++i];
    } else if (a.starts_with("--variant=")) {
      value = a.substr(10);
    } else if (a.starts_with("-v")) {
      value = a.substr(2);
    } else {
      return usage_error(("unknown option " + std::string(a)).c_str());
    }
    if (!parse_variant(value, variant))
      return usage_error(("bad variant \"" + std::string(value) + "\"").c_str());
  }
  if (argc - i != 2) return usage_error(argc - i < 2 ? "missing CODE or SPAN" : "too many arguments");
  try {
    std::string out = tnrules::read(argv[i], argv[i + 1], variant);
    out.push_back('\n');
    std::fwrite(out.data(), 1, out.size(), stdout);
  } catch (const tnrules::error& e) {
    std::fprintf(stderr, "tnrules: %s\n", e.what());
    return 1;
  }
  return 0;
}
