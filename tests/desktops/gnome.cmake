# GNOME Shell headless, with the desktop portal and GNOME's portal backend.
# One at a time: each runs a whole shell on the software renderer.
# gnome_shell_test(NAME SCRIPT [ARGS...])
function(gnome_shell_test name script)
  tintora_add_desktop_test(e2e_gnome_shell_${name} gnome_shell_${script}_test.sh ${ARGN})
  set_tests_properties(e2e_gnome_shell_${name} PROPERTIES TIMEOUT 120 RESOURCE_LOCK gnome_shell)
endfunction()

gnome_shell_test(portal_pick portal_pick)
# Two monitors side by side, of different sizes: an overlay each.
gnome_shell_test(portal_pick_two_monitors portal_pick "1280x1024 1024x768")
gnome_shell_test(pick_colour pick_colour)
gnome_shell_test(desktop_colour desktop_colour)
# tintora --pick --copy and the clipboard after it, the app on Xwayland and on Wayland.
gnome_shell_test(pick_copy_xcb pick_copy xcb)
gnome_shell_test(pick_copy_wayland pick_copy wayland)
# The main window on Wayland with the shell's banners on: one click picks.
gnome_shell_test(pick_with_banners banner_pick)
