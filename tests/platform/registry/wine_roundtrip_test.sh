#!/usr/bin/env bash
# Writes values into a new Wine prefix through the app's registry store and
# checks that Wine reads them, saves them back unchanged, and that the store
# refuses to write while a Wine server holds the prefix. Skipped (77) where
# Wine is not installed.
set -euo pipefail
tool=$1

if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
    echo "Wine is not installed: skipped"
    exit 77
fi

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    # Debian's Wine keeps the server's folder below the temporary folder and
    # names it in the prefix: it goes with the prefix.
    local server_dir
    server_dir=$(cat "$WINEPREFIX/wineserver" 2>/dev/null || true)
    if [[ "$server_dir" == wine-* && "$server_dir" != */* ]]; then
        rm -rf "${TMPDIR:-/tmp}/$server_dir"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Wine's background processes keep stdout open: every wine command writes to files.
wine_quiet() { wine "$@" </dev/null >>"$scratch/wine.log" 2>&1; }

users='HKCU\Software\America Online\AOL Instant Messenger (TM)\CurrentVersion\Users'
wineboot -i </dev/null >"$scratch/boot.log" 2>&1
wine_quiet reg add "$users\\alice\\IM" /v FontFace /t REG_SZ /d Arial /f
wine_quiet reg add "$users\\Zoë 李 x\\IM" /v FontFace /t REG_SZ /d 'MS Gothic' /f
wineserver -w
reg=$WINEPREFIX/user.reg

# While a server runs, it would overwrite the edit at its next save: refused.
cp "$reg" "$scratch/before.reg"
wineserver -p 60 </dev/null >/dev/null 2>&1 &
wine_quiet reg query 'HKCU\Software'
status=0
"$tool" write || status=$?
[[ $status -eq 3 ]] || fail "a write with a server running ended with $status, not 3"
cmp -s "$reg" "$scratch/before.reg" || fail "the file changed while the server ran"
wineserver -k
wineserver -w

# With no server, the write goes in and Wine reads it.
"$tool" write || fail "the write failed with no server running"
cp "$reg" "$scratch/ours.reg"
wine_quiet reg query "$users\\alice\\IM" /v FontFace
wine reg query "$users" /v Count </dev/null >"$scratch/query.txt" 2>&1
grep -q 'Count *REG_DWORD *0x2' "$scratch/query.txt" || fail "Wine does not read the new value"
wineserver -w

# Wine saves the written keys back byte for byte as they were written.
blocks() { awk '/^\[Software\\\\America Online/{on=1} /^$/{on=0} on' "$1"; }
diff <(blocks "$scratch/ours.reg") <(blocks "$reg") || fail "Wine saved the written keys differently"
"$tool" read || fail "the values did not read back after Wine saved them"
echo "Wine read and kept every value written; a running server stopped the write"
