#!/usr/bin/env bash
# `tintora --pick` in a headless KWin session (its lock screen off), clicked
# through KWin's fake input, over a window whose halves are #C81030 and
# #3060A0 (red and blue differ, so a swapped byte order shows), on both sides
# of the halves' border. No pick may leave a picture behind. Cases:
#   screenshot2_scale1, screenshot2_scale2, screenshot2_two_outputs: the app's
#     desktop entry installed, so KWin's own screenshot gives the copy, each
#     output at its own scale;
#   screenshot2_xwayland: the same with the app on Xwayland, and neither the
#     session's type nor the Wayland display passed on to it (where an X11
#     copy of the root reads black);
#   portal: no entry, so KWin refuses, and the portal's copy is used, with a
#     Pictures folder to save it in; the picks are away from where the pointer
#     rested (the portal draws the pointer into its picture);
#   colour_picker: no entry and no Pictures folder, so the portal fails too:
#     the message names the folder, and KWin's own colour picker picks; its Esc
#     and right click cancel.
source "$(dirname "$0")/lib/kde_session.sh"
source "$(dirname "$0")/lib/kwin_pick.sh"
case "${1:-}" in
screenshot2_scale1) ;;
screenshot2_scale2) export KDE_SCALE=2 ;;
screenshot2_two_outputs) export KDE_OUTPUTS=2 ;;
screenshot2_xwayland) ;;
portal | colour_picker) ;;
*)
    echo "usage: $0 screenshot2_scale1|screenshot2_scale2|screenshot2_two_outputs|" \
        "screenshot2_xwayland|portal|colour_picker" >&2
    exit 2
    ;;
esac
kde_session_enter "$@"
export KDE_PLASMASHELL=0
kde_session_start
kwin_pick_start
case "$1" in
screenshot2_*)
    kwin_install_app_entry
    export EXPECT_SILENT_PICK=1
    [[ $1 == screenshot2_xwayland ]] && export PICK_ON_XWAYLAND=1
    ;;
portal)
    mkdir -p "$HOME/Pictures"
    kwin_start_portal
    ;;
colour_picker) kwin_start_portal ;;
esac
count_pictures_before

overlay_pick() {
    start_pick
    wait_kwin_overlays "$KDE_OUTPUTS"
    sleep 0.3
    click_pick "$@"
}

case "$1" in
screenshot2_*)
    overlay_pick $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030" "the left half"
    overlay_pick $((PATCH_X + 99)) $((PATCH_Y + 99)) "#C81030" "the left half's last pixel"
    overlay_pick $((PATCH_X + 100)) $((PATCH_Y + 1)) "#3060A0" "the right half's first pixel"
    if [[ $KDE_OUTPUTS -eq 2 ]]; then
        # Patches of two more colours on the second output, right of the first.
        fake move $((${KDE_MONITOR%x*} + 600)) 500
        place=$(start_patches 1E8C5A D4A017)
        read -r x y <<<"$place"
        [[ $x -ge ${KDE_MONITOR%x*} ]] || fail "the second patches are not on the second output"
        overlay_pick $((x + 20)) $((y + 20)) "#1E8C5A" "the second output's left half"
        overlay_pick $((x + 199)) $((y + 99)) "#D4A017" "the second output's last patch pixel"
        overlay_pick $((${KDE_MONITOR%x*} - 1)) 0 "#000000" "the first output's last column"
    fi
    ;;
portal)
    # The pointer rests far from the picks while the portal takes its picture.
    fake move 5 5
    overlay_pick $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030" "the left half"
    fake move 5 5
    overlay_pick $((PATCH_X + 100)) $((PATCH_Y + 1)) "#3060A0" "the right half's first pixel"
    ;;
colour_picker)
    # picker_up: KWin's picker is on screen once the pick has said why.
    picker_up() {
        for _ in $(seq 200); do
            [[ -s "$SESSION_DIR/pick.err" ]] && break
            sleep 0.1
        done
        grep -q "$HOME/Pictures" "$SESSION_DIR/pick.err" ||
            fail "the message does not name the missing folder: $(cat "$SESSION_DIR/pick.err")"
        sleep 0.5
    }
    start_pick
    picker_up
    click_pick $((PATCH_X + 50)) $((PATCH_Y + 50)) "#C81030" "KWin's picker, the left half"
    start_pick
    picker_up
    click_pick $((PATCH_X + 100)) $((PATCH_Y + 1)) "#3060A0" "KWin's picker, the right half"
    start_pick
    picker_up
    fake key 1
    pick_ends 1 "Esc in KWin's picker"
    [[ ! -s "$SESSION_DIR/pick.out" ]] || fail "Esc printed $(cat "$SESSION_DIR/pick.out")"
    start_pick
    picker_up
    fake click 3
    pick_ends 1 "a right click in KWin's picker"
    [[ -d "$HOME/Pictures" ]] && fail "the pick created the Pictures folder"
    ;;
esac
no_pictures_left
echo "KWin ($1): exact picks, no picture left"
