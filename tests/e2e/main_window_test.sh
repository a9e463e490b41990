#!/usr/bin/env bash
# The main window worked as a user works it: typing a component, copying the
# HTML code through its access key, the always-on-top switch from the popup
# menu, and the layout switch.
source "$(dirname "$0")/lib/common.sh"

# Client coordinates (logical pixels, 15 twips each) of the places used here.
readonly RED_BOX="48 137"      # txtRed
readonly FREE_SPOT="3 3"       # the free client area left of and above the swatch
readonly LAYOUT_SWITCH="172 212" # cmdResize

click_at() { # click_at WINDOW "X Y" BUTTON
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" $2 click "$3"
    sleep 0.2
}

client_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

above() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

wait_until() { # wait_until COMMAND...: polls for up to 5 s
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

windows_shown() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }
popup_open() { (($(windows_shown) > 1)); }
popup_closed() { (($(windows_shown) == 1)); }

start_app
window=$(wait_for_window Tintora)
sleep 0.5

# Started through the eyedropper overlay, the load ends early: the window keeps
# its stored size (5655 x 4275 twips) and the check mark of "&Always On Top"
# while it is not above others.
start_size=$(client_size "$window")
[[ "$start_size" == 377x285 ]] || fail "start size $start_size"
on_top_sequence="not_above above not_above"

# Type 200 into the red box, then Alt+C for "&Copy HTML".
click_at "$window" "$RED_BOX" 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 200
xdotool key --clearmodifiers alt+c
# shellcheck disable=SC2016 # the inner shell expands it, each time it polls
wait_until bash -c '[[ $(xclip -o -selection clipboard 2>/dev/null) == "#C80000" ]]' ||
    fail "clipboard holds '$(xclip -o -selection clipboard 2>&1)', not #C80000"

# "&Always On Top" from the popup of the free client area.
above "$window" && fail "the window is above others before the first choice"
for expected in $on_top_sequence; do
    click_at "$window" "$FREE_SPOT" 3
    wait_until popup_open || fail "no popup menu over the free client area"
    xdotool key a
    wait_until popup_closed || fail "the popup menu stayed open"
    if [[ $expected == above ]]; then
        wait_until above "$window" || fail "_NET_WM_STATE_ABOVE not set"
    else
        wait_until bash -c "! xprop -id $window _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
            fail "_NET_WM_STATE_ABOVE not cleared"
    fi
    [[ $(wait_for_window Tintora) == "$window" ]] || fail "the window was re-created"
    [[ $(client_size "$window") == "$start_size" ]] || fail "always on top resized the window"
done

# The layout switch alternates between the expanded and the compact size.
for expected in 368x232 192x232 368x232; do
    click_at "$window" "$LAYOUT_SWITCH" 1
    wait_until bash -c "[[ \$(xwininfo -id $window | awk '/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}') == $expected ]]" ||
        fail "layout size $(client_size "$window"), expected $expected"
done

kill -0 "$APP_PID" || fail "the app ended by itself"
echo "main window: typing, copy, always on top and layouts work"
