# The start of every sway test; source it first from the test script.
# Outside the user session it checks the programs and runs the same script,
# with the same arguments, in a new session (lib/session.sh); inside, it
# brings the session's helpers and ends the test as each sway test ends.
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$lib/session.sh"
session_enter sway swaymsg grim pipewire wl-copy wl-paste wtype jq \
    dbus-update-activation-environment /usr/libexec/xdg-desktop-portal \
    /usr/libexec/xdg-desktop-portal-wlr /usr/libexec/xdg-desktop-portal-gtk \
    "$TINTORA_PORTAL_CALL" "$TINTORA_COLOUR_SURFACE" \
    "${TINTORA_POINTER_DEVICE:-tintora_pointer_device}" -- "$@"
source "$lib/sway.sh"
source "$lib/wayland_app.sh"
source "$lib/nothing_left.sh"

# At the end: the app's output checked, and the portal backend's screenshot
# file (or the folder a test put in its place) gone, so that the next capture
# can write it.
end_sway_test() {
    local status=$?
    kill "${APP_PID:-}" 2>/dev/null || true
    wait "${APP_PID:-}" 2>/dev/null || true
    [[ -f "$HOME/app.log" ]] && { check_app_log "$HOME/app.log" || status=1; }
    remove_screenshot_file
    exit "$status"
}
trap end_sway_test EXIT

# start_desktop PATCH_X PATCH_Y OUTPUT_LINE...: the session's bus, sway with
# the outputs configured, the portal, a pointer and a keyboard, the colour
# patches (200 x 100, left #C81030, right #3060A0) at PATCH_X, PATCH_Y and the
# app's main window at 240, 200, both floating. The session's files are
# noted before the app starts (files_before).
start_desktop() {
    start_sway_session "$@"
    start_wayland_app
}

# start_sway_session PATCH_X PATCH_Y OUTPUT_LINE...: the same without the app.
start_sway_session() {
    local patch_x=$1 patch_y=$2
    shift 2
    start_session_bus "$XDG_RUNTIME_DIR/bus"
    start_sway "$@" \
        "for_window [app_id=\"tintora-patches\"] floating enable, move position $patch_x $patch_y" \
        'for_window [app_id="org.tintora.Tintora" title="^Tintora$"] floating enable, move position 240 200'
    start_portals
    # One left by an earlier session of this user (a test that ran out of
    # time) may go; another user's would make every capture fail.
    [[ -O "$WLR_SCREENSHOT" ]] && remove_screenshot_file
    [[ -e "$WLR_SCREENSHOT" ]] &&
        fail "$WLR_SCREENSHOT belongs to another user: the portal backend could not replace it"
    # The portal by itself first, so that a failure of the chain is told
    # apart from one of the app.
    local answer
    answer=$("$TINTORA_PORTAL_CALL" screenshot) ||
        fail "the portal gave no screenshot by itself: $answer"
    [[ "$answer" == *"uri file://$WLR_SCREENSHOT"* ]] || fail "the portal answered: $answer"
    remove_screenshot_file
    start_pointer
    start_keyboard
    start_patches 200 100 C81030 3060A0
    [[ "$(screen_pixel $((patch_x + 10)) $((patch_y + 10)))" == "#C81030" ]] ||
        fail "sway shows $(screen_pixel $((patch_x + 10)) $((patch_y + 10))) on the patches"
    files_before
}
