// The per-thread generator the date rules draw their wording from:
// x = x * 214013 + 2531011 (mod 2^32), each draw (x >> 16) & 0x7FFF. State 1 on every new
// thread, so a fresh thread draws 41, 18467, 6334, ...; there is no way to seed it.
#pragma once

namespace tnrules {

int draw_random();
#ifdef TNRULES_RECOVERABLE_FATAL
void restart_thread_random();  // fuzz builds only
#endif

}  // namespace tnrules
