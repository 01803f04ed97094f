# Cross-build for Windows x86-64 with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix; the POSIX
# thread model is the one with std::thread):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The programs, the tests included, run under Wine (Debian: wine64) when it is installed; the
# tests need GoogleTest's source (Debian: googletest).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TNRULES_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TNRULES_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TNRULES_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TNRULES_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TNRULES_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's run-times are linked in, so the DLL and the programs need no MinGW DLL beside
# them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

find_program(TNRULES_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
if(TNRULES_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TNRULES_WINE})
endif()
