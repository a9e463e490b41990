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
# When the test ends, the app is stopped and its output checked (check_app_log).
start_app() {
    APP_LOG="${TMPDIR:-/tmp}/tintora-e2e.$$.log"
    QT_MESSAGE_PATTERN='qt-%{type}: %{message}' "$TINTORA_BIN" "$@" >"$APP_LOG" 2>&1 &
    APP_PID=$!
    trap 'stop_app_and_check' EXIT
}

stop_app_and_check() {
    local status=$?
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    check_app_log "$APP_LOG" || status=1
    rm -f "$APP_LOG"
    exit "$status"
}

# check_app_log FILE: fails on a Qt warning or a sanitizer report in the app's output.
check_app_log() {
    if grep -qE '^qt-(warning|critical|fatal):|ERROR: (Address|Leak)Sanitizer|runtime error:' "$1"; then
        cat "$1" >&2
        echo "FAIL: the app reported a Qt warning or a sanitizer finding (above)" >&2
        return 1
    fi
}
