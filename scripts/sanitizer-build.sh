#!/usr/bin/env bash
# Configures and builds the clang build with AddressSanitizer (LeakSanitizer
# on), UndefinedBehaviorSanitizer and the libFuzzer targets, in build-asan/ (or
# $TINTORA_ASAN_BUILD_DIR). The sanitizer run of the tests and the fuzzers
# share it. The tests against real desktops run in the normal build only.
# Source scripts/sanitizer-env.sh before running what it builds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTORA_ASAN_BUILD_DIR:-$top/build-asan}
# Line tables are all that the sanitizers' stack traces need, and they halve
# the build's time against full debug information.
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DTINTORA_SANITIZE=ON -DTINTORA_FUZZ=ON -DTINTORA_BUILD_TESTS=ON \
    -DTINTORA_BUILD_BENCHMARKS=OFF -DTINTORA_REAL_DESKTOP_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" # as scripts/build.sh
