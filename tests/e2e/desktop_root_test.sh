#!/usr/bin/env bash
# Set Desktop Color from the main popup under a plain window manager paints the
# X11 root with a published, retained pixmap; a second set frees the first.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/desktop.sh"
probe=$TINTORA_X11_PROBE
forget_session_desktop

root_shows() { [[ "$("$probe" root-pixel 1279 1023)" == "$1" ]]; }

# pixmap_of_root EXPECTED: the root's published pixmap, checked to be alive,
# screen-sized and of the colour.
pixmap_of_root() {
    local expected=$1 pixmap retained
    pixmap=$("$probe" property _XROOTPMAP_ID) || fail "_XROOTPMAP_ID is not set"
    retained=$("$probe" property ESETROOT_PMAP_ID) || fail "ESETROOT_PMAP_ID is not set"
    [[ "$pixmap" == "$retained" ]] || fail "_XROOTPMAP_ID $pixmap, ESETROOT_PMAP_ID $retained"
    [[ "$("$probe" pixmap "$pixmap")" == "1280x1024 $expected" ]] ||
        fail "pixmap $pixmap is '$("$probe" pixmap "$pixmap")', not 1280x1024 $expected"
    echo "$pixmap"
}

start_app
window=$(wait_for_window Tintora)

# Red 0x12, green 0x34, blue 0x56: red and blue differ, so a swapped byte
# order would show.
choose_colour "$window" 5649426
set_desktop_colour "$window"
wait_until "the root does not show #123456" root_shows "#123456"
first=$(pixmap_of_root "#123456")

choose_colour "$window" 11259375 # 0xabcdef: red 0xef, blue 0xab
set_desktop_colour "$window"
wait_until "the root does not show #efcdab" root_shows "#efcdab"
second=$(pixmap_of_root "#efcdab")
[[ "$second" != "$first" ]] || fail "the second set kept pixmap $first"
if "$probe" pixmap "$first" >/dev/null; then
    fail "the first pixmap $first is still alive"
fi
kill -0 "$APP_PID" || fail "the app ended"
echo "root shows #efcdab from pixmap $second; $first freed"
