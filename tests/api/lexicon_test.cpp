// tnrules::lexicon: loaded once from a file or a text, its faults reported as tnrules::error
// naming the file and the line, shared by copies and by threads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tnrules/tnrules.hpp"

namespace {

// A name of its own for each file: test programs of other build trees may run at the same time.
std::string write_temp(const std::string& name, const std::string& text) {
  const std::filesystem::path p =
      std::filesystem::temp_directory_path() / (std::to_string(std::random_device{}()) + "_" + name);
  std::ofstream(p, std::ios::binary) << text;
  return p.string();
}

tnrules::normalize_options with(const tnrules::lexicon& l) {
  tnrules::normalize_options o;
  o.lexicon = l;
  return o;
}

}  // namespace

TEST(Lexicon, LoadsAFileOnceAndReadsItsEntries) {
  const std::string path =
      write_temp("tnrules_lexicon_api.tsv", "新光三越\t新光三越百貨\nACME-3\tacme three\ten\n");
  const tnrules::lexicon l = tnrules::lexicon::load(path);
  EXPECT_EQ(l.size(), 2u);
  EXPECT_EQ(tnrules::lexicon().size(), 0u);
  EXPECT_EQ(tnrules::normalize("去新光三越和台北101", with(l)), "去新光三越百貨和台北一零一");
  EXPECT_EQ(tnrules::normalize("I bought ACME-3 today", with(l)), "I bought acme three today");
  EXPECT_EQ(tnrules::normalize("I bought ACME-3 today"), "I bought ACME-three today");  // without it
  std::filesystem::remove(path);
}

TEST(Lexicon, AFaultNamesTheFileAndTheLine) {
  const std::string path = write_temp("tnrules_lexicon_bad.tsv", "a\tb\nc\td\nno tab\n");
  try {
    tnrules::lexicon::load(path);
    ADD_FAILURE() << "no fault";
  } catch (const tnrules::error& e) {
    EXPECT_EQ(std::string(e.what()), path + ":3: no tab between the text and its reading");
    EXPECT_EQ(e.offset(), 8u);  // the line's first byte
  }
  std::filesystem::remove(path);
  EXPECT_THROW(tnrules::lexicon::load(path), tnrules::error);  // no such file
  try {
    tnrules::lexicon::from_text("a\tb\tde\n", "mine.tsv");
    ADD_FAILURE() << "no fault";
  } catch (const tnrules::error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("mine.tsv:1: ", 0), 0u) << e.what();
  }
}

TEST(Lexicon, TagAndSpansReadBack) {
  const tnrules::lexicon l = tnrules::lexicon::from_text("Foo9\tfoo nine\n");
  const tnrules::normalize_options o = with(l);
  const std::string line = "我用Foo9，也去7-11";
  const std::vector<tnrules::tagged_span> spans = tnrules::tag(line, o);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_STREQ(spans[0].kind, "lexicon");
  EXPECT_STREQ(spans[0].code, "TN_ZH_LEXICON");
  EXPECT_EQ(line.substr(spans[0].offset, spans[0].length), "Foo9");
  EXPECT_EQ(tnrules::normalize(line, spans, o), "我用foo nine，也去seven-eleven");
  // Without the caller's lexicon the span is read by the built-in one, which has no such entry.
  EXPECT_EQ(tnrules::normalize(line, spans), "我用Foo9，也去seven-eleven");
}

TEST(Lexicon, CopiesAndThreadsShareOneLexicon) {
  std::string tsv;
  for (int i = 0; i < 1000; ++i)
    tsv.append("W").append(std::to_string(i)).append("X\t第").append(std::to_string(i)).append("號\n");
  const tnrules::lexicon l = tnrules::lexicon::from_text(tsv);
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      const tnrules::normalize_options o = with(l);  // a copy: shares the entries
      for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string((i * 7 + t) % 1000);
        if (tnrules::normalize("看W" + n + "X吧", o) != "看第" + n + "號吧")
          ++wrong[static_cast<std::size_t>(t)];
      }
    });
  for (std::thread& th : threads) th.join();
  for (int w : wrong) EXPECT_EQ(w, 0);
}
