# The Qt back end: the components as Qt widgets, start-up on QApplication.
# The resources are built in with Qt's resource system.
# QtDBus: whether a screen reader runs is read from the session bus.
find_package(Qt6 REQUIRED COMPONENTS Widgets DBus)
# Xlib and xcb: the window's frame is asked of the window manager before the
# window is first shown.
find_package(X11 REQUIRED)
if(NOT TARGET X11::xcb)
  message(FATAL_ERROR "libxcb (libxcb1-dev) is needed")
endif()
# libcanberra: the desktop's alert sound for a native Wayland window. Only
# its header is used here: the library is loaded at the first alert.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CANBERRA REQUIRED libcanberra)

add_library(veldamo_ui STATIC
  ${veldamo_ui_shared}
  qt/src/system_colors.cpp
  qt/src/tpanel.cpp
  qt/src/timage.cpp
  qt/src/tbutton.cpp
  qt/src/tlabel.cpp
  qt/src/accessibility.cpp
  qt/src/after_first_frame.cpp
  qt/src/accessible_label.cpp
  qt/src/accessible_picture.cpp
  qt/src/accessible_status.cpp
  qt/src/screen_reader.cpp
  qt/src/tform.cpp
  qt/src/x11_frame.cpp
  qt/src/cursors.cpp
  qt/src/tapplication.cpp
  qt/src/fonts.cpp
  qt/src/locale.cpp
  qt/src/embedded.cpp
  qt/src/start.cpp
  qt/src/window_system.cpp
  qt/src/alert.cpp
  qt/src/clock.cpp
  qt/src/command_line.cpp
  qt/src/display_loss.cpp
  qt/veldamo.qrc
  # The components' meta-objects, so that casts and child searches tell them
  # from plain Qt widgets; moc reads only the headers listed here.
  qt/include/ui/tform.h
  qt/include/ui/tpanel.h
  qt/include/ui/timage.h
  qt/include/ui/tbutton.h
  qt/include/ui/tlabel.h
)
# Stored uncompressed: read in place at start-up, with nothing to unpack.
set_target_properties(veldamo_ui PROPERTIES AUTOMOC ON AUTORCC ON AUTORCC_OPTIONS "--no-compress")
target_include_directories(veldamo_ui PUBLIC include qt/include)
# The back end's own headers, for its sources, its start-up and its tests:
# not part of the contract.
add_library(veldamo_ui_qt_private INTERFACE)
target_include_directories(veldamo_ui_qt_private INTERFACE qt/private)
target_link_libraries(veldamo_ui PRIVATE veldamo_ui_qt_private)
target_link_libraries(veldamo_ui PUBLIC veldamo_ui_logic veldamo_picture Qt6::Widgets PRIVATE Qt6::DBus X11::X11 X11::xcb ${CMAKE_DL_LIBS})
target_include_directories(veldamo_ui PRIVATE ${CANBERRA_INCLUDE_DIRS})

# What --version prints.
set_property(SOURCE qt/src/command_line.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VELDAMO_VERSION="${PROJECT_VERSION}")

add_executable(veldamo qt/src/main.cpp)
target_link_libraries(veldamo PRIVATE veldamo_ui veldamo_ui_qt_private veldamo_catalogs)
