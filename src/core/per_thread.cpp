// The fiber-local slots behind per_thread() on Windows.
#include "per_thread.hpp"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tnrules::thread_slots {

static_assert(none == FLS_OUT_OF_INDEXES);

unsigned long allocate(void (*destroy)(void*)) {
  // The callback runs as each thread ends, with the thread's value when it is not null.
  return FlsAlloc(reinterpret_cast<PFLS_CALLBACK_FUNCTION>(destroy));
}
void* get(unsigned long slot) { return FlsGetValue(slot); }
void set(unsigned long slot, void* value) { FlsSetValue(slot, value); }

}  // namespace tnrules::thread_slots
#endif
