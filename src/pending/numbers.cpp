// Placeholders for rules not written yet; each is deleted as its rule is written.
#include "../core/core.hpp"
#include "../numbers/numbers.hpp"

namespace tnrules {

void NWMSFW(std::string_view, Out, int) {}

}  // namespace tnrules
