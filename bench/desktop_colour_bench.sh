#!/usr/bin/env bash
# Runs the desktop colour benchmark on private X servers of several sizes.
# Usage: bench/desktop_colour_bench.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$top/build}/bench/desktop_colour_bench
for screen in 1280x1024x24 1920x1080x24 3840x2160x24 1920x1080x16; do
    echo "== screen $screen"
    TINTORA_NO_WM=1 TINTORA_SCREEN=$screen "$top/scripts/xsession.sh" \
        "$binary" --benchmark_min_time=1 2>&1 | grep -E '^SetRootBackground'
done
