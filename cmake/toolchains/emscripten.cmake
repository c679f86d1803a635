# Browser build with Debian's emscripten. Programs are JavaScript with their
# WebAssembly beside them; the tests run under node through tools/web/node.sh
# (emscripten's default runner passes a flag this node refuses).
get_filename_component(_veldamo_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_veldamo_root}/tools/web/node.sh" CACHE FILEPATH
  "Runs a built program under node")
# emscripten's optimiser loads acorn from Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs" CACHE STRING
  "Links with Debian's node modules on the path")
set(VELDAMO_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  CACHE FILEPATH "emscripten's own toolchain file")
include("${VELDAMO_EMSCRIPTEN_TOOLCHAIN}")
