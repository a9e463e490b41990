# The main window driven on a Wayland desktop as a user would: its controls
# clicked, its colour read through its copy command and the clipboard. Source
# it from the desktop's own helpers, which give
#   window_place TITLE     x y of the inside of the app's window titled TITLE
#   pointer move X Y | pointer click [BUTTON]   the pointer, in logical pixels
# Places on the main window are in twips, 15 to a logical pixel.
# move_to X Y: the pointer to a layout place, then a moment for the app.
move_to() {
    pointer move "$1" "$2"
    sleep 0.15
}

# click_control LEFT TOP WIDTH HEIGHT: clicks the centre of a main window
# control (in twips; the app's Qt scale factor, if any, enlarges the window).
click_control() {
    local x y
    read -r x y < <(window_place Tintora)
    read -r x y < <(awk -v x="$x" -v y="$y" -v s="${TINTORA_APP_SCALE:-1}" \
        -v l="$1" -v t="$2" -v w="$3" -v h="$4" \
        'BEGIN { printf "%d %d\n", x + int((l + w / 2) / 15) * s, y + int((t + h / 2) / 15) * s }')
    move_to "$x" "$y"
    pointer click 1
}

click_eyedropper() { click_control 1560 1920 1215 375; }

# clipboard_after LEFT TOP WIDTH HEIGHT: clicks a copy command, prints what it copied.
clipboard_after() {
    printf 'stale' | wl-copy
    click_control "$@"
    local text=""
    for _ in $(seq 40); do
        text=$(timeout 2 wl-paste -n 2>/dev/null || true)
        [[ -n "$text" && "$text" != stale ]] && break
        sleep 0.05
    done
    printf '%s' "$text"
}
copy_html() { clipboard_after 2880 1080 1215 375; }
copy_long() { clipboard_after 2880 480 1215 495; }

# expect_colour HTML WHAT: the main window shows that colour.
expect_colour() {
    local html
    html=$(copy_html)
    [[ "$html" == "$1" ]] || fail "$2: HTML code '$html', expected '$1'"
}

# start_wayland_app: the built app on Wayland, with Qt's scale factor
# $TINTORA_APP_SCALE if set; its output goes to app.log, which the test's end
# checks for Qt warnings.
start_wayland_app() {
    QT_QPA_PLATFORM=wayland QT_MESSAGE_PATTERN='qt-%{type}: %{message}' \
        QT_SCALE_FACTOR="${TINTORA_APP_SCALE:-1}" "$TINTORA_BIN" >"$HOME/app.log" 2>&1 &
    # shellcheck disable=SC2034 # the test's end (sway_test.sh) stops the app
    APP_PID=$!
    window_place Tintora >/dev/null
}
