# KDE Plasma headless: KWin on its virtual backend with Xwayland, and
# plasmashell drawing the desktop.
tintora_add_desktop_test(e2e_plasmashell_desktop_colour plasmashell_desktop_colour_test.sh)
set_tests_properties(e2e_plasmashell_desktop_colour PROPERTIES TIMEOUT 120)
