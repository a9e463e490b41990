# Helpers of the tests that run against the stand-in desktop portal; source
# after common.sh. start_portal needs $work, a scratch folder of the test's own.

# The test's own session bus (start_session_bus) starts no service installed
# on the machine: a test of "no portal" must not start an installed
# xdg-desktop-portal instead.
source "$(dirname "${BASH_SOURCE[0]}")/../../support/private_bus.sh"

# start_portal ARGS...: (re)starts the stand-in portal, logging to $work/portal.log;
# $PORTAL_PID is its process.
PORTAL_PID=""
start_portal() {
    [[ -n "$PORTAL_PID" ]] && { kill "$PORTAL_PID"; wait "$PORTAL_PID" 2>/dev/null || true; }
    # shellcheck disable=SC2154 # $work is the test's own folder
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
