#!/usr/bin/env bash
# Configures and builds Sonavex into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets ccache reuse objects between clones and work trees of this repository.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
