#!/usr/bin/env bash
# Fails when a file of src/platform includes a header of another folder of
# src/: the platform is the bottom floor, and everything above it reaches it
# only through its own headers. Names each include that runs back up.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t rooms < <(git ls-files src | cut -d/ -f2 | sort -u | grep -vx -e platform -e CMakeLists.txt)
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${rooms[*]}"))/"
mapfile -t files < <(git ls-files 'src/platform/*.h' 'src/platform/*.cpp' 'src/platform/*.c')
if found=$(grep -nE "$pattern" "${files[@]}"); then
    echo "src/platform includes another folder of src/:" >&2
    echo "$found" >&2
    exit 1
fi
echo "includes: none of ${#files[@]} files in src/platform reaches into ${rooms[*]}"
