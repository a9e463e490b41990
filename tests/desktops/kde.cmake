# KDE Plasma headless: KWin on its virtual backend with Xwayland, and
# plasmashell drawing the desktop.
find_package(Qt6 REQUIRED COMPONENTS DBus Gui)
add_executable(tintora_kwin_pixel helpers/kwin_pixel.cpp)
target_link_libraries(tintora_kwin_pixel PRIVATE Qt6::DBus Qt6::Gui tintora_warnings)
add_test(NAME e2e_plasmashell_desktop_colour
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/plasmashell_desktop_colour_test.sh)
set_tests_properties(e2e_plasmashell_desktop_colour PROPERTIES
  ENVIRONMENT "TINTORA_BIN=$<TARGET_FILE:tintora>;TINTORA_PAINT=$<TARGET_FILE:tintora_paint_screen>;TINTORA_KWIN_PIXEL=$<TARGET_FILE:tintora_kwin_pixel>"
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS desktop)
