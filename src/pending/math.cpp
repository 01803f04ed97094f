// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"

namespace tnrules {

// With an empty body, a call reads none of its text and appends nothing to the output, and the
// void return gives the caller no sign of that.
void FRACSFW(std::string_view, Out, int) {}
void FSFWTF(std::string_view, Out, int) {}
void PTSFW(std::string_view, Out, int) {}
void RSFWTF(std::string_view, Out, int) {}
void RSFSTF(std::string_view, Out, int) {}
void CMFSFW(std::string_view, Out, int) {}
void GFGCAS(std::string_view, Out, int) {}
void MSTSFW(std::string_view, Out, int) {}
void MS2SFW(std::string_view, Out, int) {}
// The definition must leave this list when the rule gets a body elsewhere: two non-inline
// definitions with one signature fail to link.
void CFTSFW(std::string_view, Out, int) {}
void HICTU8(std::string_view, Out, int) {}
void RACTEA(std::string_view, Out, int) {}
void CMNTSW(std::string_view, Out, int) {}
void CASSWA(std::string_view, Out, int) {}
void ECCWPS(std::string_view, Out, int) {}
void LATEXT(std::string_view, Out, int) {}
void HSAESF(std::string_view, Out, int) {}
void RUTMSF(std::string_view, Out, int) {}

}  // namespace tnrules
