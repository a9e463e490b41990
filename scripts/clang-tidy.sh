#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of src/, from
# the compile commands of the normal build (build/ or $TINTORA_BUILD_DIR, built
# first), one file a core. Fails on any finding, which it prints. The tests'
# files are left out: with GoogleTest's headers each costs clang-tidy twice a
# source file's time, which would double the stage.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTORA_BUILD_DIR:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# clang-tidy reads the files with clang, which cannot load GCC's precompiled
# headers: it gets the same commands without them (every file includes what it
# uses), for the files under src/ only.
python3 - "$build/compile_commands.json" "$work/compile_commands.json" "$top/src/" <<'PY'
import json, re, sys
source, target, folder = sys.argv[1:]
commands = []
for entry in json.load(open(source)):
    if not entry["file"].startswith(folder):
        continue
    command = re.sub(r" -Winvalid-pch", "", entry["command"])
    command = re.sub(r" -include \S*cmake_pch\.hxx", "", command)
    commands.append(dict(entry, command=command))
json.dump(commands, open(target, "w"))
print(f"clang-tidy: {len(commands)} files of src/")
PY

# GCC's own warning options in the commands are unknown to clang.
run-clang-tidy -quiet -j "$(nproc)" -p "$work" -extra-arg=-Wno-unknown-warning-option \
    >"$work/report" 2>&1 || {
    grep -v -e '^clang-tidy-[0-9]* ' -e 'warnings generated' -e '^Suppressed ' \
        -e '^Use -header-filter' "$work/report" >&2 || true
    echo "clang-tidy found the faults above" >&2
    exit 1
}
