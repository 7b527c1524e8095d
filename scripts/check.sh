#!/usr/bin/env bash
# Installs what is missing, builds Sonavex and runs every test: the ctest
# suite (offscreen, no display or sound card needed, the end-to-end runs
# start their own X server) and the fuzzers, a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
if [ -x tests/fuzz/run.sh ]; then
    tests/fuzz/run.sh
fi
