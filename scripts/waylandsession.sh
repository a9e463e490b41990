#!/usr/bin/env bash
# Runs a command inside a private Wayland session: weston's headless backend
# on a socket of its own, in a runtime directory of its own, so sessions can
# run side by side. Output size: $TINTORA_WAYLAND_SIZE (default 1280x1024);
# output scale: $TINTORA_WAYLAND_SCALE (default 1).
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 command [args...]" >&2; exit 2; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    if [[ -n "${weston_pid:-}" ]]; then kill "$weston_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

size=${TINTORA_WAYLAND_SIZE:-1280x1024}
export XDG_RUNTIME_DIR="$runtime"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=wayland-tintora \
    --width="${size%x*}" --height="${size#*x}" --scale="${TINTORA_WAYLAND_SCALE:-1}" \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S "$runtime/wayland-tintora" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
    sleep 0.05
done
[[ -S "$runtime/wayland-tintora" ]] || { cat "$runtime/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-tintora QT_QPA_PLATFORM=wayland
"$@"
