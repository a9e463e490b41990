#!/usr/bin/env bash
# tintora --messenger on a copy of a Wine prefix: the screen names are listed,
# a click on one shows its stored colours in the preview, and a colour save
# writes them back into the prefix's user.reg without touching other lines.
# With the argument "home", $WINEPREFIX is unset and the prefix is ~/.wine of
# a scratch home folder.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/messenger.sh"

work=$(mktemp -d)
trap 'kill "${APP_PID:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
if [[ "${1:-}" == home ]]; then
    unset WINEPREFIX
    export HOME="$work/home"
    prefix="$HOME/.wine"
else
    export WINEPREFIX="$work/prefix"
    prefix=$WINEPREFIX
fi
mkdir -p "$prefix"
cp "$TINTORA_SOURCE/tests/data/wine/after-reg-add.user.reg" "$prefix/user.reg"
chmod u+w "$prefix/user.reg"
cp "$prefix/user.reg" "$work/before.reg"

open_messenger
trap 'kill "$APP_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

# The list (client 8,24) shows alice, Bob Smith, Zoe... in reverse: Bob Smith
# is its second row. Rows are one line of the window's 8.25 point font.
row_height=13
xdotool mousemove "$((origin_x + 40))" "$((origin_y + 24 + 2 + row_height + row_height / 2))" click 1

# Bob Smith keeps WindowColor 0x00C0FFEE and FontColor 0x00800000: red in the
# low byte, so the background is #EEFFC0 and the text #000080.
for _ in $(seq 40); do
    back=$(preview_background)
    [[ "$back" == "#EEFFC0" ]] && break
    sleep 0.05
done
[[ "$back" == "#EEFFC0" ]] || fail "preview background is $back, not #EEFFC0"
text=$(pixels 131 27 99 60 | grep -c '^#000080$' || true)
[[ "$text" -gt 10 ]] || fail "preview text shows $text pixels of #000080"
[[ $(pixels 131 27 99 60 | grep -c '^#800000$' || true) -eq 0 ]] || fail "text colour byte order"

# Swap the colours (the "%" button at client 344,8, 33x17) and save them with Alt+S.
xdotool mousemove "$((origin_x + 360))" "$((origin_y + 16))" click 1
sleep 0.2
xdotool key alt+s
bob_block() { grep -A7 'Users\\\\Bob Smith\\\\IM\]' "$prefix/user.reg"; }
saved() {
    bob_block | grep -q '"WindowColor"=dword:00800000' &&
        bob_block | grep -q '"FontColor"=dword:00c0ffee'
}
for _ in $(seq 60); do
    saved && break
    sleep 0.05
done
saved || { bob_block >&2; fail "the swapped colours were not saved"; }
# Only the two values and the key's time lines changed.
changed=$(diff "$work/before.reg" "$prefix/user.reg" | grep -c '^>' || true)
[[ "$changed" -eq 4 ]] || { diff "$work/before.reg" "$prefix/user.reg" >&2; fail "$changed lines changed"; }
kill -0 "$APP_PID" || fail "the app ended by itself"
echo "preview and save checked"
