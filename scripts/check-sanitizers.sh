#!/usr/bin/env bash
# Builds Sonavex with AddressSanitizer and UndefinedBehaviorSanitizer (frame
# pointers kept) into build-sanitize/ and runs the whole ctest suite under
# them, end-to-end runs included. A memory error, a leak in our code or
# undefined behaviour fails the run. A test that fails without a report (a
# timing check under the sanitizers' slowdown) gets one more try; a report in
# any try still fails the run, and the first test failing both ends it.
#   usage: scripts/check-sanitizers.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SONAVEX_SANITIZE_BUILD:-build-sanitize}
# -O1 and line tables only keep the cold build short; the reports still name
# file and line. The benchmarks register no tests and are left out.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONAVEX_SANITIZE=ON -DSONAVEX_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$build"

suppressions=$PWD/tests/sanitizers
# GLib's slice allocator would hide leaks from LeakSanitizer.
export G_SLICE=always-malloc
# No strict_string_checks: libxkbcommon-x11 legally strndup()s X atom names
# that are not NUL-terminated, which that check reports in every X client.
# Allocations are unwound fully and deeply (GLib keeps no frame pointers, and
# GStreamer's pads nest deep), so the suppressions can match the library
# function that made a one-time allocation instead of whole libraries.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:malloc_context_size=100}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$suppressions/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$suppressions/ubsan.supp}
log="$build/sanitizers.log"
status=0
ctest --test-dir "$build" --output-on-failure -j2 --stop-on-failure --repeat until-pass:2 "$@" 2>&1 | tee "$log" ||
    status=$?
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
    echo "sanitizers: a report above (also in $log)" >&2
    exit 1
fi
exit "$status"
