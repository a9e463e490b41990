# A private desktop session as an unprivileged user; source it from a test
# script after needs.sh.
#
# Compositors such as sway refuse to run as root. Run as root, the session
# runs as nobody (an existing user: the test creates no account); run as
# anyone else, as that user. It gets a home and a runtime folder of its own
# and a copy of the built programs and of these scripts, which the session
# user can read wherever the build is. When it ends, every process that still
# carries its runtime folder is ended, and the folders go.

# in_user_session: true inside the session that run_in_user_session started.
in_user_session() { [[ -n "${TINTORA_USER_SESSION:-}" ]]; }

# run_in_user_session SCRIPT [ARGS...]: runs this folder's SCRIPT in a new
# session and returns its exit status. Extra variables for the session:
# the names in SESSION_PASS (their values are copied from here).
run_in_user_session() {
    local script=$1 status=0 name
    shift
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    SESSION=$(mktemp -d "${TMPDIR:-/tmp}/tintora-session.XXXXXX")
    chmod 755 "$SESSION"
    mkdir -p "$SESSION/home" "$SESSION/runtime" "$SESSION/bin"
    chmod 700 "$SESSION/runtime"
    cp -r "$here" "$SESSION/scripts"
    cp "$TINTORA_BIN" "$SESSION/bin/tintora"
    cp "$TINTORA_HELPERS"/tintora_* "$SESSION/bin/" 2>/dev/null || true
    chmod -R a+rX "$SESSION/scripts" "$SESSION/bin"

    local as_user=()
    if [[ $(id -u) -eq 0 ]]; then
        local uid gid
        uid=$(id -u nobody) gid=$(id -g nobody)
        chown "$uid:$gid" "$SESSION/home" "$SESSION/runtime"
        as_user=(setpriv --reuid="$uid" --regid="$gid" --clear-groups)
    fi
    local variables=(
        "HOME=$SESSION/home" "XDG_RUNTIME_DIR=$SESSION/runtime"
        "PATH=$SESSION/bin:/usr/local/bin:/usr/bin:/bin" "LANG=C.UTF-8"
        "TINTORA_BIN=$SESSION/bin/tintora" "TINTORA_HELPERS=$SESSION/bin"
        "TINTORA_USER_SESSION=1" "SESSION=$SESSION"
    )
    for name in ${SESSION_PASS:-}; do
        [[ -n "${!name:-}" ]] && variables+=("$name=${!name}")
    done
    "${as_user[@]}" env -i "${variables[@]}" bash "$SESSION/scripts/$script" "$@" || status=$?
    end_session_processes "$SESSION/runtime"
    rm -rf "$SESSION" 2>/dev/null || true
    return "$status"
}

# end_session_processes RUNTIME: ends what the session left running, such as
# services its bus started; they are known by the runtime folder they carry.
end_session_processes() {
    local runtime=$1 pids=() proc signal
    for signal in TERM KILL; do
        pids=()
        for proc in /proc/[0-9]*; do
            [[ "${proc#/proc/}" == "$$" ]] && continue
            if tr '\0' '\n' 2>/dev/null <"$proc/environ" | grep -qxF "XDG_RUNTIME_DIR=$runtime"; then
                pids+=("${proc#/proc/}")
            fi
        done
        [[ ${#pids[@]} -eq 0 ]] && return 0
        kill -s "$signal" "${pids[@]}" 2>/dev/null || true
        sleep 0.5
    done
}
