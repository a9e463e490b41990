# The session a real-desktop test runs in, as an unprivileged user. Source it
# first thing in a test script of tests/desktops and enter the session:
#
#     source "$(dirname "$0")/lib/session.sh"
#     session_enter sway grim /usr/libexec/xdg-desktop-portal -- "$@"
#     start_session_bus "$XDG_RUNTIME_DIR/bus"      # tests/support/private_bus.sh
#     ...start the desktop and test as that user...
#
# session_enter PROGRAM... -- ARGS...
#     Outside the session it skips the test (exit 77, naming what is missing)
#     unless every PROGRAM is installed: a command, an absolute path, or
#     python3-gi for GLib's Python bindings. Then it runs the same script with
#     ARGS again, inside a new session, and exits with that run's status: it
#     does not return. Inside the session it returns at once.
#
# The session runs as nobody when the test runs as root (an existing user, so
# the test creates no account; compositors such as sway refuse root), else as
# the calling user. Its folder $SESSION_DIR holds
#     home/   HOME                  run/   XDG_RUNTIME_DIR (mode 0700)
#     bin/    first on the PATH     tmp/   TMPDIR (mode 0700), so that no file
#                                          of the session meets another's
#     tests/  a copy of tests/desktops, tests/support and tests/e2e's lib and
#             helpers, where the script runs
# so that the session's user can read it all wherever the build is. Each
# TINTORA_* variable that names an executable file (TINTORA_BIN is the app) is
# copied into bin/ and points at the copy inside. The environment is empty but
# for PATH, HOME, XDG_RUNTIME_DIR, TMPDIR, LANG, SESSION_DIR, those programs,
# and the variables named in SESSION_PASS (with KWIN_LOG_RULES), passed as they
# are.
#
# However the run ends (the script's own exit, a failure, or ctest's SIGTERM
# or SIGKILL at the test's timeout), one sweep ends every process that carries
# the folder in its environment or works in it (services the session bus
# started, Xwayland), removes the X displays those left, unmounts what is
# mounted in the folder (the document portal) and removes it. On a failure,
# the end of each log (*.log in $SESSION_DIR and in its home) is shown first.
#
# Inside, the helpers of tests/e2e/lib/common.sh (fail, wait_for_window,
# check_app_log) and tests/support/private_bus.sh are at hand.
set -euo pipefail

session_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$session_lib/needs.sh"

session_enter() {
    local programs=()
    while [[ $# -gt 0 && "$1" != -- ]]; do
        programs+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    needs "${programs[@]}" setpriv dbus-daemon gdbus
    [[ -n "${SESSION_DIR:-}" ]] && return 0
    session_run "$@"
}

# session_run ARGS...: the outside half of session_enter.
session_run() {
    local tests script dir
    tests=$(cd "$session_lib/../.." && pwd)
    script=$(realpath --relative-to="$tests" "$0")
    dir=$(mktemp -d "${TMPDIR:-/tmp}/tintora-session.XXXXXX")
    session_start_sweeper "$dir"
    mkdir -p "$dir/home" "$dir/run" "$dir/tmp" "$dir/bin" "$dir/tests/e2e"
    cp -r "$tests/desktops" "$tests/support" "$dir/tests/"
    cp -r "$tests/e2e/lib" "$tests/e2e/helpers" "$dir/tests/e2e/"
    local variables=("HOME=$dir/home" "XDG_RUNTIME_DIR=$dir/run" "TMPDIR=$dir/tmp"
        "SESSION_DIR=$dir" "PATH=$dir/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin" "LANG=C.UTF-8")
    local name
    while read -r name; do
        [[ -f "${!name}" && -x "${!name}" ]] || continue
        cp "${!name}" "$dir/bin/"
        variables+=("$name=$dir/bin/$(basename "${!name}")")
    done < <(compgen -e | grep '^TINTORA_')
    for name in KWIN_LOG_RULES ${SESSION_PASS:-}; do
        [[ -n "${!name:-}" ]] && variables+=("$name=${!name}")
    done
    chmod 755 "$dir"
    chmod 700 "$dir/run" "$dir/tmp"
    chmod -R a+rX "$dir/tests" "$dir/bin"
    local as_user=()
    if [[ $(id -u) -eq 0 ]]; then
        chown -R nobody: "$dir"
        as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
        # Xwayland's sockets go there; every system creates it world-writable
        # and sticky at boot, and compositors refuse to start Xwayland otherwise.
        [[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
    fi
    # The run goes on in the background so that a signal from outside is
    # handled at once, not after the run. It does not hold the sweep's pipe, which must close when this script ends.
    "${as_user[@]}" env -i "${variables[@]}" bash "$dir/tests/$script" "$@" \
        {SESSION_GUARD}>&- {SESSION_SWEPT}<&- &
    SESSION_RUN_PID=$!
    trap 'session_end "$dir" 143' TERM
    trap 'session_end "$dir" 130' INT
    trap 'session_end "$dir" 129' HUP
    local status=0
    wait "$SESSION_RUN_PID" || status=$?
    session_end "$dir" "$status"
}

# session_start_sweeper DIR: starts the sweep of DIR, which waits apart from
# the test (in a session of its own, whose parent has left, so that ending the
# test's process tree does not end it) until the test closes its end of a
# pipe, as the kernel does when the test is killed; session_end waits for it.
session_start_sweeper() {
    local dir=$1
    mkfifo "$dir/.start" "$dir/.swept"
    setsid -f bash "$session_lib/session_sweep.sh" "$dir" <"$dir/.start" >"$dir/.swept" \
        2>/dev/null &
    exec {SESSION_GUARD}>"$dir/.start" {SESSION_SWEPT}<"$dir/.swept"
    wait $!
    rm -f "$dir/.start" "$dir/.swept"
}

# session_end DIR STATUS: the logs of a failed run, the sweep, and the exit.
session_end() {
    local dir=$1 status=$2 log
    trap '' TERM INT HUP
    if [[ $status -ne 0 && $status -ne 77 ]]; then
        for log in "$dir"/*.log "$dir"/home/*.log; do
            [[ -f "$log" && ! -L "$log" && -s "$log" ]] || continue
            echo "--- the end of ${log#"$dir"/}:" >&2
            tail -n 20 "$log" >&2
        done
    fi
    exec {SESSION_GUARD}>&-
    read -r -u "$SESSION_SWEPT" _ || true
    exit "$status"
}

source "$session_lib/../../e2e/lib/common.sh"
source "$session_lib/../../support/private_bus.sh"
