# The private session that a real-desktop test runs in, as an unprivileged
# user; sourced by the desktops' own session helpers.
set -euo pipefail

desktops_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$desktops_dir/../e2e/lib/common.sh"
source "$desktops_dir/../e2e/lib/eyedropper.sh"

# session_enter PROGRAMS -- ARGS: skips (77) unless every program is
# installed ("python3-gi" stands for GLib's Python bindings); run as root,
# copies what the test
# needs into a private folder and runs the test again there as nobody, whose
# uid the desktops' services accept and which some compositors need, with a
# HOME and XDG_RUNTIME_DIR of its own; then ends every process the test left
# and removes the folder. Inside, $SESSION_DIR is that folder.
session_enter() {
    local missing=() program
    while [[ $# -gt 0 && "$1" != -- ]]; do
        if [[ "$1" == python3-gi ]]; then
            /usr/bin/python3 -c 'import gi' 2>/dev/null || missing+=("$1")
        else
            command -v "$1" >/dev/null || missing+=("$1")
        fi
        shift
    done
    [[ $# -gt 0 ]] && shift
    for program in dbus-daemon xdotool xclip; do
        command -v "$program" >/dev/null || missing+=("$program")
    done
    if [[ $(id -u) -eq 0 ]]; then
        command -v runuser >/dev/null || missing+=(runuser)
    fi
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "SKIP: not installed: ${missing[*]} (scripts/packages/desktops.txt)"
        exit 77
    fi
    if [[ -n "${SESSION_DIR:-}" ]]; then
        return 0 # running inside the private folder already
    fi
    local dir user status=0
    dir=$(mktemp -d)
    mkdir -p "$dir/tests/e2e" "$dir/bin" "$dir/home" "$dir/run"
    cp -r "$desktops_dir" "$dir/tests/desktops"
    cp -r "$desktops_dir/../e2e/lib" "$dir/tests/e2e/lib"
    cp "$TINTORA_BIN" "$dir/bin/tintora"
    [[ -n "${TINTORA_PAINT:-}" ]] && cp "$TINTORA_PAINT" "$dir/bin/paint"
    [[ -n "${TINTORA_KWIN_PIXEL:-}" ]] && cp "$TINTORA_KWIN_PIXEL" "$dir/bin/kwin-pixel"
    chmod 755 "$dir"
    chmod 700 "$dir/run"
    user=$(id -un)
    if [[ $(id -u) -eq 0 ]]; then
        user=nobody
        chown -R nobody: "$dir"
        # Xwayland's sockets go there; every system creates it world-writable
        # and sticky at boot, and compositors refuse to start Xwayland otherwise.
        [[ -d /tmp/.X11-unix ]] || install -d -m 1777 /tmp/.X11-unix
    fi
    local script
    script="$dir/tests/desktops/$(basename "$0")"
    # A test ended from outside (its time is up) still leaves nothing behind.
    trap 'session_sweep "$dir"; exit 1' TERM INT HUP
    # KWIN_LOG_RULES: Qt logging rules for KWin, when looking into a failure.
    local command=(env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME="$dir/home"
        XDG_RUNTIME_DIR="$dir/run" SESSION_DIR="$dir" LANG=C.UTF-8
        TINTORA_BIN="$dir/bin/tintora" TINTORA_PAINT="$dir/bin/paint"
        TINTORA_KWIN_PIXEL="$dir/bin/kwin-pixel" KWIN_LOG_RULES="${KWIN_LOG_RULES:-}"
        bash "$script" "$@")
    if [[ $user == nobody ]]; then
        runuser -u nobody -- "${command[@]}" || status=$?
    else
        "${command[@]}" || status=$?
    fi
    if [[ $status -ne 0 && $status -ne 77 ]]; then
        local log
        for log in "$dir"/*.log; do
            [[ -s "$log" ]] || continue
            echo "--- the end of $(basename "$log"):" >&2
            tail -n 15 "$log" >&2
        done
    fi
    session_sweep "$dir"
    exit "$status"
}

# session_sweep DIR: ends the processes that still carry the session's folder
# in their environment (services the session bus started, Xwayland), then
# removes the folder once the document portal's mount in it is gone.
session_sweep() {
    local dir=$1 pid pids=()
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        grep -qsz "^SESSION_DIR=$dir\$" "/proc/$pid/environ" && pids+=("$pid")
    done
    if [[ ${#pids[@]} -gt 0 ]]; then
        kill "${pids[@]}" 2>/dev/null || true
        sleep 0.5
        kill -9 "${pids[@]}" 2>/dev/null || true
    fi
    # A compositor ended by SIGTERM may leave the lock files and sockets of its
    # X displays; those whose lock names one of the session's processes go.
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
        if [[ -n "${COMPOSITOR_PID:-}" ]] && ! kill -0 "$COMPOSITOR_PID" 2>/dev/null; then
            tail -n 30 "$COMPOSITOR_LOG" >&2
            fail "the compositor ended while waiting for $name"
        fi
        sleep 0.1
    done
    fail "no owner of $name on the session bus"
}

# The session bus activates the installed services the desktop and the portal
# use (dconf, the permission store, the document portal).
start_session_bus() {
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS
}
