#!/usr/bin/env bash
# Runs ctest with the given arguments in the current folder, with a temporary
# folder of the run's own, and fails when the tests left anything in it: what
# a test leaves behind would pile up on the machine run after run.
set -euo pipefail
scratch=$(mktemp -d)
# The real-desktop tests run their sessions as another user, below this folder.
chmod 1777 "$scratch"
status=0
TMPDIR=$scratch ctest "$@" || status=$?
left=$(cd "$scratch" && find . -mindepth 1 -maxdepth 3 -printf '  %P\n' | sort)
rm -rf "$scratch"
if [[ -n $left ]]; then
    echo "FAIL: the tests left these in their temporary folder:" >&2
    echo "$left" >&2
    status=1
fi
exit "$status"
