// TN_ZH_LEXICON: an entry of the built-in lexicon read as it says, where Mandarin is read.
#include "../text/lexicon.hpp"

#include "../core/utf8.hpp"
#include "readers_zh.hpp"

namespace tnrules {

void TN_ZH_LEXICON(std::string_view in, Out out, int /*variant*/) {
  in = until_nul(in);
  if (const lexicon_entry* e = builtin_lexicon().find(in, false))
    append_lexicon_reading(*e, false, out);
  else
    out.append(in);  // no entry: the span as it stands
}

}  // namespace tnrules
