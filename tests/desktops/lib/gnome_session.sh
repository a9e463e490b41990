# A headless GNOME Shell session of the test's own, with the desktop portal and
# GNOME's portal backend; source it from a test script in tests/desktops.
#
# gnome_session_enter "$@"  first thing in the test: session_enter
#                            (lib/session.sh) with the programs of a GNOME
#                            session.
# gnome_session_start BACKGROUND SCREENSHOTS
#                            the session: a background of colour BACKGROUND
#                            (#rrggbb), drawn by the shell, and the stored
#                            screenshot permission (yes or no) that a user's
#                            answer leaves. Exports DISPLAY and XAUTHORITY of
#                            the shell's Xwayland, where the app runs.
# pointer_to X Y, click_at X Y [BUTTON], press_key KEYSYM, press_keys KEYSYM...
#                            input through the compositor, as a remote-desktop
#                            client sends it; X and Y in the monitor's pixels.
#                            The eyedropper helpers (eyedropper.sh) point with
#                            it: XTest moves only Xwayland's own pointer, which
#                            the shell does not follow.
# shell_screenshot           prints the path of a screenshot through the portal.
# pixel_of PICTURE X Y       prints a picture's pixel as #RRGGBB.
set -euo pipefail

desktops_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$desktops_lib/session.sh"
source "$desktops_lib/pipewire.sh"
source "$desktops_lib/../../e2e/lib/eyedropper.sh"
source "$desktops_lib/nothing_left.sh"

# The virtual monitors, left to right.
GNOME_MONITORS=${GNOME_MONITORS:-1280x1024}

gnome_session_enter() {
    session_enter gnome-shell Xwayland pipewire gsettings /usr/libexec/xdg-desktop-portal \
        /usr/libexec/xdg-desktop-portal-gnome python3-gi convert xdotool xclip \
        "$TINTORA_PORTAL_CALL" "$TINTORA_PAINT" -- "$@"
}

gnome_session_start() {
    local background=$1 screenshots=$2
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    # The shell talks to the system bus too (logind, accounts); the session
    # bus starts the installed services the shell and the portal use (dconf,
    # the permission store, the document portal).
    start_system_bus "$XDG_RUNTIME_DIR/system-bus"
    start_session_bus "$XDG_RUNTIME_DIR/bus" --installed
    local schema=org.gnome.desktop.background
    gsettings set $schema picture-uri ''
    gsettings set $schema picture-uri-dark ''
    gsettings set $schema picture-options none
    gsettings set $schema color-shading-type solid
    gsettings set $schema primary-color "$background"
    # A banner over the desktop would be part of every screenshot, and a
    # window still growing into place would take the pointer elsewhere; a
    # test of what a user's banners do turns them on (GNOME_BANNERS=true).
    gsettings set org.gnome.desktop.notifications show-banners "${GNOME_BANNERS:-false}"
    gsettings set org.gnome.desktop.interface enable-animations false

    local monitors=() size
    for size in $GNOME_MONITORS; do
        monitors+=(--virtual-monitor "$size")
    done
    gnome-shell --headless --wayland "${monitors[@]}" >"$SESSION_DIR/shell.log" 2>&1 &
    wait_for_name org.gnome.Shell.Screenshot 30 $!
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$SESSION_DIR/shell.log")
    [[ -n "$DISPLAY" ]] || fail "the shell started no Xwayland"
    local authorities=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    XAUTHORITY=${authorities[0]}
    # The app runs on Xwayland, where the test can find its windows.
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb
    dbus-update-activation-environment DISPLAY XAUTHORITY WAYLAND_DISPLAY \
        XDG_CURRENT_DESKTOP XDG_SESSION_TYPE

    start_pipewire "$SESSION_DIR/pipewire.log" || fail "pipewire did not start"
    start_input
    # The shell starts in the overview; Escape leaves it for the desktop.
    press_key 0xff1b
    sleep 0.5

    # What a user's answer to the portal's question leaves in the permission
    # store, given before the portal starts.
    gdbus call --session -d org.freedesktop.impl.portal.PermissionStore \
        -o /org/freedesktop/impl/portal/PermissionStore \
        -m org.freedesktop.impl.portal.PermissionStore.SetPermission \
        screenshot true screenshot "" "['$screenshots']" >/dev/null
    /usr/libexec/xdg-desktop-portal-gnome >"$SESSION_DIR/portal-gnome.log" 2>&1 &
    wait_for_name org.freedesktop.impl.portal.desktop.gnome
    /usr/libexec/xdg-desktop-portal >"$SESSION_DIR/portal.log" 2>&1 &
    wait_for_name org.freedesktop.portal.Desktop
}

start_input() {
    coproc INPUT { exec /usr/bin/python3 "$desktops_lib/gnome_input.py" 2>"$SESSION_DIR/input.log"; }
    local line=""
    read -r -t 20 -u "${INPUT[0]}" line || true
    [[ "$line" == ready ]] || { cat "$SESSION_DIR/input.log" >&2; fail "no remote-desktop input"; }
}

input() {
    local line=""
    echo "$*" >&"${INPUT[1]}"
    read -r -t 10 -u "${INPUT[0]}" line || true
    [[ "$line" == "done" ]] || { cat "$SESSION_DIR/input.log" >&2; fail "input '$*' not sent"; }
}

pointer_to() { input move "$1" "$2"; }
press_key() { input key "$1"; }
press_keys() { input keys "$@"; }
click_at() {
    pointer_to "$1" "$2"
    sleep 0.1
    input click "${3:-1}"
}

shell_screenshot() {
    local answer
    answer=$("$TINTORA_PORTAL_CALL" screenshot) || return 1
    sed -n 's|^uri file://||p' <<<"$answer"
}

pixel_of() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}
