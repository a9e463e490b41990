# Wayland protocol clients generated at build time by wayland-scanner from
# the protocol's XML description, as a Debian package ships it.
#
# tintora_wayland_client_protocol(TARGET XML): adds the client code of the
# protocol in XML to TARGET, whose sources include "<name>-client-protocol.h".
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TINTORA_WAYLAND_CLIENT IMPORTED_TARGET wayland-client)
pkg_get_variable(TINTORA_WAYLAND_SCANNER wayland-scanner wayland_scanner)

function(tintora_wayland_client_protocol target xml)
  if(NOT TINTORA_WAYLAND_SCANNER)
    message(FATAL_ERROR "wayland-scanner not found (Debian package libwayland-bin)")
  endif()
  get_filename_component(name ${xml} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  set(header ${folder}/${name}-client-protocol.h)
  set(code ${folder}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TINTORA_WAYLAND_SCANNER} client-header ${xml} ${header}
    DEPENDS ${xml} VERBATIM)
  add_custom_command(OUTPUT ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TINTORA_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml} VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
