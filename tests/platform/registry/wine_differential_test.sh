#!/usr/bin/env bash
# Runs the differential check of the registry store against real Wine in a
# scratch prefix: a few rounds, each one generated file, one store session of
# writes and one Wine server start. Skipped (77) where Wine is not installed.
# TINTORA_WINE_DIFF_ROUNDS and TINTORA_WINE_DIFF_SECONDS bound the run.
set -euo pipefail
tool=$1

if ! command -v wineserver >/dev/null; then
    echo "Wine is not installed: skipped"
    exit 77
fi

scratch=$(mktemp -d)
export WINEDEBUG=-all LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
prefix=$scratch/prefix
cleanup() {
    # Debian's Wine keeps the server's folder below the temporary folder and
    # names it in the prefix: it goes with the prefix.
    local server_dir
    server_dir=$(cat "$prefix/wineserver" 2>/dev/null || true)
    if [[ "$server_dir" == wine-* && "$server_dir" != */* ]]; then
        rm -rf "${TMPDIR:-/tmp}/$server_dir"
    fi
    if [[ -n "${keep:-}" ]]; then
        echo "the files of the failed round are in $scratch" >&2
    else
        rm -rf "$scratch"
    fi
}
trap cleanup EXIT

"$tool" "$prefix" "${TINTORA_WINE_DIFF_ROUNDS:-12}" "${TINTORA_WINE_DIFF_SECONDS:-90}" || {
    keep=1
    exit 1
}
