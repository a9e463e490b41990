#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# unit tests on Qt's offscreen platform; each end-to-end test in a private
# X session (Xvfb with -noreset, and openbox) that scripts/xsession.sh starts.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" app test
"$top/scripts/build.sh" -DTINTORA_BUILD_TESTS=ON -DTINTORA_BUILD_BENCHMARKS=ON
cd "${TINTORA_BUILD_DIR:-$top/build}"
exec ctest --output-on-failure --timeout 300 -j "$(nproc)"
