# A headless sway session with the desktop portal; source it inside the user
# session (lib/session.sh).

source "$(dirname "${BASH_SOURCE[0]}")/pipewire.sh"

export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman

# start_sway CONFIG_LINE...: starts sway on the headless backend with the
# given configuration lines and exports WAYLAND_DISPLAY and SWAYSOCK. Windows
# get no borders, so a window's place is its content's place.
start_sway() {
    local line
    {
        echo "xwayland disable"
        echo "default_border none"
        echo "default_floating_border none"
        for line in "$@"; do echo "$line"; done
    } >"$HOME/sway.conf"
    sway -c "$HOME/sway.conf" >"$HOME/sway.log" 2>&1 &
    SWAY_PID=$!
    local sockets=() ipc=()
    for _ in $(seq 100); do
        sockets=("$XDG_RUNTIME_DIR"/wayland-?)
        ipc=("$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
        [[ -S "${sockets[0]}" && -S "${ipc[0]}" ]] && break
        kill -0 "$SWAY_PID" 2>/dev/null || fail "sway did not start"
        sleep 0.1
    done
    [[ -S "${sockets[0]}" && -S "${ipc[0]}" ]] || fail "sway made no Wayland or IPC socket"
    export WAYLAND_DISPLAY=${sockets[0]##*/} SWAYSOCK=${ipc[0]}
    swaymsg -t get_version >/dev/null || fail "sway does not answer"
}

# start_portals: the desktop portal with the wlroots backend, and the GTK
# backend for the Access dialogs without which the portal offers no
# Screenshot. The wlroots backend needs pipewire at start. The services
# learn the session's environment first, as a session's start-up would.
start_portals() {
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
        SWAYSOCK PATH
    start_pipewire "$HOME/pipewire.log" || fail "pipewire did not start"
    /usr/libexec/xdg-desktop-portal-wlr >"$HOME/xdpw.log" 2>&1 &
    GDK_BACKEND=wayland /usr/libexec/xdg-desktop-portal-gtk >"$HOME/xdpg.log" 2>&1 &
    wait_for_name org.freedesktop.impl.portal.desktop.wlr || fail "no wlroots portal"
    wait_for_name org.freedesktop.impl.portal.desktop.gtk || fail "no GTK portal"
    start_portal_frontend
}

# start_portal_frontend: (re)starts xdg-desktop-portal; PORTAL_PID is its pid.
start_portal_frontend() {
    /usr/libexec/xdg-desktop-portal >>"$HOME/xdp.log" 2>&1 &
    PORTAL_PID=$!
    wait_for_name org.freedesktop.portal.Desktop || fail "no desktop portal"
}

# stop_portal_frontend: ends xdg-desktop-portal; nothing starts it again.
stop_portal_frontend() {
    kill "$PORTAL_PID"
    wait "$PORTAL_PID" 2>/dev/null || true
    for _ in $(seq 50); do
        has_owner org.freedesktop.portal.Desktop || return 0
        sleep 0.1
    done
    fail "the desktop portal stayed on the bus"
}

# The wlroots backend writes every screenshot to this one file, whoever asks.
WLR_SCREENSHOT=/tmp/out.png

# remove_screenshot_file: removes the backend's last screenshot, which a later
# capture by another user could not replace (or the folder a test put in its
# place to make the capture fail).
remove_screenshot_file() {
    if [[ -d "$WLR_SCREENSHOT" ]]; then
        rmdir "$WLR_SCREENSHOT"
    else
        rm -f "$WLR_SCREENSHOT"
    fi
}
