#!/usr/bin/env bash
# The eyedropper in a headless GNOME Shell session: the frozen copy comes from
# the shell's own screenshot through the desktop portal and GNOME's portal
# backend, with the screenshot permission stored as a user's "allow" leaves
# it. The shell draws the background; a window of the paint helper on the last
# monitor shows two patches whose red and blue differ. Each pick is read back
# exactly.
#   gnome_shell_portal_pick_test.sh ["WxH WxH ..."]   the monitors, left to right
source "$(dirname "$0")/lib/gnome_session.sh"
gnome_session_enter "$@"
GNOME_MONITORS=${1:-1280x1024}
gnome_session_start '#2040C0' yes

# The monitors as Xwayland lays them out: "X Y W H" each.
monitors() {
    xrandr --listmonitors | sed -n 's|.* \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*+\([0-9]*\)+\([0-9]*\) .*|\3 \4 \1 \2|p'
}
mapfile -t MONITORS < <(monitors)
[[ ${#MONITORS[@]} -eq $(wc -w <<<"$GNOME_MONITORS") ]] || fail "monitors: ${MONITORS[*]}"

read -r last_left _ <<<"${MONITORS[-1]}"
start_patches $((last_left + 100)) 300 200 100 C81030 123456
files_before
start_app
main=$(wait_for_window Tintora)

# pick_at X Y HTML: one use of the eyedropper, a press at X, Y, and the code.
pick_at() {
    click_eyedropper "$main"
    # One overlay a monitor, each full screen over the whole monitor, the
    # shell's top bar too, so the pixel under the pointer is the copy's pixel
    # at the same place.
    wait_overlays ${#MONITORS[@]}
    click_at "$1" "$2"
    wait_overlays 0
    expect_colour "$main" "$3" "" "pick at $1,$2"
}
# Just below the shell's top bar: an overlay kept below the bar would show
# the bar here.
for monitor in "${MONITORS[@]}"; do
    read -r left top _ <<<"$monitor"
    pick_at $((left + 20)) $((top + 40)) "#2040C0"
done
pick_at $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030"
pick_at $((PATCH_X + 150)) $((PATCH_Y + 50)) "#123456"
kill -0 "$APP_PID" || fail "the app ended"
# The portal saved each screenshot into the home; the app removed them.
expect_nothing_left
echo "GNOME Shell portal picks exact on ${#MONITORS[@]} monitor(s); no screenshot left"
