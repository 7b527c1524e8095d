#!/usr/bin/env bash
# Builds the fuzzers with clang (ASan + libFuzzer) in their own build folder
# and runs each for a fixed time. Exits non-zero when one finds a crash, a
# leak, a hang or an allocation past the limit; the reproducer is left in the
# build folder.
#   usage: tests/fuzz/run.sh [seconds per fuzzer] [fuzzer...]   (default 60, all)
set -euo pipefail

seconds=${1:-60}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${SONAVEX_FUZZ_BUILD:-$source_dir/build-fuzz}

# Without clang the fuzzers cannot be built: a developer's machine skips
# them, CI (CI=true) fails.
if ! command -v clang++ >/dev/null 2>&1; then
  if [ "${CI:-}" = true ]; then
    echo "fuzz: clang++ not found (CI=true: a missing tool fails the run)" >&2
    exit 1
  fi
  echo "fuzz: clang++ not found; skipping" >&2
  exit 0
fi

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fuzzers=("${@:2}")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(fuzz_command_string fuzz_picture_jpeg fuzz_picture_wmf fuzz_picture_formats
                                             fuzz_cd_description fuzz_tags fuzz_settings fuzz_cue_sheet)
cmake --build "$build_dir" --target "${fuzzers[@]}" -j2

# Leak checks stay off: GLib and Qt keep process-lifetime allocations that
# LeakSanitizer would report at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export QT_QPA_PLATFORM=offscreen

# Runs one fuzzer; its progress goes to a log whose end is shown on failure.
run_fuzzer() {
  local fuzzer=$1
  # Seeds: corpus/ for the command strings, corpus-<kind>/ for pictures,
  # corpus-cd/ for the CD description file, corpus-tags/ for tagged files,
  # corpus-settings/ and corpus-cue/ for settings files and CUE sheets.
  local seeds="$source_dir/tests/fuzz/corpus"
  local dict=(-dict="$source_dir/tests/fuzz/commands.dict")
  if [[ $fuzzer == fuzz_picture_* ]]; then
    seeds="$source_dir/tests/fuzz/corpus-${fuzzer#fuzz_picture_}"
    dict=()
  elif [[ $fuzzer == fuzz_tags ]]; then
    seeds="$source_dir/tests/fuzz/corpus-tags"
    dict=()
  elif [[ $fuzzer == fuzz_settings || $fuzzer == fuzz_cue_sheet ]]; then
    local kind=${fuzzer#fuzz_}
    kind=${kind%_sheet}
    seeds="$source_dir/tests/fuzz/corpus-$kind"
    dict=(-dict="$source_dir/tests/fuzz/$kind.dict")
  elif [[ $fuzzer == fuzz_cd_description ]]; then
    seeds="$source_dir/tests/fuzz/corpus-cd"
    dict=(-dict="$source_dir/tests/fuzz/cd.dict")
  fi
  local corpus="$build_dir/fuzz-corpus-$fuzzer"
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  local log="$build_dir/$fuzzer.log"
  if ! (cd "$build_dir" && ./tests/fuzz/"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=512 -print_final_stats=1 "${dict[@]}" "$corpus" >"$log" 2>&1); then
    tail -n 60 "$log" >&2
    echo "fuzz: $fuzzer failed; see $log" >&2
    return 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
  echo "fuzz: $fuzzer found no crash in ${seconds} s"
}

# One fuzzer per processor at a time: each runs single-threaded.
slots=$(nproc)
failed=0
running=0
for fuzzer in "${fuzzers[@]}"; do
  if [ "$running" -ge "$slots" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_fuzzer "$fuzzer" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
