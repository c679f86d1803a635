# Runs PROGRAM with a table of command lines where no display can be reached
# (xcb with DISPLAY unset), so that any window or application object made
# would end in the display error: each line must give its exit code, its
# standard output and its standard error.
#   cmake -DPROGRAM=<veldamo> -DVERSION=<x.y> -P command_line.cmake
set(usage "Usage: veldamo \\[--help \\| --version\\]\n")
# args ~ exit code ~ stdout ~ stderr (regular expressions, whole text)
set(cases
  "--version~0~^VELDAMO ${VERSION}\n$~^$"
  "--help~0~^${usage}.*初級.*上級.*Alt\\+A.*Alt\\+B.*Alt\\+X.*-platform NAME.*Exit status~^$"
  # The first of the two options wins, whatever else is on the line.
  "-platform offscreen --version --help~0~^VELDAMO ${VERSION}\n$~^$"
  "--unknown --help --version~0~^${usage}~^$"
  # Anything else is refused before a window is made.
  "--bogus~2~^$~^veldamo: unrecognized option '--bogus'\n${usage}$"
  "-x~2~^$~^veldamo: invalid option -- 'x'\n${usage}$"
  "-platformx offscreen~2~^$~^veldamo: unrecognized option '-platformx'\n${usage}$"
  "game~2~^$~^veldamo: unexpected argument 'game'\n${usage}$"
  "--~2~^$~^veldamo: unrecognized option '--'\n${usage}$"
  "-platform offscreen --bogus~2~^$~^veldamo: unrecognized option '--bogus'\n${usage}$"
  "-platform~2~^$~^veldamo: option '-platform' requires an argument\n${usage}$"
  # Qt's kept options pass, with one or two dashes: here they reach the
  # display check, which answers in one line.
  "-platform xcb -display :4242 --plugin none -session x~1~^$~^veldamo: no graphical display could be opened \\(DISPLAY/WAYLAND_DISPLAY\\)\n$")
foreach(case IN LISTS cases)
  string(REPLACE "~" ";" fields "${case}")
  list(GET fields 0 args)
  list(GET fields 1 expected_rc)
  list(GET fields 2 expected_out)
  list(GET fields 3 expected_err)
  separate_arguments(args UNIX_COMMAND "${args}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=xcb "${PROGRAM}" ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT out MATCHES "${expected_out}" OR NOT err MATCHES "${expected_err}")
    message(SEND_ERROR "veldamo ${args}: exit ${rc} (expected ${expected_rc})\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endforeach()
