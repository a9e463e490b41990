#!/usr/bin/env bash
# Started with no display at all, the program says so in one line and exits
# with status 3; a platform chosen on the command line or in QT_QPA_PLATFORM
# is left to Qt. Needs no X session.
source "$(dirname "$0")/lib/common.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$TINTORA_BIN" >"$out/stdout" 2>"$out/stderr" || status=$?
[[ $status -eq 3 ]] || fail "status $status without a display"
[[ $(cat "$out/stderr") == "tintora: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" ]] ||
    fail "standard error: $(cat "$out/stderr")"
[[ ! -s "$out/stdout" ]] || fail "standard output: $(cat "$out/stdout")"
# Empty variables count as unset.
status=0
DISPLAY="" WAYLAND_DISPLAY="" env -u QT_QPA_PLATFORM "$TINTORA_BIN" 2>/dev/null || status=$?
[[ $status -eq 3 ]] || fail "status $status with empty DISPLAY and WAYLAND_DISPLAY"

# A display that is named but cannot be reached, X11 or Wayland: the main
# window, the messenger window and a pick each say so in one line and exit
# with status 3, where Qt would abort.
runtime=$(mktemp -d)
chmod 700 "$runtime"
free_display=99
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
    free_display=$((free_display + 1))
done
for session in x11 wayland; do
    for mode in "" --messenger --pick; do
        status=0
        if [[ $session == x11 ]]; then
            env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY=:$free_display \
                timeout 20 "$TINTORA_BIN" $mode >"$out/stdout" 2>"$out/stderr" || status=$?
            reason="cannot open the X display :$free_display"
        else
            env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_SESSION_TYPE=wayland \
                WAYLAND_DISPLAY=tintora-none XDG_RUNTIME_DIR="$runtime" \
                timeout 20 "$TINTORA_BIN" $mode >"$out/stdout" 2>"$out/stderr" || status=$?
            reason="cannot connect to the Wayland display that WAYLAND_DISPLAY names"
        fi
        what="$session ${mode:-main window}"
        [[ $status -eq 3 ]] || fail "$what: status $status, $(cat "$out/stderr")"
        if [[ $mode == --pick ]]; then
            expected="tintora: no display to pick from: $reason"
        else
            expected="tintora: no display: $reason"
        fi
        [[ $(cat "$out/stderr") == "$expected" ]] || fail "$what: standard error: $(cat "$out/stderr")"
        [[ ! -s "$out/stdout" ]] || fail "$what: standard output: $(cat "$out/stdout")"
    done
done
rm -rf "$runtime"

# The offscreen platform, named either way, starts the program: it is still
# running when the time is up.
runtime=$(mktemp -d)
chmod 700 "$runtime"
for how in option variable; do
    status=0
    if [[ $how == option ]]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
            timeout 2 "$TINTORA_BIN" -platform offscreen >/dev/null 2>&1 || status=$?
    else
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
            timeout 2 "$TINTORA_BIN" >/dev/null 2>&1 || status=$?
    fi
    [[ $status -eq 124 ]] || fail "offscreen by $how: status $status, not still running"
done
rm -rf "$runtime"
echo PASS
