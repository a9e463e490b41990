#!/usr/bin/env bash
# "tintora --pick" as a desktop shortcut runs it: the overlay alone, no main
# window; a click prints the pixel's colour in each format and exits 0, Esc
# exits 1 with nothing printed (Return and the arrows work as in the
# eyedropper), --copy returns at once and leaves the text on
# the clipboard, a wrong command line exits 2 without a window. Under
# QT_SCALE_FACTOR=2 the exact device pixel is read, odd ones included.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/x11_pointer.sh"
source "$(dirname "$0")/lib/eyedropper.sh"
source "$(dirname "$0")/lib/pick_command.sh"

"$TINTORA_PAINT" root 2040C0
# A patch whose red and blue differ, and two single-pixel marks side by side
# at an odd and an even device column.
start_patches 100 300 200 100 C81030 123456 151 351 0A0B0C 152 351 0D0E0F
trap 'kill "$PATCH_PID" 2>/dev/null || true' EXIT
left_x=$((PATCH_X + 20))
left_y=$((PATCH_Y + 20))

# Each format prints (200, 16, 48) as the views show it.
while read -r format expected; do
    pick_at "$left_x" "$left_y" --format "$format"
    [[ $PICK_STATUS == 0 ]] || fail "--format $format: exit status $PICK_STATUS: $(cat "$PICK_ERR")"
    [[ $(cat "$PICK_OUT") == "$expected" ]] ||
        fail "--format $format printed '$(cat "$PICK_OUT")', expected '$expected'"
    [[ $(wc -l <"$PICK_OUT") == 1 ]] || fail "--format $format printed more than one line"
done <<'EOF'
html #C81030
hex c81030
rgb rgb(200, 16, 48)
hsl hsl(350, 85%, 42%)
long 3150024
long-hex 3010C8
EOF
# What a pick prints is the same in every language.
LANGUAGE=fr pick_at "$left_x" "$left_y" --format rgb
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "rgb(200, 16, 48)" ]] ||
    fail "a pick under LANGUAGE=fr: $PICK_STATUS '$(cat "$PICK_OUT")'"
# No --format is html; no main window came up for any of these picks.
pick_at $((PATCH_X + 170)) $((PATCH_Y + 50))
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "#123456" ]] ||
    fail "plain --pick: $PICK_STATUS '$(cat "$PICK_OUT")'"
! xdotool search --name '^Tintora$' >/dev/null 2>&1 || fail "a pick showed the main window"

# The device pixel under the hot spot, odd and even.
for mark in "151 #0A0B0C" "152 #0D0E0F"; do
    read -r x expected <<<"$mark"
    pick_at "$x" 351
    [[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "$expected" ]] ||
        fail "device pixel $x: $PICK_STATUS '$(cat "$PICK_OUT")', expected $expected"
done

# The eyedropper's keys work with the overlay alone: an arrow moves to the
# next device pixel, Return picks there.
start_pick
wait_overlay shown
move_to 151 351
xdotool key Right
sleep 0.15
xdotool key Return
wait_pick_end
[[ $PICK_STATUS == 0 && $(cat "$PICK_OUT") == "#0D0E0F" ]] ||
    fail "arrow and Return: $PICK_STATUS '$(cat "$PICK_OUT")', expected #0D0E0F"

# Esc cancels: status 1, nothing printed, the overlay gone.
start_pick --format rgb
wait_overlay shown
move_to "$left_x" "$left_y"
xdotool key Escape
wait_pick_end
[[ $PICK_STATUS == 1 ]] || fail "Esc: exit status $PICK_STATUS"
[[ ! -s $PICK_OUT ]] || fail "Esc printed '$(cat "$PICK_OUT")'"
wait_overlay gone

# --copy: the command substitution of a shell returns as soon as the pick is
# made, and the text still pastes afterwards, served by a holder until
# another program takes the clipboard.
printf 'stale' | xclip -selection clipboard >/dev/null 2>&1
pick_and_copy "$left_x" "$left_y" --format hex
# Well under the five seconds that the pick waits for the holder at most.
((COPY_RETURN_MS < 3000)) || fail "\$(tintora --pick --copy) took $COPY_RETURN_MS ms to return"
echo "\$(tintora --pick --copy) returned $COPY_RETURN_MS ms after the click"
[[ $COPIED == "0 c81030" ]] || fail "--copy printed '$COPIED'"
pasted=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
[[ $pasted == c81030 ]] || fail "after the pick the clipboard holds '$pasted'"
[[ -n $(clipboard_holders) ]] || fail "no clipboard holder"
# Another program takes the clipboard: the holder ends.
printf 'taken' | xclip -selection clipboard >/dev/null 2>&1
for _ in $(seq 50); do [[ -z $(clipboard_holders) ]] && break; sleep 0.1; done
[[ -z $(clipboard_holders) ]] || fail "the clipboard holder stayed after the clipboard was taken"

# Where a clipboard manager runs, it gets the text as the pick ends, and no
# holder stays behind.
manager_log=$(mktemp)
"$TINTORA_CLIPBOARD_MANAGER" >"$manager_log" &
manager_pid=$!
trap 'kill "$PATCH_PID" "$manager_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do grep -q ready "$manager_log" && break; sleep 0.1; done
grep -q ready "$manager_log" || fail "the stand-in clipboard manager did not start"
pick_and_copy "$left_x" "$left_y" --format long
[[ $COPIED == "0 3150024" ]] || fail "--copy with a manager printed '$COPIED'"
grep -qx 'saved 3150024' "$manager_log" || fail "the manager was not handed the text: $(cat "$manager_log")"
[[ -z $(clipboard_holders) ]] || fail "a clipboard holder although a manager runs"
pasted=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
[[ $pasted == 3150024 ]] || fail "with a manager the clipboard holds '$pasted'"
kill "$manager_pid"

# A wrong command line: status 2, one line on standard error, no window.
while read -r -a arguments; do
    status=0
    "$TINTORA_BIN" "${arguments[@]}" >"$PICK_OUT" 2>"$PICK_ERR" || status=$?
    [[ $status == 2 ]] || fail "${arguments[*]}: exit status $status"
    [[ ! -s $PICK_OUT ]] || fail "${arguments[*]} printed on standard output"
    if [[ $(wc -l <"$PICK_ERR") != 1 ]] || ! grep -q -- "--help" "$PICK_ERR"; then
        fail "${arguments[*]}: not one line pointing to --help: $(cat "$PICK_ERR")"
    fi
    [[ -z $(overlay_id) ]] || fail "${arguments[*]} showed an overlay"
done <<'EOF'
--copy
--notify
--format hex
--pick --format HTML
--pick --format
--pick --messenger
EOF

# No display at all: status 3 and one line saying so.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$TINTORA_BIN" --pick >"$PICK_OUT" 2>"$PICK_ERR" || status=$?
[[ $status == 3 && $(wc -l <"$PICK_ERR") == 1 ]] ||
    fail "no display: status $status, '$(cat "$PICK_ERR")'"
echo "command-line picks checked at scale $SCALE"
