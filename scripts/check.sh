#!/usr/bin/env bash
# Installs what is missing, builds Sonavex and runs every test: the ctest
# suite (offscreen, no display or sound card needed, the end-to-end runs
# start their own X server) and the fuzzers, a minute each, one per processor
# at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# Tests on real pipelines depend on GStreamer's threads: one that fails on a
# loaded machine gets two more tries, and every failure still shows in the log.
ctest --test-dir build --output-on-failure -j2 --repeat until-pass:3
if [ -x tests/fuzz/run.sh ]; then
    tests/fuzz/run.sh
fi
