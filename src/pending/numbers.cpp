// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"
#include "../numbers/numbers.hpp"

namespace tnrules {

void N2SWND(std::string_view, Out, int) {}
void N2IWND(std::string_view, Out, int) {}
void CH_N2SWND(std::string_view, Out, int) {}
void N2SSTF(std::string_view, Out, int) {}
void NWMSFW(std::string_view, Out, int) {}

}  // namespace tnrules
