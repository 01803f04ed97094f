// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"

namespace tnrules {

void URLNOR(std::string_view, Out, int) {}
void EMAILN(std::string_view, Out, int) {}
void PN2SFW(std::string_view, Out, int) {}
void RWPOST(std::string_view, Out, int) {}
void EDNMNT(std::string_view, Out, int) {}
void VMPNDN(std::string_view, Out, int) {}
void EAWWON(std::string_view, Out, int) {}
void EANAPN(std::string_view, Out, int) {}
void RUOEAO(std::string_view, Out, int) {}
void CNWAAN(std::string_view, Out, int) {}

}  // namespace tnrules
