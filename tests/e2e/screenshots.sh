#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: drives the real program under openbox with the mouse and keyboard and saves
# screenshots of the initial sheet, a settled sheet, the help overlay and the About overlay.
# A few pixels of each are checked, so a broken look fails the test.
# Usage: screenshots.sh VELMORA GRABSCREEN PIXELCOUNT OUTDIR
set -euo pipefail
velmora=$1 grabscreen=$2 pixelcount=$3 outdir=$4
mkdir -p "$outdir"

source "$(dirname "$0")/e2e_tools.sh"
e2e_require Xvfb openbox xprop xdotool xwininfo
source "$(dirname "$0")/xsession.sh"
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT

QT_QPA_PLATFORM=xcb "$velmora" 2>/dev/null &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $window ]] || { echo "the window Velmora was not mapped"; exit 1; }

# The places below are those of the layout tables, relative to the client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
origin() {
    local info
    info=$(xwininfo -id "$window")
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}' <<<"$info"
}

# Strong red or blue pixels in a rectangle of the client area of the last screenshot.
count() {
    local x y
    read -r x y < <(origin)
    "$pixelcount" "$shot" $((x + $1)) $((y + $2)) "$3" "$4" "$5"
}

# Screenshots until the client area shows at least MIN pixels of COLOUR in the rectangle, for
# up to ten seconds (the program paints in its own time); fails with WHAT if it never does.
# Usage: shoot FILE WHAT X Y WIDTH HEIGHT COLOUR MIN
shoot() {
    shot=$outdir/$1
    local n=0
    for _ in $(seq 50); do
        "$grabscreen" "$shot"
        n=$(count "$3" "$4" "$5" "$6" "$7")
        ((n >= $8)) && { echo "$shot: $2 ($n $7 pixels)"; return 0; }
        sleep 0.2
    done
    echo "$shot: no $2 ($n $7 pixels)"
    return 1
}

# Fails unless the last screenshot has at least MIN pixels of COLOUR in the rectangle.
# Usage: some WHAT X Y WIDTH HEIGHT COLOUR MIN
some() {
    local n
    n=$(count "$2" "$3" "$4" "$5" "$6")
    ((n >= $7)) || { echo "$shot: no $1 ($n $6 pixels)"; return 1; }
}

# Fails unless the last screenshot has no pixel of COLOUR in the rectangle.
# Usage: none WHAT X Y WIDTH HEIGHT COLOUR
none() {
    local n
    n=$(count "$2" "$3" "$4" "$5" "$6")
    ((n == 0)) || { echo "$shot: $1 ($n $6 pixels)"; return 1; }
}

# Amount labels: row 1 (panel at 8, 168) and row 2 (panel at 8, 248), at 512, 40 in their panel.
amount1=(520 208 120 18)
amount2=(520 288 120 18)

# The blue "VS" (392, 32 in the fight panel at 8, 8) shows once the sheet is painted.
shoot sheet-initial.png '"VS" in blue' 400 40 20 18 blue 10
none 'a lost amount in row 1' "${amount1[@]}" red
none 'a won amount in row 2' "${amount2[@]}" blue

# Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 stakes 12 on fighter 2, fighter 2 wins.
click 356 141 # Kurs1 at 328, 120 in the fight panel
xdotool key ctrl+a type 2
click 460 141 # Kurs2 at 432, 120
xdotool key ctrl+a type 3
click 272 220 # Stavka1 at 168, 40 in row 1
xdotool type 6
click 272 300 # Stavka2 at 168, 40 in row 2
xdotool type 12
click 668 264 # Vib2_2 at 608, 8 in row 2
click 644 88  # Win2 at 584, 72 in the fight panel, its text to the right
shoot sheet-settled.png '"18" won in blue in row 2' "${amount2[@]}" blue 20
some '"6" lost in red in row 1' "${amount1[@]}" red 10
none 'a won amount in row 1' "${amount1[@]}" blue
none 'a lost amount in row 2' "${amount2[@]}" red

# The help picture rings the fighter fields in red (item 1); the image lies at 40, 16.
click 856 124 # "?" at 824, 88
shoot help.png 'the red ring of the fighter fields' 56 44 780 30 red 200
click 833 692 # "Вернуться" at 776, 664 on the overlay at 8, 8

# The About overlay's link is red, at 224, 376 on the overlay.
click 856 44 # "About..." at 824, 8
shoot about.png 'the red link' 232 384 443 58 red 200
