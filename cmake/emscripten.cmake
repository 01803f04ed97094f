# WebAssembly with Emscripten (Debian: emscripten), for the JavaScript package in js/:
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-wasm -j
# (`npm run build` in js/ does both.) The build makes the library and js/binding.cpp into one module,
# tnrules.wasm; nothing else of the tree (tests, command, tools) is built for it.
#
# The library throws and catches its own errors, so the objects are built with WebAssembly's own
# exception handling, which needs no JavaScript glue; there are no threads.
if(NOT DEFINED TNRULES_EMSCRIPTEN_ROOT)
  find_program(TNRULES_EM_CONFIG em-config)
  if(TNRULES_EM_CONFIG)
    execute_process(COMMAND ${TNRULES_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE root
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT root)
    set(root /usr/share/emscripten)
  endif()
  set(TNRULES_EMSCRIPTEN_ROOT ${root} CACHE PATH "Emscripten's own directory")
endif()
include(${TNRULES_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
