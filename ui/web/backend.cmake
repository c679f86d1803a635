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
  web/src/app.cpp
  web/src/cursors.cpp
  web/src/start.cpp
  web/src/tapplication.cpp
  web/src/language.cpp
  "${veldamo_web_resources}"
)
target_include_directories(veldamo_ui PUBLIC include web/include PRIVATE web/src)
target_link_libraries(veldamo_ui PUBLIC veldamo_ui_logic veldamo_picture PRIVATE veldamo_catalogs)
foreach(library page app)
  set(veldamo_page_js "${CMAKE_CURRENT_SOURCE_DIR}/web/src/${library}.js")
  target_link_options(veldamo_ui INTERFACE "SHELL:--js-library ${veldamo_page_js}")
  set_property(TARGET veldamo_ui APPEND PROPERTY INTERFACE_LINK_DEPENDS "${veldamo_page_js}")
endforeach()

# What the page calls, and a lean runtime: the web only, no file system, the
# small allocator.
set(veldamo_web_link_options
  "-sEXPORTED_FUNCTIONS=_main,_veldamo_web_click,_veldamo_web_key,_veldamo_web_press,_veldamo_web_part,_veldamo_web_fonts_loaded,_veldamo_web_status_ready,_veldamo_web_keep,_veldamo_web_kept_room,_veldamo_web_go_on,_veldamo_web_catalog_room,_veldamo_web_catalog"
  -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc -sINCOMING_MODULE_JS_API=[] -fno-exceptions
  -sTEXTDECODER=2 -sSUPPORT_ERRNO=0 -sDYNAMIC_EXECUTION=0)

# The page's own gothic, IPAGothic cut down to the characters the page shows
# (tools/web/font.py, FONT.txt), as WOFF2 and as base64 for the single page.
set(VELDAMO_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python with fontTools and brotli")
set(VELDAMO_GOTHIC_FONT /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf CACHE FILEPATH
  "IPAGothic, which the page's gothic is cut from")
set(VELDAMO_GOTHIC_COPYRIGHT /usr/share/doc/fonts-ipafont-gothic/copyright CACHE FILEPATH
  "The copyright file of IPAGothic's package, which holds its license")
execute_process(COMMAND ${VELDAMO_FONT_PYTHON} -c "import fontTools.subset, brotli"
  RESULT_VARIABLE veldamo_font_tools OUTPUT_QUIET ERROR_QUIET)
if(NOT veldamo_font_tools EQUAL 0 OR NOT EXISTS "${VELDAMO_GOTHIC_FONT}"
   OR NOT EXISTS "${VELDAMO_GOTHIC_COPYRIGHT}")
  message(FATAL_ERROR "The browser build cuts its font from IPAGothic with fontTools: it needs "
    "${VELDAMO_GOTHIC_FONT} and ${VELDAMO_GOTHIC_COPYRIGHT} (fonts-ipafont-gothic) and "
    "python3-fonttools and python3-brotli (tools/setup.sh --web installs them)")
endif()
set(veldamo_font "${CMAKE_BINARY_DIR}/font/veldamo-gothic.woff2")
set(veldamo_font_license "${CMAKE_BINARY_DIR}/font/IPA_Font_License.txt")
set(veldamo_font_texts
  ${PROJECT_SOURCE_DIR}/puzzle/include/puzzle/texts.h ${PROJECT_SOURCE_DIR}/ui/include/ui/form1_layout.h
  ${PROJECT_SOURCE_DIR}/ui/include/ui/form1.h ${CMAKE_CURRENT_SOURCE_DIR}/web/src/page.js
  ${CMAKE_CURRENT_SOURCE_DIR}/web/site/index.html)
add_custom_command(OUTPUT "${veldamo_font}" "${veldamo_font}.base64" "${veldamo_font_license}"
  COMMAND ${VELDAMO_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/font.py "${veldamo_font}"
          ${VELDAMO_GOTHIC_FONT} ${VELDAMO_GOTHIC_COPYRIGHT} ${veldamo_font_texts}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/font.py ${veldamo_font_texts}
  COMMENT "Cutting the page's gothic from IPAGothic"
  VERBATIM)

# The gothics of Korean and Simplified Chinese, cut from Noto Sans Mono CJK
# (the faces the desktop game takes in those languages) down to the
# characters of their catalogs, under the SIL Open Font License.
set(VELDAMO_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH
  "Noto Sans CJK, whose Mono KR and SC faces the page's Hangul and Hans are cut from")
set(VELDAMO_CJK_COPYRIGHT /usr/share/doc/fonts-noto-cjk/copyright CACHE FILEPATH
  "The copyright file of Noto Sans CJK's package, which holds its license")
if(NOT EXISTS "${VELDAMO_CJK_FONT}" OR NOT EXISTS "${VELDAMO_CJK_COPYRIGHT}")
  message(FATAL_ERROR "The browser build cuts its Hangul and Hans fonts from ${VELDAMO_CJK_FONT} "
    "(fonts-noto-cjk; tools/setup.sh --web installs it)")
endif()
set(veldamo_script_fonts)
foreach(script "hangul|VELDAMO Hangul|6|ko" "hans|VELDAMO Hans|7|zh_CN")
  string(REPLACE "|" ";" script "${script}")
  list(GET script 0 file)
  list(GET script 1 family)
  list(GET script 2 index)
  list(GET script 3 language)
  set(out "${CMAKE_BINARY_DIR}/font/veldamo-${file}.woff2")
  add_custom_command(OUTPUT "${out}" "${out}.base64"
    COMMAND ${VELDAMO_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/font.py --family ${family}
            --index ${index} --license SIL-1.1 --license-out OFL.txt --translations "${out}"
            ${VELDAMO_CJK_FONT} ${VELDAMO_CJK_COPYRIGHT} ${PROJECT_SOURCE_DIR}/po/${language}.po
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/font.py ${PROJECT_SOURCE_DIR}/po/${language}.po
    COMMENT "Cutting the page's ${family} from Noto Sans Mono CJK"
    VERBATIM)
  list(APPEND veldamo_script_fonts "${out}")
endforeach()

# The site: the page, with its style and script inline, veldamo.wasm, the
# fonts with their licenses and notes, and the catalogs (lang/).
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
            -DSCRIPT=${script} -DSINGLE=${single} -DFONT=${veldamo_font}.base64
            -DLICENSE=${veldamo_font_license} "-DCATALOGS=${VELDAMO_CATALOG_FILES}" -DOUT=${out}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/web/inline_page.cmake
    DEPENDS ${ARGN} ${veldamo_page_sources} "${veldamo_font}" ${veldamo_catalogs_base64}
    VERBATIM)
endfunction()
veldamo_inline_page("${veldamo_site}/index.html" "${veldamo_program}/veldamo.js" OFF veldamo)
add_custom_command(OUTPUT "${veldamo_site}/veldamo.wasm"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${veldamo_program}/veldamo.wasm" "${veldamo_site}"
  DEPENDS veldamo
  VERBATIM)
set(veldamo_site_font_files "${veldamo_site}/veldamo-gothic.woff2" "${veldamo_site}/FONT.txt"
  "${veldamo_site}/IPA_Font_License.txt" "${veldamo_site}/veldamo-hangul.woff2"
  "${veldamo_site}/veldamo-hans.woff2" "${veldamo_site}/OFL.txt")
add_custom_command(OUTPUT ${veldamo_site_font_files}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${veldamo_font}" "${veldamo_font_license}"
          ${veldamo_script_fonts} "${CMAKE_BINARY_DIR}/font/OFL.txt"
          ${CMAKE_CURRENT_SOURCE_DIR}/web/site/FONT.txt "${veldamo_site}"
  DEPENDS "${veldamo_font}" ${veldamo_script_fonts} web/site/FONT.txt
  VERBATIM)
set(veldamo_site_catalogs)
set(veldamo_catalog_names)
foreach(mo IN LISTS VELDAMO_CATALOG_FILES)
  get_filename_component(name "${mo}" NAME)
  list(APPEND veldamo_site_catalogs "${veldamo_site}/lang/${name}")
  list(APPEND veldamo_catalog_names "lang/${name}")
endforeach()
set(veldamo_catalogs_base64)
foreach(mo IN LISTS VELDAMO_CATALOG_FILES)
  add_custom_command(OUTPUT "${mo}.base64"
    COMMAND ${VELDAMO_FONT_PYTHON} -c
      "import base64, sys; open(sys.argv[2], 'w').write(base64.b64encode(open(sys.argv[1], 'rb').read()).decode())"
      "${mo}" "${mo}.base64"
    DEPENDS "${mo}"
    VERBATIM)
  list(APPEND veldamo_catalogs_base64 "${mo}.base64")
endforeach()
add_custom_command(OUTPUT ${veldamo_site_catalogs}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${veldamo_site}/lang"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELDAMO_CATALOG_FILES} "${veldamo_site}/lang"
  DEPENDS ${VELDAMO_CATALOG_FILES}
  VERBATIM)

# The installed page: its manifest, its icons made from the program's icon
# (tools/web/app_icons.cpp, on the window's face colour where a launcher
# masks them), and the worker that keeps the site for offline play, its
# cache named by the files' contents.
set(veldamo_site_icons "${veldamo_site}/icon-192.png" "${veldamo_site}/icon-512.png"
  "${veldamo_site}/icon-maskable-192.png" "${veldamo_site}/icon-maskable-512.png")
add_custom_command(OUTPUT ${veldamo_site_icons}
  COMMAND veldamo_app_icons ${PROJECT_SOURCE_DIR}/resources/mainicon.ico f0f0f0 "${veldamo_site}"
  DEPENDS veldamo_app_icons ${PROJECT_SOURCE_DIR}/resources/mainicon.ico
  COMMENT "Making the installed page's icons"
  VERBATIM)
add_custom_command(OUTPUT "${veldamo_site}/veldamo.webmanifest"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/site/veldamo.webmanifest
          "${veldamo_site}"
  DEPENDS web/site/veldamo.webmanifest
  VERBATIM)
set(veldamo_worker_files index.html veldamo.wasm veldamo.webmanifest icon-192.png icon-512.png
  icon-maskable-192.png icon-maskable-512.png veldamo-gothic.woff2 FONT.txt IPA_Font_License.txt
  veldamo-hangul.woff2 veldamo-hans.woff2 OFL.txt ${veldamo_catalog_names})
set(veldamo_worker_inputs "")
foreach(file IN LISTS veldamo_worker_files)
  list(APPEND veldamo_worker_inputs "${veldamo_site}/${file}")
endforeach()
add_custom_command(OUTPUT "${veldamo_site}/veldamo-worker.js"
  COMMAND ${CMAKE_COMMAND} -DSITE=${veldamo_site} "-DFILES=${veldamo_worker_files}"
          -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/site/veldamo-worker.js
          -DOUT=${veldamo_site}/veldamo-worker.js -P ${CMAKE_CURRENT_SOURCE_DIR}/web/worker.cmake
  DEPENDS ${veldamo_worker_inputs} web/site/veldamo-worker.js web/worker.cmake
  COMMENT "Writing the site's worker"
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
  ${veldamo_site_font_files} ${veldamo_site_catalogs} ${veldamo_site_icons} "${veldamo_site}/veldamo.webmanifest"
  "${veldamo_site}/veldamo-worker.js" "${veldamo_single_page}")
