// TN_EN_LEXICON: an entry of the built-in lexicon read as it says, where English is read.
#include "../text/lexicon.hpp"

#include "../core/utf8.hpp"
#include "readers_en.hpp"

namespace tnrules {

void TN_EN_LEXICON(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  if (const lexicon_entry* e = builtin_lexicon().find(in, true))
    append_lexicon_reading(*e, true, out);
  else
    out.append(in);  // no entry: the span as it stands
}

}  // namespace tnrules
