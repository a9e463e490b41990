#!/usr/bin/env bash
# "tintora --pick --copy --notify", as the desktop action runs it, with a real
# notification daemon (dunst) on a session bus of the test's own: the daemon
# gets one notification from Tintora whose summary is the text printed and
# copied, with the program's desktop entry and an expiry of a few seconds,
# and shows the colour's swatch, read back from its window. Without --copy
# the notification says the colour was picked. With no notification service
# on the bus the pick prints, copies and exits 0 as without --notify.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"
source "$(dirname "$0")/lib/pick_command.sh"
source "$(dirname "$0")/../support/private_bus.sh"

work=$(mktemp -d)
# A bus of the test's own, which starts no notification daemon installed on
# the machine.
start_session_bus "$work/bus"
"$TINTORA_PAINT" root 2040C0
start_patches 100 300 200 100 C81030 123456
cleanup() {
    kill "$PATCH_PID" "${DUNST_PID:-}" "$SESSION_BUS_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# dunst runs the rule's script for each notification from Tintora, with what
# it received in its environment.
cat >"$work/received.sh" <<SCRIPT
#!/bin/sh
printf '%s|%s|%s|%s|%s\n' "\$DUNST_APP_NAME" "\$DUNST_SUMMARY" "\$DUNST_BODY" \
    "\$DUNST_TIMEOUT" "\$DUNST_DESKTOP_ENTRY" >>"$work/received"
SCRIPT
chmod +x "$work/received.sh"
cat >"$work/dunstrc" <<CONF
[global]
    max_icon_size = 32
[tintora]
    appname = Tintora
    script = $work/received.sh
CONF
: >"$work/received"

# received_after N: waits for the Nth notification and prints it.
received_after() {
    for _ in $(seq 50); do
        (($(wc -l <"$work/received") >= $1)) && { sed -n "${1}p" "$work/received"; return 0; }
        sleep 0.1
    done
    fail "dunst received no notification $1: $(cat "$work/dunst.log")"
}

# Without a notification service the pick goes on as without --notify.
pick_at $((PATCH_X + 20)) $((PATCH_Y + 20)) --copy --notify
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "#C81030" ]] ||
    fail "--notify with no service: $PICK_STATUS '$(cat "$PICK_OUT")' $(cat "$PICK_ERR")"
[[ ! -s $PICK_ERR ]] || fail "--notify with no service said: $(cat "$PICK_ERR")"
[[ $(timeout 2 xclip -o -selection clipboard) == "#C81030" ]] ||
    fail "--notify with no service: the text is not on the clipboard"

dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
DUNST_PID=$!
wait_for_name org.freedesktop.Notifications 10 "$DUNST_PID" || fail "dunst did not start: $(cat "$work/dunst.log")"

pick_at $((PATCH_X + 20)) $((PATCH_Y + 20)) --copy --notify
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "#C81030" ]] ||
    fail "--notify: $PICK_STATUS '$(cat "$PICK_OUT")' $(cat "$PICK_ERR")"
notice=$(received_after 1)
IFS='|' read -r app summary body timeout entry <<<"$notice"
[[ "$app|$summary|$body|$entry" == "Tintora|#C81030|Copied to the clipboard|org.tintora.Tintora" ]] ||
    fail "dunst received: $notice"
((timeout >= 2000 && timeout <= 10000)) || fail "the notification expires after $timeout ms"
# The swatch: dunst shows the image it was sent, in the colour picked.
shown=0
for _ in $(seq 20); do
    for id in $(xdotool search --classname dunst 2>/dev/null); do
        count=$(import -window "$id" txt:- 2>/dev/null | grep -c 'srgba\?(200,16,48[,)]' || true)
        ((count > shown)) && shown=$count
    done
    ((shown >= 16 * 16)) && break
    sleep 0.1
done
((shown >= 16 * 16)) || fail "dunst shows $shown pixels of the colour, not its swatch"

# Printed only, in another format: the summary is that text.
pick_at $((PATCH_X + 170)) $((PATCH_Y + 50)) --format rgb --notify
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "rgb(18, 52, 86)" ]] ||
    fail "--format rgb --notify: $PICK_STATUS '$(cat "$PICK_OUT")'"
notice=$(received_after 2)
[[ $notice == "Tintora|rgb(18, 52, 86)|Picked from the screen|"* ]] || fail "dunst received: $notice"
echo "the pick's notification reached dunst, and without it nothing changed"
