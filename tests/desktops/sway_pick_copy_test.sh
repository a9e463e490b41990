#!/usr/bin/env bash
# "tintora --pick --copy" in a real sway session, as a shortcut runs it: the
# colour printed, and on the clipboard after the command has returned, for
# Wayland programs (wl-paste) and, with Xwayland, for X programs (xclip, from
# a focused X window, as a paste comes); the command returns at once after
# the click; what serves the clipboard ends when another program copies, and
# nothing else of the pick stays. Cases: native (no Xwayland), xwayland (the
# app on Wayland beside Xwayland), xcb (the app on Xwayland).
set -euo pipefail
source "$(dirname "$0")/lib/sway_test.sh"
source "$(dirname "$0")/lib/clipboard.sh"

case "${1:-}" in
native) xwayland="xwayland disable" platform=wayland ;;
xwayland) xwayland="xwayland enable" platform=wayland ;;
xcb) xwayland="xwayland enable" platform=xcb ;;
*)
    echo "usage: $0 native|xwayland|xcb" >&2
    exit 2
    ;;
esac
needs xclip

patch_x=20 patch_y=20
start_sway_session "$patch_x" "$patch_y" "output HEADLESS-1 resolution 1280x1024 bg #123456 solid_color" \
    "$xwayland"
if [[ "$xwayland" == "xwayland enable" ]]; then
    # Programs that sway starts get its Xwayland display.
    swaymsg exec "echo \$DISPLAY >$XDG_RUNTIME_DIR/display" >/dev/null
    for _ in $(seq 50); do [[ -s "$XDG_RUNTIME_DIR/display" ]] && break; sleep 0.1; done
    DISPLAY=$(cat "$XDG_RUNTIME_DIR/display")
    [[ -n "$DISPLAY" ]] || fail "sway names no Xwayland display"
    export DISPLAY
fi
printf 'before' | wl-copy

# pick_overlays: the full-screen windows of the pick's process.
pick_overlays() {
    swaymsg -t get_tree | jq --argjson pid "$PICK_PID" \
        '[.. | objects | select(.pid? == $pid and .fullscreen_mode? == 1)] | length'
}

QT_QPA_PLATFORM=$platform QT_MESSAGE_PATTERN='qt-%{type}: %{message}' \
    "$TINTORA_BIN" --pick --copy >"$HOME/pick.out" 2>"$HOME/app.log" &
PICK_PID=$!
for _ in $(seq 200); do [[ $(pick_overlays) -ge 1 ]] && break; sleep 0.05; done
[[ $(pick_overlays) -ge 1 ]] || fail "the pick shows no overlay"
sleep 0.3
move_to $((patch_x + 51)) $((patch_y + 50))
move_to $((patch_x + 50)) $((patch_y + 50))
clicked=$(date +%s%N)
pointer click 1
status=0
for _ in $(seq 500); do kill -0 "$PICK_PID" 2>/dev/null || break; sleep 0.01; done
returned=$(date +%s%N)
wait "$PICK_PID" || status=$?
took=$(((returned - clicked) / 1000000))
echo "sway ($1): --pick --copy returned ${took} ms after the click"
[[ $status -eq 0 && "$(cat "$HOME/pick.out")" == "#C81030" ]] ||
    fail "the pick: status $status, printed '$(cat "$HOME/pick.out")', said '$(cat "$HOME/app.log")'"
[[ $took -le 1000 ]] || fail "the command took ${took} ms after the click"

[[ "$(timeout 2 wl-paste -n)" == "#C81030" ]] ||
    fail "Wayland programs paste '$(timeout 2 wl-paste -n 2>&1)'"
if [[ -n "${DISPLAY:-}" ]]; then
    expect_x_programs_paste "#C81030" "$HOME/xwindow.log"
fi
expect_no_pick_process
holders=$(live "#C81030")
[[ -n "$holders" ]] || fail "nothing serves the copied colour"

# Another program copies: what served the colour ends.
printf 'other' | wl-copy
expect_holder_gone "#C81030"
[[ "$(timeout 2 wl-paste -n)" == "other" ]] || fail "the other program's copy did not take"
expect_nothing_left "$WLR_SCREENSHOT"
echo "sway ($1): --pick --copy kept the colour after it returned, and nothing stayed"
