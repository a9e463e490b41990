# What the --pick --copy tests ask of a session's clipboard; source it inside
# the session, after lib/nothing_left.sh (for live).

# expect_x_programs_paste TEXT LOG: X programs paste TEXT. An X window of ours
# takes the focus first: sway and KWin hand the clipboard on to Xwayland only
# then, and a paste into an X program comes from there. Its output goes to LOG.
expect_x_programs_paste() {
    QT_QPA_PLATFORM=xcb "$TINTORA_COLOUR_SURFACE" 100 50 FFFFFF FFFFFF >/dev/null 2>"$2" &
    for _ in $(seq 100); do
        [[ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" == "$1" ]] && return 0
        sleep 0.1
    done
    fail "X programs paste '$(timeout 2 xclip -o -selection clipboard 2>&1)'"
}

# expect_no_pick_process: neither the pick nor an X holder of ours stayed.
expect_no_pick_process() {
    [[ -z "$(live --pick)" && -z "$(live serve-clipboard)" ]] ||
        fail "the pick left processes: $(live --pick) $(live serve-clipboard)"
}

# expect_holder_gone TEXT: whatever served TEXT ends soon after another
# program copied.
expect_holder_gone() {
    for _ in $(seq 50); do
        [[ -z "$(live "$1")" ]] && return 0
        sleep 0.1
    done
    fail "the colour's holder stayed: $(live "$1")"
}
