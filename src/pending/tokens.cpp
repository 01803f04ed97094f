// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"

namespace tnrules {

void TADSRB(std::string_view, Out, int) {}
void TPEFRU(std::string_view, Out, int) {}
void N2SSTF_LD(std::string_view, Out, int) {}
void TN77SE(std::string_view, Out, int) {}
void NSFWSP(std::string_view, Out, int) {}

}  // namespace tnrules
