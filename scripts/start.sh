#!/usr/bin/env bash
# Installs what is missing, builds Tintora and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" app
"$top/scripts/build.sh" -DTINTORA_BUILD_TESTS=OFF -DTINTORA_BUILD_BENCHMARKS=OFF
exec "${TINTORA_BUILD_DIR:-$top/build}/src/app/tintora" "$@"
