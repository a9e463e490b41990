#!/usr/bin/env bash
# The built app starts on a real X display and shows its main window.
source "$(dirname "$0")/lib/common.sh"

start_app
window=$(wait_for_window Tintora)
[[ -n "$window" ]] || fail "main window not found"
kill -0 "$APP_PID" || fail "the app ended by itself"
echo "main window $window shown"
