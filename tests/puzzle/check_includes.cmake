cmake_minimum_required(VERSION 3.25)
# Fails when a puzzle source includes anything but the C++ standard library
# and its own headers, or asks which platform it is built for: the core has
# no platform code at all.
file(GLOB_RECURSE sources "${PUZZLE_DIR}/*.h" "${PUZZLE_DIR}/*.cpp")
set(platform_macros "_WIN32|_WIN64|__APPLE__|__linux__|__unix__|__EMSCRIPTEN__|__MINGW32__|_MSC_VER")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include")
      if(line MATCHES "#[ \t]*include[ \t]*\"(puzzle/[a-z_]+\\.h)\"")
        continue()
      endif()
      # Standard library headers have no extension and no folder.
      if(line MATCHES "#[ \t]*include[ \t]*<([a-z_]+)>")
        continue()
      endif()
      message(SEND_ERROR "${source}: not a standard library include: ${line}")
    elseif(line MATCHES "(${platform_macros})")
      message(SEND_ERROR "${source}: platform-dependent code: ${line}")
    endif()
  endforeach()
endforeach()
