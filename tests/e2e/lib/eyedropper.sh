# Helpers of the eyedropper tests; source after common.sh, and after a pointer:
# x11_pointer.sh on an X display, or a session's own pointer_to X Y and
# click_at X Y [BUTTON] where its compositor does not follow the X pointer.
# Places on the main window are given in twips (15 to a logical pixel); under
# QT_SCALE_FACTOR a logical pixel is that many device pixels, which is what
# the pointer and xwininfo speak.
SCALE=${QT_SCALE_FACTOR:-1}

# origin ID: prints the absolute device place of a window's client area.
origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# click_control WINDOW LEFT TOP WIDTH HEIGHT [BUTTON]: clicks the centre of a control.
click_control() {
    local x y
    read -r x y < <(origin "$1")
    # awk, as the scale factor may be fractional (1.5).
    read -r x y < <(awk -v x="$x" -v y="$y" -v l="$2" -v t="$3" -v w="$4" -v h="$5" -v s="$SCALE" \
        'BEGIN { printf "%d %d\n", x + (l + w / 2) * s / 15, y + (t + h / 2) * s / 15 }')
    click_at "$x" "$y" "${6:-1}"
}

click_eyedropper() { click_control "$1" 1560 1920 1215 375; }

# clipboard_after WINDOW LEFT TOP WIDTH HEIGHT: clicks a copy command, prints what it copied.
# A click that comes while the app still holds a closing modal box away from
# its window is dropped, so a copy that does not come is clicked once more.
clipboard_after() {
    # xclip stays behind to serve the text until the app takes the clipboard;
    # it must not hold the test's output open.
    printf 'stale' | xclip -selection clipboard >/dev/null 2>&1
    local text="" attempt
    for attempt in 1 2 3; do
        click_control "$@"
        for _ in $(seq 20); do
            text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
            [[ -n "$text" && "$text" != stale ]] && break 2
            sleep 0.05
        done
    done
    printf '%s' "$text"
}
copy_html() { clipboard_after "$1" 2880 1080 1215 375; }
copy_long() { clipboard_after "$1" 2880 480 1215 495; }

# The stacking order of the managed windows, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'; }

# overlay_id: prints the managed window that covers the whole screen, if any.
overlay_id() {
    local screen id
    screen=$(xwininfo -root | awk '/^  Width/{w=$2} /^  Height/{h=$2} END{print w, h}')
    for id in $(stacking); do
        [[ "$(xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}
            /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2}
            END{print x, y, w, h}')" == "0 0 $screen" ]] && { echo "$id"; return 0; }
    done
    return 0
}

# wait_overlay shown|gone
wait_overlay() {
    for _ in $(seq 200); do
        if [[ "$1" == shown ]]; then
            [[ -n "$(overlay_id)" ]] && return 0
        else
            [[ -z "$(overlay_id)" ]] && return 0
        fi
        sleep 0.05
    done
    fail "the overlay is not $1"
}

# MONITORS: the monitors as "X Y W H" each (device pixels), for the overlay
# counts below; set it where the screen is cut into monitors.
# monitor_overlays: how many managed windows lie exactly on one of MONITORS.
monitor_overlays() {
    local id count=0 geometry monitor
    for id in $(stacking); do
        geometry=$(xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}
            /Absolute upper-left Y/{y=$4} /^  Width/{w=$2} /^  Height/{h=$2}
            END{print x, y, w, h}')
        for monitor in "${MONITORS[@]}"; do
            [[ "$geometry" == "$monitor" ]] && count=$((count + 1))
        done
    done
    echo "$count"
}

# wait_overlays COUNT: waits until COUNT overlays lie on MONITORS.
wait_overlays() {
    for _ in $(seq 200); do
        [[ $(monitor_overlays) == "$1" ]] && return 0
        sleep 0.05
    done
    fail "$(monitor_overlays) overlays on the monitors, expected $1"
}

# in_front WINDOW OTHER: WINDOW is stacked above OTHER.
in_front() {
    local order
    order=$(stacking)
    [[ " $order " =~ " $(printf '0x%x' "$2") ".*" $(printf '0x%x' "$1") " ]]
}

# move_to X Y: the pointer to a device pixel, then a moment for the app to handle it.
move_to() {
    pointer_to "$1" "$2"
    sleep 0.15
}

# start_patches ARGS...: the paint helper's window; sets PATCH_X PATCH_Y (its client origin).
start_patches() {
    local fifo attempt
    for attempt in 1 2; do
        fifo=$(mktemp -u)
        mkfifo "$fifo"
        "$TINTORA_PAINT" window "$@" >"$fifo" 2>/dev/null &
        PATCH_PID=$!
        # shellcheck disable=SC2034 # PATCH_X and PATCH_Y are for the tests
        if read -r -t 10 _ PATCH_X PATCH_Y <"$fifo"; then
            rm -f "$fifo"
            sleep 0.2
            return 0
        fi
        rm -f "$fifo"
        kill "$PATCH_PID" 2>/dev/null || true
        echo "colour patches: no answer (attempt $attempt)" >&2
    done
    xwininfo -root -tree >&2 || true
    fail "the colour patches did not appear"
}

# expect_colour MAIN HTML LONG WHAT: the views show that colour.
expect_colour() {
    local html long
    html=$(copy_html "$1")
    [[ "$html" == "$2" ]] || fail "$4: HTML code '$html', expected '$2'"
    if [[ -n "$3" ]]; then
        long=$(copy_long "$1")
        [[ "$long" == "$3" ]] || fail "$4: long value '$long', expected '$3'"
    fi
}

# is_topmost WINDOW: the window manager keeps it above the others.
is_topmost() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# choose_always_on_top WINDOW: "&Always On Top" from the swatch's popup menu.
choose_always_on_top() {
    click_control "$1" 120 120 2655 1695 3
    sleep 0.3
    xdotool key a
    sleep 0.3
}

# frame_of ID: prints the absolute device place and size of a window's frame
# (the client area with the window manager's decorations).
frame_of() {
    local x y w h left=0 right=0 top=0 bottom=0 extents
    read -r x y < <(origin "$1")
    read -r w h < <(xwininfo -id "$1" | awk '/^  Width/{w=$2} /^  Height/{h=$2} END{print w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
    [[ -n "$extents" ]] && read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
