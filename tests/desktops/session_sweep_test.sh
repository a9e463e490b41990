#!/usr/bin/env bash
# The session helper's sweep (lib/session.sh): a test stopped from outside, as
# ctest stops one at its timeout, leaves nothing behind. For each way of
# stopping it (SIGTERM, and SIGKILL of its whole process group) a session is
# started with its bus, a process of its own and a daemon that has left the
# test's process tree; once it runs, the test is stopped, and within a few
# seconds no process of the session and no session folder may be left.
#   session_sweep_test.sh            the cases
#   session_sweep_test.sh session    one such session (run by the cases)
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"

if [[ "${1:-}" == session ]]; then
    session_enter -- "$@"
    start_session_bus "$XDG_RUNTIME_DIR/bus"
    sleep 600 &
    setsid sleep 600 &
    touch "$HOME/running"
    sleep 600
    exit 0
fi

needs setpriv dbus-daemon gdbus
scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# session_processes DIR: how many processes carry the session folder DIR.
session_processes() {
    grep -lsxzF "SESSION_DIR=$1" /proc/[0-9]*/environ | wc -l
}

for signal in TERM KILL; do
    TMPDIR=$scratch setsid "$0" session >"$scratch/out" 2>&1 &
    group=$!
    dir=""
    for _ in $(seq 100); do
        dir=$(find "$scratch" -maxdepth 1 -name 'tintora-session.*' | head -n1)
        [[ -n "$dir" && -e "$dir/home/running" ]] && break
        sleep 0.1
    done
    [[ -e "$dir/home/running" ]] || { cat "$scratch/out" >&2; fail "the session did not start"; }
    [[ $(session_processes "$dir") -ge 4 ]] || fail "the session runs $(session_processes "$dir") processes"
    if [[ $signal == TERM ]]; then
        kill -TERM "$group"
    else
        kill -KILL -- "-$group"
    fi
    for _ in $(seq 100); do
        [[ -e "$dir" ]] || break
        sleep 0.1
    done
    [[ ! -e "$dir" ]] || fail "SIG$signal: the session folder is still there"
    [[ $(session_processes "$dir") -eq 0 ]] ||
        fail "SIG$signal: $(session_processes "$dir") processes of the session are left"
    wait "$group" 2>/dev/null || true
done
echo "a session stopped by SIGTERM or SIGKILL leaves no process and no folder"
