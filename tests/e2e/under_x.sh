#!/usr/bin/env bash
# Runs one program (a test that needs a real X server) on a private Xvfb.
# usage: under_x.sh <program> [args...]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
e2e_start_x
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
