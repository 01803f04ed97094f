// The word lists several pattern families share: the measure words a lone 2 is read 兩 before,
// the words after a range, the words before an identifier or a telephone number, and the cheap
// test of a list's last characters.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "chars.hpp"

namespace tnrules::running_text {

// Characters a lone 2 is read 兩 before (兩個, 兩公斤, 兩小時): NWMSFW reads 2 and the word's
// first character. 月 日 號 樓 時 and the like read 二 and need no such help.
inline constexpr std::u32string_view measure_list =
    U"個人位名隻條張本件台臺輛架艘家間座棟層所次回趟遍場局屆期天年週周分秒點倍成元塊角毛萬億千百兆"
    U"克斤份杯瓶罐包盒箱袋片顆粒支枝根把對雙套組種項樣款句頁篇首部集章節行列碗餐頓口步歲度季股筆戶"
    U"票題道門圈輪碼吋寸尺升噸磅里格打串幅封堂班排批米公小星禮";
inline constexpr ideograph_set measure_chars(measure_list);

// Words that may follow the second number of a range and decide its reading (年 for years, 月 號
// 樓 for 二): the range rule reads them with the numbers. Two-character words first.
inline constexpr std::array<std::u32string_view, 14> unit_words = {
    U"公斤", U"公尺", U"公里", U"公分", U"公升", U"公克", U"公噸",
    U"公頃", U"小時", U"分鐘", U"星期", U"禮拜", U"個月", U"年級"};
inline constexpr std::u32string_view unit_chars = U"月日號樓時級代";
// The characters a measure or unit word starts with, one bit each.
inline constexpr ideograph_set unit_starts = measure_chars.with(unit_chars);

// Words after which digits are an identifier read digit by digit, and after which a short digit
// run is a service number.
inline constexpr std::array<std::u32string_view, 34> id_words = {
    U"編號", U"號碼", U"代碼", U"序號", U"帳號", U"單號", U"代號", U"統編", U"密碼", U"驗證碼", U"條碼",
    U"卡號", U"郵遞區號", U"工號", U"學號", U"貨號", U"分機", U"ID", U"No",
    // Digits said one by one: the end of a card's or a telephone's number, a room, a train.
    U"尾號", U"尾碼", U"末四碼", U"末三碼", U"末五碼", U"末六碼", U"後四碼", U"房號", U"班次", U"車次",
    U"取件碼", U"取貨碼", U"取餐號碼", U"叫號", U"訂單"};
inline constexpr std::array<std::u32string_view, 12> phone_words = {
    U"電話", U"專線", U"市話", U"手機", U"撥打", U"撥", U"來電", U"熱線", U"客服", U"傳真", U"Tel", U"TEL"};

// The last characters of a list of words, for the cheap test before the words are compared.
template <const auto& words>
struct last_chars {
  static constexpr std::size_t n = std::size(words);
  static constexpr std::array<char32_t, n> all = [] {
    std::array<char32_t, n> a{};
    for (std::size_t i = 0; i < n; ++i) a[i] = words[i].back();
    return a;
  }();
  static constexpr std::size_t ideographs_in = [] {
    std::size_t k = 0;
    for (char32_t c : all) k += c >= 0x4E00 && c < 0xA000;
    return k;
  }();
  static constexpr std::array<char32_t, ideographs_in> ideograph_list = [] {
    std::array<char32_t, ideographs_in> a{};
    std::size_t k = 0;
    for (char32_t c : all)
      if (c >= 0x4E00 && c < 0xA000) a[k++] = c;
    return a;
  }();
  static constexpr ideograph_set ideographs{
      std::u32string_view(ideograph_list.data(), ideograph_list.size())};
  constexpr bool has(char32_t c) const {
    if (c >= 0x4E00 && c < 0xA000) return ideographs.has(c);
    for (char32_t a : all)
      if (a == c) return true;
    return false;
  }
};

}  // namespace tnrules::running_text
