# Writes OUT, the page with the style sheet STYLE and the script SCRIPT
# inline, so that the first frame waits for no fetch but the WebAssembly's.
# With SINGLE the script holds its WebAssembly and the page plays from disk;
# otherwise the page preloads veldamo.wasm from beside it.
file(READ "${PAGE}" page)
file(READ "${STYLE}" style)
file(READ "${SCRIPT}" script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script and cannot go inline")
endif()
if(SINGLE)
  string(REGEX REPLACE "<link rel=\"preload\" href=\"veldamo.wasm\"[^>]*>\n" "" page "${page}")
endif()
string(REPLACE "<link rel=\"stylesheet\" href=\"veldamo.css\">" "<style>\n${style}</style>" page "${page}")
string(REPLACE "<script src=\"veldamo.js\"></script>" "<script>\n${script}</script>" page "${page}")
file(WRITE "${OUT}.new" "${page}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
