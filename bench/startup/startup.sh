#!/usr/bin/env bash
# The performance run, on a private Xvfb display with openbox:
# - start-up time (process start to the first map of the main window, watched
#   by an X client through MapNotify) and settled peak resident memory of
#   Tintora, a bare Qt 6 window with as many plain controls, and the colour
#   tools that Debian ships, the programs alternating run by run;
# - responsiveness: 2,000 pointer moves sent with XTest over the eyedropper's
#   overlay as fast as they go, and the time until the last move's colour
#   shows in the main window, beside the sender's own time, with the loupe
#   shown and hidden;
# - typing: one keystroke in a component box beside a bare QLineEdit's setText.
# Prints medians and ratios.
#
#   bench/startup/startup.sh [rounds]        (default 9)
# Screen size: $TINTORA_SCREEN (default 1920x1080x24).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
rounds=${1:-9}

if [[ -z "${TINTORA_BENCH_IN_SESSION:-}" ]]; then
    "$top/scripts/install-deps.sh" app test bench
    "$top/scripts/build.sh" -DTINTORA_BUILD_BENCHMARKS=ON >/dev/null
    export TINTORA_BENCH_IN_SESSION=1 TINTORA_SCREEN=${TINTORA_SCREEN:-1920x1080x24}
    exec "$top/scripts/xsession.sh" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/launch_until_mapped" "$here/launch_until_mapped.c" -lX11
# shellcheck disable=SC2046
g++ -O2 -std=c++20 -fPIC -o "$work/bare_qt_window" "$here/bare_qt_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)
cc -O2 -o "$work/pointer_sweep" "$here/../responsiveness/pointer_sweep.c" -lX11 -lXtst

# Each run gets fresh settings folders, so no program finds state of a former run.
run_one() {
    local label=$1 title=$2
    shift 2
    local home
    home=$(mktemp -d "$work/home.XXXX")
    mkdir -p "$home/.config" "$home/.cache" "$home/.local/share"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
        XDG_DATA_HOME=$home/.local/share \
        "$work/launch_until_mapped" ${title:+--name "$title"} -- "$@" 2>/dev/null |
        sed "s/^/$label /" >>"$work/results" || echo "$label: run $round failed" >&2
    rm -rf "$home"
}

programs=(tintora bare_qt gcolor3 gpick kcolorchooser)
for ((round = 1; round <= rounds; round++)); do
    for program in "${programs[@]}"; do
        case $program in
        tintora) run_one tintora Tintora "$top/build/src/app/tintora" ;;
        bare_qt) run_one bare_qt "Bare Qt" "$work/bare_qt_window" ;;
        *) command -v "$program" >/dev/null && run_one "$program" "" "$program" ;;
        esac
    done
done

screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
echo "Screen $screen, $rounds rounds, programs alternating run by run."
awk '
function median(list, n,   sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
        if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}
{ n[$1]++; ms[$1, n[$1]] = $2; kb[$1, n[$1]] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++k] = $1 } }
END {
    fastest_peer = ""; peer_ms = 1e9; peer_kb = 1e12
    for (p = 1; p <= k; p++) {
        name = order[p]
        for (i = 1; i <= n[name]; i++) { a[i] = ms[name, i]; b[i] = kb[name, i] }
        mms[name] = median(a, n[name]); mkb[name] = median(b, n[name])
        if (name != "tintora" && name != "bare_qt") {
            if (mms[name] < peer_ms) { peer_ms = mms[name]; fastest_peer = name }
            if (mkb[name] < peer_kb) { peer_kb = mkb[name]; smallest_peer = name }
        }
    }
    printf "%-14s %12s %14s %16s %16s\n", "program", "start ms", "peak RSS MB", "ms / fastest peer", "RSS / bare Qt"
    for (p = 1; p <= k; p++) {
        name = order[p]
        printf "%-14s %12.1f %14.1f %16s %16.2f\n", name, mms[name], mkb[name] / 1024,
            fastest_peer == "" ? "-" : sprintf("%.2f", mms[name] / peer_ms), mkb[name] / mkb["bare_qt"]
    }
    if (fastest_peer != "") {
        printf "\nTintora start-up: %.2fx the fastest peer (%s); target at most 0.60x.\n", mms["tintora"] / peer_ms, fastest_peer
        printf "Tintora memory: %.2fx the smallest peer (%s), %.2fx the bare Qt window; targets below 1.00x and within 1.20x.\n", mkb["tintora"] / peer_kb, smallest_peer, mkb["tintora"] / mkb["bare_qt"]
    }
}' "$work/results"

# Responsiveness: pointer moves over the eyedropper's overlay, with the loupe
# and, for comparison, without it.
echo
"$here/../responsiveness/pointer_moves.sh" "$rounds" "$work/pointer_sweep" || true
"$here/../responsiveness/pointer_moves.sh" "$rounds" "$work/pointer_sweep" hidden || true

# Typing, on the real widgets in this session.
echo
QT_QPA_PLATFORM=xcb "$top/build/bench/typing_bench" --benchmark_min_time=1 2>/dev/null | tail -n 1
