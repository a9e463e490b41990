#!/usr/bin/env bash
# With no window manager the eyedropper itself puts the main window in front
# of the overlay: a click on a component box reaches the box, not the overlay.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

# The overlay as a mapped top-level window of the screen's size (no window
# manager keeps a client list here).
overlay_mapped() {
    local size
    size=$(xwininfo -root | awk '/^  Width/{w=$2} /^  Height/{h=$2} END{print w "x" h}')
    xwininfo -root -children | grep -q "(\"tintora\" \"tintora\")  ${size}+0+0"
}

start_app
main=$(wait_for_window Tintora)
click_eyedropper "$main"
for _ in $(seq 100); do overlay_mapped && break; sleep 0.05; done
overlay_mapped || fail "the overlay is not shown"

click_control "$main" 360 1920 735 285
xdotool key ctrl+a
xdotool type 77
expect_colour "$main" "#4D0000" "77" "typed into the red box over the overlay"
overlay_mapped || fail "the click on the main window reached the overlay"
echo "main window in front with no window manager"
