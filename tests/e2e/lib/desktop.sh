# Helpers of the desktop colour end-to-end tests; source it after common.sh.
# $TINTORA_X11_PROBE is the probe that reads the X server back.

# The app's visible windows (the main window, and a popup or dialog when open).
# xdotool fails when it finds none, which is a count of 0, not a fault.
app_window_count() {
    { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; } | wc -l
}

# open_main_popup WINDOW: right-clicks the swatch and waits for the popup menu.
open_main_popup() {
    local window=$1 before
    before=$(app_window_count)
    xdotool mousemove --window "$window" 60 60 click 3
    for _ in $(seq 100); do
        [[ $(app_window_count) -gt $before ]] && return 0
        sleep 0.05
    done
    fail "the popup menu did not open"
}

# choose_colour WINDOW LONG: makes LONG the current colour with the popup's
# "Paste Long Value" and its input box, as a user would.
choose_colour() {
    local window=$1 value=$2
    printf '%s' "$value" | xclip -selection clipboard
    open_main_popup "$window"
    xdotool key v
    wait_for_window "Paste Text \\(As Decimal Long Value\\)" >/dev/null
    xdotool key Return
    for _ in $(seq 100); do
        [[ $(app_window_count) -eq 1 ]] && return 0
        sleep 0.05
    done
    fail "the input box did not close"
}

# set_desktop_colour WINDOW: the popup's "Set Desktop Color".
set_desktop_colour() {
    open_main_popup "$1"
    xdotool key s
}

# wait_until DESCRIPTION COMMAND...: polls COMMAND until it succeeds (10 s).
wait_until() {
    local description=$1
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    fail "$description"
}

# Keeps the session's own desktop out of the test.
forget_session_desktop() {
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
        MATE_DESKTOP_SESSION_ID XDG_SESSION_TYPE WAYLAND_DISPLAY
}
