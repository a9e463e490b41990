#!/usr/bin/env bash
# Runs every fuzzer of the sanitizer build for a while:
#   scripts/fuzz.sh [seconds per fuzzer, default 600] [fuzzer names...]
# New inputs go to build-asan/fuzz-corpus/<name>/ (kept between runs), crash
# inputs to build-asan/fuzz-artifacts/; the seed corpora in fuzz/corpus/ are
# only read. The fuzzers run side by side, one a core ($TINTORA_FUZZ_JOBS).
# Ends non-zero when any fuzzer found a fault.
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

# One fuzzer a core; each writes its own log, read when all are done.
run_one() {
    local name=$1
    local artifacts="$build/fuzz-artifacts/$name/"
    local seeds=("$top/fuzz/corpus/$name")
    local options=()
    case $name in
        # The registry reader on small texts: libFuzzer's inputs grow no
        # larger than its largest seed or this bound.
        wine_registry) options+=(-max_len=4096) ;;
        # And on whole files, starting from those real Wine wrote.
        wine_registry_files) seeds+=("$top/tests/data/wine") ;;
    esac
    mkdir -p "$build/fuzz-corpus/$name" "$artifacts"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts" -print_final_stats=1 "${options[@]}" \
        "$build/fuzz-corpus/$name" "${seeds[@]}" >"$build/fuzz-artifacts/$name.log" 2>&1
}
jobs=${TINTORA_FUZZ_JOBS:-$(nproc)}
declare -A pid_of
for name in "${names[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
    echo "fuzz $name: ${seconds}s"
    run_one "$name" &
    pid_of[$name]=$!
done

failed=()
for name in "${names[@]}"; do
    log="$build/fuzz-artifacts/$name.log"
    if wait "${pid_of[$name]}"; then
        echo "fuzz $name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs," \
            "$(grep -E '^stat::average_exec_per_sec' "$log" | awk '{print $2}') a second"
    else
        echo "FAULT in fuzz $name: see $log and $build/fuzz-artifacts/$name/" >&2
        tail -n 40 "$log" >&2
        failed+=("$name")
    fi
done
[[ ${#failed[@]} -eq 0 ]] || { echo "fuzzers with faults: ${failed[*]}" >&2; exit 1; }
