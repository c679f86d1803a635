# The browser back end: the components as elements of a page (src/page.js,
# an emscripten JavaScript library), the picture on a canvas, the resources
# built into the WebAssembly. Builds the site (site/: page, style, script and
# .wasm) and the single page that plays from disk (veldamo.html).
set(veldamo_web_resources "${CMAKE_CURRENT_BINARY_DIR}/web/resources.cpp")
add_custom_command(OUTPUT "${veldamo_web_resources}"
  COMMAND ${CMAKE_COMMAND} -DRESOURCES=${PROJECT_SOURCE_DIR}/resources
          -DOUT=${veldamo_web_resources} -P ${CMAKE_CURRENT_SOURCE_DIR}/web/embed.cmake
  DEPENDS web/embed.cmake ${PROJECT_SOURCE_DIR}/resources/panda.bmp
          ${PROJECT_SOURCE_DIR}/resources/mycsr.cur ${PROJECT_SOURCE_DIR}/resources/mainicon.ico
  COMMENT "Building the resources into the program"
  VERBATIM)

add_library(veldamo_ui STATIC
  ${veldamo_ui_shared}
  web/src/components.cpp
  web/src/timage.cpp
  web/src/accessibility.cpp
  web/src/services.cpp
  "${veldamo_web_resources}"
)
target_include_directories(veldamo_ui PUBLIC include web/include PRIVATE web/src)
target_link_libraries(veldamo_ui PUBLIC veldamo_ui_logic veldamo_picture)
set(veldamo_page_js "${CMAKE_CURRENT_SOURCE_DIR}/web/src/page.js")
target_link_options(veldamo_ui INTERFACE "SHELL:--js-library ${veldamo_page_js}")
set_property(TARGET veldamo_ui APPEND PROPERTY INTERFACE_LINK_DEPENDS "${veldamo_page_js}")

# What the page calls, and a lean runtime: the web only, no file system, the
# small allocator.
set(veldamo_web_link_options
  "-sEXPORTED_FUNCTIONS=_main,_veldamo_web_click,_veldamo_web_key,_veldamo_web_press,_veldamo_web_part"
  -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc -sINCOMING_MODULE_JS_API=[])

# The site: the page, with its style and script inline, and veldamo.wasm.
set(veldamo_site "${CMAKE_BINARY_DIR}/site")
set(veldamo_program "${CMAKE_BINARY_DIR}/program")
add_executable(veldamo web/src/main.cpp)
target_link_libraries(veldamo PRIVATE veldamo_ui)
target_link_options(veldamo PRIVATE ${veldamo_web_link_options})
set_target_properties(veldamo PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${veldamo_program}")
set(veldamo_page_sources web/site/index.html web/site/veldamo.css web/inline_page.cmake)
function(veldamo_inline_page out script single)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_CURRENT_SOURCE_DIR}/web/site/index.html
            -DSTYLE=${CMAKE_CURRENT_SOURCE_DIR}/web/site/veldamo.css
            -DSCRIPT=${script} -DSINGLE=${single} -DOUT=${out}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/web/inline_page.cmake
    DEPENDS ${ARGN} ${veldamo_page_sources}
    VERBATIM)
endfunction()
veldamo_inline_page("${veldamo_site}/index.html" "${veldamo_program}/veldamo.js" OFF veldamo)
add_custom_command(OUTPUT "${veldamo_site}/veldamo.wasm"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${veldamo_program}/veldamo.wasm" "${veldamo_site}"
  DEPENDS veldamo
  VERBATIM)

# The same program with its WebAssembly inside the script: one page that
# plays from disk.
add_executable(veldamo_single web/src/main.cpp)
target_link_libraries(veldamo_single PRIVATE veldamo_ui)
target_link_options(veldamo_single PRIVATE ${veldamo_web_link_options} -sSINGLE_FILE=1)
set_target_properties(veldamo_single PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${veldamo_program}")
set(veldamo_single_page "${CMAKE_BINARY_DIR}/veldamo.html")
veldamo_inline_page("${veldamo_single_page}" "$<TARGET_FILE:veldamo_single>" ON veldamo_single)
add_custom_target(veldamo_pages ALL DEPENDS "${veldamo_site}/index.html" "${veldamo_site}/veldamo.wasm"
  "${veldamo_single_page}")
