# KDE Plasma headless: KWin on its virtual backend with Xwayland, and
# plasmashell drawing the desktop.
tintora_add_desktop_test(e2e_plasmashell_desktop_colour plasmashell_desktop_colour_test.sh)
set_tests_properties(e2e_plasmashell_desktop_colour PROPERTIES TIMEOUT 120)

# KWin's fake input, through which the KWin tests click and press keys; its
# client code is generated from the protocol's description that Debian ships.
add_executable(tintora_kwin_fake_input helpers/kwin_fake_input.cpp)
tintora_wayland_client_protocol(tintora_kwin_fake_input
  /usr/share/plasma-wayland-protocols/fake-input.xml)
target_link_libraries(tintora_kwin_fake_input PRIVATE PkgConfig::TINTORA_WAYLAND_CLIENT
  tintora_warnings)

# tintora_add_kwin_test(name timeout script [args...]): a KWin test with the
# fake input and the app's desktop entry as the build installs it, read where
# it is.
function(tintora_add_kwin_test name timeout script)
  tintora_add_desktop_test(${name} ${script} ${ARGN})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
    "TINTORA_FAKE_INPUT=$<TARGET_FILE:tintora_kwin_fake_input>"
    "TINTORA_DESKTOP_ENTRY=${CMAKE_SOURCE_DIR}/data/org.tintora.Tintora.desktop.in"
    "SESSION_PASS=TINTORA_DESKTOP_ENTRY")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
endfunction()

# `tintora --pick` in KWin: through KWin's screenshot (the app's entry
# installed) at output scale 1 and 2, over two outputs, and on Xwayland.
foreach(case IN ITEMS scale1 scale2 two_outputs xwayland)
  list(APPEND kwin_cases "e2e_kwin_screenshot2_pick_${case}:screenshot2_${case}")
endforeach()
# Without the entry: through the portal, and with no Pictures folder for the
# portal through KWin's own colour picker.
list(APPEND kwin_cases "e2e_kwin_portal_pick:portal" "e2e_kwin_colour_picker:colour_picker")
foreach(entry IN LISTS kwin_cases)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 case)
  tintora_add_kwin_test(${name} 180 kwin_pick_test.sh ${case})
endforeach()

# The main window's eyedropper and loupe, and `tintora --pick --copy` with the
# clipboard after it, through KWin's screenshot (the app's entry installed).
tintora_add_kwin_test(e2e_kwin_eyedropper_pick 120 kwin_eyedropper_test.sh)
tintora_add_kwin_test(e2e_kwin_pick_copy 120 kwin_pick_copy_test.sh)
