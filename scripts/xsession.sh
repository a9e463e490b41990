#!/usr/bin/env bash
# Runs a command inside a private X session: Xvfb (with -noreset, so that the
# root's properties and selections survive clients leaving) and openbox.
# The display is chosen by Xvfb itself, so sessions can run side by side.
# Screen size: $TINTORA_SCREEN (default 1280x1024x24).
# The command gets a temporary folder of its own ($TMPDIR), removed with the
# session however the command ends, so that nothing it or its children leave
# there outlives it.
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 command [args...]" >&2; exit 2; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    if [[ -n "${wm_pid:-}" ]]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [[ -n "${x_pid:-}" ]]; then kill "$x_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

# Extra server arguments: $TINTORA_XVFB_ARGS (for instance "-extension MIT-SHM").
# shellcheck disable=SC2086
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${TINTORA_SCREEN:-1280x1024x24}" ${TINTORA_XVFB_ARGS:-} \
    3>"$runtime/display" 2>"$runtime/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do
    [[ -s "$runtime/display" ]] && break
    kill -0 "$x_pid" 2>/dev/null || { cat "$runtime/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
DISPLAY=":$(head -n1 "$runtime/display")"
export DISPLAY
export XDG_RUNTIME_DIR="$runtime"
mkdir "$runtime/tmp"
export TMPDIR="$runtime/tmp"

if [[ "${TINTORA_NO_WM:-}" != 1 ]]; then
    openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
    wm_pid=$!
    # openbox owns the WM_S0 selection once it manages the screen.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi

"$@"
