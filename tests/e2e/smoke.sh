#!/usr/bin/env bash
# Starts the real program under Xvfb, closes it with Alt+X and checks what
# it stored; then starts it again (no welcome) and once with a parameter.
# Usage: smoke.sh <path to sonavex>
program=$(realpath "$1")
source "$(dirname "$0")/xsession.sh"
e2e_start_x
ini="$XDG_CONFIG_HOME/Brenvik/Sonavex.ini"
value() { sed -n "/^\[$1\]/,/^\[/p" "$ini" | grep -m1 "^$2=" | cut -d= -f2-; }

run_and_quit() { # <expect welcome: yes|no> [args...]
    local welcome=$1; shift
    "$program" "$@" >"$E2E_TMP/out.log" 2>&1 &
    E2E_APP=$!
    main=$(e2e_window '^Sonavex 1\.5$') || e2e_fail "no main window titled 'Sonavex 1.5'"
    if [ "$welcome" = yes ]; then
        box=$(e2e_window '^Welcome to Sonavex!$' 10) || e2e_fail "no welcome message on the first start"
        e2e_key "$box" Return
    else
        sleep 1
        e2e_window '^Welcome to Sonavex!$' 1 >/dev/null && e2e_fail "welcome message shown again"
    fi
    e2e_quit_program
}

cd "$E2E_TMP"
run_and_quit yes
[ -f "$ini" ] || e2e_fail "no settings file at $ini"
for name in AutoPlay AutoStart ConfirmExit PlayDelay TimeRefreshRate IntroLength CyclePause SlidePause \
            Volumer CopyPath LastDirectory Filter DeviceType WinStartState SaveHistory RepeatN DropAction; do
    [ -n "$(value Options "$name")" ] || [ "$name" = LastDirectory ] || e2e_fail "Options/$name not written"
done
[ "$(value Options IsFirst)" = 0 ] || e2e_fail "IsFirst is not 0"
[ "$(value Options PlayDelay)" = 1000 ] || e2e_fail "PlayDelay is not 1000"
[ -n "$(value MainWindow Width)" ] && [ -n "$(value MainWindow Panel1)" ] || e2e_fail "MainWindow section incomplete"
[ -n "$(value AviWindow Left)" ] || e2e_fail "AviWindow section missing"
[ "$(value Options LastDirectory)" = "$E2E_TMP" ] || e2e_fail "LastDirectory is not the start folder"

run_and_quit no

mkdir -p "$E2E_TMP/elsewhere" && cd "$E2E_TMP/elsewhere"
run_and_quit no some-parameter
[ "$(value Options LastDirectory)" = "$E2E_TMP" ] || e2e_fail "a start with a parameter changed LastDirectory"
echo "PASS: e2e smoke"
