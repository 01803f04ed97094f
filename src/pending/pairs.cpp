// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"

namespace tnrules {

void N2SWND_FT(std::string_view, Out, int) {}
void NFNLT3(std::string_view, Out, int) {}
void NFNLT4(std::string_view, Out, int) {}
void NINB4I(std::string_view, Out, int) {}
void SFWFSC(std::string_view, Out, int) {}
void NNLIRW(std::string_view, Out, int) {}
void NILNRW(std::string_view, Out, int) {}
void NFSNFS(std::string_view, Out, int) {}
void COMPRO(std::string_view, Out, int) {}
void NTONPG(std::string_view, Out, int) {}
void DCSOIN(std::string_view, Out, int) {}
void SEMINS(std::string_view, Out, int) {}
void ABOYTY(std::string_view, Out, int) {}
void DPWAID(std::string_view, Out, int) {}
void NUDLOP(std::string_view, Out, int) {}
void RWAPAS(std::string_view, Out, int) {}
void DAFROL(std::string_view, Out, int) {}

}  // namespace tnrules
