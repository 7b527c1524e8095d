#!/usr/bin/env bash
# The player under X: a WAV whose name holds a Latin-1 byte plays from the
# left list (automatic start), the program idles near 0% CPU once it has
# ended, and the history keeps the name's bytes through the settings file.
# Usage: e2e_play.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/../e2e/xsession.sh"
e2e_start_x
ini="$XDG_CONFIG_HOME/Brenvik/Sonavex.ini"
value() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -m1 "^$2=" | cut -d= -f2-; }

music="$E2E_TMP/music"
mkdir -p "$music" "$(dirname "$ini")"
sox -n -r 44100 -c 2 -b 16 "$music/tone.wav" synth 1 sine 440 || e2e_fail "sox cannot make the tone"
latin1=$(printf 'caf\xe9.wav')
mv "$music/tone.wav" "$music/$latin1"
cat >"$ini" <<INI
[Options]
IsFirst=0
AutoStart=1
PlayDelay=100
ConfirmExit=0
SaveHistory=1
LastDirectory=$music
INI

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_APP/stat"; }

"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_APP=$!
main=$(e2e_window '^Sonavex 1\.5' 20) || e2e_fail "no main window"
# The caption names the file in play, with U+FFFD in place of the byte.
playing=$(e2e_window "^Sonavex 1\\.5 - $music/caf\\S*\\.wav\$" 10) || e2e_fail "the Latin-1 file did not play"
echo "playing: $(xdotool getwindowname "$playing")"
sleep 2.5 # the second of sound has ended
before=$(cpu_ticks)
sleep 5
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
echo "CPU after play: $((after - before)) ticks of $((5 * hz)) in 5 s"
[ $((after - before)) -le $((5 * hz / 20)) ] || e2e_fail "busy after play: $((after - before)) ticks in 5 s"

e2e_key "$main" alt+x
e2e_wait_exit
entry=$(value History 0)
echo "history entry: $entry"
[ "$entry" = "@ByteArray($music/caf\\xe9.wav)" ] || e2e_fail "history entry lost its bytes: $entry"
echo "PASS: e2e play"
