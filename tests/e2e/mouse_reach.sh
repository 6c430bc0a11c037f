#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: on one screen size and scale factor, the real program under openbox is worked
# with the mouse alone (mouse_reach.py): every control is brought into view with the wheel,
# both overlays are opened and closed by clicks, and "Х" ends the program. It runs in an X
# server and a session bus of its own; the screens and factors are CTest's cases.
# Usage: mouse_reach.sh VELMORA SCREEN FACTOR
set -euo pipefail
velmora=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_tools.sh"
e2e_require Xvfb openbox xdotool xprop dbus-run-session
e2e_require_atspi

screen=$2 factor=$3
e2e_in_session_bus "$@"

XSESSION_SCREEN=$screen source "$here/xsession.sh"
export XDG_RUNTIME_DIR=$xsession_home
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor "$velmora" 2>/dev/null &
app=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' >/dev/null \
    || { echo "the window Velmora was not mapped"; exit 1; }
/usr/bin/python3 "$here/mouse_reach.py" "$(basename "$velmora")" "$factor"
status=0 # the last click was on "Х"
timeout 10 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
((status == 0)) || { echo "the program ended with status $status"; exit 1; }
exit 0
