# Driving the app in a sway session as a user would: the seat's pointer, keys
# through the virtual keyboard, the clipboard, and the compositor's window
# tree. Source it after lib/sway.sh.

# Places on the main window are in twips, 15 to a logical pixel; sway's layout
# counts logical pixels too, whatever the outputs' scale.

# The pointer is the seat's own cursor, moved and pressed with sway's
# "seat seat0 cursor" commands, which send the motion and the buttons to the
# surface under it. The seat offers clients a pointer only while it has a
# pointer device, which start_pointer adds.
start_pointer() {
    coproc POINTER_DEVICE { "$TINTORA_POINTER_DEVICE" 2>&1; }
    local answer=""
    read -r -t 10 answer <&"${POINTER_DEVICE[0]}" || true
    [[ "$answer" == ready ]] || fail "the pointer device did not come: $answer"
}

# pointer move X Y | pointer click [BUTTON]: one pointer action at a layout
# place (logical pixels); BUTTON 1 left (default), 2 middle, 3 right.
pointer() {
    case "$1" in
    move) swaymsg -q "seat seat0 cursor set $2 $3" || fail "sway did not move the pointer" ;;
    click)
        swaymsg -q "seat seat0 cursor press button${2:-1}" || fail "sway did not press"
        swaymsg -q "seat seat0 cursor release button${2:-1}" || fail "sway did not release"
        ;;
    *) fail "unknown pointer action: $*" ;;
    esac
}

# move_to X Y: the pointer to a layout place, then a moment for the app.
move_to() {
    pointer move "$1" "$2"
    sleep 0.15
}

# windows: one line per window: app id, title, fullscreen, x, y, width, height.
windows() {
    swaymsg -t get_tree | jq -r '.. | objects | select(.type? == "con" or .type? == "floating_con")
        | select(.pid != null) | [(.app_id // ""), (.name // ""), .fullscreen_mode,
          .rect.x, .rect.y, .rect.width, .rect.height] | @tsv'
}

# window_place TITLE: prints x y of the app's window titled TITLE, waiting for it.
window_place() {
    local place=""
    for _ in $(seq 200); do
        place=$(windows | awk -F'\t' -v t="$1" '$1 == "org.tintora.Tintora" && $2 == t {print $4, $5; exit}')
        [[ -n "$place" ]] && { echo "$place"; return 0; }
        sleep 0.05
    done
    fail "no window titled '$1'"
}

# overlays: how many full-screen overlays the app shows.
overlays() { windows | awk -F'\t' '$1 == "org.tintora.Tintora" && $3 == 1' | wc -l; }

# wait_overlays COUNT: waits until the app shows COUNT overlays.
wait_overlays() {
    for _ in $(seq 200); do
        [[ $(overlays) -eq $1 ]] && return 0
        sleep 0.05
    done
    windows >&2
    fail "the app shows $(overlays) overlays, not $1"
}

# click_control LEFT TOP WIDTH HEIGHT: clicks the centre of a main window
# control (in twips; the app's Qt scale factor, if any, enlarges the window).
click_control() {
    local x y
    read -r x y < <(window_place Tintora)
    read -r x y < <(awk -v x="$x" -v y="$y" -v s="${TINTORA_APP_SCALE:-1}" \
        -v l="$1" -v t="$2" -v w="$3" -v h="$4" \
        'BEGIN { printf "%d %d\n", x + int((l + w / 2) / 15) * s, y + int((t + h / 2) / 15) * s }')
    move_to "$x" "$y"
    pointer click 1
}

click_eyedropper() { click_control 1560 1920 1215 375; }

# clipboard_after LEFT TOP WIDTH HEIGHT: clicks a copy command, prints what it copied.
clipboard_after() {
    printf 'stale' | wl-copy
    click_control "$@"
    local text=""
    for _ in $(seq 40); do
        text=$(timeout 2 wl-paste -n 2>/dev/null || true)
        [[ -n "$text" && "$text" != stale ]] && break
        sleep 0.05
    done
    printf '%s' "$text"
}
copy_html() { clipboard_after 2880 1080 1215 375; }
copy_long() { clipboard_after 2880 480 1215 495; }

# expect_colour HTML WHAT: the main window shows that colour.
expect_colour() {
    local html
    html=$(copy_html)
    [[ "$html" == "$1" ]] || fail "$2: HTML code '$html', expected '$1'"
}

# start_wayland_app: the built app on Wayland, with Qt's scale factor
# $TINTORA_APP_SCALE if set; its output goes to app.log, which the test's end
# checks for Qt warnings.
start_wayland_app() {
    QT_QPA_PLATFORM=wayland QT_MESSAGE_PATTERN='qt-%{type}: %{message}' \
        QT_SCALE_FACTOR="${TINTORA_APP_SCALE:-1}" "$TINTORA_BIN" >"$HOME/app.log" 2>&1 &
    # shellcheck disable=SC2034 # the test's end (sway_test.sh) stops the app
    APP_PID=$!
    window_place Tintora >/dev/null
}

# start_patches WIDTH HEIGHT LEFT RIGHT: the window of known colours, which
# the sway configuration places.
start_patches() {
    local fifo="$XDG_RUNTIME_DIR/patches.fifo" answer=""
    mkfifo "$fifo"
    "$TINTORA_COLOUR_SURFACE" "$@" >"$fifo" 2>"$HOME/patches.log" &
    read -r -t 10 answer <"$fifo" || true
    rm -f "$fifo"
    [[ "$answer" == ready ]] || fail "the colour patches did not appear: $answer"
    # The first frame has reached the compositor once sway lists the window.
    for _ in $(seq 100); do
        windows | grep -q '^tintora-patches' && { sleep 0.3; return 0; }
        sleep 0.05
    done
    fail "sway shows no colour patches"
}

# screen_pixel X Y: the colour sway shows at a layout place, as #RRGGBB.
screen_pixel() {
    grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n' |
        awk '{print "#" toupper($0)}'
}

# message_shown: the app shows its message box.
message_shown() { windows | awk -F'\t' '$2 == "Aim Tintora"' | grep -q .; }

# start_keyboard: a virtual keyboard that stays. Each wtype brings a keyboard
# of its own and leaves with it; without one that stays, the seat would have
# no keyboard when the app looks for one, and the keys would go nowhere.
start_keyboard() {
    wtype -s 3600000 &
    for _ in $(seq 100); do
        swaymsg -t get_inputs | jq -e '.[] | select(.type == "keyboard")' >/dev/null && return 0
        sleep 0.05
    done
    fail "the virtual keyboard did not come"
}

# dismiss_message: waits for the message box and presses Return in it.
dismiss_message() {
    for _ in $(seq 200); do
        message_shown && break
        sleep 0.05
    done
    message_shown || { windows >&2; fail "no message box"; }
    sleep 0.2
    wtype -k Return
    for _ in $(seq 100); do
        message_shown || return 0
        sleep 0.05
    done
    fail "the message box stayed"
}
