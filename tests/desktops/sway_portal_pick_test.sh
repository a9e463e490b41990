#!/usr/bin/env bash
# The eyedropper in a real sway session, through the real desktop portal and
# its wlroots backend: each click of "Eyedropper" asks the portal for a
# screenshot, the overlay covers every output with it, and a click picks the
# pixel under the pointer. Picks of sway's solid background and of a client
# window whose halves are #C81030 and #3060A0 (red and blue differ, so a
# swapped byte order shows) must be exact, on both sides of the halves'
# border. Cases: scale1 (one output), scale2 (one output at scale 2, whose
# screenshot has twice the logical pixels), two_outputs (a second output at
# scale 2 beside an unscaled one, the window on the second), two_outputs_qt1.5
# (the same with the app at Qt's scale factor 1.5, under which Qt's logical
# outputs no longer touch). After the picks no screenshot file is left and
# the main window is not marked urgent.
set -euo pipefail
source "$(dirname "$0")/lib/sway_test.sh"

first_output="output HEADLESS-1 resolution 1280x1024 position 0 0 bg #123456 solid_color"
case "${1:-}" in
scale1)
    outputs=("$first_output scale 1")
    patch_x=20 patch_y=20 backgrounds=("20 400 #123456")
    ;;
scale2)
    outputs=("$first_output scale 2")
    patch_x=20 patch_y=20 backgrounds=("20 400 #123456" "639 511 #123456")
    ;;
two_outputs | two_outputs_qt1.5)
    export WLR_HEADLESS_OUTPUTS=2
    [[ "$1" == two_outputs_qt1.5 ]] && export TINTORA_APP_SCALE=1.5
    outputs=("$first_output scale 1"
        "output HEADLESS-2 resolution 1280x1024 position 1280 0 scale 2 bg #563412 solid_color")
    patch_x=1300 patch_y=20 backgrounds=("20 400 #123456" "1600 400 #563412" "1919 1023 #563412")
    ;;
*)
    echo "usage: $0 scale1|scale2|two_outputs|two_outputs_qt1.5" >&2
    exit 2
    ;;
esac

start_desktop "$patch_x" "$patch_y" "${outputs[@]}"
expected_overlays=${#outputs[@]}

# pick X Y HTML WHAT: the eyedropper, a click at X, Y, and the colour it gave.
pick() {
    echo "pick: $4" >&2
    click_eyedropper
    wait_overlays "$expected_overlays"
    # The app has read the backend's screenshot file and removed it.
    [[ -e "$WLR_SCREENSHOT" ]] && fail "$4: the portal's screenshot file was left behind"
    # A surface that sway maps under a resting pointer gets the pointer only
    # with the next motion: so a moment for the overlays' first frames, and
    # a motion onto the place from beside it.
    sleep 0.3
    # The main window, shown all along, is not asked to activate again, which
    # sway would show as an urgent mark on it while the overlay has the focus.
    [[ $(swaymsg -t get_tree | jq '[.. | objects | select(.app_id? == "org.tintora.Tintora"
        and .name? == "Tintora") | .urgent] | any') == false ]] ||
        fail "$4: the main window is marked urgent"
    move_to $(($1 + 1)) "$2"
    move_to "$1" "$2"
    pointer click 1
    wait_overlays 0
    expect_colour "$3" "$4"
}

pick $((patch_x + 50)) $((patch_y + 50)) "#C81030" "the patch's left half"
pick $((patch_x + 99)) $((patch_y + 99)) "#C81030" "the left half's last pixel"
pick $((patch_x + 100)) $((patch_y + 1)) "#3060A0" "the right half's first pixel"
for background in "${backgrounds[@]}"; do
    read -r x y colour <<<"$background"
    pick "$x" "$y" "$colour" "the background at $x, $y"
done
kill -0 "$APP_PID" || fail "the app ended"
expect_nothing_left "$WLR_SCREENSHOT"
echo "sway ($1): the portal's copy picked exactly; nothing left behind"
