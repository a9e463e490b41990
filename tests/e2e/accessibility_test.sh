#!/usr/bin/env bash
# Both windows as a screen reader finds them over AT-SPI: every control named,
# the captioning labels tied to their controls, the swatch's value the colour;
# and Tab round the messenger window (the main window's: keyboard_test.sh).
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/accessibility.sh"

start_accessibility_bus
start_app
trap 'status=$?; stop_accessibility_bus; (exit $status); stop_app_and_check' EXIT
window=$(wait_for_window Tintora)
accessible names main
# A colour typed into the code box becomes the swatch's value.
xdotool mousemove --window "$window" 40 212 click 1
xdotool key ctrl+a
xdotool type --delay 20 '#336699'
accessible swatch $((0x996633))

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
check_app_log "$APP_LOG" || fail "the main window's run"
start_app --messenger
trap 'status=$?; stop_accessibility_bus; (exit $status); stop_app_and_check' EXIT
wait_for_window Chromaset >/dev/null
accessible names messenger
# Tab round the messenger window, every stop inside it and marked. The style
# shows focus marks once the keyboard has moved the focus.
xdotool key shift+Tab Tab
walked=$(accessible tabwalk Chromaset 9) || exit 1
expected="Your screen name
Preview
Swap colors
Change Foreground
Change Background
Cancel Changes
Save Changes
Change Font/Size/Weight
Save Font Changes
Your screen name"
[[ "$walked" == "$expected" ]] || fail "Tab stops of the messenger window:
$walked"
echo "PASS"
