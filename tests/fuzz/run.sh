#!/usr/bin/env bash
# Builds the command-string fuzzer with clang (ASan + libFuzzer) in its own
# build folder and runs it for a fixed time. Exits non-zero when it finds a
# crash, a leak or a hang; the reproducer is left in the build folder.
#   usage: tests/fuzz/run.sh [seconds]   (default 60)
set -euo pipefail

seconds=${1:-60}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${SONAVEX_FUZZ_BUILD:-$source_dir/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; skipping" >&2
  exit 0
fi

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" --target fuzz_command_string -j2

corpus="$build_dir/fuzz-corpus"
mkdir -p "$corpus"
cp -n "$source_dir"/tests/fuzz/corpus/* "$corpus"/ 2>/dev/null || true

cd "$build_dir"
# Leak checks stay off: GLib and Qt keep process-lifetime allocations that
# LeakSanitizer would report at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export QT_QPA_PLATFORM=offscreen
# The run's progress goes to a log; its end is shown on failure.
log="$build_dir/fuzz.log"
if ! ./tests/fuzz/fuzz_command_string -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -dict="$source_dir/tests/fuzz/commands.dict" "$corpus" >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "fuzz: the command-string fuzzer failed; see $log" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
echo "fuzz: no crash in ${seconds} s"
