#!/usr/bin/env bash
# The panes under X: F4 and F11 step the filter (read back as the stored
# Filter), Go to a missing folder shows its message and leaves the left pane,
# Alt+F2 in the right pane brings the left pane to the right pane's folder.
# Usage: e2e_browse.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/../e2e/xsession.sh"
e2e_start_x
ini="$XDG_CONFIG_HOME/Brenvik/Sonavex.ini"
value() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -m1 "^$2=" | cut -d= -f2-; }

mkdir -p "$E2E_TMP/music" "$E2E_TMP/right"
touch "$E2E_TMP/music/a.wav" "$E2E_TMP/music/b.mid" "$E2E_TMP/music/pic.jpg"
cd "$E2E_TMP/music"

start() { e2e_start_program "$program"; }
quit() { e2e_quit_program; }

start
e2e_key "$main" F4 F4 F4
quit
# A first start shows All; F4 goes on from there to Sound files, WAVE files, MIDI files.
[ "$(value Options Filter)" = 2 ] || e2e_fail "three F4 from All: Filter $(value Options Filter), not 2"

start
e2e_key "$main" F11
quit
[ "$(value Options Filter)" = 11 ] || e2e_fail "F11: Filter $(value Options Filter), not 11 (All)"

start
e2e_key "$main" F4
quit
[ "$(value Options Filter)" = 0 ] || e2e_fail "F4 on All: Filter $(value Options Filter), not 0"

start
e2e_key "$main" F11 F11
quit
[ "$(value Options Filter)" = 8 ] || e2e_fail "F11 twice: Filter $(value Options Filter), not 8 (CD Audio)"

# Go to a folder that does not exist.
start
e2e_key "$main" ctrl+2 alt+g ctrl+a
xdotool type --delay 20 "$E2E_TMP/nowhere"
xdotool mousemove --window "$main" 131 39 click 1
box=$(e2e_window '^Information$' 10) || e2e_fail "no message for a missing folder"
e2e_key "$box" Return
quit
[ "$(value Options LastDirectory)" = "$E2E_TMP/music" ] || e2e_fail "Go to a missing folder moved the left pane"

# Alt+F2 in the right pane.
sed -i "s|^CopyPath=.*|CopyPath=$E2E_TMP/right|" "$ini"
start
e2e_key "$main" ctrl+F2 alt+F2
quit
[ "$(value Options LastDirectory)" = "$E2E_TMP/right" ] || e2e_fail "Alt+F2 did not bring the left pane to the right folder"
echo "PASS: e2e browse"
