#!/usr/bin/env bash
# The eyedropper in a headless GNOME Shell session whose user has refused the
# screenshot permission: the portal refuses the copy, the app says once that
# the screenshot was refused, and the shell's own colour picker makes
# the pick. Its click comes through the compositor, as a user's would.
source "$(dirname "$0")/lib/gnome_session.sh"
gnome_session_enter "$@"
gnome_session_start '#2040C0' no

start_patches 100 300 200 100 C81030 123456
files_before

start_app
main=$(wait_for_window Tintora)

# The portal's calls of the shell's picker, and its answers to the app (one
# refused screenshot and one pick each round), as the bus carries them.
dbus-monitor --session "interface='org.gnome.Shell.Screenshot',member='PickColor'" \
    "interface='org.freedesktop.portal.Request',member='Response'" \
    >"$SESSION_DIR/portal-calls" 2>&1 &
sleep 0.3
picker_calls() { grep -c 'member=PickColor' "$SESSION_DIR/portal-calls" || true; }
answers() { grep -c 'member=Response' "$SESSION_DIR/portal-calls" || true; }

# shell_pick ROUND X Y HTML: once the portal has opened the shell's picker for
# the ROUNDth time, a click at X, Y picks. The picker takes the pointer a
# moment after the call; a click before that only focuses the patches, so it
# is sent again until the portal answers.
shell_pick() {
    for _ in $(seq 100); do
        [[ $(picker_calls) -ge $1 ]] && break
        sleep 0.05
    done
    [[ $(picker_calls) -ge $1 ]] || fail "the portal did not open the shell's picker"
    for _ in $(seq 10); do
        sleep 0.2
        click_at "$2" "$3"
        for _ in $(seq 10); do
            [[ $(answers) -ge $((2 * $1)) ]] && break 2
            sleep 0.05
        done
    done
    [[ $(answers) -ge $((2 * $1)) ]] || fail "the shell's picker took no click"
    [[ -z "$(overlay_id)" ]] || fail "an overlay although the copy was refused"
    expect_colour "$main" "$4" "" "the shell's pick at $2,$3"
}

click_eyedropper "$main"
wait_for_window "Aim Tintora" >/dev/null
press_key 0xff0d # Return: OK
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Aim Tintora$' >/dev/null 2>&1 || break
    sleep 0.05
done
! xdotool search --onlyvisible --name '^Aim Tintora$' >/dev/null 2>&1 || fail "the message stayed"
shell_pick 1 $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030"

# The second refusal of the run asks the shell at once, without the message.
click_eyedropper "$main"
shell_pick 2 $((PATCH_X + 150)) $((PATCH_Y + 50)) "#123456"
! xdotool search --onlyvisible --name '^Aim Tintora$' >/dev/null 2>&1 ||
    fail "the permission message came a second time"
kill -0 "$APP_PID" || fail "the app ended"
expect_nothing_left
echo "GNOME Shell picker picks exact after a refusal"
