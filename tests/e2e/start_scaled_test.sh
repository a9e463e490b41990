#!/usr/bin/env bash
# At twice the scale the stored place would put most of the main window off a
# 1280 x 1024 screen; it starts moved just far enough to be whole on it.
# Run with QT_SCALE_FACTOR=2 on that screen.
source "$(dirname "$0")/lib/common.sh"

start_app
window=$(wait_for_window Tintora)
sleep 0.5
# shellcheck disable=SC2046
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]}')
left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
# The frame: left, right, top (the title bar), bottom.
read -r frame_l _ frame_t _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
echo "client ${width}x$height at $left,$top on ${screen_w}x$screen_h; frame left $frame_l top $frame_t"
((width == 754 && height == 570)) || fail "the window is ${width}x$height, not its stored size at scale 2"
((left - frame_l >= 0 && top - frame_t >= 0)) || fail "the frame starts off the screen"
((left + width <= screen_w && top + height <= screen_h)) || fail "the window reaches off the screen"
# Moved only as far as needed: its right edge on the screen's right edge, its
# height as stored.
((left + width == screen_w)) || fail "moved further than needed: right edge $((left + width))"
((top == 98)) || fail "moved down or up to $top, though the stored top fits"
echo PASS
