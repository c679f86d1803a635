# The Win32 back end: the components as plain Win32 windows and controls,
# the message loop with the dialog manager, resources compiled in with
# windres. Only the system's DLLs; the C++ runtime is linked in.
enable_language(RC)

add_library(veldamo_ui STATIC
  ${veldamo_ui_shared}
  win32/src/wide_text.cpp
  win32/src/desktop.cpp
  win32/src/window_classes.cpp
  win32/src/app_window.cpp
  win32/src/accessibility.cpp
  win32/src/accessible_object.cpp
  win32/src/accessible_picture.cpp
  win32/src/accessible_text.cpp
  win32/src/announcer.cpp
  win32/src/tcontrol.cpp
  win32/src/tform.cpp
  win32/src/tpanel.cpp
  win32/src/timage.cpp
  win32/src/tbutton.cpp
  win32/src/tlabel.cpp
  win32/src/cursors.cpp
  win32/src/tapplication.cpp
  win32/src/embedded.cpp
  win32/src/system.cpp
  win32/src/start.cpp
)
target_include_directories(veldamo_ui PUBLIC include win32/include)
target_compile_definitions(veldamo_ui PUBLIC UNICODE _UNICODE)
target_link_libraries(veldamo_ui PUBLIC veldamo_ui_logic veldamo_picture comctl32 gdi32 user32 oleacc oleaut32 ole32 uuid)

add_executable(veldamo WIN32 win32/src/winmain.cpp win32/veldamo.rc)
target_include_directories(veldamo PRIVATE win32/src)
target_link_libraries(veldamo PRIVATE veldamo_ui veldamo_catalogs)
set_source_files_properties(win32/veldamo.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/win32/veldamo.manifest;${PROJECT_SOURCE_DIR}/resources/panda.bmp;${PROJECT_SOURCE_DIR}/resources/mycsr.cur;${PROJECT_SOURCE_DIR}/resources/mainicon.ico")
