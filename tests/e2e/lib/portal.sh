# Helpers of the tests that run against the stand-in desktop portal; source
# after common.sh. start_portal needs $work, a scratch folder of the test's own.

# start_private_bus: a session bus of the test's own that starts no service
# installed on the machine: a test of "no portal" must not start an installed
# xdg-desktop-portal instead. Exports DBUS_SESSION_BUS_ADDRESS; $BUS_PID is
# the daemon.
start_private_bus() {
    local bus
    bus=$(dbus-daemon --config-file="$TINTORA_SOURCE/tests/support/session-bus.conf" --fork \
        --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    BUS_PID=$(sed -n 2p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_portal ARGS...: (re)starts the stand-in portal, logging to $work/portal.log;
# $PORTAL_PID is its process.
PORTAL_PID=""
start_portal() {
    [[ -n "$PORTAL_PID" ]] && { kill "$PORTAL_PID"; wait "$PORTAL_PID" 2>/dev/null || true; }
    : >"$work/portal.out"
    "$TINTORA_STAND_IN_PORTAL" --log "$work/portal.log" "$@" >"$work/portal.out" &
    PORTAL_PID=$!
    for _ in $(seq 100); do
        grep -q ready "$work/portal.out" && return 0
        sleep 0.05
    done
    fail "the stand-in portal did not start"
}

# stop_portal: no portal on the bus any more.
stop_portal() {
    kill "$PORTAL_PID"
    wait "$PORTAL_PID" 2>/dev/null || true
    PORTAL_PID=""
}
