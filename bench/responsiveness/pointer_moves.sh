#!/usr/bin/env bash
# Responsiveness of the eyedropper end to end, run inside an X session with a
# window manager (bench/startup/startup.sh runs it): the app started as a user
# starts it, its eyedropper clicked, then 2,000 XTest moves sent as fast as
# they go over the overlay to the right of the main window. Prints the median
# sender time, the time until the last move's colour showed in the main
# window, and their ratio. With LOUPE hidden the benchmarks' build of the
# main window without the eyedropper's loupe runs instead, for comparison.
#
#   pointer_moves.sh ROUNDS POINTER_SWEEP [shown|hidden]     (default shown)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
rounds=$1 sweep=$2 loupe=${3:-shown} moves=2000
case $loupe in
shown) program=$top/build/src/app/tintora ;;
hidden) program=$top/build/bench/tintora_without_loupe ;;
*) echo "pointer_moves.sh: the loupe is shown or hidden, not $loupe" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/lib.sh"

"$sweep" paint
read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width/{w=$2} /^  Height/{h=$2} END{print w, h}')
for ((round = 1; round <= rounds; round++)); do
    home=$(mktemp -d "$work/home.XXXX")
    HOME=$home XDG_CONFIG_HOME=$home/.config "$program" >/dev/null 2>&1 &
    app=$!
    if main=$(main_window); then
        sleep 0.3
        read -r x y w < <(xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$4}
            /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} END{print x, y, w}')
        # The eyedropper button's centre and the swatch's, in twips of 15 to a pixel.
        xdotool mousemove $((x + (1560 + 607) / 15)) $((y + (1920 + 187) / 15)) click 1
        sleep 0.5
        left=$((x + w + 40))
        "$sweep" sweep "$moves" "$left" 10 $((screen_w - left - 10)) $((screen_h - 20)) \
            $((x + (120 + 1327) / 15)) $((y + (120 + 847) / 15)) >>"$work/moves" ||
            echo "responsiveness: round $round failed" >&2
    else
        echo "responsiveness: round $round, no main window" >&2
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    rm -rf "$home"
done
[[ -s "$work/moves" ]] || exit 1
sort -n -k2 "$work/moves" | awk -v moves="$moves" -v loupe="$loupe" '{ s[NR] = $1; t[NR] = $2 }
END {
    m = int((NR + 1) / 2)
    printf "Responsiveness, %d XTest moves over the overlay, loupe %s, %d rounds (median by shown time):\n", moves, loupe, NR
    printf "  sender %.1f ms, last colour shown after %.1f ms: %.2fx the sender; target within 1.10x.\n",
        s[m], t[m], t[m] / s[m]
}'
