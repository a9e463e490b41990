# What `cmake --install` puts beside the program, and the Debian package that
# CPack makes of it (`cpack -G DEB`). The version is the project's.

set(TINTORA_APP_ID org.tintora.Tintora)
# The date of the release that the metainfo and the man page name.
set(TINTORA_RELEASE_DATE 2026-12-22)

set(TINTORA_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set(TINTORA_GENERATED_DATA_DIR ${CMAKE_BINARY_DIR}/data)

configure_file(${TINTORA_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml.in
               ${TINTORA_GENERATED_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml @ONLY)
configure_file(${TINTORA_DATA_DIR}/tintora.1.in ${TINTORA_GENERATED_DATA_DIR}/tintora.1 @ONLY)

# Debian installs manual pages compressed; -n keeps the time stamp out, so the
# package is the same from one build to the next.
add_custom_command(
  OUTPUT ${TINTORA_GENERATED_DATA_DIR}/tintora.1.gz
  COMMAND gzip -9 -n -k -f ${TINTORA_GENERATED_DATA_DIR}/tintora.1
  DEPENDS ${TINTORA_GENERATED_DATA_DIR}/tintora.1
  VERBATIM)
add_custom_target(tintora_man_page ALL DEPENDS ${TINTORA_GENERATED_DATA_DIR}/tintora.1.gz)

install(FILES ${TINTORA_DATA_DIR}/${TINTORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TINTORA_GENERATED_DATA_DIR}/${TINTORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TINTORA_DATA_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${TINTORA_GENERATED_DATA_DIR}/tintora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME tintora)
set(CPACK_PACKAGE_VENDOR "The Tintora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose, pick and convert colours")
# The long description, in lines short enough for package managers.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tintora composes a colour from red, green and blue (typed, stepped, chosen"
  "in the colour dialog or picked from any pixel of the screen with an"
  "eyedropper) and shows it at once as a swatch, as an HTML colour code and as"
  "the decimal colour value that an instant messenger keeps."
  "The colour goes to and from the clipboard, can be tried on a sample text and"
  "can become the desktop colour. A second window edits the messenger's"
  "message colours and font, kept in its Wine registry.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tintora developers <tintora@users.noreply.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps. Qt loads its
# platform plugin (xcb, wayland) at run time, which no tool can see, and
# libqt6gui6 only recommends the package that holds it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)
