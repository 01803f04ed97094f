// Where the date words of a line come from: a generator of the line's own (the default), the fixed
// words, or the thread's generator; and the thread's generator left alone by the first two.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "running_text/text_support.hpp"
#include "tnrules/normalize.h"

using text_test::on_fresh_thread;

namespace {

const std::string dated = "2024/4/6(六)";

tnrules::normalize_options with(tnrules::wording w) {
  tnrules::normalize_options o;
  o.words = w;
  return o;
}

// The line read ten times in a row on one fresh thread.
std::vector<std::string> ten_readings(tnrules::wording w) {
  return on_fresh_thread([&] {
    std::vector<std::string> got;
    for (int i = 0; i < 10; ++i) got.push_back(tnrules::normalize(dated, with(w)));
    return got;
  });
}

// The date rule's own readings of the line, ten in a row on a fresh thread.
std::vector<std::string> ten_rule_readings() {
  return on_fresh_thread([&] {
    std::vector<std::string> got;
    for (int i = 0; i < 10; ++i) got.push_back(tnrules::read("DTDYMD", dated));
    return got;
  });
}

}  // namespace

TEST(Wording, TenReadingsInARow) {
  struct row {
    tnrules::wording words;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> rule_own = ten_rule_readings();
  for (const row& r : {
           row{tnrules::wording::line, std::vector<std::string>(10, "二零二四年四月六號(禮拜六)")},
           row{tnrules::wording::fixed, std::vector<std::string>(10, "二零二四年四月六日(星期六)")},
           row{tnrules::wording::thread, rule_own},
       })
    EXPECT_EQ(ten_readings(r.words), r.expected) << static_cast<int>(r.words);
  // The thread's generator varies the words, as it always has.
  EXPECT_EQ(std::set<std::string>(rule_own.begin(), rule_own.end()).size(), 3u);
  EXPECT_EQ(ten_readings(tnrules::normalize_options{}.words), ten_readings(tnrules::wording::line));
}

TEST(Wording, TheOtherSurfacesReadALineAfresh) {
  const std::string once = on_fresh_thread([&] { return tnrules::normalize(dated); });
  const std::vector<std::string> got = on_fresh_thread([&] {
    std::vector<std::string> g;
    for (int i = 0; i < 4; ++i) {
      g.push_back(tnrules::normalize(dated, tnrules::tag(dated)));
      char out[256];
      g.push_back(tnrules_normalize(dated.c_str(), out, sizeof out, TNRULES_TEXT_AUTO) > 0 ? out : "");
    }
    return g;
  });
  EXPECT_EQ(got, std::vector<std::string>(8, once));
  // A host's spans with the fixed words, and with the thread's generator.
  EXPECT_EQ(on_fresh_thread([&] {
              return tnrules::normalize(dated, tnrules::tag(dated), with(tnrules::wording::fixed));
            }),
            "二零二四年四月六日(星期六)");
  EXPECT_EQ(on_fresh_thread([&] {
              tnrules::normalize(dated, tnrules::tag(dated), with(tnrules::wording::thread));
              return tnrules::normalize(dated, tnrules::tag(dated), with(tnrules::wording::thread));
            }),
            ten_rule_readings()[1]);
}

TEST(Wording, TheThreadsGeneratorIsLeftAsItWas) {
  // Three readings of a date rule on a fresh thread, after a line read each way (or not at all).
  auto rule_after = [](auto before) {
    return on_fresh_thread([&] {
      before();
      std::vector<std::string> got;
      for (int i = 0; i < 3; ++i) got.push_back(tnrules::read("MDWNDI", "12/25(三)"));
      return got;
    });
  };
  const std::vector<std::string> alone = rule_after([] {});
  EXPECT_EQ(rule_after([] { tnrules::normalize(dated); }), alone);
  EXPECT_EQ(rule_after([] { tnrules::normalize("12/25、12/26、12/27", with(tnrules::wording::fixed)); }),
            alone);
  EXPECT_EQ(rule_after([] { tnrules::normalize(dated, tnrules::tag(dated)); }), alone);
  EXPECT_EQ(rule_after([] {
              char out[256];
              tnrules_normalize(dated.c_str(), out, sizeof out, TNRULES_TEXT_AUTO);
            }),
            alone);
  // With the thread's generator, a line draws from it as the rule itself would.
  EXPECT_EQ(rule_after([] { tnrules::normalize(dated, with(tnrules::wording::thread)); }),
            rule_after([] { tnrules::read("DTDYMD", dated); }));
  EXPECT_NE(rule_after([] { tnrules::read("DTDYMD", dated); }), alone);
}
