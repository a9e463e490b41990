#!/usr/bin/env bash
# "tintora --pick --copy" in a headless KWin session, as a shortcut runs it,
# the app on Wayland with its desktop entry installed: the colour printed, and
# on the clipboard after the command has returned, for Wayland programs
# (wl-paste) and for X programs on KWin's Xwayland (xclip, from a focused X
# window); the command returns at once after the click; what serves the
# clipboard ends when another program copies, and nothing else of the pick
# stays, picture or process.
source "$(dirname "$0")/lib/kde_session.sh"
source "$(dirname "$0")/lib/kwin_pick.sh"
source "$(dirname "$0")/lib/nothing_left.sh"
source "$(dirname "$0")/lib/clipboard.sh"
command -v wl-paste >/dev/null || { echo "SKIP: not installed: wl-paste"; exit 77; }
kde_session_enter "$@"
export KDE_PLASMASHELL=0
kde_session_start
kwin_pick_start
kwin_install_app_entry
count_pictures_before
printf 'before' | wl-copy

start_pick --copy
wait_kwin_overlays 1
sleep 0.3
fake move $((PATCH_X + 51)) $((PATCH_Y + 50))
sleep 0.1
fake move $((PATCH_X + 50)) $((PATCH_Y + 50))
sleep 0.1
clicked=$(date +%s%N)
fake click 1
for _ in $(seq 500); do kill -0 "$PICK_PID" 2>/dev/null || break; sleep 0.01; done
returned=$(date +%s%N)
pick_ends 0 "--pick --copy"
took=$(((returned - clicked) / 1000000))
echo "KWin: --pick --copy returned ${took} ms after the click"
[[ $(cat "$SESSION_DIR/pick.out") == "#C81030" ]] ||
    fail "the pick printed '$(cat "$SESSION_DIR/pick.out")': $(cat "$SESSION_DIR/pick.err")"
[[ $took -le 1000 ]] || fail "the command took ${took} ms after the click"

[[ "$(timeout 2 wl-paste -n 2>&1)" == "#C81030" ]] ||
    fail "Wayland programs paste '$(timeout 2 wl-paste -n 2>&1)'"
expect_x_programs_paste "#C81030" "$SESSION_DIR/xwindow.log"
expect_no_pick_process
[[ -n "$(live "#C81030")" ]] || fail "nothing serves the copied colour"

# Another program copies: what served the colour ends.
printf 'other' | wl-copy
expect_holder_gone "#C81030"
[[ "$(timeout 2 wl-paste -n)" == "other" ]] || fail "the other program's copy did not take"
no_pictures_left
echo "KWin: --pick --copy kept the colour after it returned, and nothing stayed"
