#!/usr/bin/env bash
# The program starts without GStreamer and TagLib and loads them with the
# engine module at first need. The module takes the rest of the media layer
# from the program, so every symbol it needs must come from the program's
# exports or from its own libraries, or the first play fails to load it.
# Usage: engine_module.sh <program> <module>
set -euo pipefail
program=$1
module=$2
fail() { echo "engine module: $*" >&2; exit 1; }

if needed=$(readelf -d "$program" | grep -E 'NEEDED.*(libgst|libtag)'); then
  fail "the program itself links the engine's libraries:"$'\n'"$needed"
fi

names() { sed 's/@.*//' | sort -u; } # without the symbol versions
wanted=$(nm -D --undefined-only "$module" | awk '$1 == "U" {print $2}' | names)
provided=$( {
  nm -D --defined-only "$program" | awk '{print $3}'
  for lib in $(ldd "$module" | awk '$2 == "=>" && $3 ~ /^\// {print $3}'); do
    nm -D --defined-only "$lib" | awk '{print $3}'
  done
} | names)
missing=$(comm -23 <(echo "$wanted") <(echo "$provided"))
[ -z "$missing" ] || fail "nothing provides what the module needs:"$'\n'"$(echo "$missing" | c++filt)"
from_program=$(comm -12 <(echo "$wanted") <(nm -D --defined-only "$program" | awk '{print $3}' | names) | wc -l)
[ "$from_program" -gt 0 ] || fail "the module takes nothing from the program: is it built on its own?"

# Only the entry leaves the module: its own classes must not stand in for the program's.
own=$(nm -D --defined-only "$module" | awk '{print $3}')
[ "$own" = sonavex_media_engine ] || fail "the module exports more than its entry:"$'\n'"$own"
echo "engine module: ok ($from_program symbols from the program)"
