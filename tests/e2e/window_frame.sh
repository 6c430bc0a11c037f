#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: the outer frame of the real program's window under the openbox window manager, on
# screens of several sizes and scale factors, read from the X server: the client window's place
# and size widened by the frame extents the window manager reports (_NET_FRAME_EXTENTS).
# The designed frame is 916 x 773 at 218, 146; where that does not fit the available area
# (_NET_WORKAREA), all of the frame must lie inside it, and fill it but for rounding in each
# direction the designed frame does not fit.
# Usage: window_frame.sh VELMORA
set -euo pipefail
velmora=$1
here=$(dirname "$0")
source "$here/e2e_tools.sh"
e2e_require Xvfb openbox xdotool xprop xwininfo

# screen  QT_SCALE_FACTOR  expected frame "x y width height", or "within"
cases=(
    "1280x1024 1    218 146 916 773"
    "1024x768  1    108 0 916 768"
    "800x600   1    0 0 800 600"
    "1280x720  1    218 0 916 720"
    "1366x768  1    218 0 916 768"
    "1280x1024 2    within"
    "1024x768  2    within"
    "1280x720  1.25 within"
    "1280x720  1.5  within"
    "1280x720  2    within"
    "1366x768  1.25 within"
    "1920x1080 1.25 within"
    "1920x1080 1.5  within"
    "1366x768  1.75 within"
    "1920x1080 1.75 within"
    "1366x768  2.25 within"
    "1920x1080 2.25 within"
    "2560x1440 1.5  within"
    "2560x1440 2    within"
)

# Prints the frame of window $1 as "x y width height" in screen pixels.
frame_of() {
    local info extents
    info=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
    [[ -n $extents ]] || return 1
    read -r left right top bottom <<<"$extents"
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Runs one case in a session of its own; prints what it finds, fails on a mismatch.
run_case() {
    local screen=$1 factor=$2
    shift 2
    XSESSION_SCREEN=$screen source "$here/xsession.sh"
    app=""
    trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor "$velmora" 2>/dev/null &
    app=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
    [[ -n $window ]] || { echo "$screen at $factor: the window Velmora was not mapped"; return 1; }

    # The program places its frame once the window manager has framed it, before its first
    # frame is painted, after which it sets its icon; wait for that, then until the frame
    # reads the same twice in a row.
    xsession_wait_property "$window" _NET_WM_ICON 'Icon (' \
        || { echo "$screen at $factor: no icon after the first frame"; return 1; }
    local frame="" last=""
    for _ in $(seq 50); do
        frame=$(frame_of "$window" || true)
        [[ -n $frame && $frame == "$last" ]] && break
        last=$frame
        sleep 0.2
    done
    local area
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ',' | cut -d' ' -f1-4)
    echo "$screen at factor $factor: frame $frame, available area $area"
    read -r fx fy fw fh <<<"$frame"
    read -r ax ay aw ah <<<"$area"
    if [[ $1 == within ]]; then
        ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) \
            || { echo "  the frame runs off the available area"; return 1; }
        # Frame extents are known to the program only in whole scaled pixels, and at a
        # fractional factor it keeps one more in hand on each side: up to four scaled pixels short.
        local designed_w designed_h rounding
        read -r designed_w designed_h rounding < <(awk -v f="$factor" \
            'BEGIN {r = 4 * f; print int(916 * f), int(773 * f), (r == int(r) ? r : int(r) + 1)}')
        ((designed_w <= aw || fw >= aw - rounding)) || { echo "  the frame is narrower than it need be"; return 1; }
        ((designed_h <= ah || fh >= ah - rounding)) || { echo "  the frame is lower than it need be"; return 1; }
    else
        [[ $frame == "$*" ]] || { echo "  expected $*"; return 1; }
    fi
}

status=0
for case in "${cases[@]}"; do
    # shellcheck disable=SC2086 # the case's fields are meant to be split
    (run_case $case) || status=1
done
exit "$status"
