// URLNOR: web addresses, their punctuation, digit runs and percent-escapes.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "support/rule_test.hpp"

using tnrules_test::expect_cases;
using tnrules_test::run_in_child;
using tnrules_test::run_rule;

TEST(URLNOR, SpeaksPunctuationAndKeepsTheRest) {
  expect_cases({
      {"URLNOR", 1, "", ""},
      {"URLNOR", 1, "ab#c", "ab#c"},
      {"URLNOR", 1, "a b~C中", "a b~C中"},
      {"URLNOR", 1, "a.b/c", "a dot b slash c"},
      {"URLNOR", 1, "x-y_z", "x dash y底線z"},
      {"URLNOR", 1, "p=1&q=2", "p等號一 and q等號二"},
      {"URLNOR", 1, "a?b", "a問號b"},
      {"URLNOR", 1, "h:8", "h冒號八"},
      {"URLNOR", 1, "https://www.x.tw", "https冒號 slash  slash www dot x dot tw"},
      // Full-width and look-alike forms speak like their ASCII forms.
      {"URLNOR", 1, "ａ／ｂ∕c╱d", "ａ slash ｂ slash c slash d"},
      {"URLNOR", 1, "a．b‧c", "a dot b dot c"},
      {"URLNOR", 1, "a＆b﹠c", "a and b and c"},
      {"URLNOR", 1, "a？b﹖c", "a問號b問號c"},
      {"URLNOR", 1, "a－b–c—d─e−f", "a dash b dash c dash d dash e dash f"},
      {"URLNOR", 1, "a＝b﹦c", "a等號b等號c"},
      {"URLNOR", 1, "a＿bˍc", "a底線b底線c"},
      {"URLNOR", 1, "a：b︰c﹕d", "a冒號b冒號c冒號d"},
  });
}

TEST(URLNOR, ReadsDigitRunsDigitByDigit) {
  expect_cases({
      {"URLNOR", 1, "abc2024", "abc二零二四"},
      {"URLNOR", 1, "abc２０２４", "abc二零二四"},
      {"URLNOR", 1, "0912x", "零九一二x"},
      {"URLNOR", 1, "1２3.4", "一二三 dot 四"},
      // The variant goes to the digit reading, which always reads Mandarin.
      {"URLNOR", 2, "a1", "a一"},
  });
}

TEST(URLNOR, AppendsToWhatTheOutputHolds) {
  EXPECT_EQ(run_rule("URLNOR", "x1/%41", 1, "前"), "前x一 slash A");
  EXPECT_EQ(run_rule("URLNOR", "%E4%B8y", 1, "前"), "前%E四%B八y");
}

TEST(URLNOR, DecodesEscapeRuns) {
  expect_cases({
      {"URLNOR", 1, "%20", " "},
      {"URLNOR", 1, "%41%42", "AB"},
      {"URLNOR", 1, "%E4%B8%AD", "中"},
      {"URLNOR", 1, "%E4%B8%AD%E6%96%87/x", "中文 slash x"},
      {"URLNOR", 1, "％４１", "A"},
      {"URLNOR", 1, "﹪41", "A"},
      {"URLNOR", 1, "%ＥＦ%ＢＣ%Ａ１", "Ａ"},
      // A run may mix the three percent signs and both widths of digit.
      {"URLNOR", 1, "%E4％Ｂ８﹪AD", "中"},
      // Decoded characters are written as they are, not spoken.
      {"URLNOR", 1, "%2F%2E%31", "/.1"},
      {"URLNOR", 1, "%00", ""},
      {"URLNOR", 1, "%41%00%42", "AB"},
      // %00 adds nothing, so the bytes around it join up.
      {"URLNOR", 1, "%E4%00%B8%AD", "中"},
      // The character after a run is read by the main scan.
      {"URLNOR", 1, "%41.", "A dot "},
      {"URLNOR", 1, "%41B7", "AB七"},
  });
}

TEST(URLNOR, SpellsGroupsThatAreNotEscapes) {
  expect_cases({
      {"URLNOR", 1, "%2f", "啪二f"},
      {"URLNOR", 1, "%e4%b8%ad", "啪e四啪b八啪ad"},
      {"URLNOR", 1, "%4a", "啪四a"},
      {"URLNOR", 1, "%ａ1", "啪ａ一"},
      {"URLNOR", 1, "%ZZ", "啪ZZ"},
      {"URLNOR", 1, "%G1", "啪G一"},
      {"URLNOR", 1, "%", "啪"},
      {"URLNOR", 1, "%4", "啪四"},
      {"URLNOR", 1, "a%", "a啪"},
      {"URLNOR", 1, "%１", "啪一"},
      // The two characters after a percent sign belong to its group, a percent sign included.
      {"URLNOR", 1, "%%41", "啪%四一"},
      {"URLNOR", 1, "%%%", "啪%%"},
      {"URLNOR", 1, "%4%41", "啪四%四一"},
      {"URLNOR", 1, "%4%%41", "啪四%A"},
      {"URLNOR", 1, "%中文x", "啪中文x"},
      // A short group at the end still belongs to the run.
      {"URLNOR", 1, "%41%", "A啪"},
      {"URLNOR", 1, "%41%4", "A啪四"},
      {"URLNOR", 1, "%E4%B8%AD%", "中啪"},
  });
}

TEST(URLNOR, RunsThatDoNotDecodeToCharactersAreReadRaw) {
  expect_cases({
      {"URLNOR", 1, "%E4%B8x", "%E四%B八x"},
      {"URLNOR", 1, "%E4%B8", "%E四%B八"},
      {"URLNOR", 1, "%E4%ZZ", "%E四%ZZ"},
      {"URLNOR", 1, "%AD", "%AD"},
      {"URLNOR", 1, "%E4%B8%AD%E4", "%E四%B八%AD%E四"},
      {"URLNOR", 1, "%41%E4", "%四一%E四"},
      {"URLNOR", 1, "%C3", "%C三"},
      {"URLNOR", 1, "％Ｅ４％Ｂ８x", "％Ｅ四％Ｂ八x"},
      {"URLNOR", 2, "%E4%ZZ%31", "%E four %ZZ% three one "},
      {"URLNOR", 2, "%E4%B8x", "%E four %B eight x"},
  });
}

// Only strict UTF-8 is let through: overlong forms, surrogates, values past U+10FFFF and five-
// and six-byte forms are read from their raw text like any other undecodable run.
TEST(URLNOR, DecodedRunsMustBeStrictUtf8) {
  expect_cases({
      {"URLNOR", 1, "%C0%AF", "%C零%AF"},
      {"URLNOR", 1, "%C1%BF", "%C一%BF"},
      {"URLNOR", 1, "%E0%80%AF", "%E零%八零%AF"},
      {"URLNOR", 1, "%F0%80%80%AF", "%F零%八零%八零%AF"},
      {"URLNOR", 1, "%ED%A0%80", "%ED%A零%八零"},
      {"URLNOR", 1, "%ED%BF%BF", "%ED%BF%BF"},
      {"URLNOR", 1, "%F4%90%80%80", "%F四%九零%八零%八零"},
      {"URLNOR", 1, "%F5%80%80%80", "%F五%八零%八零%八零"},
      {"URLNOR", 1, "%F8%88%80%80%80", "%F八%八八%八零%八零%八零"},
      {"URLNOR", 1, "%FC%84%80%80%80%80", "%FC%八四%八零%八零%八零%八零"},
      {"URLNOR", 1, "a%C0%AFb", "a%C零%AFb"},
      // The largest and smallest scalar values around the excluded ranges still decode.
      {"URLNOR", 1, "%C2%80", "\u0080"},
      {"URLNOR", 1, "%ED%9F%BF", "\uD7FF"},
      {"URLNOR", 1, "%EE%80%80", "\uE000"},
      {"URLNOR", 1, "%F0%90%80%80", "\U00010000"},
      {"URLNOR", 1, "%F4%8F%BF%BF", "\U0010FFFF"},
  });
}

TEST(URLNOR, AByteThatCannotLeadInAnEscapeGroupIsFatal) {
  for (std::string bad : {"%\x80", "%4\xFF",
                          "x%41%\xBF"
                          "1"}) {
    auto r = run_in_child([&] { run_rule("URLNOR", bad); });
    EXPECT_EQ(r.exit_code, 1) << bad;
    std::string group = bad.substr(bad.rfind('%'));
    EXPECT_EQ(r.out, "format error, " + group + " is not utf8.\n") << bad;
  }
}

TEST(URLNOR, CopiesStrayBytesOutsideEscapes) {
  expect_cases({
      {"URLNOR", 1,
       "a\x80"
       "b",
       "a\x80"
       "b"},
      // A character cut short at the end of the span is spelled, then read raw.
      {"URLNOR", 1, "%\xE4", "%\xE4"},
      {"URLNOR", 1, "%4\xE4\xB8", "%四\xE4\xB8"},
      // Stepping back over the character after a digit run finds the last byte that can lead.
      {"URLNOR", 1,
       "1\xC3"
       "A",
       "一A"},
  });
}

TEST(URLNOR, SteppingBackOverAStrayByteIsFatal) {
  for (std::string bad : {"1\x80", "%41\x80"}) {
    auto r = run_in_child([&] { run_rule("URLNOR", bad); });
    EXPECT_EQ(r.exit_code, 1) << bad;
    EXPECT_TRUE(r.out.starts_with("line=\"" + bad + "\", index=" + std::to_string(bad.size()) + "\n"))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("Retreat error : not utf-8 format.\n")) << r.out;
  }
}

TEST(URLNOR, LongSpansRunInOnePass) {
  std::string in;
  for (int i = 0; i < 40000; ++i) in += "a/%E4%B8%AD1-";
  std::string out = run_rule("URLNOR", in);
  std::string piece = "a slash 中一 dash ";
  ASSERT_EQ(out.size(), piece.size() * 40000);
  EXPECT_EQ(out.substr(0, piece.size() * 2), piece + piece);
}

namespace {

// A percent-decoder of its own, as a browser would do it: %HH (either case) is a byte, anything
// else is copied.
std::string percent_decode(std::string_view s) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

void put_utf8(std::string& s, char32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Builds random URLs and, beside each, the reading it should have.
class url_builder {
 public:
  explicit url_builder(unsigned seed) : rng_(seed) {}

  void build(std::string& url, std::string& reading) {
    url.clear();
    reading.clear();
    literal(url, reading, "https://");
    word(url, reading, true);
    int segments = pick(0, 4);
    for (int s = 0; s < segments; ++s) {
      literal(url, reading, "/");
      word(url, reading, false);
    }
    int pairs = pick(0, 3);
    for (int p = 0; p < pairs; ++p) {
      literal(url, reading, p == 0 ? "?" : "&");
      word(url, reading, false);
      literal(url, reading, "=");
      word(url, reading, false);
    }
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  static std::string spoken(char c) {
    static const std::string digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (c >= '0' && c <= '9') return digits[c - '0'];
    switch (c) {
      case '/':
        return " slash ";
      case '.':
        return " dot ";
      case '&':
        return " and ";
      case '?':
        return "問號";
      case '-':
        return " dash ";
      case '=':
        return "等號";
      case '_':
        return "底線";
      case ':':
        return "冒號";
      default:
        return std::string(1, c);
    }
  }

  static void literal(std::string& url, std::string& reading, std::string_view text) {
    for (char c : text) {
      url += c;
      reading += spoken(c);
    }
  }

  // Random text of one to four characters from every range of Unicode scalar values.
  std::string random_text() {
    std::string s;
    int n = pick(1, 4);
    for (int k = 0; k < n; ++k) {
      char32_t cp;
      switch (pick(0, 3)) {
        case 0:
          cp = static_cast<char32_t>(pick(1, 0x7F));
          break;
        case 1:
          cp = static_cast<char32_t>(pick(0x80, 0x7FF));
          break;
        case 2:
          cp = static_cast<char32_t>(pick(0x800, 0xFFFF - 0x800));
          if (cp >= 0xD800) cp += 0x800;  // past the surrogates
          break;
        default:
          cp = static_cast<char32_t>(pick(0x10000, 0x10FFFF));
          break;
      }
      put_utf8(s, cp);
    }
    return s;
  }

  // A path segment, key or value: letters, digits, unreserved punctuation and escapes.
  void word(std::string& url, std::string& reading, bool host) {
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view punctuation = ".-_~:#";
    int n = pick(1, 6);
    for (int k = 0; k < n; ++k) {
      int kind = pick(0, host ? 2 : 3);
      if (kind == 0) {
        literal(url, reading, letters.substr(static_cast<std::size_t>(pick(0, 51)), 1));
      } else if (kind == 1) {
        literal(url, reading, std::string(1, static_cast<char>('0' + pick(0, 9))));
      } else if (kind == 2) {
        literal(url, reading, punctuation.substr(static_cast<std::size_t>(pick(0, 5)), 1));
      } else {
        static constexpr char hex[] = "0123456789ABCDEF";
        std::string escaped;
        for (char ch : random_text()) {
          const auto b = static_cast<unsigned char>(ch);
          escaped += '%';
          escaped += hex[b >> 4];
          escaped += hex[b & 15];
        }
        url += escaped;
        reading += percent_decode(escaped);
      }
    }
  }

  std::mt19937 rng_;
};

}  // namespace

TEST(URLNOR, DecodesRandomUrlsLikeAnIndependentDecoder) {
  url_builder builder(20240611);
  std::string url, reading;
  for (int n = 0; n < 2000; ++n) {
    builder.build(url, reading);
    ASSERT_EQ(run_rule("URLNOR", url), reading) << url;
  }
}
