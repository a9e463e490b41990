#!/usr/bin/env bash
# The eyedropper of a main window on native Wayland in a headless GNOME Shell
# session with notification banners on, as a user has them: one click on the
# overlay picks. A main window that asked to be activated again while shown
# would get the shell's '"Tintora" is ready' banner at the top centre, over
# the overlay, where the click here goes; the banner would take that click.
# The app is driven by its keys (Alt+E) and read over AT-SPI, as it has no
# X window to find.
source "$(dirname "$0")/lib/gnome_session.sh"
gnome_session_enter "$@"
GNOME_BANNERS=true gnome_session_start '#2040C0' yes
start_patches 100 300 200 100 C81030 123456

# The session's own first banner ("Screen Lock disabled", as no display
# manager runs) takes clicks too; it goes by itself after a few seconds.
for _ in $(seq 30); do
    shot=$(shell_screenshot)
    colour=$(pixel_of "$shot" 640 60)
    rm -f "$shot"
    [[ "$colour" == "#2040C0" ]] && break
    sleep 0.5
done
[[ "$colour" == "#2040C0" ]] || fail "the session's banner stayed ($colour at the top centre)"
files_before

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_app
html_code() {
    /usr/bin/python3 "$SESSION_DIR/tests/e2e/helpers/accessible.py" text "HTML code"
}
[[ "$(html_code)" == "#000000" ]] || fail "the main window shows '$(html_code)' at the start"

dbus-monitor --session "interface='org.freedesktop.portal.Request',member='Response'" \
    >"$SESSION_DIR/answers" 2>&1 &
sleep 0.3
# pick X Y HTML WHAT: Alt+E, once the overlay is up one click at X, Y; then
# the pointer over the patches, which an overlay still up would pick live.
uses=0
pick() {
    uses=$((uses + 1))
    press_keys 0xffe9 0x65
    for _ in $(seq 200); do
        [[ $(grep -c 'member=Response' "$SESSION_DIR/answers") -ge $uses ]] && break
        sleep 0.05
    done
    [[ $(grep -c 'member=Response' "$SESSION_DIR/answers") -ge $uses ]] ||
        fail "$4: no screenshot asked for (the main window had no keys?)"
    # The overlay's first frames, and time for a banner to come.
    sleep 1.5
    click_at "$1" "$2"
    sleep 0.7
    pointer_to $((PATCH_X + 50)) $((PATCH_Y + 50))
    sleep 0.5
    local html
    html=$(html_code)
    [[ "$html" == "$3" ]] || fail "$4: the main window shows '$html' after one click, not '$3'"
}
# Where the banner would be: the top centre, just below the top bar.
pick 640 60 "#2040C0" "the first use"
pick 640 90 "#2040C0" "the second use"
kill -0 "$APP_PID" || fail "the app ended"
expect_nothing_left
echo "GNOME Shell with banners: each use of the eyedropper picked with one click"
