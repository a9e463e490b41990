#!/usr/bin/env bash
# The eyedropper on a real screen: live picks follow the pointer, a press picks
# and closes, a second click closes without a pick, and the overlay shows the
# screen as it was at the click. Under QT_SCALE_FACTOR=2 the exact device
# pixel is read, odd ones included.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

"$TINTORA_PAINT" root 2040C0
# Two single-pixel marks side by side at an odd and an even device column.
start_patches 100 300 200 100 C81030 123456 151 351 0A0B0C 152 351 0D0E0F
trap 'kill "$APP_PID" "$PATCH_PID" 2>/dev/null || true' EXIT
start_app
main=$(wait_for_window Tintora)
trap 'kill "$APP_PID" "$PATCH_PID" 2>/dev/null || true' EXIT

click_eyedropper "$main"
wait_overlay shown
overlay=$(overlay_id)
in_front "$main" "$overlay" || fail "the main window is not in front of the overlay"

# The live screen changes after the click; the overlay still shows the old one.
"$TINTORA_PAINT" root FFFFFF
move_to 20 20
expect_colour "$main" "#2040C0" $((0x20 + 0x40 * 256 + 0xC0 * 65536)) "root before the change"
[[ -n "$(overlay_id)" ]] || fail "a live pick closed the overlay"

move_to $((PATCH_X + 20)) $((PATCH_Y + 20))
expect_colour "$main" "#C81030" $((200 + 16 * 256 + 48 * 65536)) "live pick of the left patch"

# A press of any button is the final pick and closes the overlay.
move_to $((PATCH_X + 170)) $((PATCH_Y + 50))
xdotool click 3
wait_overlay gone
expect_colour "$main" "#123456" $((0x12 + 0x34 * 256 + 0x56 * 65536)) "final pick, right button"

# The device pixel under the hot spot: odd, then even, then pressed on the odd one.
click_eyedropper "$main"
wait_overlay shown
move_to 151 351
expect_colour "$main" "#0A0B0C" "" "odd device pixel"
move_to 152 351
expect_colour "$main" "#0D0E0F" "" "even device pixel"
move_to 151 351
xdotool click 1
wait_overlay gone
expect_colour "$main" "#0A0B0C" "" "final pick of the odd device pixel"

# A second click closes the overlay and keeps the last live pick.
click_eyedropper "$main"
wait_overlay shown
move_to $((PATCH_X + 20)) $((PATCH_Y + 20))
click_eyedropper "$main"
wait_overlay gone
expect_colour "$main" "#C81030" "" "second click"

# Its access key does the same, with no pointer move.
click_eyedropper "$main"
wait_overlay shown
move_to $((PATCH_X + 170)) $((PATCH_Y + 50))
xdotool key alt+e
wait_overlay gone
expect_colour "$main" "#123456" "" "access key"
kill -0 "$APP_PID" || fail "the app ended"
echo "eyedropper picks checked at scale $SCALE"
