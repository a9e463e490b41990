#!/usr/bin/env bash
# The eyedropper as in a Wayland session (XDG_SESSION_TYPE=wayland, the app on
# X as on XWayland): the frozen copy comes from a stand-in screenshot portal on
# a private session bus, which pictures the screen at twice its pixel count as
# backends that count physical pixels do. Then the portal refuses screenshots:
# one message, and the portal's own pick each time. Then no portal at all.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"

work=$(mktemp -d)
source "$(dirname "$0")/lib/portal.sh"
start_session_bus "$work/bus"
export XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb
cleanup() {
    kill "${APP_PID:-}" "${PATCH_PID:-}" "$PORTAL_PID" "$SESSION_BUS_PID" 2>/dev/null || true
    rm -rf "$work"
}

# dismiss_message: waits for the message box, checks its text, presses OK.
dismiss_message() {
    local box
    box=$(wait_for_window "Aim Tintora")
    xdotool windowactivate --sync "$box" key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Aim Tintora$' >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "the message box stayed"
}

no_message_within() {
    sleep "$1"
    ! xdotool search --onlyvisible --name '^Aim Tintora$' >/dev/null 2>&1
}

"$TINTORA_PAINT" root 2040C0
start_patches 100 300 200 100 C81030 123456
start_portal --screenshot-of-screen "$work" --picture-scale 2
start_app
trap cleanup EXIT
main=$(wait_for_window Tintora)

# Granted: the overlay shows the portal's picture, frozen, and picks from it.
click_eyedropper "$main"
wait_overlay shown
grep -q '^Screenshot .*interactive=false' "$work/portal.log" || fail "no screenshot asked of the portal"
"$TINTORA_PAINT" root FFFFFF
move_to 20 20
expect_colour "$main" "#2040C0" $((0x20 + 0x40 * 256 + 0xC0 * 65536)) "portal copy"
move_to $((PATCH_X + 170)) $((PATCH_Y + 50))
xdotool click 1
wait_overlay gone
expect_colour "$main" "#123456" "" "final pick from the portal copy"

# Refused: a message the first time, the portal's pick both times, no overlay.
start_portal --screenshot-response 1 --colour 0.7843,0.0627,0.1882
click_eyedropper "$main"
dismiss_message
for _ in $(seq 40); do grep -q '^PickColor' "$work/portal.log" && break; sleep 0.05; done
expect_colour "$main" "#C81030" "" "fallback pick"
[[ -z "$(overlay_id)" ]] || fail "an overlay after a refusal"
start_portal --screenshot-response 1 --colour 0.2,0.4,0.6
click_eyedropper "$main"
no_message_within 0.5 || fail "the permission message came a second time"
expect_colour "$main" "#336699" "" "second fallback pick"

# No portal: the message, and the colour stays.
stop_portal
click_eyedropper "$main"
dismiss_message
[[ -z "$(overlay_id)" ]] || fail "an overlay without a portal"
expect_colour "$main" "#336699" "" "no portal"
kill -0 "$APP_PID" || fail "the app ended"
echo "portal eyedropper checked"
