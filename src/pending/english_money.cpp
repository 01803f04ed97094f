// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"
#include "../english/english.hpp"

namespace tnrules {

void MMTDSF(std::string_view, Out, int) {}
void MYSHUT(std::string_view, Out, int) {}
void UAPPUN(std::string_view, Out, int) {}
void UAPPMU(std::string_view, Out, int) {}
void NPMMDP(std::string_view, Out, int) {}

}  // namespace tnrules
