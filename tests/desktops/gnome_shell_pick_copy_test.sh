#!/usr/bin/env bash
# "tintora --pick --copy" in a headless GNOME Shell session, as a shortcut
# runs it: the colour printed, and on the clipboard after the command has
# returned for X programs (xclip) and Wayland programs (wl-paste); the
# command returns at once after the click; whatever serves the clipboard
# ends when another program copies, and nothing else of the pick stays.
#   gnome_shell_pick_copy_test.sh xcb|wayland   the app's Qt platform
source "$(dirname "$0")/lib/gnome_session.sh"
source "$(dirname "$0")/lib/clipboard.sh"
command -v wl-paste >/dev/null || { echo "SKIP: not installed: wl-paste"; exit 77; }
gnome_session_enter "$@"
platform=${1:-xcb}
gnome_session_start '#2040C0' yes
start_patches 100 300 200 100 C81030 123456
files_before
printf 'before' | xclip -selection clipboard >/dev/null 2>&1

# The portal's answers, as the bus carries them: the overlay follows the first.
dbus-monitor --session "interface='org.freedesktop.portal.Request',member='Response'" \
    >"$SESSION_DIR/answers" 2>&1 &
sleep 0.3
QT_QPA_PLATFORM=$platform QT_MESSAGE_PATTERN='qt-%{type}: %{message}' \
    "$TINTORA_BIN" --pick --copy >"$SESSION_DIR/pick.out" 2>"$SESSION_DIR/pick.log" &
PICK_PID=$!
for _ in $(seq 300); do grep -q "member=Response" "$SESSION_DIR/answers" && break; sleep 0.05; done
grep -q "member=Response" "$SESSION_DIR/answers" || fail "the portal gave no answer: $(cat "$SESSION_DIR/pick.log" "$SESSION_DIR/answers")"
# The overlay's first frames; an X overlay can be waited for.
[[ $platform == xcb ]] && wait_overlay shown
sleep 0.5
pointer_to $((PATCH_X + 51)) $((PATCH_Y + 50))
sleep 0.1
pointer_to $((PATCH_X + 50)) $((PATCH_Y + 50))
sleep 0.1
clicked=$(date +%s%N)
input click 1
for _ in $(seq 500); do kill -0 "$PICK_PID" 2>/dev/null || break; sleep 0.01; done
returned=$(date +%s%N)
status=0
wait "$PICK_PID" || status=$?
took=$(((returned - clicked) / 1000000))
echo "GNOME Shell ($platform): --pick --copy returned ${took} ms after the click"
[[ $status -eq 0 && "$(cat "$SESSION_DIR/pick.out")" == "#C81030" ]] ||
    fail "the pick: status $status, printed '$(cat "$SESSION_DIR/pick.out")', said '$(cat "$SESSION_DIR/pick.log")'"
[[ $took -le 1000 ]] || fail "the command took ${took} ms after the click"
check_app_log "$SESSION_DIR/pick.log"

[[ "$(timeout 2 xclip -o -selection clipboard 2>&1)" == "#C81030" ]] ||
    fail "X programs paste '$(timeout 2 xclip -o -selection clipboard 2>&1)'"
[[ "$(timeout 5 wl-paste -n 2>&1)" == "#C81030" ]] ||
    fail "Wayland programs paste '$(timeout 5 wl-paste -n 2>&1)'"
[[ -z "$(live --pick)" ]] || fail "the pick stayed: $(live --pick)"

# Another program copies: whatever served the colour ends.
printf 'other' | xclip -selection clipboard >/dev/null 2>&1
expect_holder_gone "#C81030"
[[ "$(timeout 2 xclip -o -selection clipboard 2>&1)" == "other" ]] ||
    fail "the other program's copy did not take"
expect_nothing_left
echo "GNOME Shell ($platform): --pick --copy kept the colour after it returned, and nothing stayed"
