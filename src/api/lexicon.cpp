// tnrules::lexicon: a caller's lexicon, loaded once and then shared by every copy.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "lexicon_access.hpp"

namespace tnrules {

lexicon::lexicon() noexcept = default;

lexicon lexicon::from_text(std::string_view tsv, const std::string& name) {
  lexicon l;
  try {
    auto table = std::make_shared<lexicon_table>(lexicon_table::parse(tsv));
    // Counted before the built-in entries are merged in, so own_ covers only what the caller's
    // text supplied.
    l.own_ = table->size();
    table->add_missing(builtin_lexicon());
    l.table_ = std::move(table);
  } catch (const lexicon_fault& f) {
    throw error(name + ":" + std::to_string(f.line()) + ": " + f.what(), f.offset());
  }
  return l;
}

lexicon lexicon::load(const std::string& path) {
  // Binary mode keeps line endings untranslated, so a fault's offset counts the file's real bytes.
  std::ifstream f(path, std::ios::binary);
  if (!f) throw error("cannot read the lexicon " + path + ": " + std::strerror(errno));
  std::ostringstream text;
  text << f.rdbuf();
  if (f.bad()) throw error("cannot read the lexicon " + path);
  return from_text(text.str(), path);
}

// A default-constructed lexicon has no table and falls back to the built-in one; otherwise the
// reference lasts only while some copy of the lexicon still holds the table.
const lexicon_table& lexicon_table_of(const lexicon& l) noexcept {
  return l.table_ ? *l.table_ : builtin_lexicon();
}

}  // namespace tnrules
