// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"

namespace tnrules {

void HMTSFW(std::string_view, Out, int) {}
void THMSSF(std::string_view, Out, int) {}
void THCMCS(std::string_view, Out, int) {}
void TTFHSF(std::string_view, Out, int) {}
void HMTOHM(std::string_view, Out, int) {}
void MDHMTO(std::string_view, Out, int) {}
void CRTSFW(std::string_view, Out, int) {}
void N2SCAC(std::string_view, Out, int) {}
void MASAFW(std::string_view, Out, int) {}

}  // namespace tnrules
