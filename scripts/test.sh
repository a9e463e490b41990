#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, builds everything, runs
# clang-tidy over src/ and runs every test headless:
# unit tests on Qt's offscreen platform; each end-to-end test in a private
# X session (Xvfb with -noreset, and openbox) that scripts/xsession.sh starts;
# the real-desktop tests each in a private session of their desktop.
# Then the same suite in the clang build with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer, and every fuzzer of that build for a bounded
# time ($TINTORA_FUZZ_SECONDS each, default 30; 0 skips them). The tests
# against real desktops (tests/desktops, label "desktop") run once, in the
# normal build, as a stage of their own. Each test stage fails when its tests
# leave anything in their temporary folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

stage_start=$SECONDS
stage() {
    echo "== $1 took $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
}

"$top/scripts/install-deps.sh" app test desktops
stage "package check"

"$top/scripts/check-format.sh"
stage "format check"

# Line tables are all that a failing test's stack trace needs; against full
# debug information they make objects a fifth the size and the links faster.
"$top/scripts/build.sh" -DTINTORA_BUILD_TESTS=ON -DTINTORA_BUILD_BENCHMARKS=ON -DTINTORA_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
stage "build"
"$top/scripts/clang-tidy.sh"
stage "clang-tidy"
# The soak tests run once, in the sanitizer build, where leaks show
# (ctest -R Soak runs them here too).
(cd "${TINTORA_BUILD_DIR:-$top/build}" && "$top/scripts/ctest-leaving-nothing.sh" --output-on-failure --timeout 300 -j "$jobs" -E Soak -LE desktop)
stage "tests"
(cd "${TINTORA_BUILD_DIR:-$top/build}" && "$top/scripts/ctest-leaving-nothing.sh" --output-on-failure -j "$jobs" -L desktop)
stage "real-desktop tests"

"$top/scripts/sanitizer-build.sh" -DTINTORA_WERROR=ON
stage "sanitizer build"
(
    source "$top/scripts/sanitizer-env.sh"
    cd "${TINTORA_ASAN_BUILD_DIR:-$top/build-asan}"
    "$top/scripts/ctest-leaving-nothing.sh" --output-on-failure --timeout 1200 -j "$jobs"
)
stage "sanitizer tests"

fuzz_seconds=${TINTORA_FUZZ_SECONDS:-30}
if [[ "$fuzz_seconds" != 0 ]]; then
    TINTORA_SKIP_BUILD=1 "$top/scripts/fuzz.sh" "$fuzz_seconds"
    stage "fuzzing"
fi
