# KDE Plasma headless: KWin on its virtual backend with Xwayland, and
# plasmashell drawing the desktop.
add_test(NAME e2e_plasmashell_desktop_colour
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/plasmashell_desktop_colour_test.sh)
set_tests_properties(e2e_plasmashell_desktop_colour PROPERTIES
  ENVIRONMENT "TINTORA_BIN=$<TARGET_FILE:tintora>;TINTORA_PAINT=$<TARGET_FILE:tintora_paint_screen>"
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS real_desktop)
