# A headless GNOME Shell session of the test's own, with the desktop portal and
# GNOME's portal backend; source it from a test script in tests/desktops.
#
# gnome_session_enter "$@"  first thing in the test: session_enter with the
#                            programs of a GNOME session.
# gnome_session_start BACKGROUND SCREENSHOTS
#                            the session: a background of colour BACKGROUND
#                            (#rrggbb), drawn by the shell, and the stored
#                            screenshot permission (yes or no) that a user's
#                            answer leaves. Exports DISPLAY and XAUTHORITY of
#                            the shell's Xwayland, where the app runs.
# pointer_to X Y, click_at X Y [BUTTON], press_key KEYSYM
#                            input through the compositor, as a remote-desktop
#                            client sends it; X and Y in the monitor's pixels.
# shell_screenshot           prints the path of a screenshot through the portal.
# pixel_of PICTURE X Y       prints a picture's pixel as #RRGGBB.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/unprivileged_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pipewire.sh"

# The virtual monitors, left to right.
GNOME_MONITORS=${GNOME_MONITORS:-1280x1024}

gnome_session_enter() {
    session_enter gnome-shell Xwayland pipewire gsettings /usr/libexec/xdg-desktop-portal \
        /usr/libexec/xdg-desktop-portal-gnome python3-gi convert -- "$@"
}

# The shell talks to the system bus (logind, accounts); a private one with a
# policy that lets everything through serves. A policy that allows method
# calls only makes the shell's connection time out.
start_system_bus() {
    cat >"$SESSION_DIR/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
EOF
    local bus
    bus=$(dbus-daemon --config-file="$SESSION_DIR/system-bus.conf" --fork \
        --print-address=1 --print-pid=1)
    DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    export DBUS_SYSTEM_BUS_ADDRESS
}

gnome_session_start() {
    local background=$1 screenshots=$2
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    start_system_bus
    start_session_bus
    local schema=org.gnome.desktop.background
    gsettings set $schema picture-uri ''
    gsettings set $schema picture-uri-dark ''
    gsettings set $schema picture-options none
    gsettings set $schema color-shading-type solid
    gsettings set $schema primary-color "$background"
    # A banner over the desktop would be part of every screenshot, and a
    # window still growing into place would take the pointer elsewhere.
    gsettings set org.gnome.desktop.notifications show-banners false
    gsettings set org.gnome.desktop.interface enable-animations false

    local monitors=() size
    for size in $GNOME_MONITORS; do
        monitors+=(--virtual-monitor "$size")
    done
    gnome-shell --headless --wayland "${monitors[@]}" >"$SESSION_DIR/shell.log" 2>&1 &
    COMPOSITOR_PID=$! COMPOSITOR_LOG=$SESSION_DIR/shell.log
    wait_for_name org.gnome.Shell.Screenshot
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$SESSION_DIR/shell.log")
    [[ -n "$DISPLAY" ]] || fail "the shell started no Xwayland"
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n1)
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
    coproc INPUT { exec /usr/bin/python3 "$desktops_dir/lib/gnome_input.py" 2>"$SESSION_DIR/input.log"; }
    local line=""
    read -r -t 20 -u "${INPUT[0]}" line || true
    [[ "$line" == ready ]] || { cat "$SESSION_DIR/input.log" >&2; fail "no remote-desktop input"; }
}

input() {
    local line=""
    echo "$*" >&"${INPUT[1]}"
    read -r -t 10 -u "${INPUT[0]}" line || true
    [[ "$line" == done ]] || { cat "$SESSION_DIR/input.log" >&2; fail "input '$*' not sent"; }
}

pointer_to() { input move "$1" "$2"; }
press_key() { input key "$1"; }
click_at() {
    pointer_to "$1" "$2"
    sleep 0.1
    input click "${3:-1}"
}

shell_screenshot() {
    /usr/bin/python3 "$desktops_dir/lib/portal_screenshot.py" 10
}

# The eyedropper helpers' pointer goes through the compositor, as a user's
# does: XTest moves only Xwayland's own pointer, which the shell does not follow.
click_control() {
    local x y
    read -r x y < <(origin "$1")
    read -r x y < <(awk -v x="$x" -v y="$y" -v l="$2" -v t="$3" -v w="$4" -v h="$5" -v s="$SCALE" \
        'BEGIN { printf "%d %d\n", x + (l + w / 2) * s / 15, y + (t + h / 2) * s / 15 }')
    click_at "$x" "$y" "${6:-1}"
}
move_to() {
    pointer_to "$1" "$2"
    sleep 0.15
}

pixel_of() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}
