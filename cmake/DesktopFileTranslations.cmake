# The desktop entry and the AppStream metainfo with the languages of the
# program's own translation files, written at build time by
# TranslateDesktopFiles.cmake. Their texts are marked for lupdate in
# data/desktop_file_texts.cpp, so translators meet them in the same files.

# Qt6::lconvert comes with Qt's LinguistTools, which the top level finds.
find_program(TINTORA_MSGFMT msgfmt REQUIRED)
find_program(TINTORA_MSGGREP msggrep REQUIRED)

# tintora_translate_desktop_files(TARGET <name>
#     DESKTOP_TEMPLATE <file> METAINFO_TEMPLATE <file>
#     DESKTOP_OUTPUT <file> METAINFO_OUTPUT <file> TS_FILES <file>...)
# adds the target that writes the two outputs from the English templates and
# the translation files, whenever one of them changes.
function(tintora_translate_desktop_files)
  cmake_parse_arguments(ARG ""
    "TARGET;DESKTOP_TEMPLATE;METAINFO_TEMPLATE;DESKTOP_OUTPUT;METAINFO_OUTPUT" "TS_FILES" ${ARGN})
  set(script ${CMAKE_SOURCE_DIR}/cmake/TranslateDesktopFiles.cmake)
  set(its_dir ${CMAKE_SOURCE_DIR}/data/gettext)
  list(JOIN ARG_TS_FILES "|" ts_files)
  add_custom_command(
    OUTPUT ${ARG_DESKTOP_OUTPUT} ${ARG_METAINFO_OUTPUT}
    COMMAND ${CMAKE_COMMAND}
            -DTS_FILES=${ts_files}
            -DDESKTOP_TEMPLATE=${ARG_DESKTOP_TEMPLATE}
            -DMETAINFO_TEMPLATE=${ARG_METAINFO_TEMPLATE}
            -DDESKTOP_OUTPUT=${ARG_DESKTOP_OUTPUT}
            -DMETAINFO_OUTPUT=${ARG_METAINFO_OUTPUT}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${ARG_TARGET}.dir/po
            -DITS_DIR=${its_dir}
            -DLCONVERT=$<TARGET_FILE:Qt6::lconvert>
            -DMSGGREP=${TINTORA_MSGGREP}
            -DMSGFMT=${TINTORA_MSGFMT}
            -P ${script}
    DEPENDS ${script} ${ARG_TS_FILES} ${ARG_DESKTOP_TEMPLATE} ${ARG_METAINFO_TEMPLATE}
            ${its_dir}/its/tintora-metainfo.its ${its_dir}/its/tintora-metainfo.loc
    COMMENT "Translating the desktop entry and the metainfo"
    VERBATIM)
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${ARG_DESKTOP_OUTPUT} ${ARG_METAINFO_OUTPUT})
endfunction()
