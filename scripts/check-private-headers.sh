#!/usr/bin/env bash
# A header of src/ that only its own folder includes is private to it and ends
# in _p.h; one that another folder, a test, a benchmark or a fuzzer includes
# does not. Fails and names each header that breaks the rule.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t sources < <(git ls-files 'src/*.h' 'src/*.cpp' 'src/*.c' 'tests/*.h' 'tests/*.cpp' \
    'tests/*.c' 'bench/*.h' 'bench/*.cpp' 'bench/*.c' 'fuzz/*.h' 'fuzz/*.cpp' 'fuzz/*.c')
# Every include of a header rooted at src/, as "including file<TAB>header".
includes=$(grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+\.h"' "${sources[@]}" |
    sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"/\t/; s/"$//')
wrong=()
while IFS= read -r header; do
    name=${header#src/}
    folder=$(dirname "$header")
    users=$(awk -F'\t' -v name="$name" '$2 == name { print $1 }' <<<"$includes")
    outside=$(grep -v -x -E "$(printf '%s' "$folder" | sed 's/[.[\*^$]/\\&/g')/[^/]+" <<<"$users" || true)
    if [[ $header == *_p.h ]]; then
        [[ -z $outside ]] || wrong+=("$header is included outside its folder: $(tr '\n' ' ' <<<"$outside")")
    elif [[ -n $users && -z $outside ]]; then
        wrong+=("$header is included only inside its folder: rename it to ${header%.h}_p.h")
    fi
done < <(git ls-files 'src/*.h')
if ((${#wrong[@]})); then
    printf '%s\n' "${wrong[@]}" >&2
    exit 1
fi
echo "private headers: every header of src/ used only inside its folder ends in _p.h"
