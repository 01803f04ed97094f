// The tables of units, currencies and words of scale, and the steps over quantities as written.
#include "core/units.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/math_tokens.hpp"

namespace {

using namespace tnrules;

// Shows a match as the matched text, "=", then the symbol of the row found, so one string checks
// both where the match ends and which row it hit: "60KM/H" at 2 gives "KM/H=km/h". No match gives
// "".
std::string symbol_at(std::string_view text, std::size_t p, bool after_slash = false) {
  const unit_found u = unit_at(text, p, after_slash);
  // The end that unit_at gives is an index into the whole text, not a length, so p is taken off
  // it.
  return u ? std::string(text.substr(p, u.end - p)) + "=" + std::string(u.row->symbol) : "";
}

// The longest row wins, and what follows must not carry on the word: "60km/h" gives km/h rather
// than km, while "5kmh" gives nothing instead of falling back to km.
TEST(Units, TheLongestSymbolThatEndsAWord) {
  struct row {
    const char* text;
    std::size_t at;
    const char* found;
  };
  for (const row& r : {
           row{"5km", 1, "km=km"},
           row{"60km/h", 2, "km/h=km/h"},
           row{"60KM/H", 2, "KM/H=km/h"},  // in any case where the row says so
           row{"12kg/kg", 2, "kg=kg"},
           row{"120m²", 3, "m²=m²"},
           row{"5m", 1, "m=m"},
           row{"5M", 1, ""},  // M is no metre
           row{"5kmh", 1, ""},
           row{"5km2", 1, "km2=km2"},
           row{"5mm²", 1, ""},  // no row for it: no shorter one either
           row{"25°C", 2, "°C=°C"},
           row{"25℃", 2, "℃=℃"},
           row{"5000mAh", 4, "mAh=mAh"},
           row{"1 mbps", 2, "mbps=Mbps"},
           row{"5 m/s", 2, "m=m"},
           row{"m/s", 2, ""},  // s only after a slash
           row{"12F", 2, "F=F"},
           row{"5ｋｍ", 1, ""},
           row{"5kg的", 1, "kg=kg"},
           row{"5kgｘ", 1, ""},  // a full-width letter goes on with the word
       })
    EXPECT_EQ(symbol_at(r.text, r.at), r.found) << r.text;
  // The same text and place as the "m/s" row above that finds nothing; only the after_slash
  // argument differs.
  EXPECT_EQ(symbol_at("m/s", 2, true), "s=s");
  EXPECT_EQ(symbol_at("25°", 2), "");  // ° alone only after a sign: 25° is an angle's
  // Index 2 is just past the minus and the 5. The fourth argument admits a lone °, which line for
  // line above is refused without it.
  const unit_found degree = unit_at("-5°", 2, false, true);
  ASSERT_TRUE(degree);
  EXPECT_EQ(degree.row->zh_after, "度");
}

// Builds "5" plus the symbol for each row of the table and looks it up again. Both switches are
// on, so that rows allowed only after a slash or only after a sign can be reached too.
TEST(Units, EveryRowIsFoundByItsOwnSymbol) {
  for (const unit_row& u : unit_rows) {
    const std::string text = std::string("5").append(u.symbol);
    const unit_found f = unit_at(text, 1, true, true);
    ASSERT_TRUE(f) << u.symbol;
    // Fails for a new row whose symbol is cut short by another row's match, even though something
    // was found.
    EXPECT_EQ(f.end, text.size()) << u.symbol;
    // A row needs Mandarin words on at least one side of the number, or the unit would be lost in
    // the reading.
    EXPECT_FALSE(u.zh_before.empty() && u.zh_after.empty()) << u.symbol;
    // Ties two fields together: the English singular is empty exactly when the row carries
    // unit_mandarin. Change one and the other must follow.
    EXPECT_EQ(u.en_one.empty(), (u.flags & unit_mandarin) != 0) << u.symbol;
  }
}

TEST(Units, WordsAfterASlash) {
  for (auto [text, en, zh] :
       {std::tuple{"/mo", "month", "月"}, std::tuple{"/lb", "pound", "磅"}, std::tuple{"/hr", "hour", "小時"},
        std::tuple{"/s", "second", "秒"}, std::tuple{"/WK", "week", "週"}}) {
    // Index 1 is the place just after the slash; the end that comes back is counted from the start
    // of the text, so "/mo" gives 3.
    const per_found w = per_word_at(text, 1);
    EXPECT_EQ(w.end, std::string_view(text).size()) << text;
    EXPECT_EQ(w.en, en) << text;
    EXPECT_EQ(w.zh, zh) << text;
  }
  // An end of 0 means no word was found. It cannot be mistaken for a match, since the search
  // begins at 1.
  EXPECT_EQ(per_word_at("/month2", 1).end, 0u);
  EXPECT_EQ(per_word_at("/F", 1).end, 0u);  // a floor is no rate
}

TEST(Currencies, SignsWithTheirCapitalsAndCodes) {
  struct row {
    const char* text;
    const char* written;  // the row found, or "" for none
    // Ends count bytes: ＮＴ＄ is three characters of three bytes each, hence 9.
    std::size_t end;
  };
  for (const row& r : {
           row{"$5", "$", 1},
           row{"NT$5", "NT$", 3},
           row{"ＮＴ＄５", "NT$", 9},
           row{"US$5", "US$", 3},
           row{"CAN$5", "CAN$", 4},
           row{"€5", "€", 3},
           row{"￥5", "￥", 3},
           row{"AB$5", "", 0},  // capitals that name no currency
           row{"5", "", 0},
       }) {
    const currency_found c = currency_sign_at(r.text, 0);
    // The row's own spelling is compared, not the input's, so full-width ＮＴ＄ must lead to the
    // plain "NT$" row. "AB$5" must find nothing rather than settle for the "$" inside it.
    EXPECT_EQ(c ? std::string(c.row->written) : "", r.written) << r.text;
    EXPECT_EQ(c.end, r.end) << r.text;
  }
  EXPECT_TRUE(currency_code_at("USD 30", 0));
  // A code has to stand as a whole word in capitals. A digit straight after it is accepted only
  // when the third argument is true, as the two CNY1 checks show.
  EXPECT_FALSE(currency_code_at("USDA", 0));
  EXPECT_FALSE(currency_code_at("CNY1", 0));
  EXPECT_TRUE(currency_code_at("CNY1", 0, true));
  EXPECT_FALSE(currency_code_at("usd", 0));
}

TEST(Scales, WordsAbbreviationsAndMandarin) {
  struct row {
    const char* text;  // a number's end at 1
    // Lets k, b and bn count as scales. Even then a letter after them rules them out, as in "5
    // be".
    bool short_forms;
    const char* found;
  };
  for (const row& r : {
           row{"5 million", false, "million"},
           row{"5 Million", false, "Million"},
           row{"5million", false, ""},  // a word after its space
           row{"5 millions", false, ""},
           row{"5k", true, "k"},
           row{"5k", false, ""},
           row{"5 b", true, "b"},
           row{"5bn", true, "bn"},
           row{"5 T-shirts", true, ""},
           row{"5 be", true, ""},
           row{"5萬", false, "萬"},
           row{"5千萬", false, "千萬"},
           row{"5萬億", false, ""},
       }) {
    const scale_found s = scale_after(r.text, 1, r.short_forms);
    // The begin found is past any space, not the 1 passed in: "5 million" gives the span 2 to 9,
    // which is the word alone.
    EXPECT_EQ(s ? std::string(std::string_view(r.text).substr(s.begin, s.end - s.begin)) : "", r.found)
        << r.text;
  }
}

// All ends are byte offsets, so "１２．５" ends at 12 (four characters of three bytes), and 0 means
// that no number starts there.
TEST(Quantities, NumbersFractionsAndAmounts) {
  EXPECT_EQ(quantity_number_end("1,200.50kg", 0), 8u);
  EXPECT_EQ(quantity_number_end(".01", 0), 3u);
  EXPECT_EQ(quantity_number_end("１２．５", 0), 12u);
  // A point belongs to the number only with a digit after it, so the first of two points already
  // ends it.
  EXPECT_EQ(quantity_number_end("1..2", 0), 1u);
  EXPECT_EQ(quantity_number_end("２，４８０", 0), 15u);
  EXPECT_EQ(quantity_number_end("2，480", 0), 1u);  // a full-width comma only between full-width digits
  EXPECT_EQ(quantity_number_end("1,2345", 0), 1u);  // a group of three
  EXPECT_EQ(quantity_number_end("0,123", 0), 5u);
  // A lone 0 may stand before a comma group, but 01 may not, so the number stops at the comma.
  EXPECT_EQ(quantity_number_end("01,123", 0), 2u);
  EXPECT_EQ(quantity_number_end("x", 0), 0u);
  // One object serves all the calls below, so the checks after the first also show that parts from
  // an earlier amount do not linger: "3/4" must not still look mixed after "2 1/2".
  amount_parts a;
  EXPECT_EQ(take_amount("2 1/2 cups", 0, a, false), 5u);
  EXPECT_TRUE(a.mixed());
  EXPECT_EQ(a.number, "2");
  EXPECT_EQ(a.over, "1");
  EXPECT_EQ(a.under, "2");
  EXPECT_EQ(take_amount("3/4", 0, a, false), 3u);
  EXPECT_TRUE(a.fraction() && !a.mixed());
  EXPECT_EQ(take_amount("1.5/2", 0, a, false), 3u);  // no fraction of decimals
  EXPECT_FALSE(a.fraction());
  EXPECT_EQ(take_amount("3.5 million", 0, a, false), 11u);
  // Asserted rather than expected because the next line goes through the pointer.
  ASSERT_NE(a.scale, nullptr);
  EXPECT_EQ(a.scale->exponent, 6);
}

// The decimal point moves right by the exponent: "1.2345" by 3 gives "1234.5" and "0.05" by 2
// gives "5", with the leading zeros gone. Commas drop out, and full-width digits come out as
// ASCII.
TEST(Quantities, ScaledNumbers) {
  for (auto [number, exponent, digits] :
       {std::tuple{"3.5", 6, "3500000"}, std::tuple{"1.2345", 3, "1234.5"}, std::tuple{"0.05", 2, "5"},
        std::tuple{"２", 8, "200000000"}, std::tuple{"1,200", 4, "12000000"}, std::tuple{"0", 4, "0"}}) {
    std::string out;
    scaled_number(number, exponent, out);
    EXPECT_EQ(out, digits) << number;
  }
}

TEST(Quantities, MeasureSpans) {
  measure_span m;
  ASSERT_TRUE(parse_measure_span("-5°C", m));
  EXPECT_EQ(m.sign, '-');
  EXPECT_EQ(m.unit->symbol, "°C");
  ASSERT_TRUE(parse_measure_span("5kg-10kg", m));
  // Both sides must carry the same unit to make a range; with kg and km the whole parse fails
  // instead of keeping the first half.
  EXPECT_TRUE(m.range);
  EXPECT_EQ(m.second.number, "10");
  EXPECT_FALSE(parse_measure_span("5kg-10km", m));  // two units: no range
  ASSERT_TRUE(parse_measure_span("5'11\"", m));
  EXPECT_EQ(m.feet, "5");
  EXPECT_EQ(m.inches, "11");
  ASSERT_TRUE(parse_measure_span("3/4 cup", m));
  EXPECT_EQ(m.noun, "cup");
  ASSERT_TRUE(parse_measure_span("12/kg", m));
  // A successful parse does not promise a unit: "12/kg" fills only the rate, so code that uses the
  // span has to test unit for null.
  EXPECT_EQ(m.unit, nullptr);
  EXPECT_EQ(m.per->symbol, "kg");
  ASSERT_TRUE(parse_measure_span("B1", m));
  EXPECT_EQ(m.basement, "1");
  EXPECT_FALSE(parse_measure_span("12", m));
  EXPECT_FALSE(parse_measure_span("5 in", m));  // in only attached
  // F is a unit straight after a number, as in "12F", but cannot be the word after a slash.
  EXPECT_FALSE(parse_measure_span("5kg/F", m));
}

TEST(Quantities, MoneySpans) {
  money_span m;
  ASSERT_TRUE(parse_money_span("$10-$20", m));
  EXPECT_TRUE(m.range && m.second_currency);
  ASSERT_TRUE(parse_money_span("30 USD", m));
  EXPECT_EQ(m.currency->written, "USD");
  ASSERT_TRUE(parse_money_span("$5.99/lb", m));
  EXPECT_EQ(m.per.en, "pound");
  ASSERT_TRUE(parse_money_span("$30/月", m));
  // Success with per.end at 0 means the rate word is not in the table; per_text then holds it as
  // written.
  EXPECT_EQ(m.per.end, 0u);  // no word the table knows: read as written
  EXPECT_EQ(m.per_text, "月");
  ASSERT_TRUE(parse_money_span("¥500人民幣", m));
  EXPECT_EQ(m.written_word, "人民幣");
  ASSERT_TRUE(parse_money_span("AB$5", m));
  // The parse succeeds with a null currency when the capitals before the sign name none, so test
  // the pointer before using it.
  EXPECT_EQ(m.currency, nullptr);
  EXPECT_FALSE(parse_money_span("30", m));
  // After a currency sign, "1/2" is taken neither as a fraction nor as a rate.
  EXPECT_FALSE(parse_money_span("$1/2", m));
}

TEST(MathTokens, TheTokensOfAnExpression) {
  std::string roles;
  const math_features f = walk_expression("3x+5 ≤ 11", 0, [&](const math_token& t, math_role r) {
    // Roles are logged by enum value, with "o" after each operator. Reordering math_role therefore
    // changes the expected string.
    roles += std::to_string(static_cast<int>(r));
    roles += t.kind == math_kind::op ? "o" : "";
  });
  // Piece by piece: 3 is "0", x is "1", + is "4o", 5 is "0", ≤ is "4o" and 11 is "0".
  EXPECT_EQ(roles, "014o04o0");
  // The + and the ≤ count; the unwritten product between 3 and x does not.
  EXPECT_EQ(f.binaries, 2);
  EXPECT_TRUE(f.letter && f.comparison && f.relation);
  EXPECT_EQ(f.end, std::string_view("3x+5 ≤ 11").size());
  // An x between numbers is times; a sign first is a sign.
  EXPECT_EQ(walk_expression("2x3", 0, [](const math_token&, math_role) {}).binaries, 1);
  EXPECT_TRUE(walk_expression("-1+2", 0, [](const math_token&, math_role) {}).signed_start);
  // The walk ends at its last term: "1+" has no second.
  EXPECT_EQ(walk_expression("1+ ", 0, [](const math_token&, math_role) {}).end, 1u);
  // An end of 0 means no expression starts here: the word max is not read as letters multiplied
  // together.
  EXPECT_EQ(walk_expression("max+1", 0, [](const math_token&, math_role) {}).end, 0u);
  EXPECT_TRUE(walk_expression("10^{-3}", 0, [](const math_token&, math_role) {}).power);
}

}  // namespace
