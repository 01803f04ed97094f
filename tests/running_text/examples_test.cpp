// The example line of every span class in its manifest (src/running_text/classes.def): the line
// reads as the manifest says, and the finder finds a span of that class in it, read by the
// class's rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_text/running_text.hpp"
#include "running_text/text_support.hpp"

using tnrules::running_text::class_info;
using tnrules::running_text::found_span;

TEST(SpanClasses, EveryExampleReadsAsTheManifestSays) {
  for (const class_info& c : tnrules::running_text::manifest_rows::classes) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.example);
    EXPECT_EQ(text_test::on_fresh_thread([&] { return tnrules::normalize(c.example); }), c.reading);
    std::vector<found_span> spans;
    tnrules::running_text::find_spans(c.example, tnrules::language::automatic, spans);
    bool found = false;
    for (const found_span& f : spans) found = found || &tnrules::running_text::info(f.what) == &c;
    EXPECT_TRUE(found) << "no span of the class";
  }
}

// Each class names its rules by identifiers the compiler checks; the names tag() reports are the
// rules' own codes.
TEST(SpanClasses, TagReportsTheManifestsRules) {
  for (const class_info& c : tnrules::running_text::manifest_rows::classes) {
    SCOPED_TRACE(c.name);
    using tnrules::running_text::rule_id;
    for (const tnrules::running_text::rule_choice& r : {c.mandarin, c.english}) {
      if (r.rule == rule_id::NONE || r.rule == rule_id::SKIP) continue;
      const char* code = tnrules::running_text::code_of(r.rule);
      ASSERT_NE(tnrules_find_rule(code), nullptr);
      EXPECT_EQ(&tnrules::running_text::entry_of(r.rule), tnrules_find_rule(code));
    }
    EXPECT_NE(c.mandarin.rule, rule_id::NONE) << "NONE is for the English column";
  }
}
