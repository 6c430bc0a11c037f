#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Builds the .deb from BUILD_DIR and checks it as a distribution would: lintian at its
# pedantic level, the AppStream and desktop files, the version in every place, and that the
# package owns every file the install puts down, so that removing it leaves nothing.
# Usage: check_deb.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/require.sh"
e2e_require cpack dpkg dpkg-deb lintian desktop-file-validate appstreamcli
source=$1 build=$2 version=$3
id=example.orvanel.Velmora
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$out/velmora_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { echo "FAIL: no $(basename "$deb") in: $(ls "$out")"; exit 1; }
echo "built $(basename "$deb")"

# lintian: any tag at all, down to info and pedantic, fails.
lintian --pedantic --display-info --display-experimental "$deb" 2>"$out/lintian.err" >"$out/lintian.out" \
    || fail "lintian exited with $?: $(cat "$out/lintian.err")"
echo "lintian: $(wc -l <"$out/lintian.out") tags"
cat "$out/lintian.out"
grep -q '^[EWIPX]: ' "$out/lintian.out" && fail "lintian reports tags"

dpkg-deb -x "$deb" "$out/root"
# lintian sees bindnow, relro, PIE and unfortified calls, not the stack protector.
[[ $(readelf --dyn-syms -W "$out/root/usr/bin/velmora") == *" __stack_chk_fail@"* ]] \
    || fail "velmora is built without the stack protector"
root=$out/root/usr/share
desktop=$root/applications/$id.desktop
check_quiet() { local report; report=$("$@" 2>&1) && [[ -z $report ]] || fail "$*: $report"; }
check_quiet desktop-file-validate "$desktop"
appstreamcli validate --pedantic --no-net "$root/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli validate"

# The menu entry starts the program from PATH and names the installed icon.
[[ -x $out/root/usr/bin/$(sed -n 's/^Exec=//p' "$desktop") ]] || fail "Exec= is not the installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256; do
    [[ -f $root/icons/hicolor/${size}x$size/apps/$icon.png ]] || fail "no $size px icon named $icon"
done

grep -qx 'StartupNotify=true' "$desktop" || fail "the menu entry does not ask for startup notification"

# One version: project(VERSION), the package, the changelog's newest entry, the newest release,
# the manual page's header and the upstream changelog's newest entry.
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version"
changelog=$(zcat "$root/doc/velmora/changelog.gz" | head -1)
[[ $changelog == "velmora ($version) "* ]] || fail "changelog starts with: $changelog"
release=$(grep -o -m1 '<release version="[^"]*"' "$root/metainfo/$id.metainfo.xml")
[[ $release == "<release version=\"$version\"" ]] || fail "newest AppStream release: $release"
header=$(zcat "$root/man/man1/velmora.1.gz" | grep -m1 '^\.TH ')
[[ $header == *" \"Velmora $version\" "* ]] || fail "manual page header: $header"
upstream=$(grep -m1 '^## ' "$source/CHANGELOG.md")
[[ $upstream == "## $version "* ]] || fail "CHANGELOG.md's newest entry: $upstream"
# The manual page's files hold for any prefix.
files=$(zcat "$root/man/man1/velmora.1.gz" | sed -n '/^\.SH FILES/,/^\.SH SEE/p')
[[ $files != *"/usr"* ]] || fail "the manual page's FILES name /usr"

# Depends: what dpkg-shlibdeps computes, plus the fonts it cannot see, and no more. The platform
# and image plugins come with libqt6gui6; fonts-dejavu-extra depends on fonts-dejavu-core.
depends=$(dpkg-deb -f "$deb" Depends)
for package in "libc6 (>=" "libgcc-s1 (>=" "libstdc++6 (>=" "libqt6core6 (>=" "libqt6gui6 (>=" \
    "libqt6widgets6 (>=" fonts-dejavu-extra; do
    [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
for package in qt6-qpa-plugins fonts-dejavu-core; do
    [[ $depends != *"$package"* ]] || fail "Depends holds $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == "qt6-wayland, qt6-translations-l10n, xdg-utils" ]] || fail "Recommends: $recommends"
members=$(ar t "$deb" | tr '\n' ' ')
[[ $members == "debian-binary control.tar.gz data.tar.xz " ]] || fail "the files are not compressed with xz: $members"

# Removal leaves nothing: no maintainer scripts or conffiles, and the package owns every file
# that installing the build puts down.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[[ $control == "control md5sums " ]] || fail "control archive holds: $control"
DESTDIR=$out/destdir cmake --install "$build" --prefix /usr >/dev/null
(cd "$out/destdir" && find . ! -type d | sort) >"$out/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$out/packaged"
echo "installed files:"
cat "$out/installed"
diff "$out/installed" "$out/packaged" || fail "the install and the package differ"

((status == 0)) && echo "deb OK"
exit $status
