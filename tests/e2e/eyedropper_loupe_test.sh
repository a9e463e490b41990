#!/usr/bin/env bash
# The eyedropper's loupe on a screen in which every device pixel has a colour
# of its own: each cell shows exactly its pixel of the frozen copy, odd
# device pixels included under a scale factor; it sits at the lower right of
# the hot spot, flips at each edge and corner of the pointer's monitor and
# stays inside it, never covers the hot spot, moves away from the main window
# and is not shown while the pointer is over the main window; zoomed out to
# the smallest step with the wheel and in to the largest with "+", every cell
# is still its pixel and the box still flips at the corner. With
# TINTORA_MONITORS=2 the X screen is cut into two monitors and the loupe is
# checked on the second; TINTORA_LOUPE_SCALE names that monitor's scale where
# it is not QT_SCALE_FACTOR (QT_SCREEN_SCALE_FACTORS).
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width/{w=$2} /^  Height/{h=$2} END{print w, h}')
monitor=(0 0 "$screen_w" "$screen_h")
if [[ "${TINTORA_MONITORS:-1}" == 2 ]]; then
    half=$((screen_w / 2))
    xrandr --setmonitor Left "$half/338x$screen_h/270+0+0" screen >/dev/null
    xrandr --setmonitor Right "$half/338x$screen_h/270+$half+0" none >/dev/null
    monitor=("$half" 0 "$half" "$screen_h")
fi
"$TINTORA_PATTERN" paint
start_app
main=$(wait_for_window Tintora)
# The main window near the middle of the top of the first monitor, out of the way
# of the corners.
read -r _ _ main_w _ < <(frame_of "$main")
xdotool windowmove "$main" $(((${TINTORA_MONITORS:-1} == 2 ? screen_w / 2 : screen_w) / 2 - main_w / 2)) 100
sleep 0.3
read -r main_x main_y main_w main_h < <(frame_of "$main")

loupe_scale=${TINTORA_LOUPE_SCALE:-$SCALE}
ring=$(awk -v s="$loupe_scale" 'BEGIN { r = int(s + 0.5); print (r < 1 ? 1 : r) }')
# zoom_step CELL SPAN: the loupe's step, logical pixels a cell and pixels shown.
zoom_step() {
    cell=$(awk -v c="$1" -v s="$loupe_scale" 'BEGIN { printf "%d\n", c * s + 0.5 }')
    span=$2
}
zoom_step 8 15

# loupe_at X Y: moves there and sets LOUPE_X LOUPE_Y LOUPE_W LOUPE_H.
# The overlay paints the loupe after the move, so a few reads may come early.
loupe_at() {
    local answer status
    move_to "$1" "$2"
    for _ in $(seq 10); do
        status=0
        answer=$("$TINTORA_PATTERN" loupe "$1" "$2" "$cell" "$span" "$ring" "${monitor[@]}" \
            "$main_x" "$main_y" "$main_w" "$main_h" 2>&1) || status=$?
        [[ $status == 0 ]] && break
        sleep 0.2
    done
    [[ $status == 0 ]] || fail "loupe at $1, $2: $answer (status $status)"
    read -r _ _ _ _ LOUPE_X LOUPE_Y LOUPE_W LOUPE_H <<<"$answer"
}

# expect_side X Y HORIZONTAL VERTICAL: the loupe lies right|left and below|above the hot spot.
expect_side() {
    loupe_at "$1" "$2"
    local what="pointer at $1, $2"
    case $3 in
    right) ((LOUPE_X > $1)) || fail "$what: the loupe is not right of the hot spot ($LOUPE_X)" ;;
    left) ((LOUPE_X + LOUPE_W <= $1)) || fail "$what: the loupe is not left of the hot spot" ;;
    esac
    case $4 in
    below) ((LOUPE_Y > $2)) || fail "$what: the loupe is not below the hot spot ($LOUPE_Y)" ;;
    above) ((LOUPE_Y + LOUPE_H <= $2)) || fail "$what: the loupe is not above the hot spot" ;;
    esac
    # Whole, so inside the monitor: a loupe cut at an edge or hidden in part
    # by the main window would be smaller.
    [[ "$LOUPE_W $LOUPE_H" == "$full_size" ]] ||
        fail "$what: the loupe is $LOUPE_W x $LOUPE_H, expected $full_size"
}

# wait_monitor_overlay shown|gone: the overlay of the monitor under test.
wait_monitor_overlay() {
    local id found
    for _ in $(seq 200); do
        found=""
        for id in $(stacking); do
            [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}
                /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2}
                END{print x, y, w, h}')" == "${monitor[*]}" ]] && found=$id
        done
        [[ ($1 == shown && -n "$found") || ($1 == gone && -z "$found") ]] && return 0
        sleep 0.05
    done
    fail "the overlay is not $1"
}

click_eyedropper "$main"
wait_monitor_overlay shown
read -r mx my mw mh <<<"${monitor[*]}"
# Odd device pixels, so that under a scale factor of 2 the cells must come
# from device pixels, not logical ones.
cx=$((mx + mw / 2 + 1)) cy=$((my + mh / 2 + 1))
loupe_at "$cx" "$cy"
full_size="$LOUPE_W $LOUPE_H"
expect_side "$cx" "$cy" right below
expect_side $((mx + mw - 1)) "$cy" left below
expect_side "$cx" $((my + mh - 1)) right above
expect_side $((mx + mw - 1)) $((my + mh - 1)) left above
expect_side $((mx + mw - 1)) "$my" left below
expect_side "$mx" $((my + mh - 1)) right above
expect_side "$mx" $((my + mh / 2)) right below
if [[ "${TINTORA_MONITORS:-1}" == 2 ]]; then
    expect_side "$mx" "$my" right below
else
    expect_side "$mx" "$my" right below
    # Just left of the main window, where the lower right would lie under it.
    expect_side $((main_x - 31)) $((main_y + 11)) left below
    ((LOUPE_X + LOUPE_W <= main_x)) || fail "the loupe reaches under the main window"
fi

# Over the main window there is no loupe; back on the overlay it shows again.
xdotool mousemove $((main_x + main_w / 2)) $((main_y + main_h / 2))
sleep 0.2
status=0
answer=$("$TINTORA_PATTERN" loupe "$cx" "$cy" "$cell" "$span" "$ring" "${monitor[@]}" \
    "$main_x" "$main_y" "$main_w" "$main_h") || status=$?
[[ $status == 3 ]] || fail "a loupe is shown while the pointer is over the main window: $answer"
expect_side "$cx" "$cy" right below

# The smallest step through the wheel, the largest through "+" (the main
# window has the focus on its button, not in a text box): every cell is still
# its pixel, and the box flips at the far corner, whole. The pixel checked
# lies further from the main window, which the copy shows, than the smallest
# step's cells reach.
zx=$cx zy=$((cy + 100))
move_to "$zx" "$zy"
xdotool click --repeat 8 --delay 30 5
zoom_step 4 31
loupe_at "$zx" "$zy"
full_size="$LOUPE_W $LOUPE_H"
expect_side $((mx + mw - 1)) $((my + mh - 1)) left above
xdotool key --delay 30 plus plus plus plus plus plus plus plus
zoom_step 24 5
loupe_at "$zx" "$zy"
full_size="$LOUPE_W $LOUPE_H"
expect_side $((mx + mw - 1)) $((my + mh - 1)) left above
expect_side "$cx" "$cy" right below

# The live pick goes on with the loupe shown, and a press still picks.
xdotool click 1
wait_monitor_overlay gone
expect_colour "$main" "$(printf '#%06X' $((((cx & 0xfff) << 12 | (cy & 0xfff)) ^ 0x5A3C96)))" "" "pick beside the loupe"
kill -0 "$APP_PID" || fail "the app ended"
echo "loupe checked at scale $loupe_scale on ${TINTORA_MONITORS:-1} monitor(s), at three zoom steps"
