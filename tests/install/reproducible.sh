#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Two checkouts of the same commit in two places, their files dated years apart, each built
# (the program alone, optimised) and packed at its own time with no SOURCE_DATE_EPOCH set:
# the two .deb files are the same to the byte, and the times in them are the commit's. Packed
# again outside a git checkout, the times are those of the changelog's newest entry.
# Exits 77 (skipped) where a tool is missing.
# Usage: reproducible.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1 version=$2
for tool in git cmake cpack dpkg-deb dpkg-parsechangelog ar; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || { echo "SKIPPED: $source is not a git checkout"; exit 77; }
unset SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit_time=1797000000 # 2026-12-11
start=$SECONDS
quiet() { # LOG COMMAND...
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { cat "$log"; return 1; }
}

checkout() { # DIR [TOUCH_DATE]: the tracked and new files of SOURCE_DIR, committed at commit_time
    mkdir "$1"
    (cd "$source" && git ls-files -z -c -o --exclude-standard | tar -c --null --no-recursion -T -) | tar -x -C "$1"
    [[ -z ${2:-} ]] || find "$1" -exec touch -h -d "$2" {} +
    git -C "$1" init -q
    git -C "$1" add -A
    GIT_AUTHOR_DATE=@$commit_time GIT_COMMITTER_DATE=@$commit_time git -C "$1" -c user.name=Velmora \
        -c user.email=velmora@orvanel.example commit -q -m checkout
}
build() { # DIR: configure and build the release program
    quiet "$1.log" cmake -S "$1" -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    quiet "$1.log" cmake --build "$1/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}"
}
pack() { # DIR
    (cd "$1/build" && quiet "$1.log" cpack -G DEB)
}
package_time() { # DEB: the time of the first file in its data archive, in seconds
    dpkg-deb --fsys-tarfile "$1" | tar -t -v --full-time | head -1 | awk '{print $4 " " $5}' \
        | xargs -I{} date -u -d "{}" +%s
}

checkout "$work/a"
checkout "$work/b" "2003-04-05 06:07:08"
# The two builds side by side; the packing one after the other.
build "$work/a" &
built_a=$!
build "$work/b" || { wait "$built_a"; exit 1; }
wait "$built_a"
pack "$work/a"
sleep 1 # packed in another second
pack "$work/b"
deb=velmora_${version}_$(dpkg --print-architecture).deb
a=$work/a/build/$deb b=$work/b/build/$deb
status=0
if cmp -s "$a" "$b"; then
    echo "ok   the two packages are the same: $(sha256sum "$a" | cut -c1-16)..., $(stat -c %s "$a") bytes"
else
    echo "FAIL the two packages differ ($(stat -c %s "$a") and $(stat -c %s "$b") bytes)"
    for d in a b; do mkdir "$work/x$d" && dpkg-deb -R "$work/$d/build/$deb" "$work/x$d"; done
    diff -r "$work/xa" "$work/xb" | sed 's/^/    /' || true
    for file in $(cd "$work/xa" && find . -type f); do
        cmp -s "$work/xa/$file" "$work/xb/$file" \
            || echo "    $file: $(cmp -l "$work/xa/$file" "$work/xb/$file" 2>/dev/null | wc -l) bytes differ"
    done
    status=1
fi
[[ $(package_time "$a") == "$commit_time" ]] && echo "ok   the files are dated at the commit" \
    || { echo "FAIL the files are dated $(package_time "$a"), not at the commit $commit_time"; status=1; }

rm -rf "$work/b/.git"
pack "$work/b"
changelog_time=$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)
[[ $(package_time "$b") == "$changelog_time" ]] && echo "ok   outside git, the files are dated at the changelog's entry" \
    || { echo "FAIL outside git, the files are dated $(package_time "$b"), not $changelog_time"; status=1; }
echo "two builds and three packages in $((SECONDS - start)) s"
exit $status
