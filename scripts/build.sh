#!/usr/bin/env bash
# Configures and builds Sonavex into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets ccache reuse objects between clones and work trees of this repository.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# The precompiled common headers are fresh in every build folder; ccache may
# still reuse what was compiled with them.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
