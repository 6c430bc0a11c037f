#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: the real program in a real X server with a window manager. Waits for the window
# "Velmora", saves a screenshot, checks the window's properties, clicks "Х" and expects exit
# code 0.
# Usage: close_button.sh VELMORA GRABSCREEN SCREENSHOT
set -euo pipefail
velmora=$1 grabscreen=$2 screenshot=$3

source "$(dirname "$0")/e2e_tools.sh"
e2e_require Xvfb openbox xprop xdotool
source "$(dirname "$0")/xsession.sh"
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT

QT_QPA_PLATFORM=xcb "$velmora" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $window ]] || { echo "the window Velmora was not mapped"; exit 1; }
# The program sets its icon once its first frame is painted.
xsession_wait_property "$window" _NET_WM_ICON 'Icon (32 x 32)' || echo "no icon after the first frame"
"$grabscreen" "$screenshot"
echo "screenshot: $screenshot"

# What the window manager is told: the caption, an icon, and a normal window the user may resize.
property() { xprop -id "$window" "$1" | sed -n 's/^[^=]* = //p'; }
fail=0
check() { [[ $2 == "$3" ]] || { echo "$1: '$2', expected '$3'"; fail=1; }; }
check WM_NAME "$(property WM_NAME)" '"Velmora"'
check _NET_WM_NAME "$(property _NET_WM_NAME)" '"Velmora"'
check _NET_WM_WINDOW_TYPE "$(property _NET_WM_WINDOW_TYPE)" _NET_WM_WINDOW_TYPE_NORMAL
xprop -id "$window" _NET_WM_ICON | grep 'Icon (32 x 32)' >/dev/null || { echo "_NET_WM_ICON: no 32 x 32 icon"; fail=1; }
actions=$(property _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    [[ $actions == *$action* ]] || { echo "_NET_WM_ALLOWED_ACTIONS lacks $action: $actions"; fail=1; }
done
((fail == 0)) || exit 1

# "Х" lies at 824, 168 with size 65 x 553 in the client area.
xdotool mousemove --window "$window" 856 444 click 1
status=0
timeout 10 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
echo "exit code $status"
exit "$status"
