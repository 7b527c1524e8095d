#!/usr/bin/env bash
# The file keys under X as a user presses them: F5 copies the left pane's
# file into the right pane's folder after the question, a drop from the left
# list does the same, F8 in the right pane moves a file to the trash, Shift+F6
# renames, F7 makes a folder of three levels.
# Usage: e2e_fileops.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/../e2e/xsession.sh"
e2e_start_x

music="$E2E_TMP/music" right="$E2E_TMP/right"
mkdir -p "$music" "$right" "$XDG_CONFIG_HOME/Brenvik"
printf 'RIFF' >"$music/a.wav"
printf 'RIFF' >"$music/b.wav"
printf 'keep' >"$right/k.txt"
cat >"$XDG_CONFIG_HOME/Brenvik/Sonavex.ini" <<INI
[Options]
IsFirst=0
ConfirmExit=0
AutoPlay=0
EnableDrag=1
LastDirectory=$music
CopyPath=$right
INI
cd "$music"

# wait_for <test args...>: up to 10 s for a file test to hold.
wait_for() {
    for _ in $(seq 1 100); do
        test "$@" && return 0
        sleep 0.1
    done
    return 1
}
answer() { # answer <title> <keys...>
    local box
    box=$(e2e_window "^$1\$" 10) || e2e_fail "no window \"$1\""
    shift
    e2e_key "$box" "$@"
}

"$program" >"$E2E_TMP/out.log" 2>&1 &
E2E_APP=$!
main=$(e2e_window "^Sonavex 1\\.5$") || e2e_fail "no main window"
sleep 0.5

# F5 on the left pane's first file.
e2e_key "$main" ctrl+F1 Home F5
answer Confirm Return
wait_for -f "$right/a.wav" || e2e_fail "F5 did not copy a.wav into the right folder"
[ -f "$music/a.wav" ] || e2e_fail "F5 removed the source"

# F8 in the right pane: the trash, with its .trashinfo.
e2e_key "$main" ctrl+F2 Home F8
answer 'Confirm file delete' Return
wait_for -f "$XDG_DATA_HOME/Trash/files/a.wav" || e2e_fail "F8 did not move a.wav to the trash"
grep -q "^Path=$right/a.wav\$" "$XDG_DATA_HOME/Trash/info/a.wav.trashinfo" || e2e_fail "no .trashinfo for a.wav"
[ ! -e "$right/a.wav" ] || e2e_fail "a.wav is still in the right folder"

# Shift+F6 in the right pane renames its first file.
e2e_key "$main" ctrl+F2 Home shift+F6
answer 'Rename file' ctrl+a
xdotool type --delay 20 "$right/renamed.txt"
xdotool key Return
wait_for -f "$right/renamed.txt" || e2e_fail "Shift+F6 did not rename k.txt"
[ ! -e "$right/k.txt" ] || e2e_fail "k.txt is still there after the rename"

# F7: a folder of three levels under the right pane's folder.
e2e_key "$main" F7
answer 'Make new folder' ctrl+a
xdotool type --delay 20 "one/two/three"
xdotool key Return
wait_for -d "$right/one/two/three" || e2e_fail "F7 did not make one/two/three"

# A drop of the left list's second file (b.wav) onto the right file list,
# which now shows the new folder. The press selects the file it lands on.
eval "$(xdotool getwindowgeometry --shell "$main")"
from_x=$((X + 200)) from_y=$((Y + 110))
xdotool mousemove "$from_x" "$from_y"
sleep 0.3
[ -n "${E2E_SHOT:-}" ] && /usr/bin/import -window root "$E2E_SHOT"
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((from_x + step * 40)) $((from_y + step * 10))
    sleep 0.1
done
xdotool mouseup 1
answer Confirm Return
wait_for -f "$right/one/two/three/b.wav" || e2e_fail "the drop did not copy b.wav into the right folder"

e2e_key "$main" alt+x
e2e_wait_exit
echo "PASS: e2e file commands"
