#!/usr/bin/env bash
# Checks every shell script of the repository (scripts/, tests/, bench/,
# debian/: the files ending in .sh and those whose first line runs a shell)
# with shellcheck, under the settings of .shellcheckrc, and that no script
# brings together two definitions of one shell function
# (check-shell-functions.py).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
files=()
while read -r file; do
    if [[ "$file" == *.sh ]] || { [[ -f "$file" ]] && head -n1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; }; then
        files+=("$file")
    fi
done < <(git ls-files)
# Each file on its own, a few at a time: shellcheck reads every file that
# one sources, so this is the slow part.
printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "$(nproc)" shellcheck
echo "shellcheck: ${#files[@]} shell scripts without a finding"
"$top/scripts/check-shell-functions.py"
