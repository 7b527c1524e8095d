#!/usr/bin/env bash
# Dependencies point down: core and platform at the bottom, the subsystems
# above them, the main window (app/) on top. Lists every include that
# points up and fails when there is one.
# Usage: include_rules.sh <source folder>
src=$1
status=0
check() { # <folder> <pattern of the folders it must not include from>
    local hits
    hits=$(grep -rnE "#include \"($2)/" "$src/$1" --include=*.h --include=*.cpp) || return 0
    echo "$1/ includes from above it:"; echo "$hits"; status=1
}
above_all='app|browse|player|search|fileops|options'
check platform "core|controls|$above_all"
check controls "core|$above_all"
check core "controls|$above_all"
check browse 'app|player|search|fileops|options'
check player 'app|search|fileops|options'
check search 'app|player|fileops|options'
check fileops 'app|search|options'
check options 'app|fileops'
exit $status
