// Percentages and per mille: UAPPUN, UAPPMU and NPMMDP. Each copies a prefix, reads a first
// number, and takes from the rest a range separator (or linking character) and a second number.
// The percent or per-mille sign is never read.
#include <string>

#include "../core/cells.hpp"
#include "../core/out.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"

namespace tnrules {

namespace {

enum class prefix_kind { percent, per_mille, linked };

struct parts {
  std::string first, second, separator;
  bool range = false;
};

// Copies the prefix to `out`, then splits the rest of the input. The character that ends the
// prefix or the first number is stepped back over, so the next stage reads it again.
parts take_apart(std::string_view in, Out out, prefix_kind kind) {
  parts p;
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

  while (utf8_take_char(in, i, c)) {
    if (!is_number_cell(c)) {
      utf8_retreat(in, i);
      break;
    }
    p.first.append(c.view());
  }

  while (utf8_take_char(in, i, c)) {
    if (kind != prefix_kind::linked && is_range_mark(c)) {
      p.separator = "到";
      p.range = true;
    } else if (is_cjk_char(c.view())) {
      p.separator = c.view();  // the last one wins
      p.range = true;
    } else if (is_number_cell(c)) {
      p.second.append(c.view());
    }
  }
  return p;
}

// UAPPUN and UAPPMU differ in their prefix and their words.
void read_proportion(std::string_view in, Out out, int variant, prefix_kind kind) {
  parts p = take_apart(in, out, kind);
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
  parts p = take_apart(in, out, prefix_kind::linked);
  DPTSFW(p.first, out.end(), variant);
  out.append(p.separator);
  out.append("百分之");
  DPTSFW(p.second, out.end(), variant);
}

}  // namespace tnrules
