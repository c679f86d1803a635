# Writes OUT, the page with the style sheet STYLE and the script SCRIPT
# inline, so that the first frame waits for no fetch but the WebAssembly's.
# With SINGLE the script holds its WebAssembly, the style holds the font
# (FONT, base64) and the page ends with the font's LICENSE, the catalogs
# (CATALOGS, .mo files, each with its .mo.base64 beside it) go inside, and the page plays from disk,
# with no manifest and no worker; otherwise the page preloads veldamo.wasm
# from beside it and fetches a catalog from lang/ once it is chosen.
file(READ "${PAGE}" page)
file(READ "${STYLE}" style)
file(READ "${SCRIPT}" script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script and cannot go inline")
endif()
if(SINGLE)
  string(REGEX REPLACE "<link rel=\"preload\" href=\"veldamo.wasm\"[^>]*>\n" "" page "${page}")
  # From disk there is nothing to install: no manifest, so no worker.
  string(REGEX REPLACE "<link rel=\"manifest\"[^>]*>\n" "" page "${page}")
  file(READ "${FONT}" font)
  string(STRIP "${font}" font)
  string(REPLACE "url(\"veldamo-gothic.woff2\")" "url(data:font/woff2;base64,${font})" style "${style}")
  # The Hangul and Hans cuts stay on the site: from disk the system's own
  # CJK fonts draw those languages.
  string(REGEX REPLACE "/\\* The Hangul and Simplified[^@]*@font-face {[^}]*}\n@font-face {[^}]*}\n" ""
    style "${style}")
  set(catalogs "")
  foreach(mo IN LISTS CATALOGS)
    get_filename_component(language "${mo}" NAME_WE)
    file(READ "${mo}.base64" encoded)
    string(STRIP "${encoded}" encoded)
    string(APPEND catalogs "<script type=\"application/octet-stream\" id=\"veldamo-catalog-${language}\">${encoded}</script>\n")
  endforeach()
  string(REPLACE "<main id=\"veldamo\"></main>\n" "<main id=\"veldamo\"></main>\n${catalogs}" page "${page}")
  file(READ "${LICENSE}" license)
  string(APPEND page "<!--\nThe font \"VELDAMO Gothic\" in this page is cut down from IPAGothic 003.03 and\n"
    "licensed under the IPA Font License Agreement v1.0:\n\n${license}-->\n")
endif()
string(REPLACE "<link rel=\"stylesheet\" href=\"veldamo.css\">" "<style>\n${style}</style>" page "${page}")
string(REPLACE "<script src=\"veldamo.js\"></script>" "<script>\n${script}</script>" page "${page}")
file(WRITE "${OUT}.new" "${page}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
