// The manifest (src/rules.def) against the tables: its order, and what every rule and every
// reader of our own does with text already in its output buffer at each variant.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/rule_test.hpp"
#include "tnrules/rules.h"

namespace {

enum class mode { replaces, appends, by_span };

struct manifest_row {
  const char* code;
  const char* family;
  mode at_1, at_2, at_other;
};

#define TNRULES_ROW(code, family, mode_1, mode_2, mode_other, variants, description) \
  {#code, #family, mode::mode_1, mode::mode_2, mode::mode_other},

constexpr manifest_row manifest[] = {
#define TNRULES_RULE TNRULES_ROW
#include "rules.def"
#undef TNRULES_RULE
};
static_assert(std::size(manifest) == TNRULES_RULE_COUNT);

constexpr manifest_row readers[] = {
#define TNRULES_READER TNRULES_ROW
#include "rules.def"
#undef TNRULES_READER
};

constexpr std::string_view held = "前文 ";

mode stated(const manifest_row& r, int variant) {
  return variant == 1 ? r.at_1 : variant == 2 ? r.at_2 : r.at_other;
}

TEST(Manifest, ListsTheRulesInTableOrder) {
  for (std::size_t i = 0; i < TNRULES_RULE_COUNT; ++i)
    EXPECT_STREQ(manifest[i].code, rule_table[i].code) << i;
}

TEST(Manifest, ListsTheReadersOfOurOwnInTableOrder) {
  ASSERT_EQ(std::size(readers), tnrules_reader_count());
  for (std::size_t i = 0; i < std::size(readers); ++i) {
    const std::string code = readers[i].code, family = readers[i].family;
    EXPECT_STREQ(readers[i].code, tnrules_reader_table[i].code) << i;
    // The prefix names the language, and the family folder is that language's.
    const std::string prefix = family == "readers_en" ? "TN_EN_" : family == "readers_zh" ? "TN_ZH_" : "";
    EXPECT_FALSE(prefix.empty()) << code << " is in " << family << ", which is no family of readers";
    EXPECT_EQ(code.rfind(prefix, 0), 0u) << code << " in " << family;
    EXPECT_GT(code.size(), prefix.size()) << code;
    EXPECT_LT(code.size(), 32u) << code;
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::string::npos) << code;
  }
}

// Every row run at five variants on each span, alone and after text already in the buffer. Every
// span holds a digit, so every rule has something to read (CONAFF without one makes an ordinal of
// the buffer, as the manifest notes). Each call runs on a fresh thread, so the two calls of a pair
// draw the same day and weekday words.
template <std::size_t N>
void expect_modes_as_stated(const manifest_row (&rows)[N]) {
  constexpr std::string_view spans[] = {
      "12",      "3.5",         "2020/12/25", "12:30:05", "第3-5章 NT$1,200 50%",
      "2019-20", "2019-2020年", "3/4",        "V14.2.1",  "一2三"};
  const std::string prefix(held);
  for (const manifest_row& r : rows) {
    for (int variant : {1, 2, 0, 3, -1}) {
      for (std::string_view span : spans) {
        const std::string alone = tnrules_test::run_rule_fresh(r.code, span, variant);
        const std::string after = tnrules_test::run_rule_fresh(r.code, span, variant, held);
        const std::string where =
            std::string(r.code) + " v" + std::to_string(variant) + " \"" + std::string(span) + "\"";
        switch (stated(r, variant)) {
          case mode::replaces:
            EXPECT_EQ(after, alone) << where;
            break;
          case mode::appends:
            EXPECT_EQ(after, prefix + alone) << where;
            break;
          case mode::by_span:
            EXPECT_TRUE(after == alone || after == prefix + alone) << where << ": " << after;
            break;
        }
      }
    }
  }
}

TEST(Manifest, EveryRuleTreatsTextInItsBufferAsStated) { expect_modes_as_stated(manifest); }

TEST(Manifest, EveryReaderOfOurOwnTreatsTextInItsBufferAsStated) { expect_modes_as_stated(readers); }

TEST(Manifest, TheSpanDecidesWhereTheManifestSaysSo) {
  struct row {
    const char* code;
    const char* span;
    mode expected;
  };
  const row rows[] = {
      {"ABOYTY", "2019-20", mode::appends},   // read as a range
      {"ABOYTY", "2019-18", mode::replaces},  // no range: the span is copied over the buffer
      {"CNWAAN", "一二a", mode::appends},     // mixed: read as numbers in text
      {"CNWAAN", "一二三", mode::replaces},   // Chinese digits only: read as one number
  };
  for (const row& r : rows) {
    ASSERT_EQ(stated(manifest[tnrules_find_rule(r.code) - rule_table], 1), mode::by_span) << r.code;
    const std::string alone = tnrules_test::run_rule(r.code, r.span);
    const std::string after = tnrules_test::run_rule(r.code, r.span, 1, held);
    ASSERT_FALSE(alone.empty()) << r.code << " " << r.span;
    EXPECT_EQ(after, r.expected == mode::appends ? std::string(held) + alone : alone)
        << r.code << " " << r.span;
  }
}

}  // namespace
