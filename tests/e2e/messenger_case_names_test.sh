#!/usr/bin/env bash
# tintora --messenger on a prefix that real Wine wrote, whose screen names
# differ only in letter case where Wine still tells them apart (İvy and ivy,
# the Kelvin sign and k, ...): the list shows every name, in the reverse of
# Wine's order; the colours of each name, swapped and saved, go into that
# name's own key; and Wine then reads every value as it was, except the two
# colours of each name. Skipped (77) where Wine is not installed.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/messenger.sh"
source "$(dirname "$0")/../support/wine_server_folder.sh"

if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
    echo "Wine is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all LANG=C.UTF-8
users='HKCU\Software\America Online\AOL Instant Messenger (TM)\CurrentVersion\Users'

# Wine runs without the test's display; its background processes keep
# stdout open, so every wine command writes to files.
wine_quiet() { env -u DISPLAY -u WAYLAND_DISPLAY "$@" </dev/null >>"$work/wine.log" 2>&1; }
wine_stop() {
    wine_quiet wineserver -k || true
    wine_quiet wineserver -w || true
}
cleanup() {
    kill "${APP_PID:-0}" 2>/dev/null || true
    wine_stop
    remove_wine_server_folder
    rm -rf "$work"
}
trap cleanup EXIT

wine_quiet wineboot -i
wine_quiet wineserver -w
cp "$TINTORA_SOURCE/tests/data/wine/case-names.user.reg" "$WINEPREFIX/user.reg"

# export FILE: all of the current user's keys as Wine reads them, in UTF-8.
export_user() {
    wine_quiet wine reg export HKCU "$work/export.reg" /y
    wine_quiet wineserver -w
    iconv -f UTF-16LE -t UTF-8 "$work/export.reg" | tr -d '\r' | sed '1s/^\xef\xbb\xbf//' >"$1"
}
export_user "$work/before.txt"

# The screen names in Wine's order, each with its two colours.
names_with_colours() {
    USERS="[${users/HKCU/HKEY_CURRENT_USER}\\" awk '
        function flush() { if (name != "") print name "\t" window "\t" font; name = "" }
        index($0, ENVIRON["USERS"]) == 1 && /\\IM\]$/ {
            flush(); name = substr($0, length(ENVIRON["USERS"]) + 1); sub(/\\IM\]$/, "", name)
        }
        /^"WindowColor"=dword:/ { window = substr($0, 21) }
        /^"FontColor"=dword:/ { font = substr($0, 19) }
        /^$/ { flush() }
        END { flush() }' "$1"
}
mapfile -t wine_order < <(names_with_colours "$work/before.txt")
[[ ${#wine_order[@]} -ge 20 ]] || fail "Wine lists ${#wine_order[@]} screen names"

open_messenger
# stop_app_and_check ends the script, so the prefix goes first.
trap 'status=$?; cleanup; (exit $status); stop_app_and_check' EXIT
# shown HEX: the screen colour of a long colour value (red in its low byte).
shown() { printf '#%s%s%s' "${1:6:2}" "${1:4:2}" "${1:2:2}" | tr a-f A-F; }
wait_background() {
    local back=""
    for _ in $(seq 60); do
        back=$(preview_background)
        [[ "$back" == "$1" ]] && return 0
        sleep 0.05
    done
    fail "$2: the preview shows $back, not $1"
}

# The list shows Wine's order reversed: row r is the name Wine lists last but r.
# Each row is chosen from the keyboard; its colours are swapped ("%" at client
# 344,8) and saved (Alt+S), swapped back without a save, and loaded again
# (Alt+C), which shows what was saved.
row_height=13
xdotool mousemove "$((origin_x + 40))" "$((origin_y + 24 + 2 + row_height / 2))" click 1
count=${#wine_order[@]}
for ((row = 0; row < count; row++)); do
    IFS=$'\t' read -r name window_colour font_colour <<<"${wine_order[count - 1 - row]}"
    ((row == 0)) || xdotool key shift+Tab shift+Tab Down
    wait_background "$(shown "$window_colour")" "row $row ($name)"
    # The two clicks on "%" stand apart, so that they make no double click.
    xdotool mousemove "$((origin_x + 350))" "$((origin_y + 16))" click 1
    wait_background "$(shown "$font_colour")" "row $row ($name) swapped"
    # A button's access key clicks it a moment later: the save is awaited
    # in the file before the next click.
    written=$(cksum <"$WINEPREFIX/user.reg")
    xdotool key alt+s
    for _ in $(seq 60); do
        [[ $(cksum <"$WINEPREFIX/user.reg") != "$written" ]] && break
        sleep 0.05
    done
    xdotool mousemove "$((origin_x + 370))" "$((origin_y + 16))" click 1
    wait_background "$(shown "$window_colour")" "row $row ($name) swapped back"
    xdotool key alt+c
    wait_background "$(shown "$font_colour")" "row $row ($name) after its save"
done
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# Wine reads each name's colours swapped and every other value as before.
export_user "$work/after.txt"
# Swapping the colours is renaming their two values; the values are compared
# sorted within each key.
awk '
    /\\IM\]$/ { im = 1 }
    /^$/ { im = 0 }
    im && sub(/^"WindowColor"=/, "\"FontColor\"=") { print; next }
    im && sub(/^"FontColor"=/, "\"WindowColor\"=") { print; next }
    { print }' "$work/before.txt" >"$work/expected.txt"
sort_values() { awk '/^\[/ { key = $0 } { print key "\t" $0 }' "$1" | sort; }
diff <(sort_values "$work/expected.txt") <(sort_values "$work/after.txt") >&2 ||
    fail "Wine reads other values than the saves wrote"
echo "$count screen names listed in Wine's order, each saved into its own key"
