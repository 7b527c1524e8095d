#!/usr/bin/env bash
# The real program as a screen reader and a keyboard user meet it, under
# Xvfb with a session bus and the accessibility bus: every shown control is
# named, the lists, the combo boxes and the time display by what they are
# with what they show as their text, and a play-mode
# toggle reports being checked. (The Tab order is checked offscreen: the
# focus states Qt 6.4 reports for list items over AT-SPI lag behind.)
# Usage: accessibility.sh <path to sonavex>
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
[ -n "${E2E_IN_SESSION:-}" ] || exec env E2E_IN_SESSION=1 dbus-run-session -- "$0" "$@"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "FAIL: gir1.2-atspi-2.0 missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
e2e_start_x
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus runs before the program looks for it.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || e2e_fail "no accessibility bus (at-spi2-core)"
tree() { /usr/bin/python3 "$here/atspi_tree.py" "$@"; }

mkdir -p "$XDG_CONFIG_HOME/Brenvik" "$E2E_TMP/music"
cat >"$XDG_CONFIG_HOME/Brenvik/Sonavex.ini" <<INI
[Options]
IsFirst=0
ConfirmExit=0
[MainWindow]
Panel2=1
INI
cd "$E2E_TMP/music"
e2e_start_program "$program" --new-instance "$E2E_TMP/music"

# expect <what> <command...>: waits until the command prints <what>.
expect() {
    local want=$1 got=; shift
    for _ in $(seq 1 50); do
        got=$("$@" 2>/dev/null || true)
        [ "$got" = "$want" ] && return 0
        sleep 0.2
    done
    e2e_fail "'$*' gave '$got', not '$want'"
}

names=$(tree check) || e2e_fail "the tree has unnamed controls or combo boxes named by their value"
for name in "Left folders" "Left files" "Right folders" "Right files" "Position" "Favorite folders" \
            "Filter" "Device type" "Continuous play" "play"; do
    grep -qx "$name" <<<"$names" || { echo "$names" >&2; e2e_fail "no control named '$name'"; }
done
grep -q "^Drive [A-Z]: /" <<<"$names" || e2e_fail "drive tabs are not named by their drive"
expect "00:00" tree value Time
expect "AutoSelect" tree value "Device type"

expect False tree checked "Continuous play"
e2e_key "$main" ctrl+c
expect True tree checked "Continuous play"

dbus-send --session --dest=org.mpris.MediaPlayer2.sonavex --type=method_call /org/mpris/MediaPlayer2 \
    org.mpris.MediaPlayer2.Quit
e2e_wait_exit
echo "PASS: e2e accessibility"
