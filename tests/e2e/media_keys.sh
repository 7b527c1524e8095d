#!/usr/bin/env bash
# The real program under Xvfb with a session bus of its own, driven by
# playerctl as the desktop's media keys would: the MPRIS name appears,
# PlaybackStatus follows play and pause, Next plays the next entry and
# Metadata names it. The program starts on a folder given as its parameter
# from another working folder, on the "Modern audio" filter entry; F4 moves
# on to "Modern video". OpenUri, loop and shuffle reach the player; the
# window carries the icon and the launcher's window class. A later start on
# two files hands them over and ends: the running copy lists both and plays
# the first. A copy started with --new-instance takes an instance name and
# plays its file. Quit ends the program without the exit question.
# Usage: media_keys.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/xsession.sh"
e2e_start_x
command -v playerctl >/dev/null || e2e_fail "playerctl missing (scripts/install-deps.sh installs it)"

dbus-daemon --session --nofork --print-address=1 >"$E2E_TMP/bus" 2>"$E2E_TMP/bus.log" &
E2E_BUS=$!
trap 'kill "$E2E_BUS" 2>/dev/null || true; [ -n "${E2E_SECOND:-}" ] && kill "$E2E_SECOND" 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 1 50); do [ -s "$E2E_TMP/bus" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || e2e_fail "no private session bus"

music="$E2E_TMP/music"
mkdir -p "$music" "$E2E_TMP/elsewhere"
sox -n -r 44100 -c 2 -b 16 "$E2E_TMP/tone.wav" synth 30 sine 440
for name in a.flac b.flac; do
    gst-launch-1.0 -q filesrc location="$E2E_TMP/tone.wav" ! wavparse ! audioconvert ! flacenc ! \
        filesink location="$music/$name" || e2e_fail "cannot make $name"
done
gst-launch-1.0 -q videotestsrc num-buffers=750 ! video/x-raw,width=160,height=120,framerate=25/1 ! \
    videoconvert ! vp8enc deadline=1 ! webmmux ! filesink location="$music/c.webm" || e2e_fail "cannot make c.webm"
cp "$E2E_TMP/tone.wav" "$music/d.wav"

mkdir -p "$XDG_CONFIG_HOME/Brenvik"
cat >"$XDG_CONFIG_HOME/Brenvik/Sonavex.ini" <<INI
[Options]
IsFirst=0
AutoPlay=1
PlayDelay=100
ConfirmExit=1
Filter=12
# Continuous play goes round the list: Next wraps at its end.
AutoLoop=1
INI

# expect <what> <command...>: waits until the command prints <what>.
expect() {
    local want=$1 got=; shift
    for _ in $(seq 1 100); do
        got=$("$@" 2>/dev/null || true)
        [ "$got" = "$want" ] && return 0
        sleep 0.1
    done
    playerctl -a metadata >&2 || true
    e2e_fail "'$*' gave '$got', not '$want'"
}

cd "$E2E_TMP/elsewhere"
"$program" "$music" >"$E2E_TMP/out.log" 2>&1 &
E2E_APP=$!
main=$(e2e_window '^Sonavex 1\.5$') || e2e_fail "no main window"
expect sonavex playerctl -l
ctl=(playerctl -p sonavex)
expect Stopped "${ctl[@]}" status

# Play with nothing selected takes the first entry of the left list, which
# shows the folder of the parameter through the "Modern audio" entry.
"${ctl[@]}" play
expect Playing "${ctl[@]}" status
expect a.flac "${ctl[@]}" metadata xesam:title
expect "file://$music/a.flac" "${ctl[@]}" metadata xesam:url
"${ctl[@]}" pause
expect Paused "${ctl[@]}" status
"${ctl[@]}" pause # only pauses
sleep 0.3
expect Paused "${ctl[@]}" status
"${ctl[@]}" play
expect Playing "${ctl[@]}" status

"${ctl[@]}" next
expect b.flac "${ctl[@]}" metadata xesam:title
expect Playing "${ctl[@]}" status
"${ctl[@]}" next # wraps
expect a.flac "${ctl[@]}" metadata xesam:title
"${ctl[@]}" position 10
expect 10 bash -c "playerctl -p sonavex position | cut -d. -f1"

# F4: "Modern video"; the WebM file plays.
e2e_key "$main" F4
"${ctl[@]}" next
expect c.webm "${ctl[@]}" metadata xesam:title
expect Playing "${ctl[@]}" status
"${ctl[@]}" volume 0.5
expect 0.500000 "${ctl[@]}" volume

# OpenUri plays a file at once, from its folder, also one the filter hides;
# a web address is refused.
"${ctl[@]}" open "file://$music/d.wav"
expect d.wav "${ctl[@]}" metadata xesam:title
expect Playing "${ctl[@]}" status
"${ctl[@]}" open "https://example.org/e.wav" 2>/dev/null && e2e_fail "OpenUri took a web address"
# Loop and shuffle are the play modes.
for status in Track Playlist None; do
    "${ctl[@]}" loop "$status"
    expect "$status" "${ctl[@]}" loop
done
"${ctl[@]}" shuffle On
expect On "${ctl[@]}" shuffle
"${ctl[@]}" shuffle Off
expect Off "${ctl[@]}" shuffle
# The window carries the program's icon for the task bar. (Read whole first:
# grep -q leaving early would end xprop with SIGPIPE, a failure under pipefail.)
grep -q "Icon (128 x 128)" <<<"$(xprop -id "$main" _NET_WM_ICON)" || e2e_fail "no window icon"
grep -q '"Sonavex"$' <<<"$(xprop -id "$main" WM_CLASS)" || e2e_fail "window class is not the launcher's StartupWMClass"

# A later start hands its files over and ends at once; the first plays here.
timeout 20 "$program" "$music/b.flac" "$music/a.flac" >"$E2E_TMP/later.log" 2>&1 ||
    e2e_fail "a later start did not hand over and end"
expect b.flac "${ctl[@]}" metadata xesam:title
expect Playing "${ctl[@]}" status

# A second copy on its own, started on a media file the filter hides, plays it.
"$program" --new-instance "$music/d.wav" >"$E2E_TMP/second.log" 2>&1 &
E2E_SECOND=$!
second=(playerctl -p "sonavex.instance$E2E_SECOND")
expect Playing "${second[@]}" status
expect d.wav "${second[@]}" metadata xesam:title
"${second[@]}" stop
expect Stopped "${second[@]}" status
kill "$E2E_SECOND"; wait "$E2E_SECOND" 2>/dev/null || true; E2E_SECOND=

"${ctl[@]}" stop
expect Stopped "${ctl[@]}" status
# Quit ends without the exit question although ConfirmExit is on.
dbus-send --session --dest=org.mpris.MediaPlayer2.sonavex --type=method_call /org/mpris/MediaPlayer2 \
    org.mpris.MediaPlayer2.Quit
e2e_wait_exit
echo "PASS: e2e media keys"
