#!/usr/bin/env bash
# The eyedropper in a real sway session when the portal cannot give a
# screenshot, as on the stand-in portal: the wlroots backend fails the capture
# (its fixed screenshot file cannot be written), so the first click says in a
# message box that the portal could not take its screenshot and then picks
# once through the portal's own colour picker; the second click picks that
# way without the message. No picture is left behind. With the portal gone,
# a message says so and the colour stays. The backend's point chooser, slurp, waits for a click that
# a headless session cannot give; a stand-in first on the PATH names the
# point, and the backend reads that point of the real screen with grim.
set -euo pipefail
source "$(dirname "$0")/lib/sway_test.sh"

mkdir -p "$HOME/bin"
cat >"$HOME/bin/slurp" <<'SLURP'
#!/bin/sh
# Stands in for the interactive point chooser: the point the test chose.
cat "$HOME/slurp-point"
SLURP
chmod +x "$HOME/bin/slurp"
export PATH="$HOME/bin:$PATH"
choose_point() { echo "$1,$2 1x1" >"$HOME/slurp-point"; }

patch_x=20 patch_y=20
start_desktop "$patch_x" "$patch_y" "output HEADLESS-1 resolution 1280x1024 bg #123456 solid_color"

# A folder where the backend writes its screenshot: the capture fails.
mkdir "$WLR_SCREENSHOT"
choose_point $((patch_x + 150)) $((patch_y + 50))
click_eyedropper
dismiss_message
expect_colour "#3060A0" "the portal's own pick after the failed screenshot"
[[ $(overlays) -eq 0 ]] || fail "an overlay without a screenshot"

choose_point 20 400
click_eyedropper
sleep 0.5
message_shown && fail "the permission message came a second time"
expect_colour "#123456" "the second pick through the portal's picker"
remove_screenshot_file
expect_nothing_left

# No portal: the message, and the colour stays.
stop_portal_frontend
click_eyedropper
dismiss_message
[[ $(overlays) -eq 0 ]] || fail "an overlay without a portal"
expect_colour "#123456" "no portal"
kill -0 "$APP_PID" || fail "the app ended"
echo "sway: a failing portal gave the message and the portal's pick; no portal, the message"
