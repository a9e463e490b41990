# What `cmake --install` puts beside the program; the Debian package (debian/)
# installs the same. The version is the project's.

set(TINTORA_APP_ID org.tintora.Tintora)
# The date of the release that the metainfo and the man page name.
set(TINTORA_RELEASE_DATE 2026-12-22)

set(TINTORA_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set(TINTORA_GENERATED_DATA_DIR ${CMAKE_BINARY_DIR}/data)

# The desktop entry and the metainfo in English, which the build then fills
# with the translations.
set(TINTORA_ENGLISH_DATA_DIR ${TINTORA_GENERATED_DATA_DIR}/english)
configure_file(${TINTORA_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml.in
               ${TINTORA_ENGLISH_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml @ONLY)
configure_file(${TINTORA_DATA_DIR}/tintora.1.in ${TINTORA_GENERATED_DATA_DIR}/tintora.1 @ONLY)
configure_file(${TINTORA_DATA_DIR}/${TINTORA_APP_ID}.desktop.in
               ${TINTORA_ENGLISH_DATA_DIR}/${TINTORA_APP_ID}.desktop @ONLY)

include(cmake/DesktopFileTranslations.cmake)
tintora_translate_desktop_files(TARGET tintora_desktop_files
  DESKTOP_TEMPLATE ${TINTORA_ENGLISH_DATA_DIR}/${TINTORA_APP_ID}.desktop
  METAINFO_TEMPLATE ${TINTORA_ENGLISH_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml
  DESKTOP_OUTPUT ${TINTORA_GENERATED_DATA_DIR}/${TINTORA_APP_ID}.desktop
  METAINFO_OUTPUT ${TINTORA_GENERATED_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml
  TS_FILES ${TINTORA_TRANSLATION_SOURCES})

# Debian installs manual pages compressed; -n keeps the time stamp out, so the
# package is the same from one build to the next.
add_custom_command(
  OUTPUT ${TINTORA_GENERATED_DATA_DIR}/tintora.1.gz
  COMMAND gzip -9 -n -k -f ${TINTORA_GENERATED_DATA_DIR}/tintora.1
  DEPENDS ${TINTORA_GENERATED_DATA_DIR}/tintora.1
  VERBATIM)
add_custom_target(tintora_man_page ALL DEPENDS ${TINTORA_GENERATED_DATA_DIR}/tintora.1.gz)

install(FILES ${TINTORA_GENERATED_DATA_DIR}/${TINTORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TINTORA_GENERATED_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TINTORA_DATA_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${TINTORA_GENERATED_DATA_DIR}/tintora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
