# The build for WebAssembly with Emscripten (emcmake cmake ...; see
# scripts/build-wasm): the core, its tests run by node, and the web page's
# module web/core. Included before the core.

# The header-only libraries come from the build machine. nlohmann's headers
# are reached through a folder holding only a link to them: the machine's
# /usr/include among the include paths would put its C library ahead of
# Emscripten's libc++.
set(QUELLAR_WASM_INCLUDE ${CMAKE_BINARY_DIR}/wasm-include)
file(MAKE_DIRECTORY ${QUELLAR_WASM_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${QUELLAR_WASM_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${QUELLAR_WASM_INCLUDE}
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${QUELLAR_WASM_INCLUDE})
add_library(Eigen3::Eigen INTERFACE IMPORTED GLOBAL)
set_target_properties(Eigen3::Eigen PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES /usr/include/eigen3
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES /usr/include/eigen3)
# The core's find_package calls then find these targets defined and keep them.
set(Eigen3_DIR /usr/share/eigen3/cmake CACHE PATH "")
set(nlohmann_json_DIR /usr/share/cmake/nlohmann_json CACHE PATH "")

# The calculator's errors are exceptions inside the core (its raising forms);
# Emscripten leaves catching them out unless asked.
add_compile_options(-fexceptions)
# Programs run by node (the tests) see the machine's files and carry their
# WebAssembly inside the JavaScript: node 18 and later would fetch a separate
# .wasm file by URL, which fails for a path. printf writes a long double's
# own digits (by default it goes through double). web/core sets its own.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sSINGLE_FILE=1
                 -sEXIT_RUNTIME=1 -sPRINTF_LONG_DOUBLE=1)
