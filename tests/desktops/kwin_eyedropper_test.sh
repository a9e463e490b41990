#!/usr/bin/env bash
# The main window's eyedropper in a headless KWin session (its lock screen
# off), the app on Wayland with its desktop entry installed, so that KWin's own
# screenshot gives the overlay its copy. Over a window whose halves are
# #C81030 and #3060A0: the loupe shows the copy's colour where the screen
# itself shows another, a click picks exactly and the main window's HTML code
# shows the colour, and no pick leaves a picture behind.
source "$(dirname "$0")/lib/kde_session.sh"
source "$(dirname "$0")/lib/kwin_app.sh"
kde_session_enter "$@"
export KDE_PLASMASHELL=0
kde_session_start
kwin_pick_start
kwin_install_app_entry
count_pictures_before
start_wayland_app
# Where KWin placed it, the main window would cover the patches.
move_window Tintora 0 0
trap 'kill "$APP_PID" 2>/dev/null || true' EXIT

# The loupe, lower right of the pointer (16 px away, a grid of 15 cells of
# 8 px inside a margin of 6), shows the copy's pixels round it; its grid's
# bottom row lies below the patches, where the screen shows something else.
loupe_pixel() { workspace_pixel $(($1 + 17 + 66)) $(($2 + 17 + 6 + 116)); }

# pick X Y HTML WHAT [loupe]: the eyedropper, a click at X, Y, the colour;
# with "loupe", where the pixels round X, Y are all of that colour, the loupe
# shows it first.
pick() {
    click_eyedropper
    wait_kwin_overlays 1
    sleep 0.3
    move_to $(($1 + 1)) "$2"
    move_to "$1" "$2"
    if [[ "${5:-}" == loupe ]]; then
        sleep 0.2
        local seen
        seen=$(loupe_pixel "$1" "$2")
        [[ "$seen" == "$3" ]] || fail "$4: the loupe shows $seen, not $3"
    fi
    pointer click 1
    wait_kwin_overlays 0
    expect_colour "$3" "$4"
    echo "$4: $3"
}

[[ $(loupe_pixel $((PATCH_X + 50)) $((PATCH_Y + 50))) != "#C81030" ]] ||
    fail "the screen itself shows the patch's colour where the loupe's grid will be"
pick $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030" "the left half" loupe
pick $((PATCH_X + 100)) $((PATCH_Y + 1)) "#3060A0" "the right half's first pixel"
kill -0 "$APP_PID" || fail "the app ended"
no_pictures_left
check_app_log "$HOME/app.log"
echo "KWin: the eyedropper picked exactly through KWin's screenshot, no picture left"
