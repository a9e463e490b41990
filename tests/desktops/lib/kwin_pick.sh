# Picking in a headless KWin session as a user would: KWin's fake input for
# the pointer and keys, KWin's own list of windows, a window of known colours,
# `tintora --pick` on Wayland, and the pictures a pick must not leave behind.
# Source it after lib/kde_session.sh, and call kwin_pick_start after
# kde_session_start.

# kwin_pick_start: the fake input (KWin offers it only to a program whose
# entry lists it) and the colour patches (200 x 100, left #C81030, right
# #3060A0), where KWin places them; sets PATCH_X and PATCH_Y, their top-left
# corner in the workspace.
kwin_pick_start() {
    # The session's own temporary folder, where a picture left behind is counted.
    export TMPDIR=$SESSION_DIR/tmp
    mkdir -p "$TMPDIR" "$HOME/.local/share/applications"
    cat >"$HOME/.local/share/applications/tintora-test-fake-input.desktop" <<EOF2
[Desktop Entry]
Type=Application
Name=Test input
Exec=$TINTORA_FAKE_INPUT
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
EOF2
    # KWin reads a new entry within about a second.
    local answer="" _
    for _ in $(seq 30); do
        coproc FAKE_INPUT { "$TINTORA_FAKE_INPUT" 2>&1; }
        read -r -t 5 answer <&"${FAKE_INPUT[0]}" || true
        [[ "$answer" == ready ]] && break
        wait "$FAKE_INPUT_PID" 2>/dev/null || true
        sleep 0.2
    done
    [[ "$answer" == ready ]] || fail "KWin's fake input did not start: $answer"

    local place
    place=$(start_patches C81030 3060A0)
    # shellcheck disable=SC2034 # the test script that sources this reads them
    read -r PATCH_X PATCH_Y <<<"$place"
}

# start_patches LEFT RIGHT: a window of the two colours (200 x 100) where KWin
# places it (on the output of the pointer); prints its top-left corner.
start_patches() {
    QT_QPA_PLATFORM=wayland "$TINTORA_COLOUR_SURFACE" 200 100 "$1" "$2" \
        >>"$SESSION_DIR/patches.log" 2>&1 &
    local place="" _
    for _ in $(seq 100); do
        place=$(QT_QPA_PLATFORM=offscreen "$TINTORA_KWIN_PIXEL" find "$1" 2>/dev/null) && break
        sleep 0.1
    done
    [[ -n "$place" ]] || fail "KWin shows no colour patches #$1"
    sleep 0.3
    echo "$place"
}

# kwin_install_app_entry: the app's own desktop entry, as installed, in the
# session's data folder, naming the app's binary; KWin then gives it its
# screenshots.
kwin_install_app_entry() {
    sed "s#@CMAKE_INSTALL_FULL_BINDIR@#$(dirname "$TINTORA_BIN")#g" "$TINTORA_DESKTOP_ENTRY" \
        >"$HOME/.local/share/applications/org.tintora.Tintora.desktop"
    sleep 1.5
}

# kwin_start_portal: the desktop portal with KDE's backend, which takes its
# screenshots from KWin and saves them in the Pictures folder.
kwin_start_portal() {
    local backend=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
    QT_QPA_PLATFORM=wayland "$backend" >"$SESSION_DIR/portal-kde.log" 2>&1 &
    wait_for_name org.freedesktop.impl.portal.desktop.kde
    /usr/libexec/xdg-desktop-portal >"$SESSION_DIR/portal.log" 2>&1 &
    wait_for_name org.freedesktop.portal.Desktop
}

# fake COMMAND...: one command to the fake input (move X Y, click [B], key CODE).
fake() {
    local answer=""
    echo "$*" >&"${FAKE_INPUT[1]}"
    read -r -t 10 answer <&"${FAKE_INPUT[0]}" || true
    [[ "$answer" == ok ]] || fail "the fake input did not do '$*': $answer"
}

# kwin_script BODY: runs BODY, JavaScript in which MARKER stands for a name
# of the run's own, as a KWin script; prints what BODY printed in lines that
# begin with MARKER and a tab, without that beginning. Scripts' print() goes
# to KWin's log.
kwin_script() {
    local marker="script-$RANDOM$RANDOM" script="$SESSION_DIR/script.js" _
    { printf '%s\n' "${1//MARKER/$marker}"; echo "print(\"$marker-end\");"; } >"$script"
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.loadScript \
        "$script" "$marker" >/dev/null
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.start >/dev/null
    for _ in $(seq 50); do
        grep -q "$marker-end" "$SESSION_DIR/kwin.log" && break
        sleep 0.05
    done
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.unloadScript \
        "$marker" >/dev/null
    sed -n "s/^js: $marker	//p" "$SESSION_DIR/kwin.log"
}

# kwin_windows: one line per window that KWin manages: its class, whether it
# is full screen, x, y, width, height, its title, and x, y of its inside
# without the title bar (tab-separated).
kwin_windows() {
    kwin_script 'workspace.clientList().forEach(function (c) {
    print(["MARKER", c.resourceClass, c.fullScreen, c.x, c.y, c.width, c.height,
        c.caption, c.bufferGeometry.x, c.bufferGeometry.y].join("\t"));
});'
}

# kwin_overlays: how many full-screen overlays the app shows (its class is
# its desktop entry's name on Wayland, its program's name on Xwayland).
kwin_overlays() {
    kwin_windows | awk -F'\t' '($1 == "org.tintora.Tintora" || $1 == "tintora") && $2 == "true"' |
        wc -l
}

# wait_kwin_overlays COUNT
wait_kwin_overlays() {
    for _ in $(seq 100); do
        [[ $(kwin_overlays) -eq $1 ]] && return 0
        sleep 0.1
    done
    kwin_windows >&2
    fail "the app shows $(kwin_overlays) overlays, not $1"
}

# start_pick [ARG...]: `tintora --pick ARG...` on Wayland, or with
# PICK_ON_XWAYLAND set on Xwayland with only DISPLAY to go by; its output in
# pick.out and pick.err.
start_pick() {
    local run=(env QT_QPA_PLATFORM=wayland)
    [[ -n "${PICK_ON_XWAYLAND:-}" ]] &&
        run=(env -u XDG_SESSION_TYPE -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
    # Emptied first: the background start below empties them only once it
    # runs, and a check in between would read the last pick's words.
    : >"$SESSION_DIR/pick.out"
    : >"$SESSION_DIR/pick.err"
    "${run[@]}" QT_MESSAGE_PATTERN='qt-%{type}: %{message}' "$TINTORA_BIN" --pick "$@" \
        >"$SESSION_DIR/pick.out" 2>"$SESSION_DIR/pick.err" &
    PICK_PID=$!
}

# pick_ends STATUS WHAT: the pick ends with STATUS, and without a Qt warning.
pick_ends() {
    local status=0 _
    for _ in $(seq 100); do
        kill -0 "$PICK_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PICK_PID" 2>/dev/null && { kill "$PICK_PID"; fail "$2: the pick did not end"; }
    wait "$PICK_PID" || status=$?
    [[ $status -eq $1 ]] ||
        fail "$2: status $status, not $1: $(cat "$SESSION_DIR/pick.out" "$SESSION_DIR/pick.err")"
    ! grep -qE '^qt-(warning|critical|fatal):' "$SESSION_DIR/pick.err" ||
        fail "$2: Qt warned: $(cat "$SESSION_DIR/pick.err")"
}

# click_pick X Y HTML WHAT: the pointer onto X, Y (from beside it, so that the
# window under it sees a motion), a click, and the colour printed.
click_pick() {
    fake move $(($1 + 1)) "$2"
    sleep 0.1
    fake move "$1" "$2"
    sleep 0.1
    fake click 1
    pick_ends 0 "$4"
    # Through KWin's screenshot nothing is said; a message means another way.
    if [[ -n "${EXPECT_SILENT_PICK:-}" && -s "$SESSION_DIR/pick.err" ]]; then
        fail "$4: $(cat "$SESSION_DIR/pick.err")"
    fi
    [[ $(cat "$SESSION_DIR/pick.out") == "$3" ]] ||
        fail "$4: printed '$(cat "$SESSION_DIR/pick.out")', expected $3"
    echo "$4: $3"
}

# session_pictures: the image files and the files over 10 KB in the session's
# home, runtime and temporary folders, but the desktop's own state and caches.
session_pictures() {
    find "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" -xdev -type f \
        \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.ppm' \
        -o -iname '*.bmp' -o -size +10k \) \
        -not -path "$HOME/.cache/*" -not -path "$HOME/.config/*" \
        -not -path "$HOME/.local/share/kwin*" -not -path "$HOME/.local/share/kscreen/*" \
        2>/dev/null | sort
}

# count_pictures_before; no_pictures_left: no picture is left by the picks between.
count_pictures_before() { session_pictures >"$SESSION_DIR/pictures.before"; }
no_pictures_left() {
    session_pictures >"$SESSION_DIR/pictures.after"
    local left
    left=$(comm -13 "$SESSION_DIR/pictures.before" "$SESSION_DIR/pictures.after")
    [[ -z "$left" ]] || fail "the picks left pictures behind: $left"
}
