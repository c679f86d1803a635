# Checks the catalogs: the template written afresh from the sources has the
# same messages as po/veldamo.pot; each language's catalog has every one of
# them translated (msgcmp), and msgfmt --check finds no error, untranslated
# or fuzzy message in it.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(fresh "${WORK_DIR}/veldamo.pot")
execute_process(COMMAND "${CMAKE_COMMAND}" -DXGETTEXT=${XGETTEXT} -DPO_DIR=${PO_DIR}
  -DSOURCE_DIR=${SOURCE_DIR} -DVERSION=${VERSION} -DOUT=${fresh} -P "${PO_DIR}/xgettext.cmake"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the template could not be written")
endif()
set(failures "")
foreach(pair "${PO_DIR}/veldamo.pot;${fresh}" "${fresh};${PO_DIR}/veldamo.pot")
  list(GET pair 0 have)
  list(GET pair 1 want)
  execute_process(COMMAND "${MSGCMP}" --use-untranslated "${have}" "${want}"
    RESULT_VARIABLE result ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(APPEND failures "po/veldamo.pot is not the sources' template; build the target veldamo-pot:\n${out}")
  endif()
endforeach()
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
  set(po "${PO_DIR}/${language}.po")
  execute_process(COMMAND "${MSGCMP}" "${po}" "${fresh}" RESULT_VARIABLE result ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(APPEND failures "${language}: messages of the sources missing or untranslated:\n${out}")
  endif()
  execute_process(COMMAND "${MSGFMT}" --check --statistics -o "${WORK_DIR}/${language}.mo" "${po}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR out MATCHES "untranslated|fuzzy")
    string(APPEND failures "${language}: ${out}")
  endif()
  message(STATUS "${language}: ${out}")
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
