#!/usr/bin/env bash
# Runs every fuzzer of the sanitizer build for a while:
#   scripts/fuzz.sh [seconds per fuzzer, default 600] [fuzzer names...]
# New inputs go to build-asan/fuzz-corpus/<name>/ (kept between runs), crash
# inputs to build-asan/fuzz-artifacts/; the seed corpora in fuzz/corpus/ are
# only read. Ends non-zero when any fuzzer found a fault.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTORA_ASAN_BUILD_DIR:-$top/build-asan}
seconds=${1:-600}
shift || true

[[ "${TINTORA_SKIP_BUILD:-}" == 1 ]] || "$top/scripts/sanitizer-build.sh"
source "$top/scripts/sanitizer-env.sh"

names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    for dir in "$top"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi

failed=()
for name in "${names[@]}"; do
    fuzzer="$build/fuzz/fuzz_$name"
    corpus="$build/fuzz-corpus/$name"
    artifacts="$build/fuzz-artifacts/$name/"
    mkdir -p "$corpus" "$artifacts"
    log="$build/fuzz-artifacts/$name.log"
    echo "fuzz $name: ${seconds}s"
    if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts" -print_final_stats=1 \
        "$corpus" "$top/fuzz/corpus/$name" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/  /" || true
    else
        echo "  FAULT: see $log and $artifacts" >&2
        tail -n 40 "$log" >&2
        failed+=("$name")
    fi
done
[[ ${#failed[@]} -eq 0 ]] || { echo "fuzzers with faults: ${failed[*]}" >&2; exit 1; }
