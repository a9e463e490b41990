#!/usr/bin/env bash
# The eyedropper on one X screen of 2560 x 1024 cut into two monitors side by
# side (xrandr --setmonitor): Qt reports a screen for each, and each gets an
# overlay with its own part of the frozen copy, so a colour on the second
# monitor is picked exactly, odd and even device pixels alike, also under a
# QT_SCALE_FACTOR or per-monitor scales (where Qt keeps each screen's corner at
# its device place).
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

xrandr --setmonitor Left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor Right 1280/338x1024/270+1280+0 none >/dev/null
[[ $(xrandr --listmonitors | head -n1) == "Monitors: 2" ]] || fail "the screen is not cut in two"

MONITORS=("0 0 1280 1024" "1280 0 1280 1024")

"$TINTORA_PAINT" root 2040C0
# The last device pixel of the second monitor, in the right half of a small patch.
start_patches 2500 964 60 60 000000 F0E0D0
CORNER_PID=$PATCH_PID
# A patch on the second monitor, with single pixels at an odd and an even column.
start_patches 1700 400 300 200 C81030 123456 1801 501 0A0B0C 1802 501 0D0E0F
trap 'kill "$APP_PID" "$PATCH_PID" "$CORNER_PID" 2>/dev/null || true' EXIT
start_app
main=$(wait_for_window Tintora)
trap 'kill "$APP_PID" "$PATCH_PID" "$CORNER_PID" 2>/dev/null || true' EXIT

# overlay_at X: the overlay whose left edge is at device column X.
overlay_at() {
    local id
    for id in $(stacking); do
        [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}
            /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2}
            END{print x, y, w, h}')" == "$1 0 1280 1024" ]] && { echo "$id"; return 0; }
    done
}

click_eyedropper "$main"
wait_overlays 2
# The main window lies on the first monitor, in front of that monitor's overlay.
# (openbox keeps a window that covers a whole other monitor in its full-screen
# layer, so a main window reaching over onto that monitor is covered there.)
in_front "$main" "$(overlay_at 0)" || fail "the first monitor's overlay covers the main window"
"$TINTORA_PAINT" root FFFFFF
move_to 1300 20
expect_colour "$main" "#2040C0" "" "second monitor's background as it was"
move_to 1801 501
expect_colour "$main" "#0A0B0C" "" "odd device pixel on the second monitor"
move_to 1802 501
expect_colour "$main" "#0D0E0F" "" "even device pixel on the second monitor"
move_to 2559 1023
expect_colour "$main" "#F0E0D0" "" "last device pixel of the second monitor"
move_to $((PATCH_X + 250)) $((PATCH_Y + 150))
xdotool click 1
wait_overlays 0
expect_colour "$main" "#123456" $((0x12 + 0x34 * 256 + 0x56 * 65536)) "final pick on the second monitor"
kill -0 "$APP_PID" || fail "the app ended"
echo "two monitors checked at scale $SCALE"
