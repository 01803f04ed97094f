// TN_ZH_MONEY: a sum of money in Taiwan's words. A bare $ is 元 (三十元), ¥ 日圓 (variant 2: 人民幣,
// where the text names the renminbi), £ 英鎊, a code its currency (30 USD 三十美元), and an amount
// in 萬 or 億 keeps its word (新台幣三點五萬元, 兩億美元). What MMTDSF has always read (NT$1,200
// 一千兩百新台幣, €30, a range of them) it still reads.
#include "../core/cells.hpp"
#include "../core/units.hpp"
#include "../core/utf8.hpp"
#include "../numbers/numbers.hpp"
#include "../quantities/quantities.hpp"
#include "quantities.hpp"
#include "readers_zh.hpp"

namespace tnrules {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

void TN_ZH_MONEY(std::string_view in, Out out, int variant) {
  in = until_nul(in);
  money_span m;
  if (!parse_money_span(in, m)) return MMTDSF(in, out, 1);
  const bool scaled = m.first.scale != nullptr || m.second.scale != nullptr;
  if (m.currency == nullptr || (m.currency->rules_read && !scaled && m.per_text.empty()))
    return MMTDSF(in, out, 1);
  std::string_view name = m.currency->zh;
  if (m.currency->written == "¥" || m.currency->written == "￥") {
    // Yen have no decimals: an amount with them is a price in 元 (￥13.5 十三點五元).
    if (variant == 2)
      name = renminbi_sign.zh;
    else if (has_decimal_point(m.first.number) || has_decimal_point(m.second.number))
      name = "元";
  }
  // The word written after a bare dollar or yen sign's amount is its name, read once (¥500元
  // 五百元, ¥500人民幣 五百人民幣).
  const std::string_view sign = m.currency->written;
  if (!m.written_word.empty() && (sign == "$" || sign == "＄" || sign == "¥" || sign == "￥"))
    name = m.written_word;
  // An amount in 萬 or 億 of a currency named 幣: the name first, 元 after (新台幣三點五萬元).
  const bool name_first = scaled && ends_with(name, "幣");
  const std::string_view after = name_first ? std::string_view("元") : name;
  if (name_first) out.append(name);
  amount_parts first = m.first;
  if (m.range) {
    // $10-20 million: the word of scale of the second is the first's too.
    if (first.scale == nullptr && m.second.scale != nullptr && !m.second.scale->en.empty())
      first.scale = m.second.scale;
    readers_zh::amount_before_range(first, after, out);
    out.append("到");
    readers_zh::amount_with_word(m.second, after, out);
  } else {
    readers_zh::amount_with_word(first, after, out);
  }
  if (!m.per_text.empty()) {
    out.append("每");
    out.append(m.per.end != 0 ? m.per.zh : m.per_text);
  }
}

}  // namespace tnrules
