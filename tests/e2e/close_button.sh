#!/usr/bin/env bash
# End-to-end: the real program in a real X server with a window manager. Waits for the window
# "Velmora", saves a screenshot, clicks "Х" and expects exit code 0.
# Usage: close_button.sh VELMORA GRABSCREEN SCREENSHOT
set -euo pipefail
velmora=$1 grabscreen=$2 screenshot=$3

source "$(dirname "$0")/xsession.sh"
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT

QT_QPA_PLATFORM=xcb "$velmora" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $window ]] || { echo "the window Velmora was not mapped"; exit 1; }
sleep 0.5 # let the first frame be painted
"$grabscreen" "$screenshot"
echo "screenshot: $screenshot"

# "Х" lies at 824, 168 with size 65 x 553 in the client area.
xdotool mousemove --window "$window" 856 444 click 1
status=0
timeout 10 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
echo "exit code $status"
exit "$status"
