# Sourced: how the sanitizer build reports. Every finding ends the process with
# a non-zero status; leaks are checked at exit.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
lsan_suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
export LSAN_OPTIONS="suppressions=$lsan_suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
