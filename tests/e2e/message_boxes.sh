#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: the program's three message boxes as the window manager sees
# them. Raises each one in the real program under Xvfb and openbox, reads its
# properties from the X server, saves a screenshot, answers it, and ends the
# program with "Х".
# Usage: message_boxes.sh VELMORA GRABSCREEN SCREENSHOT_DIR
set -uo pipefail
velmora=$1 grabscreen=$2 shots=$3
XSESSION_SCREEN=1280x1024
source "$(dirname "$0")/e2e_tools.sh"
e2e_require Xvfb openbox xprop xdotool
source "$(dirname "$0")/xsession.sh"
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$velmora" &
app=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $main ]] || { echo "the window Velmora was not mapped"; exit 1; }
# The program sets its icon once its first frame is painted.
xsession_wait_property "$main" _NET_WM_ICON 'Icon (32 x 32)' || { echo "no icon after the first frame"; exit 1; }

# Places in the client area, from the layout: fight panel at 8, 8; row 1's
# panel at 8, 168.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
name1=(200 45)    # NameBatleMan1: 16, 24, 353 x 27
win1=(160 88)     # Win1: 104, 72, 105 x 17 (its text is part of it)
win2=(640 88)     # Win2: 584, 72, 105 x 17
stake1=(272 220)  # Stavka1: 168, 40, 193 x 24
reset1=(757 220)  # Fake1: 696, 40, 107 x 25
close=(856 444)   # ForClose: 824, 168, 65 x 553

# The box: the program's one visible window besides the sheet.
find_box() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
            [[ $id != "$main" ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

prop() { xprop -id "$1" "$2" 2>/dev/null; }

# The outer frame of window $1 as "x y width height": its place and size widened by the frame
# extents the window manager reports.
frame_of() {
    local info extents left right top bottom
    info=$(xwininfo -id "$1")
    extents=$(prop "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x - l, y - t, w + l + r, h + t + b}' <<<"$info"
}

check_box() { # NAME TITLE
    local name=$1 title=$2 box
    box=$(find_box) || { fail "$name: no box appeared"; return 1; }
    # Openbox has placed it and said what it allows once it has framed it.
    xsession_wait_property "$box" _NET_FRAME_EXTENTS ' = ' || fail "$name: openbox did not frame the box"
    echo "== $name (window $box)"
    local property
    for property in _NET_WM_NAME WM_NAME; do
        local value shown
        value=$(prop "$box" "$property")
        echo "   $value"
        shown=${value#*) = } # xprop shows an empty text as nothing at all
        [[ $shown == "\"$title\"" || ( -z $title && -z $shown ) ]] || fail "$name: $property is not \"$title\""
    done
    local type allowed state
    type=$(prop "$box" _NET_WM_WINDOW_TYPE)
    echo "   $type"
    [[ $type == *_NET_WM_WINDOW_TYPE_DIALOG* ]] || fail "$name: not a dialog"
    local icons
    icons=$(xprop -id "$box" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    echo "   _NET_WM_ICON: $icons"
    [[ $icons == *"Icon (16 x 16)"*"Icon (32 x 32)"*"Icon (48 x 48)"*"Icon (64 x 64)"* ]] \
        || fail "$name: not the program's icon"
    # What the program asks for: Motif functions and decorations with close,
    # without minimise (functions 0x08, decorations 0x20) and maximise (0x10,
    # 0x40), and not "all" (0x01).
    local motif functions decorations
    motif=$(prop "$box" _MOTIF_WM_HINTS)
    echo "   $motif"
    IFS=', ' read -r _ functions decorations _ <<<"${motif#*= }"
    ((functions & 0x20 && !(functions & 0x19) && !(decorations & 0x61))) \
        || fail "$name: the Motif hints allow more than closing"
    # What openbox makes of it. Openbox leaves the minimise button to every
    # dialog whatever the Motif hints say, so only maximise is checked.
    allowed=$(prop "$box" _NET_WM_ALLOWED_ACTIONS)
    echo "   $allowed"
    [[ $allowed == *_NET_WM_ACTION_CLOSE* ]] || fail "$name: cannot be closed"
    [[ $allowed == *MAXIMIZE* ]] && fail "$name: can be maximised"
    echo "   $(prop "$box" WM_TRANSIENT_FOR)"
    state=$(prop "$box" _NET_WM_STATE)
    echo "   $state"
    [[ $state == *_NET_WM_STATE_MODAL* ]] || fail "$name: not modal"
    # Centred over the sheet's frame. The program takes the box's frame to be the sheet's, which
    # it knows; openbox gives a box without a resize grip a frame 4 px lower (2 px off).
    local bx by bw bh mx my mw mh
    read -r bx by bw bh < <(frame_of "$box")
    read -r mx my mw mh < <(frame_of "$main")
    echo "   frame: ${bw}x${bh} at $bx,$by over the sheet's ${mw}x${mh} at $mx,$my"
    local dx=$((2 * bx + bw - 2 * mx - mw)) dy=$((2 * by + bh - 2 * my - mh))
    ((dx * dx <= 4 && dy * dy <= 16)) || fail "$name: not centred over the sheet (off by $dx, $dy half pixels)"
    "$grabscreen" "$shots/box-$name.png" && echo "   screenshot: $shots/box-$name.png"
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -x "$box" >/dev/null || return 0
        sleep 0.1
    done
    fail "$name: the box did not close on Escape"
}

click "${reset1[@]}"
check_box no-stake velmora

click "${stake1[@]}"
xdotool type --delay 50 10
click "${reset1[@]}"
check_box reset-question ""

click "${name1[@]}"
xdotool key --clearmodifiers ctrl+a BackSpace
click "${win1[@]}"
check_box input-error velmora

# Answered No, the stake stays: a second question proves it.
click "${reset1[@]}"
check_box reset-question-again ""

click "${close[@]}"
status=0
timeout 10 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
((status == 0)) || fail "the program ended with status $status"
echo "failures: $failures"
exit $((failures > 0))
