// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"
#include "../english/english.hpp"

namespace tnrules {

void CONAFF(std::string_view, Out, int) {}
void PRNTPG(std::string_view, Out, int) {}
void MMTDSF(std::string_view, Out, int) {}
void MYSHUT(std::string_view, Out, int) {}
void UAPPUN(std::string_view, Out, int) {}
void UAPPMU(std::string_view, Out, int) {}
void NPMMDP(std::string_view, Out, int) {}
void keep_letters_upper(std::string_view, Out) {}
void to_ordinal_en(std::string_view, Out) {}
void to_plural_en(std::string_view, Out) {}
const std::array<roman_row, 32> roman_numeral_cells{};
std::int32_t roman_value(std::string_view) { return 0; }
void roman_to_decimal(std::string_view, Out) {}

}  // namespace tnrules
