# A headless KDE Plasma session of the test's own: KWin on its virtual
# backend with Xwayland, its lock screen off (a locked screen answers no
# screenshot), and plasmashell drawing the desktop; source it from a test
# script in tests/desktops.
#
# kde_session_enter "$@"  first thing in the test: session_enter
#                          (lib/session.sh) with the programs of a Plasma
#                          session.
# kde_session_start        the session; exports DISPLAY of KWin's Xwayland,
#                          where the app runs and xdotool drives it.
#                          KDE_SCALE and KDE_OUTPUTS: the outputs' scale and
#                          number (1 and 1); KDE_PLASMASHELL=0: no plasmashell.
# plasma_script SCRIPT     runs a desktop script in plasmashell, prints its output.
# workspace_pixel X Y      prints KWin's pixel at X, Y as #RRGGBB.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

KDE_MONITOR=${KDE_MONITOR:-1280x1024}
KDE_SCALE=${KDE_SCALE:-1}
KDE_OUTPUTS=${KDE_OUTPUTS:-1}
KDE_PLASMASHELL=${KDE_PLASMASHELL:-1}

kde_session_enter() {
    # plasmashell needs Qt 5's Wayland platform and the desktop's shell package.
    local part
    for part in /usr/lib/x86_64-linux-gnu/qt5/plugins/platforms/libqwayland-generic.so \
        /usr/share/plasma/shells/org.kde.plasma.desktop; do
        [[ -e "$part" ]] || {
            echo "SKIP: not installed: $part (scripts/packages/desktops.txt)"
            exit 77
        }
    done
    session_enter kwin_wayland Xwayland plasmashell xdpyinfo xdotool xclip \
        "$TINTORA_KWIN_PIXEL" -- "$@"
}

kde_session_start() {
    export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
        XDG_SESSION_TYPE=wayland
    # The bus starts the installed services Plasma uses, as a session's does.
    start_session_bus "$XDG_RUNTIME_DIR/bus" --installed

    # KWin serves its screenshot interface only to a program whose desktop
    # entry lists it, as a user's installed screenshot tool's does. It finds
    # the entry by the program's path, and takes the first entry of that
    # path, so the reader has one of its own.
    mkdir -p "$HOME/.local/share/applications"
    cat >"$HOME/.local/share/applications/tintora-test-kwin-pixel.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Test workspace pixel reader
Exec=$TINTORA_KWIN_PIXEL
NoDisplay=true
X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2
EOF

    # The installed kwin_wayland carries a file capability that a container
    # without it in its bounding set refuses to run; a copy without it runs
    # (under the same name, which picks its Qt platform plugin).
    cp /usr/bin/kwin_wayland "$SESSION_DIR/bin/kwin_wayland"
    # Scripts' print() goes to the log under "js", where kwin_windows reads it.
    QT_LOGGING_RULES="js.debug=true${KWIN_LOG_RULES:+;$KWIN_LOG_RULES}" "$SESSION_DIR/bin/kwin_wayland" --virtual --width "${KDE_MONITOR%x*}" \
        --height "${KDE_MONITOR#*x}" --scale "$KDE_SCALE" --output-count "$KDE_OUTPUTS" \
        --no-lockscreen --socket wayland-tintora --xwayland \
        >"$SESSION_DIR/kwin.log" 2>&1 &
    wait_for_name org.kde.KWin 30 $!
    DISPLAY=""
    for _ in $(seq 100); do
        DISPLAY=$(xwayland_display)
        [[ -n "$DISPLAY" ]] && DISPLAY=$DISPLAY xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    [[ -n "$DISPLAY" ]] || fail "KWin started no Xwayland"
    # The app runs on Xwayland, where xdotool drives it.
    export DISPLAY WAYLAND_DISPLAY=wayland-tintora QT_QPA_PLATFORM=xcb
    dbus-update-activation-environment DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP \
        XDG_SESSION_TYPE KDE_FULL_SESSION KDE_SESSION_VERSION

    [[ $KDE_PLASMASHELL == 1 ]] || return 0
    QT_QPA_PLATFORM=wayland plasmashell --no-respawn >"$SESSION_DIR/plasma.log" 2>&1 &
    wait_for_name org.kde.plasmashell
    for _ in $(seq 100); do
        [[ $(plasma_script 'print(desktops().length)') -ge 1 ]] 2>/dev/null && return 0
        sleep 0.1
    done
    fail "plasmashell shows no desktop"
}

# The display that KWin's Xwayland serves: its first argument.
xwayland_display() {
    local process
    for process in /proc/[0-9]*; do
        grep -qsz "^SESSION_DIR=$SESSION_DIR\$" "$process/environ" || continue
        tr '\0' ' ' <"$process/cmdline" 2>/dev/null | sed -n 's/^[^ ]*Xwayland \(:[0-9]*\).*/\1/p'
    done
}

plasma_script() {
    gdbus call --session -d org.kde.plasmashell -o /PlasmaShell \
        -m org.kde.PlasmaShell.evaluateScript "$1" | sed -e "s/^('//" -e "s/',)\$//"
}

workspace_pixel() {
    QT_QPA_PLATFORM=offscreen "$TINTORA_KWIN_PIXEL" "$1" "$2"
}
