# GNOME Shell headless, with the desktop portal and GNOME's portal backend.
# One at a time: each runs a whole shell on the software renderer.
foreach(name portal_pick pick_colour desktop_colour)
  add_test(NAME e2e_gnome_shell_${name}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gnome_shell_${name}_test.sh)
  set_tests_properties(e2e_gnome_shell_${name} PROPERTIES
    ENVIRONMENT "TINTORA_BIN=$<TARGET_FILE:tintora>;TINTORA_PAINT=$<TARGET_FILE:tintora_paint_screen>"
    SKIP_RETURN_CODE 77 TIMEOUT 120 RESOURCE_LOCK gnome_shell LABELS real_desktop)
endforeach()
