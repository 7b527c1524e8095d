#!/usr/bin/env bash
# The search and favourites under X: Alt+F7, a mask and Enter fill the found
# list breadth-first; Panel puts the full paths into the left list, where one
# plays (read back from the stored history); the masks are remembered;
# "add" then Alt+F9 shows the favourite; Enter in the favourites box on a
# missing folder shows the Go message.
# Usage: e2e_search.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/../e2e/xsession.sh"
e2e_start_x
ini="$XDG_CONFIG_HOME/Brenvik/Sonavex.ini"
# A stored value, without the quotes the settings file puts around some.
value() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -m1 "^$2=" | cut -d= -f2- | sed 's/^"\(.*\)"$/\1/'; }
section() { sed -n "/^\[$1\]/,/^\[/p" "$ini"; }
mkdir -p "$(dirname "$ini")"
printf '[Options]\nSaveHistory=1\n' >"$ini"

# A quarter second of silence, 8 kHz mono 8 bit.
wav() {
    python3 - "$1" <<'PY'
import struct, sys
data = b"\x80" * 2000
with open(sys.argv[1], "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt ")
    f.write(struct.pack("<IHHIIHH", 16, 1, 1, 8000, 8000, 1, 8))
    f.write(b"data" + struct.pack("<I", len(data)) + data)
PY
}
music="$E2E_TMP/music"
mkdir -p "$music/a/deep" "$music/b"
wav "$music/a/deep/low.wav"
wav "$music/a/one.wav"
wav "$music/top.wav"
touch "$music/b/two.mid"
cd "$music"

start() { e2e_start_program "$program"; }
quit() { e2e_quit_program; }

# Find, Panel, and play the second found file: the first of depth 1.
start
e2e_key "$main" alt+F7
find=$(e2e_window '^Find file$' 10) || e2e_fail "Alt+F7 showed no Find dialog"
e2e_key "$find" ctrl+a
xdotool type --delay 20 '*.wav;*.mid'
e2e_key "$find" Return
sleep 1
e2e_key "$find" alt+p
sleep 0.5
e2e_key "$main" Down Return
# The caption names the file once it plays (opening takes a while on a loaded machine).
e2e_window "^Sonavex 1\\.5 - $music/a/one\\.wav\$" 30 >/dev/null || e2e_fail "the Panel entry did not play"
quit
grep -qFx "1=$music/a/one.wav" <<<"$(section History)" ||
    grep -qFx "0=$music/a/one.wav" <<<"$(section History)" || e2e_fail "the Panel entry did not play: $(section History)"
[ "$(value FindMask 0)" = '*.wav;*.mid' ] || e2e_fail "mask not remembered: '$(value FindMask 0)'"
[ "$(value FindPath 0)" = "$music" ] || e2e_fail "folder not remembered: '$(value FindPath 0)'"

# "add", then Alt+F9 shows it; Cancel leaves the list as it was.
start
xdotool mousemove --window "$main" 156 39 click 1
sleep 0.3
e2e_key "$main" alt+F9
conf=$(e2e_window '^Configure favorites$' 10) || e2e_fail "Alt+F9 showed no favourites"
e2e_key "$conf" Escape
sleep 0.3
quit
[ "$(value Favorites 0)" = "$music" ] || e2e_fail "favourite not stored: '$(value Favorites 0)'"

# Enter in the favourites box on a missing folder.
start
e2e_key "$main" ctrl+2 alt+g ctrl+a
xdotool type --delay 20 "$E2E_TMP/nowhere"
e2e_key "$main" Return
box=$(e2e_window '^Information$' 10) || e2e_fail "Enter on a missing folder showed no message"
e2e_key "$box" Return
quit
echo "PASS: e2e search"
