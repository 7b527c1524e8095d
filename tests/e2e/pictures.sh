#!/usr/bin/env bash
# Under Xvfb: a folder of pictures runs as a slide show from the automatic
# start (each picture goes to the history); a video opens in the video
# window at its natural size, titled with its name, and shows there; Alt+X
# on the main window ends the program while the video window is shown. With
# AlwaysVideoPanel the video shows in the main window and no video window
# opens.
# Usage: pictures.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/xsession.sh"
e2e_start_x
ini="$XDG_CONFIG_HOME/Brenvik/Sonavex.ini"
value() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -m1 "^$2=" | cut -d= -f2-; }

start_in() { # <folder> [more option lines]
    mkdir -p "$XDG_CONFIG_HOME/Brenvik"
    cat >"$ini" <<INI
[Options]
IsFirst=0
ConfirmExit=0
LastDirectory=$1
Filter=11
AutoStart=1
AutoPlay=1
SlidePause=700
PlayDelay=200
SaveHistory=1
${2:-}
INI
    "$program" >"$E2E_TMP/out.log" 2>&1 &
    E2E_APP=$!
    main=$(e2e_window '^Sonavex') || e2e_fail "no main window"
}

pictures="$E2E_TMP/pictures"
mkdir -p "$pictures"
/usr/bin/convert -size 64x48 gradient:orange-purple "$pictures/a.jpg"
/usr/bin/convert -delay 0 -size 30x20 xc:red xc:lime -loop 0 "$pictures/b.gif"
/usr/bin/convert -size 20x10 gradient:white-navy -type Palette -colors 16 BMP3:"$pictures/c.bmp"
start_in "$pictures"
# The history reaches the settings only at exit: give three slides time.
sleep 5
e2e_key "$main" Escape alt+x
e2e_wait_exit
[ "$(value History Count)" = 3 ] || e2e_fail "history holds $(value History Count) pictures, not 3"
[ "$(value History 0)" = "$pictures/c.bmp" ] || e2e_fail "last picture shown is $(value History 0)"

videos="$E2E_TMP/videos"
mkdir -p "$videos"
gst-launch-1.0 -q videotestsrc num-buffers=50 ! video/x-raw,width=176,height=144,framerate=10/1 ! jpegenc ! \
    avimux ! filesink location="$videos/clip.avi" >/dev/null 2>&1 || e2e_fail "no AVI fixture"
start_in "$videos"
video=$(e2e_window '^clip\.avi$' 20) || e2e_fail "no video window titled clip.avi"
size=$(xwininfo -id "$video" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 176x144 ] || e2e_fail "video window is $size, not the video's 176x144"
# videotestsrc's bars: share of the screenshot in the second bar's yellow.
yellow() { /usr/bin/convert "$1" -fuzz 15% -fill black +opaque 'rgb(235,235,10)' -fill white -opaque 'rgb(235,235,10)' \
    -format '%[fx:mean*w*h]' info:; }
shows_video() { # <window id>: at least half the yellow bar of a 176x144 picture
    import -window "$1" "$E2E_TMP/shot.png" && [ "$(yellow "$E2E_TMP/shot.png" | cut -d. -f1)" -gt 1800 ]
}
for _ in $(seq 1 30); do shows_video "$video" && break; sleep 0.1; done
shows_video "$video" || e2e_fail "the video window does not show the video"
e2e_key "$main" alt+x
e2e_wait_exit

start_in "$videos" "AlwaysVideoPanel=1"
for _ in $(seq 1 30); do shows_video "$main" && break; sleep 0.1; done
shows_video "$main" || e2e_fail "the main window does not show the video with AlwaysVideoPanel"
e2e_window '^clip\.avi$' 1 >/dev/null && e2e_fail "a video window opened with AlwaysVideoPanel"
e2e_key "$main" alt+x
e2e_wait_exit
echo "PASS: e2e pictures"
