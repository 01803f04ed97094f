// One object per thread, destroyed when its thread ends.
//
// A plain thread_local does this everywhere but on MinGW-w64, whose emulated thread-local storage
// is freed before the destructors of thread_local objects run: a destructor there reads freed
// memory (the arena's looped for ever on what it found). On Windows the object is therefore kept
// on the heap behind a thread_local pointer, which needs no destructor, and deleted by a function
// registered to run as the thread ends, which is handed the object's address and so reads no
// thread-local storage.
#pragma once

#if defined(_WIN32)
extern "C" int __cxa_thread_atexit(void (*destroy)(void*), void* object, void* dso) noexcept;
extern "C" void* __dso_handle;
#endif

namespace tnrules {

// The calling thread's T, made on first use. `Tag` tells apart objects of one type.
template <typename T, typename Tag = T>
T& per_thread() {
#if defined(_WIN32)
  thread_local T* object = nullptr;
  if (object == nullptr) {
    object = new T();
    __cxa_thread_atexit([](void* p) { delete static_cast<T*>(p); }, object, &__dso_handle);
  }
  return *object;
#else
  thread_local T object;
  return object;
#endif
}

}  // namespace tnrules
