# The accessibility bus for an end-to-end test: a private session bus and
# AT-SPI's bus launcher on it, and Qt told to publish its widgets there.
# Source it after common.sh; start_accessibility_bus before start_app.

source "$(dirname "${BASH_SOURCE[0]}")/../../support/private_bus.sh"

start_accessibility_bus() {
    ACCESSIBILITY_DIR=$(mktemp -d)
    start_session_bus "$ACCESSIBILITY_DIR/bus" || fail "no session bus"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$ACCESSIBILITY_DIR/launcher.log" 2>&1 &
    LAUNCHER_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The launcher owns org.a11y.Bus once the accessibility bus runs.
    wait_for_name org.a11y.Bus 5 "$LAUNCHER_PID" ||
        fail "the accessibility bus did not start: $(cat "$ACCESSIBILITY_DIR/launcher.log")"
}

stop_accessibility_bus() {
    [[ -n "${LAUNCHER_PID:-}" ]] && kill "$LAUNCHER_PID" 2>/dev/null
    [[ -n "${SESSION_BUS_PID:-}" ]] && kill "$SESSION_BUS_PID" 2>/dev/null
    rm -rf "${ACCESSIBILITY_DIR:-}"
    return 0
}

# accessible CHECK [args...]: runs the check of helpers/accessible.py on the app.
accessible() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../helpers/accessible.py" "$@"
}
