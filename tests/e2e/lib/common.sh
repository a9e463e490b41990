# Shared helpers of the end-to-end tests; source it from a test script.
# The test runs inside scripts/xsession.sh, so DISPLAY is a private display.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for_window NAME: prints the id of the first visible window titled NAME.
wait_for_window() {
    local name=$1 id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    fail "no window named '$name' appeared"
}

# start_app [args...]: starts the built app in the background; $APP_PID is its pid.
start_app() {
    "$TINTORA_BIN" "$@" >"${TMPDIR:-/tmp}/tintora-e2e.$$.log" 2>&1 &
    APP_PID=$!
    trap 'kill "$APP_PID" 2>/dev/null || true' EXIT
}
