# Sourced by the test and fuzz runners: the sanitizers' options unless the caller set its own
# (ignored by a build without sanitizers). Qt's own allocations at exit are suppressed.
here_sanitizer=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions="$here_sanitizer/tests/lsan.supp":print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
