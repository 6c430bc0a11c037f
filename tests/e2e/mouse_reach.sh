#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: on screens from 1280 x 720 up and at scale factors 1 to 2, the real program under
# openbox is worked with the mouse alone (mouse_reach.py): every control is brought into view
# with the wheel, both overlays are opened and closed by clicks, and "Х" ends the program.
# Each case runs in an X server and a session bus of its own.
# Usage: mouse_reach.sh VELMORA
set -euo pipefail
velmora=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_tools.sh"
e2e_require Xvfb openbox xdotool xprop dbus-run-session
e2e_require_atspi

if [[ ${2:-} == --case ]]; then
    screen=$3 factor=$4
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
fi

# screen  QT_SCALE_FACTOR
cases=(
    "1280x1024 1"
    "1280x720  1"
    "1366x768  1"
    "1280x720  1.25"
    "1920x1080 1.25"
    "1280x720  1.5"
    "1920x1080 1.5"
    "1280x720  2"
    "2560x1440 2"
)
status=0
for case in "${cases[@]}"; do
    read -r screen factor <<<"$case"
    echo "== $screen at factor $factor"
    # The bus daemons' own chatter is left out.
    dbus-run-session -- "$0" "$velmora" --case "$screen" "$factor" 2>&1 \
        | { grep -v '^dbus-daemon\[\|SpiRegistry daemon' || true; } | sed 's/^/   /' || status=1
done
exit "$status"
