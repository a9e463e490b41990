#!/usr/bin/env bash
# Builds and runs the eyedropper benchmarks, each in a private X session:
# capture and live pick on 1920 x 1080, the live pick again at a scale
# factor of 2 on 3840 x 2160, memory on 3840 x 2160 (also what the loupe
# adds), and the move-to-swatch latency end to end with the loupe and without.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTORA_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" -DTINTORA_BUILD_BENCHMARKS=ON >/dev/null
session() { TINTORA_NO_WM=1 "$top/scripts/xsession.sh" "$@"; }
export QT_QPA_PLATFORM=xcb

echo "== capture, 1920 x 1080"
TINTORA_SCREEN=1920x1080x24 session "$build/bench/capture_bench" --benchmark_min_time=1
echo "== live pick, 1920 x 1080"
TINTORA_SCREEN=1920x1080x24 session "$build/bench/live_pick_bench"
echo "== live pick at QT_SCALE_FACTOR=2, 3840 x 2160"
QT_SCALE_FACTOR=2 TINTORA_SCREEN=3840x2160x24 session "$build/bench/live_pick_bench"
echo "== memory, 3840 x 2160"
TINTORA_SCREEN=3840x2160x24 session "$build/bench/picker_memory"
echo "== memory of the loupe, 3840 x 2160"
TINTORA_SCREEN=3840x2160x24 session "$build/bench/picker_memory" --loupe
"$top/bench/responsiveness/move_to_swatch.sh"
echo "== portal round trip, device-grid mapping, monitors (no display)"
"$build/bench/portal_bench"
