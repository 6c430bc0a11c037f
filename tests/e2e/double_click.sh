#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: a double click on an overlay's "Вернуться" under openbox. Its first click hides
# the overlay and uncovers what lay beneath, "Х" or the last row's reset button; the second must
# press neither: the program keeps running and shows no box. Each double click is followed by
# opening an overlay, whose picture then has to appear: it would not, had the program ended or
# a modal box blocked the window. At the end a single click on "Х" still ends the program.
# Usage: double_click.sh VELMORA GRABSCREEN PIXELCOUNT
set -euo pipefail
velmora=$1 grabscreen=$2 pixelcount=$3
source "$(dirname "$0")/e2e_tools.sh"
e2e_require xdotool xwininfo /usr/bin/python3
/usr/bin/python3 -c 'import Xlib.ext.xtest' 2>/dev/null || e2e_skip "python-xlib for /usr/bin/python3 (python3-xlib)"
source "$(dirname "$0")/xsession.sh"
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT
shot=$xsession_home/shot.png

QT_QPA_PLATFORM=xcb "$velmora" 2>/dev/null &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $window ]] || { echo "the window Velmora was not mapped"; exit 1; }

origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# The program places its window once openbox has framed it: clicks go in after that.
last=""
for _ in $(seq 50); do
    now=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')" $(origin)"
    [[ $now == [0-9]* && $now == "$last" ]] && break
    last=$now
    sleep 0.2
done

# Places in the client area, from the layout. Both overlays' "Вернуться" lie at 784, 672,
# 99 x 41; "Х" at 824, 168, 65 x 553; row 7's reset button at 704, 688, 107 x 25.
help=(856 124)          # "?" at 824, 88
about=(856 44)          # "About..." at 824, 8
over_close=(850 692)    # "Вернуться" over "Х"
over_reset=(796 700)    # "Вернуться" over the reset button
close=(856 444)         # "Х", away from "Вернуться": two clicks in one place would be a double click
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The four button events in one batch, the presses' times checked (double_click.py).
double_click() {
    xdotool mousemove --window "$window" "$1" "$2"
    /usr/bin/python3 "$(dirname "$0")/double_click.py" || exit
}

# Waits up to ten seconds for the overlay's red: the help picture's ring round the fighter
# fields (56, 44), or the About link (232, 384).
shown() { # WHAT X Y WIDTH HEIGHT
    local n=0 x y
    for _ in $(seq 50); do
        kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended before $1 was shown"; exit 1; }
        "$grabscreen" "$shot" 2>/dev/null
        read -r x y < <(origin)
        n=$("$pixelcount" "$shot" $((x + $2)) $((y + $3)) "$4" "$5" red)
        ((n >= 200)) && { echo "ok   $1 shown"; return 0; }
        sleep 0.2
    done
    echo "FAIL: $1 was not shown ($n red pixels): a box blocks the window"
    exit 1
}
help_shown() { shown "$1" 56 44 780 30; }
about_shown() { shown "$1" 232 384 443 58; }

click "${help[@]}"
help_shown "the help overlay"
double_click "${over_close[@]}" # help's "Вернуться" over "Х"
click "${about[@]}"
about_shown "the About overlay after a double click on help's \"Вернуться\" over \"Х\""
double_click "${over_reset[@]}" # About's "Вернуться" over the reset button
click "${help[@]}"
help_shown "the help overlay after a double click on About's \"Вернуться\" over the reset button"
double_click "${over_reset[@]}" # help's "Вернуться" over the reset button
click "${about[@]}"
about_shown "the About overlay after a double click on help's \"Вернуться\" over the reset button"
double_click "${over_close[@]}" # About's "Вернуться" over "Х"
click "${help[@]}"
help_shown "the help overlay after a double click on About's \"Вернуться\" over \"Х\""
click "${over_close[@]}"

# "Х" itself, uncovered: one click ends the program.
click "${close[@]}"
status=0
timeout 10 tail --pid="$app" -f /dev/null || { echo "FAIL: one click on \"Х\" did not end the program"; exit 1; }
wait "$app" || status=$?
app=""
echo "exit code $status"
exit "$status"
