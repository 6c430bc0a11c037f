#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# The program's window keeps left to right where Qt would turn the application right to left:
# with -reverse, and on Hebrew, Arabic and Persian desktops (whose Qt translations say so). Its
# first frame, painted on the offscreen platform, is the same to the pixel as on a Russian one.
# Usage: left_to_right.sh WINDOW_PICTURE SCREEN_CONFIG
set -uo pipefail
picture=$1 screen=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM="offscreen:configfile=$screen"

# name | LANG | arguments
cases=(
    "-reverse|ru_RU.UTF-8|-reverse"
    "Hebrew desktop|he_IL.UTF-8|"
    "Arabic desktop|ar_EG.UTF-8|"
    "Persian desktop|fa_IR.UTF-8|"
)

LANG=ru_RU.UTF-8 "$picture" "$out/plain.png" 2>/dev/null || { echo "FAIL: no picture of the plain start"; exit 1; }
failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r name lang args <<<"$case"
    read -ra argv <<<"$args"
    if ! LANG=$lang "$picture" "$out/case.png" "${argv[@]}" 2>/dev/null; then
        echo "FAIL $name: no picture"
        failures=$((failures + 1))
    elif ! cmp -s "$out/plain.png" "$out/case.png"; then
        echo "FAIL $name: the window differs from the plain start's"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done
exit $((failures > 0))
