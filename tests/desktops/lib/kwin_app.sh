# The app's main window in a headless KWin session, driven as a user would:
# the controls of lib/main_window.sh (start_wayland_app, click_eyedropper,
# expect_colour), placed through KWin's list of windows and clicked through
# KWin's fake input. Source it after lib/kde_session.sh, and call
# kwin_pick_start after kde_session_start.
source "$(dirname "${BASH_SOURCE[0]}")/kwin_pick.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"

# window_place TITLE: prints x y of the inside of the app's window titled
# TITLE (without KWin's title bar), waiting for it.
window_place() {
    local place="" _
    for _ in $(seq 100); do
        place=$(kwin_windows | awk -F'\t' -v t="$1" \
            '$1 == "org.tintora.Tintora" && $7 == t {print $8, $9; exit}')
        [[ -n "$place" ]] && { echo "$place"; return 0; }
        sleep 0.1
    done
    kwin_windows >&2
    fail "no window titled '$1'"
}

# pointer move X Y | pointer click [BUTTON], through KWin's fake input.
pointer() {
    case "$1" in
    move) fake move "$2" "$3" ;;
    click) fake click "${2:-1}" ;;
    *) fail "unknown pointer action: $*" ;;
    esac
}

# move_window TITLE X Y: KWin moves the app's window titled TITLE, its frame's
# top-left corner to X, Y.
move_window() {
    kwin_script "workspace.clientList().forEach(function (c) {
    if (c.resourceClass == 'org.tintora.Tintora' && c.caption == '$1')
        c.frameGeometry = {x: $2, y: $3, width: c.width, height: c.height};
});" >/dev/null
}
