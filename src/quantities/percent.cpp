// Percentages and per mille: UAPPUN, UAPPMU and NPMMDP. Each copies a prefix, reads a first
// number, and takes from the rest a range separator (or linking character) and a second number.
// The percent or per-mille sign is never read.
#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/scratch.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"

namespace tnrules {

namespace {

enum class prefix_kind { percent, per_mille, linked };

struct parts {
  std::string_view first, separator;  // views of the span, or of a word
  basic_scratch_text<64> second;      // every number character after the first number
  bool range = false;
};

// Copies the prefix to `out`, then splits the rest of the input. The character that ends the
// prefix or the first number is stepped back over, so the next stage reads it again.
void take_apart(std::string_view in, Out out, prefix_kind kind, parts& p) {
  in = until_nul(in);
  char_cell c;
  std::size_t i = 0;
  while (utf8_take_char(in, i, c)) {
    if (is_cjk_char(c.view()) || (kind != prefix_kind::per_mille && in_cells(c, space_cells))) {
      out.append(c.view());
      continue;
    }
    if (kind != prefix_kind::linked && in_cells(c, dash_cells)) {
      out.append("負");
    } else if (kind != prefix_kind::linked && in_cells(c, plus_cells)) {
      out.append("正");
    } else {
      utf8_retreat(in, i);
    }
    break;
  }

  const std::size_t first_start = i;
  std::size_t first_end = in.size();
  while (utf8_take_char(in, i, c)) {
    if (!is_number_cell(c)) {
      first_end = i - c.len;
      utf8_retreat(in, i);
      break;
    }
  }
  p.first = in.substr(first_start, first_end - first_start);

  while (utf8_take_char(in, i, c)) {
    if (kind != prefix_kind::linked && is_range_mark(c)) {
      p.separator = "到";
      p.range = true;
    } else if (is_cjk_char(c.view())) {
      p.separator = in.substr(i - c.len, c.len);  // the last one wins
      p.range = true;
    } else if (is_number_cell(c)) {
      p.second.append(c.view());
    }
  }
}

// UAPPUN and UAPPMU differ in their prefix and their words.
void read_proportion(std::string_view in, Out out, int variant, prefix_kind kind) {
  parts p;
  take_apart(in, out, kind, p);
  const bool percent = kind == prefix_kind::percent;
  if (variant == 1) {
    const std::string_view word = percent ? "百分之" : "千分之";
    out.append(word);
    DPTSFW(p.first, out.end(), 1);
    if (p.range) {
      out.append(p.separator);
      out.append(word);
      DPTSFW(p.second, out.end(), 1);
    }
    return;
  }
  const std::string_view word = percent ? "percent " : "per mill ";
  DPTSFW(p.first, out.end(), variant);
  out.append(word);
  if (p.range) {
    out.append("to ");
    DPTSFW(p.second, out.end(), variant);
    out.append(word);
  }
}

}  // namespace

void UAPPUN(std::string_view in, Out out, int variant) {
  read_proportion(in, out, variant, prefix_kind::percent);
}

void UAPPMU(std::string_view in, Out out, int variant) {
  read_proportion(in, out, variant, prefix_kind::per_mille);
}

void NPMMDP(std::string_view in, Out out, int variant) {
  parts p;
  take_apart(in, out, prefix_kind::linked, p);
  DPTSFW(p.first, out.end(), variant);
  out.append(p.separator);
  out.append("百分之");
  DPTSFW(p.second, out.end(), variant);
}

}  // namespace tnrules
