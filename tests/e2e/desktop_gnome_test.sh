#!/usr/bin/env bash
# Set Desktop Color from the main popup on GNOME writes the solid colour
# behind the wallpaper into GNOME's settings, in a private keyfile store, and
# leaves the picture settings and the X11 root alone.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/desktop.sh"
forget_session_desktop

settings=$(mktemp -d)
export XDG_CONFIG_HOME=$settings GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=ubuntu:GNOME
schema=org.gnome.desktop.background
pictures=(
    "picture-uri 'file:///usr/share/backgrounds/day.jpg'"
    "picture-uri-dark 'file:///usr/share/backgrounds/night.jpg'"
    "picture-options 'centered'"
    "picture-opacity 50"
)
for entry in "${pictures[@]}"; do
    gsettings set "$schema" "${entry%% *}" "${entry#* }"
done
gsettings set "$schema" color-shading-type vertical

start_app
trap 'kill "$APP_PID" 2>/dev/null || true; rm -rf "$settings"' EXIT
window=$(wait_for_window Tintora)

choose_colour "$window" 5649426 # red 0x12, green 0x34, blue 0x56
set_desktop_colour "$window"
colour_is() { [[ "$(gsettings get "$schema" primary-color)" == "'#123456'" ]]; }
wait_until "primary-color is $(gsettings get "$schema" primary-color)" colour_is

[[ "$(gsettings get "$schema" color-shading-type)" == "'solid'" ]] ||
    fail "color-shading-type is $(gsettings get "$schema" color-shading-type)"
for entry in "${pictures[@]}"; do
    key=${entry%% *}
    [[ "$(gsettings get "$schema" "$key")" == "${entry#* }" ]] ||
        fail "$key changed to $(gsettings get "$schema" "$key")"
done
if "$TINTORA_X11_PROBE" property _XROOTPMAP_ID >/dev/null; then
    fail "the root was painted although GNOME draws its own background"
fi
kill -0 "$APP_PID" || fail "the app ended"
echo "GNOME primary-color '#123456', solid; picture keys unchanged"
