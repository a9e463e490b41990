#!/usr/bin/env bash
# Move-to-swatch latency of the eyedropper, end to end: the app started as a
# user starts it, its eyedropper clicked, then single XTest pointer moves over
# the overlay, alternating between two pixels of different colours, each timed
# until the main window's swatch shows the new colour on the screen (read back
# from the X server). Run with the loupe shown at each of its zoom steps (set
# with the wheel over the overlay before the moves) and, for comparison,
# hidden (the benchmarks' build of the main window without it), on
# 1920 x 1080 and on 3840 x 2160 at QT_SCALE_FACTOR=2, each in a private Xvfb
# session with openbox. Prints medians, 95th percentiles and their ratios to
# the loupe hidden; the loupe is hidden once more at the end, so that the
# ratio of the two hidden runs shows how much the machine's load moves them.
#
#   bench/responsiveness/move_to_swatch.sh [moves]      (default 300)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
moves=${1:-300}

if [[ -z "${TINTORA_BENCH_IN_SESSION:-}" ]]; then
    "$top/scripts/build.sh" -DTINTORA_BUILD_BENCHMARKS=ON >/dev/null
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cc -O2 -o "$work/pointer_sweep" "$here/pointer_sweep.c" -lX11 -lXtst
    for config in "1920x1080x24 1" "3840x2160x24 2"; do
        read -r screen scale <<<"$config"
        echo "== move to swatch, ${screen%x24}, QT_SCALE_FACTOR=$scale, $moves moves"
        TINTORA_BENCH_IN_SESSION=1 TINTORA_SCREEN=$screen QT_SCALE_FACTOR=$scale \
            TINTORA_SWEEP=$work/pointer_sweep "$top/scripts/xsession.sh" "$0" "$moves"
    done
    exit 0
fi

sweep=$TINTORA_SWEEP scale=${QT_SCALE_FACTOR:-1}
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/lib.sh"

# device TWIPS: twips of the main window (15 to a logical pixel) in device pixels.
device() { awk -v t="$1" -v s="$scale" 'BEGIN { printf "%d\n", t * s / 15 }'; }

"$sweep" paint
# The loupe's zoom steps, from the smallest; the eyedropper starts at the third.
steps=6
for loupe in hidden $(seq 0 $((steps - 1))) again; do
    home=$(mktemp -d "$work/home.XXXX")
    program=$top/build/src/app/tintora hide=""
    if [[ $loupe == hidden || $loupe == again ]]; then
        program=$top/build/bench/tintora_without_loupe hide=1
    fi
    HOME=$home XDG_CONFIG_HOME=$home/.config "$program" >/dev/null 2>&1 &
    app=$!
    main=$(main_window) || { echo "move to swatch: no main window" >&2; exit 1; }
    sleep 0.3
    read -r x y w < <(xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} END{print x, y, w}')
    # The eyedropper button's centre, then the moves right of the main window,
    # where the loupe has room at the lower right; the swatch's centre is read.
    xdotool mousemove $((x + $(device $((1560 + 607))))) $((y + $(device $((1920 + 187))))) click 1
    sleep 0.5
    if [[ $hide != 1 ]]; then
        # Down to the smallest step, then up to this one, over the overlay.
        xdotool mousemove $((x + w + 101)) $((y + 51)) click --repeat "$steps" --delay 20 5
        ((loupe == 0)) || xdotool click --repeat "$loupe" --delay 20 4
        sleep 0.3
    fi
    "$sweep" latency "$moves" $((x + w + 101)) $((y + 51)) \
        $((x + $(device $((120 + 1327))))) $((y + $(device $((120 + 847))))) |
        sed "s/^/$loupe /" >>"$work/latency"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    rm -rf "$home"
done
awk '{ median[$1] = $2; p95[$1] = $3; if ($1 != "hidden" && $1 != "again") order[++n] = $1 }
END {
    printf "  loupe hidden: median %.2f ms, 95th percentile %.2f ms\n", median["hidden"], p95["hidden"]
    for (i = 1; i <= n; ++i) {
        step = order[i]
        printf "  loupe at zoom step %d: median %.2f ms, 95th percentile %.2f ms; / hidden: %.2fx, %.2fx\n",
            step, median[step], p95[step], median[step] / median["hidden"], p95[step] / p95["hidden"]
    }
    printf "  loupe hidden again: median %.2f ms, 95th percentile %.2f ms; / hidden: %.2fx, %.2fx\n",
        median["again"], p95["again"], median["again"] / median["hidden"], p95["again"] / p95["hidden"]
}' "$work/latency"
