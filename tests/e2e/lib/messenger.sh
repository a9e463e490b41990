# Helpers of the messenger window's end-to-end tests; source it after common.sh.

# open_messenger: starts tintora --messenger and waits for its window. Sets
# origin_x and origin_y to its client area's origin on the screen (xdotool's
# geometry is off by the frame under a reparenting window manager; xwininfo's
# absolute place is not).
open_messenger() {
    start_app --messenger
    local window info
    window=$(wait_for_window Chromaset)
    sleep 0.3
    info=$(xwininfo -id "$window")
    origin_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    origin_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# pixels X Y W H: the screen's pixels in that rectangle of the client area,
# one "#RRGGBB" a line.
pixels() {
    import -window root -crop "$3x$4+$(($1 + origin_x))+$(($2 + origin_y))" +repage \
        -depth 8 txt:- | sed -n 's/.* \(#[0-9A-F]\{6\}\).*/\1/p'
}

# preview_background: the colour of most of a patch of the preview that no
# text covers.
preview_background() { pixels 222 135 4 4 | sort | uniq -c | sort -rn | head -n1 | awk '{print $2}'; }
