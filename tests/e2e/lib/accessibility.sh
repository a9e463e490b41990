# The accessibility bus for an end-to-end test: a private session bus and
# AT-SPI's bus launcher on it, and Qt told to publish its widgets there.
# Source it after common.sh; start_accessibility_bus before start_app.

start_accessibility_bus() {
    local address
    ACCESSIBILITY_DIR=$(mktemp -d)
    address=$(dbus-daemon --config-file="$TINTORA_SOURCE/tests/support/session-bus.conf" --fork \
        --print-address=1 --print-pid=3 \
        3>"$ACCESSIBILITY_DIR/bus.pid" 2>"$ACCESSIBILITY_DIR/bus.log") ||
        fail "no session bus: $(cat "$ACCESSIBILITY_DIR/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$address
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$ACCESSIBILITY_DIR/launcher.log" 2>&1 &
    LAUNCHER_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The launcher owns org.a11y.Bus once the accessibility bus runs.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true' && return 0
        sleep 0.05
    done
    fail "the accessibility bus did not start: $(cat "$ACCESSIBILITY_DIR/launcher.log")"
}

stop_accessibility_bus() {
    [[ -n "${LAUNCHER_PID:-}" ]] && kill "$LAUNCHER_PID" 2>/dev/null
    [[ -s "${ACCESSIBILITY_DIR:-}/bus.pid" ]] && kill "$(cat "$ACCESSIBILITY_DIR/bus.pid")" 2>/dev/null
    rm -rf "${ACCESSIBILITY_DIR:-}"
    return 0
}

# accessible CHECK [args...]: runs the check of helpers/accessible.py on the app.
accessible() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../helpers/accessible.py" "$@"
}
