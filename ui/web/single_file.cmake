# Writes OUT, the page as one file that plays from disk: PAGE with the style
# sheet STYLE and the script SCRIPT (which holds its WebAssembly) inline.
file(READ "${PAGE}" page)
file(READ "${STYLE}" style)
file(READ "${SCRIPT}" script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script and cannot go inline")
endif()
# The WebAssembly is inside the script: nothing to fetch ahead.
string(REGEX REPLACE "<link rel=\"preload\" href=\"veldamo.wasm\"[^>]*>\n" "" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"veldamo.css\">" "<style>\n${style}</style>" page "${page}")
string(REPLACE "<script src=\"veldamo.js\"></script>" "<script>\n${script}</script>" page "${page}")
file(WRITE "${OUT}" "${page}")
