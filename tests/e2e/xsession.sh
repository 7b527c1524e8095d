# Shared helpers for end-to-end runs of the real program under Xvfb.
# Source this file; it starts a private X server and settings folder and
# cleans both up on exit.

set -euo pipefail

e2e_fail() {
    echo "FAIL: $*" >&2
    for log in "$E2E_TMP"/xvfb.log "$E2E_TMP"/out.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

e2e_start_x() {
    E2E_TMP=$(mktemp -d)
    export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_DATA_HOME="$E2E_TMP/data" HOME="$E2E_TMP/home"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$HOME"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    trap e2e_cleanup EXIT
    # Other runs may start servers at the same time: take the first display
    # whose server comes up and stays ours.
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # -noreset: the server would otherwise restart when the probe below
        # disconnects, and refuse the program connecting at that moment.
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
        E2E_XVFB=$!
        export DISPLAY=":$n"
        for _ in $(seq 1 100); do
            kill -0 "$E2E_XVFB" 2>/dev/null || break
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$E2E_XVFB" 2>/dev/null || true
    done
    e2e_fail "Xvfb did not start on $DISPLAY"
}

e2e_cleanup() {
    [ -n "${E2E_APP:-}" ] && kill "$E2E_APP" 2>/dev/null || true
    kill "$E2E_XVFB" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
}

# e2e_window <title regex> [seconds]: prints the id of a visible window.
e2e_window() {
    local id
    for _ in $(seq 1 $((${2:-20} * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# e2e_key <window id> <keys...>: focuses the window and types the keys.
e2e_key() {
    local id=$1; shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    sleep 0.2
    xdotool key "$@"
}

# e2e_wait_exit [seconds]: waits until the program has ended.
e2e_wait_exit() {
    for _ in $(seq 1 $((${1:-20} * 10))); do
        kill -0 "$E2E_APP" 2>/dev/null || { wait "$E2E_APP" || true; E2E_APP=; return 0; }
        sleep 0.1
    done
    e2e_fail "the program did not end"
}

# e2e_start_program <program> [args...]: starts it, answers the welcome
# message when one comes, and leaves the main window's id in `main`.
e2e_start_program() {
    "$@" >"$E2E_TMP/out.log" 2>&1 &
    E2E_APP=$!
    main=$(e2e_window "^Sonavex 1\\.5$") || { cat "$E2E_TMP/out.log"; e2e_fail "no main window"; }
    box=$(e2e_window '^Welcome to Sonavex!$' 3) && e2e_key "$box" Return
    sleep 0.5
}

# e2e_quit_program: Alt+X, Enter on the exit question, and waits for the end.
e2e_quit_program() {
    e2e_key "$main" alt+x
    box=$(e2e_window '^Dear user,$' 10) || e2e_fail "no exit question"
    e2e_key "$box" Return
    e2e_wait_exit
}
