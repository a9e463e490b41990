#!/usr/bin/env bash
# The main window without a mouse, through the real X server: Tab through
# every stop of both layouts, each inside the window and marked; the Menu key
# and Shift+F10 on the swatch and in the code box; Alt with a letter that is
# no access key.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/accessibility.sh"

readonly LAYOUT_SWITCH="172 212"

start_accessibility_bus
start_app
trap 'status=$?; stop_accessibility_bus; (exit $status); stop_app_and_check' EXIT
window=$(wait_for_window Tintora)
sleep 0.5

# The stops from the eyedropper to the last arrow pair, in both layouts.
left_column="Eyedropper
Red
Green
Blue
HTML code
Red, step 1
Green, step 1
Blue, step 1
Red, step 10
Green, step 10
Blue, step 10"

# tab_round STOPS EXPECTED: Tab once round the window from the layout switch.
# The mouse put the focus there; the style shows focus marks once the keyboard
# has moved the focus, so it moves away and back first.
tab_round() {
    local walked
    xdotool key shift+Tab Tab
    walked=$(accessible tabwalk Tintora "$1") || exit 1
    [[ "$walked" == "$2" ]] || fail "Tab stops:
$walked
expected:
$2"
}

# Compact: the second click of the switch; the click leaves the focus on it.
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $LAYOUT_SWITCH click 1 sleep 0.3 click 1
sleep 0.3
tab_round 14 ">>
Palette
Color swatch
$left_column
>>"

# The Menu key and Shift+F10: on the swatch mnuMenu (four items and a
# separator), in the code box mnuCopy (two items), each opening on its control;
# Escape closes it.
popup_window() {
    for _ in $(seq 40); do
        local id
        id=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$window" | head -n1)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
no_popup() {
    for _ in $(seq 40); do
        popup_window >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}
# opens_on CONTROL KEY: prints the height of the popup KEY opens on CONTROL.
opens_on() {
    local id x y w h px py
    xdotool key "$2"
    id=$(popup_window) || fail "$2 opened no popup on $1"
    read -r x y w h < <(accessible extents "$1")
    eval "$(xdotool getwindowgeometry --shell "$id")"
    px=$X py=$Y
    ((px >= x && px < x + w && py >= y && py < y + h)) ||
        fail "the popup of $2 opened at $px,$py, off $1 at $x,$y ${w}x$h"
    echo "$HEIGHT"
    xdotool key Escape
    no_popup || fail "Escape left the popup of $1 open"
}
xdotool key Tab Tab # from the switch: Palette, then the swatch
menu_height=$(opens_on "Color swatch" Menu)
[[ $(opens_on "Color swatch" shift+F10) == "$menu_height" ]] || fail "Shift+F10 opened another popup"
xdotool key Tab Tab Tab Tab Tab # Eyedropper, the three boxes, the code box
copy_height=$(opens_on "HTML code" Menu)
[[ $(opens_on "HTML code" shift+F10) == "$copy_height" ]] || fail "Shift+F10 opened another popup"
((copy_height < menu_height)) || fail "the code box opened the swatch's popup"

# Alt+D in the code box types nothing.
xdotool key ctrl+a
xdotool type --delay 20 '#336699'
xdotool key alt+d alt+q
code=$(accessible text "HTML code")
[[ "$code" == "#336699" ]] || fail "the code box holds '$code' after Alt+D"

# Expanded: every control of both sets.
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $LAYOUT_SWITCH click 1
sleep 0.3
tab_round 24 "<<
Long value, hexadecimal
Copy Long Value
Paste Long Value
Palette
Set Bgrd
Set Fgd
Background color
Text color
Color swatch
Copy HTML
$left_column
Paste HTML
Long value, decimal
<<"
echo PASS
