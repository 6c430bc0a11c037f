#!/usr/bin/env bash
# End-to-end: the real program in a real X server. Waits for the window
# "Velmora", saves a screenshot, clicks "Х" and expects exit code 0.
# Usage: close_button.sh VELMORA GRABSCREEN SCREENSHOT
set -euo pipefail
velmora=$1 grabscreen=$2 screenshot=$3

display=""
for n in $(seq 90 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
        display=":$n"
        break
    fi
done
[[ -n $display ]] || { echo "no free X display"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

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
