#!/usr/bin/env bash
# Set Desktop Color on XFCE under X11, against the real xfwm4 and xfdesktop in
# a private Xvfb session with a fresh profile and the real settings daemon on a
# private bus: first with no backdrop settings at all (xfdesktop starts after
# the set and draws the colour, not its default picture), then while xfdesktop
# runs, which redraws in the new colour. The colour is read back from the
# screen where xfdesktop's desktop window covers the root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/needs.sh"
needs xfwm4 xfdesktop xfconf-query Xvfb xdotool xclip xprop import gdbus
if [[ -z "${TINTORA_IN_X_SESSION:-}" ]]; then
    TINTORA_IN_X_SESSION=1 TINTORA_NO_WM=1 exec "$TINTORA_SOURCE/scripts/xsession.sh" "$0" "$@"
fi
source "$TINTORA_SOURCE/tests/e2e/lib/common.sh"
source "$TINTORA_SOURCE/tests/e2e/lib/desktop.sh"
source "$TINTORA_SOURCE/tests/support/private_bus.sh"
forget_session_desktop

profile=$(mktemp -d)
export HOME=$profile/home XDG_CONFIG_HOME=$profile/config XDG_CACHE_HOME=$profile/cache \
    XDG_DATA_HOME=$profile/data XDG_CURRENT_DESKTOP=XFCE
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
start_session_bus "$profile/bus" org.xfce.Xfconf
WM_PID="" DESKTOP_PID=""
cleanup() {
    local status=$?
    kill "${APP_PID:-}" "$DESKTOP_PID" "$WM_PID" 2>/dev/null || true
    wait "${APP_PID:-}" 2>/dev/null || true
    [[ -n "${APP_LOG:-}" ]] && { check_app_log "$APP_LOG" || status=1; rm -f "$APP_LOG"; }
    stop_session_bus org.xfce.Xfconf
    wait 2>/dev/null || true
    rm -rf "$profile"
    exit "$status"
}
trap cleanup EXIT

xfwm4 --compositor=off >"$profile/xfwm4.log" 2>&1 &
WM_PID=$!
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "xfwm4 did not take the screen" wm_runs

# What the screen shows at a pixel in the bottom right corner, away from the
# main window and the desktop icons: xfdesktop's window there, not the root's
# own background.
shown() { import -window root -crop 1x1+1200+1000 -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}'; }
desktop_shows() { [[ "$(shown)" == "${1^^}" ]]; }
workspace=/backdrop/screen0/monitorscreen/workspace0

APP_LOG="${TMPDIR:-/tmp}/tintora-xfce.$$.log"
QT_MESSAGE_PATTERN='qt-%{type}: %{message}' "$TINTORA_BIN" >"$APP_LOG" 2>&1 &
APP_PID=$!
window=$(wait_for_window Tintora)

# A fresh profile: no backdrop settings yet.
if xfconf-query -c xfce4-desktop -l 2>/dev/null | grep -q '^/backdrop'; then
    fail "the fresh profile has backdrop settings already"
fi
choose_colour "$window" 5649426 # red 0x12, green 0x34, blue 0x56
set_desktop_colour "$window"
written() { xfconf-query -c xfce4-desktop -p "$workspace/rgba1" >/dev/null 2>&1; }
wait_until "no colour was written for $workspace" written

xfdesktop >"$profile/xfdesktop.log" 2>&1 &
DESKTOP_PID=$!
desktop_window() { xdotool search --class xfdesktop >/dev/null 2>&1; }
wait_until "xfdesktop did not map its desktop window" desktop_window
wait_until "xfdesktop does not draw #123456" desktop_shows "#123456"

# While xfdesktop runs, with the settings it now has.
choose_colour "$window" 3150024 # red 0xc8, green 0x10, blue 0x30
set_desktop_colour "$window"
wait_until "xfdesktop does not draw #c81030" desktop_shows "#c81030"
kill -0 "$DESKTOP_PID" || fail "xfdesktop ended"
echo "xfdesktop drew #123456 from a fresh profile, then #c81030"
