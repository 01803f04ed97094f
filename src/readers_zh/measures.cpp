// TN_ZH_MEASURE: a number and its unit in Taiwan's words: 五點二公里, 一千兩百公尺, 攝氏零下五度,
// 時速六十公里, 一百二十平方公尺, 十二樓, 地下一樓.
#include "../core/scratch.hpp"
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "quantities.hpp"
#include "readers_zh.hpp"

namespace tnrules {

void TN_ZH_MEASURE(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  measure_span m;
  if (!parse_measure_span(in, m)) return N2SWND(in, out, 1);
  if (!m.basement.empty()) {
    out.append("地下");
    scratch_text floor(m.basement);
    floor.append("樓");
    return N2SWND(floor.view(), out.end(), 1);
  }
  if (!m.feet.empty()) {
    scratch_text t(m.feet);
    t.append("英尺");
    t.append(m.inches);
    t.append("英寸");
    return N2SWND(t.view(), out.end(), 1);
  }
  const unit_row* u = m.unit;
  const bool temperature = u != nullptr && (u->flags & unit_temperature);
  // Variant 2: the words before the number (時速, 攝氏) are in the text already.
  if (u != nullptr && variant != 2) out.append(u->zh_before);
  if (m.sign == '-') out.append(temperature ? "零下" : "負");
  if (m.sign == '+' && !temperature) out.append("正");
  // A noun after a fraction stays as written: 四分之三cup.
  const std::string_view word = u != nullptr ? u->zh_after : m.noun;
  if (m.range) {
    readers_zh::amount_before_range(m.first, word, out);
    out.append("到");
    readers_zh::amount_with_word(m.second, word, out);
  } else {
    readers_zh::amount_with_word(m.first, word, out);
  }
  if (m.per != nullptr) {
    out.append("每");
    out.append(m.per->zh_after.empty() ? m.per->symbol : m.per->zh_after);
  }
}

}  // namespace tnrules
