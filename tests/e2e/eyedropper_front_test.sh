#!/usr/bin/env bash
# While the eyedropper is up, the main window is in front of the overlay,
# active and usable, with "&Always On Top" off and on.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

"$TINTORA_PAINT" root 2040C0
start_app
main=$(wait_for_window Tintora)

# At the start the mark is on and the window not topmost; the first choice
# takes the mark off (still not topmost), the second makes it topmost.
for state in "checked, not topmost" "unchecked" "topmost"; do
    case "$state" in
    unchecked) choose_always_on_top "$main"; ! is_topmost "$main" || fail "topmost after one choice" ;;
    topmost) choose_always_on_top "$main"; is_topmost "$main" || fail "not topmost after two choices" ;;
    esac
    click_eyedropper "$main"
    wait_overlay shown
    overlay=$(overlay_id)
    in_front "$main" "$overlay" || fail "$state: the overlay covers the main window"
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')
    [[ $((active)) -eq $((main)) ]] || fail "$state: the main window is not active"

    # Typing and clicking reach the main window, not the overlay.
    click_control "$main" 360 1920 735 285
    xdotool key ctrl+a
    xdotool type 200
    expect_colour "$main" "#C80000" "200" "$state: typed into the red box"
    [[ -n "$(overlay_id)" ]] || fail "$state: a click on the main window closed the overlay"

    click_eyedropper "$main"
    wait_overlay gone
done
echo "main window in front of the overlay in every always-on-top state"
