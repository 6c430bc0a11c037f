#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end on Windows, under Wine in Xvfb with openbox: installs the NSIS package silently in
# a fresh Wine prefix that sees none of the host's fonts, checks what it installed, starts the
# installed program in a Russian session, settles a sheet with the mouse and keyboard, checks
# the screenshot for the payout's blue and the selected radio button's dot, raises the three
# message boxes (the question untitled) and both overlays, opens the About link through the
# shell (Wine's shell hands it to a stand-in xdg-open that writes it down), closes the program
# with "Х",
# uninstalls silently and checks that nothing of the program is left. Screenshots go to OUTDIR.
# Usage: installed_package.sh INSTALLER GRABSCREEN PIXELCOUNT OUTDIR
set -uo pipefail
installer=$1 grabscreen=$2 pixelcount=$3 outdir=$4

for tool in wine wineboot wineserver Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
done
for tool in "$grabscreen" "$pixelcount"; do
    [[ -x $tool ]] || { echo "SKIPPED: $tool is missing (built by the Linux test build)"; exit 77; }
done
[[ -f $installer ]] || { echo "no installer $installer (the windows workflow packs it before testing)"; exit 1; }
mkdir -p "$outdir"

source "$(dirname "$0")/../e2e/xsession.sh"
prefix=$(mktemp -d)
app=""
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null
    wineserver -k 2>/dev/null
    rm -rf "$prefix"
    xsession_cleanup
}
trap cleanup EXIT
# A prefix and a home of their own; fontconfig shows Wine no host font, as on a Windows without
# DejaVu. No Mono and no Gecko (Wine would offer to download them), and no menu entries made on
# the host's desktop for the Windows Start menu.
export WINEPREFIX=$prefix/wine HOME=$prefix/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir "$HOME" "$prefix/bin"
# The browser Wine's shell starts for a web address.
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$prefix/opened" >"$prefix/bin/xdg-open"
chmod +x "$prefix/bin/xdg-open"
export PATH=$prefix/bin:$PATH
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$prefix/fonts.conf"
export FONTCONFIG_FILE=$prefix/fonts.conf

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

wineboot --init >/dev/null 2>&1
wineserver -w
wine "$installer" /S
wineserver -w
drive=$WINEPREFIX/drive_c
home="$drive/Program Files/Velmora"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora"

# Exactly what the program loads, its licences and the uninstaller.
expected="LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Uninstall.exe fonts/DejaVuSansCondensed-Bold.ttf
fonts/DejaVuSansCondensed.ttf fonts/LICENSE-DejaVu.txt imageformats/qjpeg.dll libgcc_s_seh-1.dll libssp-0.dll
libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll qt.conf styles/qwindowsvistastyle.dll
translations/qtbase_ru.qm velmora.exe"
installed=$(cd "$home" 2>/dev/null && find . -type f | sed 's|^\./||' | grep -v '^translations/qtbase_' | sort)
installed+=$'\n'$( [[ -f $home/translations/qtbase_ru.qm ]] && echo translations/qtbase_ru.qm)
[[ $(tr ' \n' '\n\n' <<<"$expected" | sort) == $(sort <<<"$installed") ]] \
    || fail "installed files differ: $(diff <(tr ' \n' '\n\n' <<<"$expected" | sort) <(sort <<<"$installed") | tr '\n' ' ')"
[[ -f $menu/Velmora.lnk ]] || fail "no Start-menu entry $menu/Velmora.lnk"

LANG=ru_RU.UTF-8 wine "C:\\Program Files\\Velmora\\velmora.exe" &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
[[ -n $window ]] || { echo "the window Velmora was not mapped"; exit 1; }

# Places in the client area, from the layout tables.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
# Pixels of COLOUR in a rectangle of the client area of the last screenshot.
count() {
    local x y
    read -r x y < <(origin)
    "$pixelcount" "$shot" $((x + $1)) $((y + $2)) "$3" "$4" "$5"
}
# Screenshots until the rectangle shows at least MIN pixels of COLOUR (the program paints in its
# own time); fails with WHAT if it never does. Usage: shoot FILE WHAT X Y WIDTH HEIGHT COLOUR MIN
shoot() {
    shot=$outdir/$1
    local n=0
    for _ in $(seq 50); do
        "$grabscreen" "$shot"
        n=$(count "$3" "$4" "$5" "$6" "$7")
        ((n >= $8)) && { echo "$shot: $2 ($n $7 pixels)"; return 0; }
        sleep 0.2
    done
    fail "$shot: no $2 ($n $7 pixels)"
}
some() {
    local n
    n=$(count "$2" "$3" "$4" "$5" "$6")
    ((n >= $7)) || fail "$shot: no $1 ($n $6 pixels)"
}
none() {
    local n
    n=$(count "$2" "$3" "$4" "$5" "$6")
    ((n == 0)) || fail "$shot: $1 ($n $6 pixels)"
}

amount1=(520 208 120 18) # SummaItog1 at 512, 40 in row 1's panel at 8, 168
amount2=(520 288 120 18) # SummaItog2, row 2's panel at 8, 248
# The indicators of Win1 (104, 72, 105 x 17, its text to the left) and Win2 (584, 72, its text to
# the right) in the fight panel at 8, 8.
dot_win1=(195 80 22 17)
dot_win2=(592 80 22 17)

shoot sheet-initial.png '"VS" in blue' 400 40 20 18 blue 10
# Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 stakes 12 on fighter 2, fighter 2 wins.
click 356 141
xdotool key ctrl+a type 2
click 460 141
xdotool key ctrl+a type 3
click 272 220
xdotool type 6
click 272 300
xdotool type 12
click 668 264 # Vib2_2
click 644 88  # Win2
shoot sheet-settled.png '"18" won in blue in row 2' "${amount2[@]}" blue 20
some '"6" lost in red in row 1' "${amount1[@]}" red 10
none 'a won amount in row 1' "${amount1[@]}" blue
# The two indicators are drawn alike but for the selected one's dot.
unchecked=$(count "${dot_win1[@]}" dark) checked=$(count "${dot_win2[@]}" dark)
echo "dark pixels: Win1 $unchecked, Win2 (selected) $checked"
((checked >= unchecked + 9)) || fail "the selected outcome button shows no dot"

# The box: the program's one visible window besides the sheet.
find_box() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --class velmora.exe 2>/dev/null); do
            [[ $id != "$window" ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
check_box() { # NAME TITLE ANSWER
    local box name=$1 title=$2
    box=$(find_box) || { fail "$1: no box appeared"; return; }
    sleep 1 # mapped, framed and painted
    local value
    value=$(xprop -id "$box" _NET_WM_NAME 2>/dev/null)
    echo "== $name: $value"
    [[ ${value#*) = } == "\"$title\"" || ( -z $title && $value != *'= "'?* ) ]] || fail "$name: titled ${value#*= }"
    "$grabscreen" "$outdir/box-$name.png" && echo "   screenshot: $outdir/box-$name.png"
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers "$3"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --class velmora.exe 2>/dev/null | grep -qx "$box" || return 0
        sleep 0.1
    done
    fail "$name: the box did not close"
}
click 757 380 # Fake3 (row 3 at 8, 328) has no stake
check_box no-stake velmora Return
click 757 220 # Fake1: row 1's stake
check_box reset-question "" Escape
click 200 45 # NameBatleMan1 emptied, then an outcome
xdotool key --clearmodifiers ctrl+a BackSpace
click 160 88
check_box input-error velmora Return

click 856 124 # "?" at 824, 88
shoot help.png 'the red ring of the fighter fields' 56 44 780 30 red 200
click 833 692 # "Вернуться"
click 856 44 # "About..." at 824, 8
shoot about.png 'the red link' 232 384 443 58 red 200
click 300 410 # the link
for _ in $(seq 100); do
    [[ -s $prefix/opened ]] && break
    sleep 0.1
done
opened=$(cat "$prefix/opened" 2>/dev/null)
echo "the shell opened: $opened"
[[ $opened == https://orvanel.example/ ]] || fail "the link did not open https://orvanel.example/"
click 833 692

click 856 444 # "Х"
timeout 20 tail --pid="$app" -f /dev/null || fail "the program did not end on Х"
app=""
wineserver -w

wine "$home/Uninstall.exe" /S
wineserver -w # the uninstaller runs on from a copy of itself
[[ -e $home ]] && fail "left after uninstalling: $(cd "$home" && find . | tr '\n' ' ')"
[[ -e $menu ]] && fail "the Start-menu folder is left"
left=$(grep -il velmora "$WINEPREFIX"/*.reg)
[[ -z $left ]] || fail "registry entries left: $(grep -i -B1 velmora "$WINEPREFIX"/*.reg | tr '\n' ' ')"
echo "failures: $failures"
exit $((failures > 0))
