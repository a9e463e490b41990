#!/usr/bin/env bash
# The start through the overlay: the main window at its stored place and
# client size, "&Always On Top" checked while the window is not topmost, and no
# overlay left. Closing the main window with the overlay up ends the program.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

start_app
main=$(wait_for_window Tintora)
sleep 0.3
# Stored client place 8130, 735 and size 5655 x 4275 twips.
[[ "$(origin "$main")" == "$((8130 * SCALE / 15)) $((735 * SCALE / 15))" ]] ||
    fail "main window at $(origin "$main")"
size=$(xwininfo -id "$main" | awk '/^  Width/{w=$2} /^  Height/{h=$2} END{print w "x" h}')
[[ "$size" == "$((5655 * SCALE / 15))x$((4275 * SCALE / 15))" ]] || fail "client size $size"
[[ -z "$(overlay_id)" ]] || fail "an overlay is left on the screen"
[[ "$(stacking | wc -w)" -eq 1 ]] || fail "windows on the screen: $(stacking)"
expect_colour "$main" "#000000" "0" "start"

! is_topmost "$main" || fail "topmost at the start"
# The mark is on: the first choice takes it off and leaves the window as it
# is; only the second makes it topmost.
choose_always_on_top "$main"
! is_topmost "$main" || fail "topmost after the first choice"
choose_always_on_top "$main"
is_topmost "$main" || fail "not topmost after the second choice"

click_eyedropper "$main"
wait_overlay shown
xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.05
done
! kill -0 "$APP_PID" 2>/dev/null || fail "the app still runs after its main window closed"
[[ -z "$(overlay_id)" ]] || fail "the overlay outlived the main window"
echo "start state and end checked"
