#!/usr/bin/env bash
# The eyedropper in a headless GNOME Shell session: the frozen copy comes from
# the shell's own screenshot through the desktop portal and GNOME's portal
# backend, with the screenshot permission stored as a user's "allow" leaves
# it. The shell draws the background; a window of the paint helper shows two
# patches whose red and blue differ. Each pick is read back exactly.
source "$(dirname "$0")/lib/gnome_session.sh"
gnome_session_enter "$@"
gnome_session_start '#2040C0' yes

start_patches 100 300 200 100 C81030 123456

start_app
main=$(wait_for_window Tintora)

# pick_at X Y HTML: one use of the eyedropper, a press at X, Y, and the code.
pick_at() {
    click_eyedropper "$main"
    wait_overlay shown
    # The overlay covers the whole monitor, the shell's top bar too, so the
    # pixel under the pointer is the copy's pixel at the same place.
    click_at "$1" "$2"
    wait_overlay gone
    expect_colour "$main" "$3" "" "pick at $1,$2"
}
# Just below the shell's top bar: an overlay kept below the bar would show
# the bar here.
pick_at 20 40 "#2040C0"
pick_at $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030"
pick_at $((PATCH_X + 150)) $((PATCH_Y + 50)) "#123456"
kill -0 "$APP_PID" || fail "the app ended"
echo "GNOME Shell portal picks exact"
