# Runs PROGRAM with --help and --version where no display can be reached
# (xcb with DISPLAY unset): each must print its text, write nothing to the
# error stream and exit 0, so no application object was made.
#   cmake -DPROGRAM=<veldamo> -DVERSION=<x.y> -P command_line.cmake
set(cases
  "--version|^VELDAMO ${VERSION}\n$"
  "--help|^Usage: veldamo .*初級.*上級.*Alt\\+A.*Alt\\+B.*Alt\\+X"
  # Other arguments are ignored; the first of the two options wins.
  "-platform offscreen --version --help|^VELDAMO ${VERSION}\n$"
  "--unknown --help --version|^Usage: veldamo ")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} args)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 expected)
  separate_arguments(args UNIX_COMMAND "${args}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=xcb "${PROGRAM}" ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "veldamo ${args}: exit ${rc}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endforeach()
