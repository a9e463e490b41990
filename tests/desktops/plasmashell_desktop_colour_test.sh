#!/usr/bin/env bash
# Set Desktop Color in a headless Plasma session: plasmashell draws the
# desktop on KWin's virtual output. A desktop that shows a picture keeps it;
# once the user has chosen a plain colour wallpaper, the app's colour becomes
# that wallpaper's colour, and KWin's picture of the workspace shows it.
source "$(dirname "$0")/lib/kde_session.sh"
source "$(dirname "$0")/../e2e/lib/desktop.sh"
kde_session_enter "$@"
kde_session_start

wallpaper() { plasma_script 'print(desktops()[0].wallpaperPlugin)'; }
[[ $(wallpaper) == org.kde.image ]] || fail "a fresh desktop shows $(wallpaper)"

start_app
main=$(wait_for_window Tintora)
choose_colour "$main" $((0x12 + 0x34 * 256 + 0x56 * 65536))
set_desktop_colour "$main"
sleep 1
[[ $(wallpaper) == org.kde.image ]] || fail "the picture became $(wallpaper)"

# The user's choice in the desktop settings: a plain colour wallpaper.
plasma_script "var d = desktops()[0]; d.wallpaperPlugin = 'org.kde.color';
    d.currentConfigGroup = ['Wallpaper', 'org.kde.color', 'General'];
    d.writeConfig('Color', '#2040c0');" >/dev/null
drawn_is() { [[ $(workspace_pixel 20 600) == "$1" ]]; }
wait_until "the plain colour wallpaper is not drawn" drawn_is "#2040C0"

set_desktop_colour "$main"
wait_until "plasmashell does not draw #123456" drawn_is "#123456"
kill -0 "$APP_PID" || fail "the app ended"
echo "plasmashell draws the desktop colour #123456"
