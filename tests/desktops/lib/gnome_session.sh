# A headless GNOME Shell session of the test's own, with the desktop portal and
# GNOME's portal backend; source it from a test script in tests/desktops.
#
# gnome_session_enter "$@"  first thing in the test: skips (77) when a program
#                            is missing; run as root, it copies what the test
#                            needs into a private folder and runs the test
#                            again there as nobody, whose uid the shell's
#                            services accept, with a HOME and XDG_RUNTIME_DIR
#                            of its own; it then ends every process the test
#                            left and removes the folder.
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

desktops_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$desktops_dir/../e2e/lib/common.sh"
source "$desktops_dir/../e2e/lib/eyedropper.sh"

GNOME_MONITOR=${GNOME_MONITOR:-1280x1024}

gnome_missing() {
    local missing=() program
    for program in gnome-shell Xwayland pipewire /usr/libexec/xdg-desktop-portal \
        /usr/libexec/xdg-desktop-portal-gnome dbus-daemon gsettings xdotool xclip convert; do
        command -v "$program" >/dev/null || missing+=("$program")
    done
    /usr/bin/python3 -c 'import gi' 2>/dev/null || missing+=("python3-gi")
    if [[ $(id -u) -eq 0 ]]; then
        command -v runuser >/dev/null || missing+=(runuser)
    fi
    echo "${missing[*]}"
}

gnome_session_enter() {
    local missing
    missing=$(gnome_missing)
    if [[ -n "$missing" ]]; then
        echo "SKIP: not installed: $missing (scripts/packages/desktops.txt)"
        exit 77
    fi
    if [[ -n "${GNOME_SESSION_DIR:-}" ]]; then
        return 0 # running inside the private folder already
    fi
    local dir user status=0
    dir=$(mktemp -d)
    mkdir -p "$dir/tests" "$dir/bin" "$dir/home" "$dir/run"
    cp -r "$desktops_dir" "$dir/tests/desktops"
    mkdir -p "$dir/tests/e2e"
    cp -r "$desktops_dir/../e2e/lib" "$dir/tests/e2e/lib"
    cp "$TINTORA_BIN" "$dir/bin/tintora"
    [[ -n "${TINTORA_PAINT:-}" ]] && cp "$TINTORA_PAINT" "$dir/bin/paint"
    chmod 755 "$dir"
    chmod 700 "$dir/run"
    user=$(id -un)
    if [[ $(id -u) -eq 0 ]]; then
        user=nobody
        chown -R nobody: "$dir"
        # Xwayland's sockets go there; every system creates it world-writable
        # and sticky at boot, and mutter refuses to start Xwayland otherwise.
        [[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
    fi
    local script
    script="$dir/tests/desktops/$(basename "$0")"
    local command=(env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME="$dir/home"
        XDG_RUNTIME_DIR="$dir/run" GNOME_SESSION_DIR="$dir" LANG=C.UTF-8
        TINTORA_BIN="$dir/bin/tintora" TINTORA_PAINT="$dir/bin/paint"
        bash "$script" "$@")
    if [[ $user == nobody ]]; then
        runuser -u nobody -- "${command[@]}" || status=$?
    else
        "${command[@]}" || status=$?
    fi
    gnome_session_sweep "$dir"
    exit "$status"
}

# gnome_session_sweep DIR: ends the processes that still carry the session's
# folder in their environment (services the session bus started, Xwayland),
# then removes the folder once the document portal's mount in it is gone.
gnome_session_sweep() {
    local dir=$1 pid pids=()
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        grep -qsz "^GNOME_SESSION_DIR=$dir\$" "/proc/$pid/environ" && pids+=("$pid")
    done
    if [[ ${#pids[@]} -gt 0 ]]; then
        kill "${pids[@]}" 2>/dev/null || true
        sleep 0.5
        kill -9 "${pids[@]}" 2>/dev/null || true
    fi
    # The shell ends on SIGTERM without removing the lock files and sockets of
    # its X displays; those whose lock names one of the session's processes go.
    local lock number
    for lock in /tmp/.X*-lock; do
        [[ -f "$lock" ]] || continue
        pid=$(tr -d ' ' <"$lock" 2>/dev/null || true)
        [[ " ${pids[*]} " == *" $pid "* ]] || continue
        number=${lock#/tmp/.X}
        number=${number%-lock}
        rm -f "$lock" "/tmp/.X11-unix/X$number"
    done
    if mountpoint -q "$dir/run/doc" 2>/dev/null; then
        fusermount3 -u "$dir/run/doc" 2>/dev/null || umount -l "$dir/run/doc" 2>/dev/null || true
    fi
    rm -rf "$dir" 2>/dev/null || true
}

# wait_for_name NAME [TENTHS]: polls the session bus until NAME has an owner.
wait_for_name() {
    local name=$1 tries=${2:-300}
    for _ in $(seq "$tries"); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:"$name" 2>/dev/null |
            grep -q 'boolean true' && return 0
        if [[ -n "${SHELL_PID:-}" ]] && ! kill -0 "$SHELL_PID" 2>/dev/null; then
            tail -n 30 "$GNOME_SESSION_DIR/shell.log" >&2
            fail "gnome-shell ended while waiting for $name"
        fi
        sleep 0.1
    done
    fail "no owner of $name on the session bus"
}

# The shell talks to the system bus (logind, accounts); a private one with a
# policy that lets everything through serves. A policy that allows method
# calls only makes the shell's connection time out.
start_system_bus() {
    cat >"$GNOME_SESSION_DIR/system-bus.conf" <<EOF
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
    bus=$(dbus-daemon --config-file="$GNOME_SESSION_DIR/system-bus.conf" --fork \
        --print-address=1 --print-pid=1)
    DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    export DBUS_SYSTEM_BUS_ADDRESS
}

# The session bus activates the installed services the shell and the portal
# use (dconf, the permission store, the document portal).
start_session_bus() {
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS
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
    # A banner over the desktop would be part of every screenshot.
    gsettings set org.gnome.desktop.notifications show-banners false

    gnome-shell --headless --wayland --virtual-monitor "$GNOME_MONITOR" \
        >"$GNOME_SESSION_DIR/shell.log" 2>&1 &
    SHELL_PID=$!
    wait_for_name org.gnome.Shell.Screenshot
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$GNOME_SESSION_DIR/shell.log")
    [[ -n "$DISPLAY" ]] || fail "the shell started no Xwayland"
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n1)
    # The app runs on Xwayland, where the test can find its windows.
    export DISPLAY XAUTHORITY WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb
    dbus-update-activation-environment DISPLAY XAUTHORITY WAYLAND_DISPLAY \
        XDG_CURRENT_DESKTOP XDG_SESSION_TYPE

    pipewire >"$GNOME_SESSION_DIR/pipewire.log" 2>&1 &
    for _ in $(seq 100); do
        [[ -S "$XDG_RUNTIME_DIR/pipewire-0" ]] && break
        sleep 0.05
    done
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
    /usr/libexec/xdg-desktop-portal-gnome >"$GNOME_SESSION_DIR/portal-gnome.log" 2>&1 &
    wait_for_name org.freedesktop.impl.portal.desktop.gnome
    /usr/libexec/xdg-desktop-portal >"$GNOME_SESSION_DIR/portal.log" 2>&1 &
    wait_for_name org.freedesktop.portal.Desktop
}

start_input() {
    coproc INPUT { exec /usr/bin/python3 "$desktops_dir/lib/gnome_input.py" 2>"$GNOME_SESSION_DIR/input.log"; }
    local line=""
    read -r -t 20 -u "${INPUT[0]}" line || true
    [[ "$line" == ready ]] || { cat "$GNOME_SESSION_DIR/input.log" >&2; fail "no remote-desktop input"; }
}

input() {
    local line=""
    echo "$*" >&"${INPUT[1]}"
    read -r -t 10 -u "${INPUT[0]}" line || true
    [[ "$line" == done ]] || { cat "$GNOME_SESSION_DIR/input.log" >&2; fail "input '$*' not sent"; }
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
