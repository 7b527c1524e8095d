#!/usr/bin/env bash
# A logout while a long item plays: SIGTERM ends the program at once (no
# exit question, exit status 0), with the item's position kept for the next
# start and the settings saved.
# Usage: e2e_logout.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/../e2e/xsession.sh"
e2e_start_x
ini="$XDG_CONFIG_HOME/Brenvik/Sonavex.ini"
positions="$HOME/.local/state/sonavex/positions"
value() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -m1 "^$2=" | cut -d= -f2-; }

book="$E2E_TMP/books"
mkdir -p "$book" "$(dirname "$ini")"
# 75 s of quiet, small as a file: longer than the one-minute limit below.
sox -n -r 8000 -c 1 -b 8 "$book/chapter.wav" synth 75 sine 440 vol 0.01 || e2e_fail "sox cannot make the chapter"
cat >"$ini" <<INI
[Options]
IsFirst=0
AutoStart=1
PlayDelay=100
ConfirmExit=1
ResumeLonger=1
LastDirectory=$book
INI

"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_APP=$!
e2e_window "^Sonavex 1\\.5 - $book/chapter\\.wav\$" 20 >/dev/null || e2e_fail "the chapter did not play"
sleep 3
kill -TERM "$E2E_APP"
for _ in $(seq 1 100); do
    kill -0 "$E2E_APP" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$E2E_APP" 2>/dev/null && e2e_fail "still running 10 s after SIGTERM (an exit question?)"
status=0
wait "$E2E_APP" || status=$?
E2E_APP=
[ "$status" -eq 0 ] || e2e_fail "exit status $status after SIGTERM"

[ -f "$positions" ] || e2e_fail "no positions file at $positions"
# Records end with a NUL byte: names may hold line breaks.
record=$(tr '\0' '\n' <"$positions" | grep -a "	$book/chapter.wav\$" || true)
echo "kept: $record"
position=${record%%	*}
[ -n "$record" ] && [ "$position" -ge 2000 ] && [ "$position" -lt 75000 ] || e2e_fail "position not kept: '$record'"
[ "$(value Options ResumeLonger)" = 1 ] && [ -n "$(value Options Gapless)" ] || e2e_fail "settings not saved"
echo "PASS: e2e logout"
