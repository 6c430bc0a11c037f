#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end on Windows, under Wine in Xvfb with openbox: the portable ZIP unpacked without its
# platforms folder. Qt says so in its own box ("no Qt platform plugin could be initialized",
# titled "velmora"); once it is answered the program ends with status 1, without Qt's abort and
# without a second box. The host's fonts stay visible here: Wine draws its own boxes only in a
# system font.
# Usage: no_platform.sh PACKAGE.zip SCREENSHOT_DIR GRABSCREEN
set -uo pipefail
zip=$1 outdir=$2 grabscreen=$3
for tool in wine wineboot wineserver Xvfb openbox xdotool xprop unzip; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
done
[[ -f $zip ]] || { echo "no package $zip (the windows workflow packs it before testing)"; exit 1; }
mkdir -p "$outdir"

source "$(dirname "$0")/../e2e/xsession.sh"
work=$(mktemp -d)
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"; xsession_cleanup' EXIT
export WINEPREFIX=$work/wine HOME=$work/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir "$HOME"
unzip -q "$zip" -d "$work/unpacked"
program=$(dirname "$(find "$work/unpacked" -name velmora.exe)")
rm -r "$program/platforms"
wineboot --init >/dev/null 2>&1
wineserver -w

(cd "$program" && exec wine velmora.exe) &
app=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^velmora$' | head -1)
[[ -n $box ]] || { echo "FAIL no box appeared"; exit 1; }
sleep 1 # framed and painted
title=$(xprop -id "$box" _NET_WM_NAME)
echo "$title"
[[ -x $grabscreen ]] && "$grabscreen" "$outdir/box-no-platform.png" && echo "screenshot: $outdir/box-no-platform.png"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
status=0
timeout 20 tail --pid="$app" -f /dev/null || { echo "FAIL the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
echo "exit status $status"
((status == 1)) || { echo "FAIL the program ended with status $status, not 1"; exit 1; }
if xdotool search --onlyvisible --name '^[Vv]elmora$' >/dev/null 2>&1; then
    echo "FAIL a box is left"
    exit 1
fi
