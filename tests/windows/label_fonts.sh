#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# The sheet's labels on Windows, measured under Wine in a fresh prefix that sees none of the
# host's fonts: label_fonts runs beside the program in the unpacked portable ZIP and, as the
# program does, registers the faces the package ships. The shipped bold must be the sheet's face and come within the Linux
# build's bounds of the designed sizes: mean width off by at most 3 %, worst by at most 6 %,
# heights by at most 1 px.
# Usage: label_fonts.sh PACKAGE.zip LABEL_FONTS.exe
set -uo pipefail
zip=$1 label_fonts=$2
for tool in wine wineboot wineserver Xvfb openbox xprop unzip; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
done
[[ -f $zip ]] || { echo "no package $zip (the windows workflow packs it before testing)"; exit 1; }

source "$(dirname "$0")/../e2e/xsession.sh"
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; rm -rf "$work"; xsession_cleanup' EXIT
export WINEPREFIX=$work/wine HOME=$work/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir "$HOME"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
export FONTCONFIG_FILE=$work/fonts.conf

unzip -q "$zip" -d "$work/unpacked"
program=$(dirname "$(find "$work/unpacked" -name velmora.exe)")
cp "$label_fonts" "$program/"
wineboot --init >/dev/null 2>&1
wineserver -w
report=$(cd "$program" && wine label_fonts.exe | tr -d '\r')
echo "$report" | sed -n '1,/^$/p;/^face/,/^$/p' | head -12

grep -qx "The sheet's family here: DejaVu Sans Condensed" <<<"$report" \
    || { echo "FAIL the sheet's family is not the shipped DejaVu Sans Condensed"; exit 1; }
row=$(grep '^DejaVu Sans Condensed Bold ' <<<"$report")
read -r mean worst height < <(awk '{print $5 + 0, $6 + 0, $8 + 0}' <<<"$row")
echo "shipped bold: mean $mean %, worst $worst %, heights $height px"
awk -v m="$mean" -v w="$worst" -v h="$height" 'BEGIN { exit !(m <= 3 && w <= 6 && h <= 1) }' \
    || { echo "FAIL outside the bounds: mean <= 3 %, worst <= 6 %, heights <= 1 px"; exit 1; }
