#!/usr/bin/env bash
# The eyedropper's keys on a screen in which every device pixel has a colour
# of its own: arrows move the pointer one device pixel and Shift+arrows ten
# (read back with xdotool) and the views follow; Return picks and closes; Esc
# closes and keeps the last live pick. They work whichever control has the
# keyboard focus (a button, a text box, an arrow pair), and that control does
# not react to them; over the main window Return picks nothing.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

"$TINTORA_PATTERN" paint
start_app
main=$(wait_for_window Tintora)
read -r main_x main_y main_w _ < <(frame_of "$main")

# The colour of the pattern at a device pixel, as the HTML code shows it.
pattern_html() { printf '#%06X' $(((($1 & 0xfff) << 12 | ($2 & 0xfff)) ^ 0x5A3C96)); }
# Its long value: red + 256 * green + 65536 * blue.
pattern_long() {
    local rgb=$(((($1 & 0xfff) << 12 | ($2 & 0xfff)) ^ 0x5A3C96))
    echo $((rgb >> 16 | (rgb >> 8 & 0xff) << 8 | (rgb & 0xff) << 16))
}
pointer() { xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }

# press KEY DX DY: the key moves the pointer by DX, DY device pixels.
press() {
    local x y nx ny
    read -r x y < <(pointer)
    xdotool key "$1"
    sleep 0.15
    read -r nx ny < <(pointer)
    [[ "$((nx - x)) $((ny - y))" == "$2 $3" ]] ||
        fail "$1 moved the pointer from $x, $y to $nx, $ny, not by $2, $3"
}

# Right of the main window, on the overlay; the views follow each key.
x0=$((main_x + main_w + 201)) y0=$((main_y + 101))
click_eyedropper "$main"
wait_overlay shown
move_to "$x0" "$y0"
press Right 1 0
press shift+Down 0 10
press Left -1 0
press shift+Left -10 0
press Up 0 -1
press shift+Up 0 -10
press shift+Right 10 0
press Down 0 1
read -r x y < <(pointer)
[[ "$x $y" == "$x0 $y0" ]] || fail "the pointer ended at $x, $y"
xdotool key Return
wait_overlay gone
expect_colour "$main" "$(pattern_html "$x" "$y")" "$(pattern_long "$x" "$y")" "Return after the arrows"

# The live pick of the keys: Esc closes and keeps the colour of the last move.
click_eyedropper "$main"
wait_overlay shown
move_to "$x0" "$y0"
press shift+Right 10 0
xdotool key Escape
wait_overlay gone
expect_colour "$main" "$(pattern_html $((x0 + 10)) "$y0")" "" "Esc after a key move"
picked=$(pattern_html $((x0 + 10)) "$y0")

# A button has the focus: "&Eyedropper", just clicked. The arrows would move
# the focus on to the next control; Return over the main window picks nothing.
click_eyedropper "$main"
wait_overlay shown
press Right 1 0
press shift+Left -10 0
xdotool key Return
sleep 0.3
[[ -n "$(overlay_id)" ]] || fail "Return over the main window closed the overlay"
xdotool key Escape
wait_overlay gone
# Still on the button, Space clicks it.
xdotool key space
wait_overlay shown
xdotool key Escape
wait_overlay gone

# A text box has the focus: Shift+arrows would select in it, which the X
# primary selection would show.
click_eyedropper "$main"
wait_overlay shown
click_control "$main" 360 1920 735 285 # txtRed
printf 'untouched' | xclip -selection primary >/dev/null 2>&1
press shift+Left -10 0
press shift+Right 10 0
press Left -1 0
press Up 0 -1
selection=$(timeout 2 xclip -o -selection primary 2>/dev/null || true)
[[ "$selection" == untouched ]] || fail "the text box took the keys: it selected '$selection'"
xdotool key Escape
wait_overlay gone

# An arrow pair has the focus (Tab from the text box on past the code box):
# Up and Down would step its box.
click_eyedropper "$main"
wait_overlay shown
click_control "$main" 360 1920 735 285 # txtRed
xdotool key Tab Tab Tab Tab
press Up 0 -1
press Down 0 1
press shift+Up 0 -10
xdotool key Escape
wait_overlay gone
# Without the overlay the arrow pair takes Up again: red one more.
xdotool key Up
sleep 0.2
stepped=$(printf '#%02X%s' $((16#${picked:1:2} + 1)) "${picked:3}")
expect_colour "$main" "$stepped" "" "the arrow pair stepped only without the overlay"
kill -0 "$APP_PID" || fail "the app ended"
echo "eyedropper keys checked at scale $SCALE"
