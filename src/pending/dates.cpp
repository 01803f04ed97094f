// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"

namespace tnrules {

void DTDYMD(std::string_view, Out, int) {}
void DMYTSF(std::string_view, Out, int) {}
void YMTSFW(std::string_view, Out, int) {}
void MDWNDI(std::string_view, Out, int) {}
void DSPFWW(std::string_view, Out, int) {}
void FFDFCD(std::string_view, Out, int) {}
void YMOMDT(std::string_view, Out, int) {}
void MDTOMD(std::string_view, Out, int) {}
void DMTODM(std::string_view, Out, int) {}
void YMTYMT(std::string_view, Out, int) {}
void MSDWDW(std::string_view, Out, int) {}
void MDD2YM(std::string_view, Out, int) {}

}  // namespace tnrules
