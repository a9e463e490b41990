# The program's translations: one Qt Linguist source per language in
# translations/ (tintora_<language>.ts), compiled at build time into .qm files
# in the build's translations/ folder and embedded in the program under :/i18n.
#
#   cmake --build build --target update_translations    # the .ts follow the sources
#
# lupdate reads every file under src/; TINTORA_TRANSLATE_NOOP, the marker of
# the libraries on no toolkit, counts as Qt's QT_TRANSLATE_NOOP. Source
# locations are left out of the .ts files, so that they change only when a
# text does. lrelease takes finished translations only: an unfinished one
# shows the English text.
set(TINTORA_TRANSLATION_LANGUAGES de fr es it pt_BR pl ru zh_CN ja nl)
set(TINTORA_TRANSLATION_SOURCES "")
foreach(language IN LISTS TINTORA_TRANSLATION_LANGUAGES)
  list(APPEND TINTORA_TRANSLATION_SOURCES ${CMAKE_SOURCE_DIR}/translations/tintora_${language}.ts)
endforeach()
set(TINTORA_TRANSLATIONS_BINARY_DIR ${CMAKE_BINARY_DIR}/translations)
set(TINTORA_LRELEASE_OPTIONS -nounfinished)

function(tintora_embed_translations target)
  set(ts_files ${TINTORA_TRANSLATION_SOURCES})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp
       ${CMAKE_SOURCE_DIR}/src/*.h)
  # The desktop entry's and the metainfo's texts, for lupdate only.
  list(APPEND sources ${CMAKE_SOURCE_DIR}/data/desktop_file_texts.cpp)
  qt_add_lupdate(${target}
    TS_FILES ${ts_files}
    SOURCES ${sources}
    INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src
    OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TINTORA_TRANSLATE_NOOP)
  set_source_files_properties(${ts_files} PROPERTIES
    OUTPUT_LOCATION ${TINTORA_TRANSLATIONS_BINARY_DIR})
  qt_add_lrelease(${target}
    TS_FILES ${ts_files}
    QM_FILES_OUTPUT_VARIABLE qm_files
    OPTIONS ${TINTORA_LRELEASE_OPTIONS})
  qt_add_resources(${target} tintora_translations
    PREFIX /i18n
    BASE ${TINTORA_TRANSLATIONS_BINARY_DIR}
    FILES ${qm_files})
endfunction()
