#!/usr/bin/env bash
# Writes values into a new Wine prefix through the app's registry store and
# checks that Wine reads them, saves them back unchanged, and that the store
# refuses to write while a Wine server holds the prefix. Skipped (77) where
# Wine is not installed.
set -euo pipefail
source "$(dirname "$0")/../../support/wine_server_folder.sh"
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
    remove_wine_server_folder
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

# Over lines that Wine reads in its own way (blanks that isspace skips, a value
# given twice, numbers as strtoul reads them), a write is what Wine then reads.
fixtures=$(dirname "$0")/../../data/wine
cp "$fixtures/blanks-numbers-long-names-input.user.reg" "$reg"
"$tool" write-over || fail "the write over hand-edited lines failed"
wine reg query 'HKCU\Software\Exp' </dev/null >"$scratch/exp.txt" 2>&1
wineserver -w
tr -d '\r' <"$scratch/exp.txt" | grep -q 'WindowColor *REG_DWORD *0x123456$' ||
    fail "Wine does not read the WindowColor written over its two earlier lines"
tr -d '\r' <"$scratch/exp.txt" | grep -q 'Bin0x *REG_BINARY *AB$' ||
    fail "Wine does not read the Bin0x written"
for kept in 'DwNeg2 *REG_DWORD *0xfffffffe' 'Hplus *REG_DWORD *0x1' 'Cont *REG_BINARY *0102' \
    'MidCR *REG_SZ *x' 'e3 *REG_DWORD *0x1'; do
    tr -d '\r' <"$scratch/exp.txt" | grep -q "$kept\$" || fail "Wine no longer reads $kept"
done
echo "Wine read and kept every value written; a running server stopped the write"
