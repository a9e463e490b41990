#!/usr/bin/env bash
# "tintora --pick" as in a Wayland session (XDG_SESSION_TYPE=wayland, the app
# on X as on XWayland): the overlay shows the stand-in portal's screenshot and
# the pick comes from it; where the portal refuses screenshots its own colour
# pick is printed; with no portal at all nothing is picked (status 3).
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"
source "$(dirname "$0")/lib/pick_command.sh"

work=$(mktemp -d)
source "$(dirname "$0")/lib/portal.sh"
start_session_bus "$work/bus"
export XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb
trap 'kill "${PATCH_PID:-}" "$PORTAL_PID" "$SESSION_BUS_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

"$TINTORA_PAINT" root 2040C0
start_patches 100 300 200 100 C81030 123456
# The portal pictures the screen at twice its pixel count, as backends that
# count physical pixels do.
start_portal --screenshot-of-screen "$work" --picture-scale 2
start_pick --format rgb
wait_overlay shown
grep -q '^Screenshot .*interactive=false' "$work/portal.log" || fail "no screenshot asked of the portal"
# The live screen changes; the pick reads the portal's copy.
"$TINTORA_PAINT" root FFFFFF
move_to 20 20
xdotool click 1
wait_pick_end
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "rgb(32, 64, 192)" ]] ||
    fail "pick from the portal's copy: $PICK_STATUS '$(cat "$PICK_OUT")' $(cat "$PICK_ERR")"

# Refused: the portal's own pick is printed, and standard error says why.
start_portal --screenshot-response 1 --colour 0.7843,0.0627,0.1882
start_pick
wait_pick_end
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "#C81030" ]] ||
    fail "the portal's own pick: $PICK_STATUS '$(cat "$PICK_OUT")'"
grep -q 'refused by the user or the desktop; picking with the desktop' "$PICK_ERR" ||
    fail "no word of the refused screenshot: $(cat "$PICK_ERR")"
[[ -z $(overlay_id) ]] || fail "an overlay after a refusal"

# No portal: status 3, nothing printed, one line saying so.
stop_portal
start_pick
wait_pick_end
[[ $PICK_STATUS == 3 && ! -s $PICK_OUT ]] || fail "no portal: $PICK_STATUS '$(cat "$PICK_OUT")'"
{ [[ $(wc -l <"$PICK_ERR") == 1 ]] && grep -q 'portal' "$PICK_ERR"; } ||
    fail "no portal: standard error '$(cat "$PICK_ERR")'"
echo "command-line picks through the portal checked"
