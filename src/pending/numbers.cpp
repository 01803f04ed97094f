// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"
#include "../numbers/numbers.hpp"

namespace tnrules {

void DPTSFW(std::string_view, Out, int) {}
void NESWND(std::string_view, Out, int) {}
void NEIWND(std::string_view, Out, int) {}
void N2SWND(std::string_view, Out, int) {}
void N2IWND(std::string_view, Out, int) {}
void CH_N2SWND(std::string_view, Out, int) {}
void N2SSTF(std::string_view, Out, int) {}
void NWMSFW(std::string_view, Out, int) {}
void read_decimal_en(std::string_view, Out) {}
void read_digits_en(std::string_view, Out) {}
void read_cardinal_en(std::string_view, Out) {}

}  // namespace tnrules
