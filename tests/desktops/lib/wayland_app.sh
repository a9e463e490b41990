# Driving the app in a sway session as a user would: the seat's pointer, keys
# through the virtual keyboard, the clipboard, and the compositor's window
# tree. Source it after lib/sway.sh. The main window's controls are those of
# lib/main_window.sh; sway's layout counts logical pixels, whatever the
# outputs' scale.
source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"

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
