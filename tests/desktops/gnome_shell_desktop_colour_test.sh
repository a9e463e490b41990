#!/usr/bin/env bash
# Set Desktop Color in a headless GNOME Shell session: the app writes GNOME's
# background settings, and the shell draws the new colour, as a pixel of the
# shell's own screenshot (through the desktop portal) shows.
source "$(dirname "$0")/lib/gnome_session.sh"
source "$(dirname "$0")/../e2e/lib/desktop.sh"
gnome_session_enter "$@"
gnome_session_start '#2040C0' yes

background_at() { # X Y: the background's pixel in a new screenshot
    local picture
    picture=$(shell_screenshot) || fail "no screenshot from the portal"
    pixel_of "$picture" "$1" "$2"
    rm -f "$picture"
}
[[ $(background_at 20 600) == "#2040C0" ]] || fail "the shell drew $(background_at 20 600) at first"

start_app
main=$(wait_for_window Tintora)

# main_popup KEY: the swatch's popup menu, once it shows, and its entry with
# that access key. On a slow machine the shell may still be busy with the new
# window and lose the first click, so a menu that does not come is asked again.
main_popup() {
    local before attempt
    before=$(app_window_count)
    for attempt in 1 2 3; do
        click_control "$main" 120 120 2655 1695 3
        for _ in $(seq 60); do
            if [[ $(app_window_count) -gt $before ]]; then
                sleep 0.1
                press_key "$1"
                return 0
            fi
            sleep 0.05
        done
    done
    fail "the swatch's menu did not open after $attempt clicks"
}
printf '%s' $((0x12 + 0x34 * 256 + 0x56 * 65536)) | xclip -selection clipboard
main_popup 0x76 # v: Paste Long Value
wait_for_window "Paste Text \\(As Decimal Long Value\\)" >/dev/null
press_key 0xff0d # Return: take the clipboard's value
expect_colour "$main" "#123456" "" "the pasted colour"
main_popup 0x73 # s: Set Desktop Color

drawn=""
for _ in $(seq 40); do
    drawn=$(background_at 20 600)
    [[ "$drawn" == "#123456" ]] && break
    sleep 0.25
done
[[ "$drawn" == "#123456" ]] || fail "the shell draws $drawn, not #123456"
[[ $(gsettings get org.gnome.desktop.background primary-color) == "'#123456'" ]] ||
    fail "primary-color is $(gsettings get org.gnome.desktop.background primary-color)"
kill -0 "$APP_PID" || fail "the app ended"
echo "GNOME Shell draws the desktop colour #123456"
