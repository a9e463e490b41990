#!/usr/bin/env bash
# Configures and builds the project in build/ (or $TINTORA_BUILD_DIR), with
# $CMAKE_BUILD_PARALLEL_LEVEL jobs (default: one for each core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTORA_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# CMAKE_BUILD_PARALLEL_LEVEL, as CMake itself reads it, sets the number of
# jobs; without it, one for each core.
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
