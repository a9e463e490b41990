#!/usr/bin/env bash
# Takes the README's screenshots from the real app in a private X session:
# the main window's two layouts, the eyedropper over the screen, and the
# messenger window on a sample Wine prefix, and both windows again under a
# dark theme (qt6ct's "darker" scheme with Fusion, as a user sets it); and the
# loupe at its smallest and largest zoom, unscaled and at a scale factor of 2
# (in a second session); and both windows in German and in Japanese. Installs
# what scripts/packages/screenshots.txt lists.
# Usage: scripts/screenshots.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
app="${1:-$top/build}/src/app/tintora"
[[ -x "$app" ]] || { echo "build the app first (scripts/build.sh)" >&2; exit 1; }
dark_scheme=/usr/share/qt6ct/colors/darker.conf

if [[ -z "${TINTORA_IN_SESSION:-}" ]]; then
    "$top/scripts/install-deps.sh" screenshots
    TINTORA_IN_SESSION=1 TINTORA_SCREEN=1024x600x24 "$top/scripts/xsession.sh" "$0" "$@"
    TINTORA_IN_SESSION=scaled TINTORA_SCREEN=2048x1200x24 QT_SCALE_FACTOR=2 \
        exec "$top/scripts/xsession.sh" "$0" "$@"
fi
scale=${QT_SCALE_FACTOR:-1}

out="$top/docs/screenshots"
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$out"

find_window() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return; }
        sleep 0.05
    done
    echo "the window '$1' did not appear" >&2
    exit 1
}

# shoot_messenger FILE: the messenger window on a sample prefix, left of where
# the main window stands, with a screen name picked.
mkdir -p "$work/prefix"
cp "$top/tests/data/wine/after-reg-add.user.reg" "$work/prefix/user.reg"
# The app, in the language that $language names (none: English). Started in
# the background, it becomes the background job itself, so that its pid is $!.
language=""
run_app() {
    if [[ -n "$language" ]]; then
        LANGUAGE="$language" LANG=C.UTF-8 LC_ALL="" LC_MESSAGES="" exec "$app" "$@"
    fi
    exec "$app" "$@"
}
shoot_messenger() {
    WINEPREFIX="$work/prefix" run_app --messenger -qwindowgeometry +20+60 >/dev/null 2>&1 &
    pids+=($!)
    messenger=$(find_window Chromaset)
    sleep 0.3
    xdotool mousemove --window "$messenger" $((40 * scale)) $(((24 + 2 + 13 + 6) * scale)) click 1 # Bob Smith
    sleep 0.3
    import -window "$messenger" -frame "$out/$1"
}
start_main_window() {
    run_app >/dev/null 2>&1 &
    pids+=($!)
    window=$(find_window Tintora)
    sleep 0.5
}
# click X Y: clicks a place of the main window given in logical pixels.
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; sleep 0.2; }
code() { click 40 212; xdotool key ctrl+a; xdotool type --delay 20 "$1"; xdotool key Tab; }

# shoot_loupes SUFFIX: the loupe over the messenger window's preview, zoomed
# out to the smallest step with the wheel and in to the largest with "+",
# each cut out of the screen with the pointer's corner.
shoot_loupes() {
    # The edge of a letter; openbox's frame (1 pixel left, 20 above) is not scaled.
    local x=$((scale * (160 - 1) + 1)) y=$((scale * (121 - 20) + 20))
    click 124 136 # &Eyedropper
    xdotool mousemove "$x" "$y"
    sleep 0.3
    xdotool click --repeat 8 --delay 30 5
    sleep 0.5
    import -window root -crop "$((190 * scale))x$((250 * scale))+$((x - 10 * scale))+$((y - 10 * scale))" \
        +repage "$out/loupe-smallest$1.png"
    xdotool key --delay 30 plus plus plus plus plus plus plus plus
    sleep 0.5
    import -window root -crop "$((190 * scale))x$((250 * scale))+$((x - 10 * scale))+$((y - 10 * scale))" \
        +repage "$out/loupe-largest$1.png"
    xdotool key Escape
}

# At scale 2 the window is only the loupe's ground; its picture is not kept.
if [[ "$TINTORA_IN_SESSION" == scaled ]]; then
    out=$work shoot_messenger messenger.png
else
    shoot_messenger messenger.png
fi
start_main_window
if [[ "$TINTORA_IN_SESSION" == scaled ]]; then
    shoot_loupes -scale2
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
    echo "wrote the loupe's screenshots at scale 2 into $out"
    exit 0
fi
shoot_loupes ""
# A sample text in blue on a light colour, the colour itself blue.
code '#3A7BD5'
click 316 192 # Set Fgd
code '#F4F1EA'
click 236 192 # Set Bgrd
code '#3A7BD5'
click 172 212 # the layout switch: expanded
sleep 0.3
import -window "$window" -frame "$out/expanded.png"
click 172 212 # compact
sleep 0.3
import -window "$window" -frame "$out/compact.png"

# The eyedropper: the frozen screen under the crosshair, the main window in
# front following the pixel under the pointer (the edge of a letter of the
# messenger's preview), the loupe beside it, over a desktop of one colour.
xsetroot -solid '#3a6073'
click 124 136 # &Eyedropper
xdotool mousemove 160 121
sleep 0.5
import -window root "$out/eyedropper.png"
xdotool key Escape
kill "${pids[@]}"
wait "${pids[@]}" 2>/dev/null || true
pids=()

# The messenger window and the expanded main window with its sample text in
# German and in Japanese.
for language in de ja; do
    shoot_messenger "messenger-$language.png"
    start_main_window
    code '#3A7BD5'
    click 316 192 # Set Fgd
    code '#F4F1EA'
    click 236 192 # Set Bgrd
    code '#3A7BD5'
    click 172 212 # expanded
    sleep 0.3
    import -window "$window" -frame "$out/expanded-$language.png"
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
done
language=""

# The same windows under a dark theme.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$dark_scheme
custom_palette=true
style=Fusion
CONF
export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"
shoot_messenger messenger-dark.png
start_main_window
code '#3A7BD5'
click 172 212 # expanded
sleep 0.3
import -window "$window" -frame "$out/expanded-dark.png"
click 172 212 # compact
sleep 0.3
import -window "$window" -frame "$out/compact-dark.png"
echo "wrote the compact, expanded, eyedropper and messenger screenshots, light and dark, and the expanded and messenger ones in German and Japanese, into $out"
