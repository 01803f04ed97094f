// One object per thread, destroyed when its thread ends.
//
// A plain thread_local does this everywhere but on MinGW-w64, whose emulated thread-local storage
// is freed before the destructors of thread_local objects run: a destructor there reads freed
// memory (and the arena's looped for ever on what it found). On Windows the object is therefore
// kept on the heap and found through a fiber-local slot, whose callback deletes it as the thread
// ends.
#pragma once

namespace tnrules {

#if defined(_WIN32)
namespace thread_slots {
constexpr unsigned long none = 0xFFFFFFFFul;
unsigned long allocate(void (*destroy)(void*));  // `none` when the system has no slot left
void* get(unsigned long slot);
void set(unsigned long slot, void* value);
}  // namespace thread_slots
#endif

// The calling thread's T, made on first use. `Tag` tells apart objects of one type.
template <typename T, typename Tag = T>
T& per_thread() {
#if defined(_WIN32)
  static const unsigned long slot = thread_slots::allocate([](void* p) { delete static_cast<T*>(p); });
  if (slot == thread_slots::none) {  // no slot left: kept for the thread's life, never freed
    thread_local T* kept = nullptr;
    if (kept == nullptr) kept = new T();
    return *kept;
  }
  if (void* p = thread_slots::get(slot)) return *static_cast<T*>(p);
  T* made = new T();
  thread_slots::set(slot, made);
  return *made;
#else
  thread_local T object;
  return object;
#endif
}

}  // namespace tnrules
