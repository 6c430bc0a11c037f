#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: windows that another program destroys (xdotool windowclose, which calls
# XDestroyWindow), under openbox. A message box so destroyed is taken as answered with its Escape
# answer, and the sheet takes clicks again: the plain box answers OK; the reset question answers
# No, so the stake stays and the next reset asks again. The sheet's own window so destroyed ends
# the program, as "Х" does.
# Usage: destroyed_windows.sh VELMORA
set -uo pipefail
velmora=$1
source "$(dirname "$0")/e2e_tools.sh"
e2e_require xdotool xwininfo
source "$(dirname "$0")/xsession.sh"
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT

LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$velmora" 2>"$xsession_home/stderr" &
app=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $main ]] || { echo "the window Velmora was not mapped"; exit 1; }
origin() {
    xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# The program places its window once openbox has framed it: clicks go in after that.
last=""
for _ in $(seq 50); do
    now=$(xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')" $(origin)"
    [[ $now == [0-9]* && $now == "$last" ]] && break
    last=$now
    sleep 0.2
done

click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
stake1=(272 220) # Stavka1: 168, 40, 193 x 24 in row 1's panel at 8, 168
reset1=(757 220) # Fake1: 696, 40, 107 x 25

# The box: the program's one visible window besides the sheet, within ten seconds.
find_box() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
            [[ $id != "$main" ]] && { echo "$id"; return 0; }
        done
        kill -0 "$app" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A box appears after the last click, titled TITLE (the question has none); another program
# destroys it.
destroyed() { # WHAT TITLE
    local box title
    box=$(find_box) || { echo "FAIL: no box appeared for $1: the sheet takes no clicks"; exit 1; }
    title=$(xprop -id "$box" _NET_WM_NAME | sed -n 's/^[^=]* = //p')
    [[ $title == "$2" ]] || { echo "FAIL: $1: the box is titled $title, not $2"; exit 1; }
    xdotool windowclose "$box"
    echo "ok   $1: box $box titled $title shown and destroyed"
}

click "${reset1[@]}"
destroyed "the reset of a row without a stake" '"velmora"'
click "${stake1[@]}"
xdotool type --delay 50 10
click "${reset1[@]}"
destroyed "the reset question" ""
click "${reset1[@]}"
destroyed "the reset question again, the stake kept" ""

xdotool windowclose "$main"
status=0
timeout 10 tail --pid="$app" -f /dev/null || { echo "FAIL: the program runs on without its window"; exit 1; }
wait "$app" || status=$?
app=""
echo "what the program said:"
sed 's/^/    /' "$xsession_home/stderr"
echo "exit code $status"
exit "$status"
