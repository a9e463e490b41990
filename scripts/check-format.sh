#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format
# (Debian 12's version 14) makes of it with the project's .clang-format, and
# names the files that do; then checks the shell scripts (check-shell.sh) and
# the links and pictures of the Markdown files (check-links.py).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
# One run over all files; clang-format names each file it would change.
if ! report=$("$format" --style=file --dry-run --Werror "${files[@]}" 2>&1); then
    mapfile -t bad < <(grep -o '^[^:]*\.\(cpp\|h\|c\):' <<<"$report" | tr -d : | sort -u)
    echo "These files differ from clang-format; run: $format -i ${bad[*]}" >&2
    exit 1
fi
echo "format: ${#files[@]} C++ files as clang-format writes them"
# The format stage also holds the house's include rules and checks the shell
# scripts and the documents' links.
"$top/scripts/check-includes.sh"
"$top/scripts/check-private-headers.sh"
"$top/scripts/check-shell.sh"
"$top/scripts/check-links.py"
