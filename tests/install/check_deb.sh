#!/usr/bin/env bash
# Builds the .deb from BUILD_DIR and checks its metadata and contents.
# Usage: check_deb.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

desktop-file-validate "$source/resources/velmora.desktop"

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/velmora_*.deb)
echo "built $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
[[ $(dpkg-deb -f "$deb" Package) == velmora ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for qt in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    [[ $depends == *"$qt"* ]] || fail "Depends lacks $qt: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/velmora ./usr/share/applications/velmora.desktop \
    ./usr/share/icons/hicolor/48x48/apps/velmora.png ./usr/share/icons/hicolor/256x256/apps/velmora.png; do
    grep -q " $file\$" <<<"$contents" || fail "missing $file"
done
dpkg-deb -x "$deb" "$out/root"
[[ -x $out/root/usr/bin/velmora ]] || fail "velmora is not executable"
desktop-file-validate "$out/root/usr/share/applications/velmora.desktop"
echo "deb OK"
