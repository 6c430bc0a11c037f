#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: the real program under openbox worked with the keyboard alone (keyboard.py),
# read through the accessibility bus of a session bus of its own; Return on "Х" must end it
# with status 0.
# Usage: keyboard.sh VELMORA
set -euo pipefail
velmora=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_tools.sh"
e2e_require Xvfb openbox xdotool xprop dbus-run-session
e2e_require_atspi

e2e_in_session_bus "$@"

source "$here/xsession.sh"
export XDG_RUNTIME_DIR=$xsession_home
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT
LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$velmora" 2>/dev/null &
app=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' >/dev/null \
    || { echo "the window Velmora was not mapped"; exit 1; }
/usr/bin/python3 "$here/keyboard.py" "$(basename "$velmora")"
status=0 # the last key was Return on "Х"
timeout 10 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
echo "exit code $status"
exit "$status"
