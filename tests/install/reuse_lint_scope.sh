#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# reuse_lint.sh lints what the project ships, in an unpacked release and in a git checkout: a
# file without a licence in a packager's debian/ or in a build tree passes, one in the sources
# fails. Exits 77, which CTest reports as skipped, where reuse or git is not installed.
# Usage: reuse_lint_scope.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/require.sh"
e2e_require reuse git tar
lint=$(dirname "$(realpath "$0")")/reuse_lint.sh
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# A copy of what the project ships; with "git", as a checkout with one commit.
release() {
    local tree=$work/$1
    mkdir -p "$tree"
    git -C "$source" ls-files -z | tar -C "$source" -c --null --no-recursion -T - | tar -x -C "$tree"
    if [[ $2 == git* ]]; then
        git -C "$tree" init -q && git -C "$tree" add -A &&
            git -C "$tree" -c user.name=Velmora -c user.email=velmora@orvanel.example commit -qm release
    fi
    echo "$tree"
}

# NAME KIND(tarball|git, or git+add to track the stray file) FILE(the stray file; obj-*/ marked as a
# build tree) EXPECTED(pass|fail)
check() {
    local tree outcome=pass
    tree=$(release "$1" "$2")
    mkdir -p "$tree/$(dirname "$3")"
    echo "int stray;" >"$tree/$3"
    [[ $3 == obj-*/* ]] && touch "$tree/${3%%/*}/CMakeCache.txt"
    [[ $2 == git+add ]] && git -C "$tree" add "$3"
    "$lint" "$tree" >"$work/lint.log" 2>&1 || outcome=fail
    if [[ $outcome == "$4" ]]; then
        echo "ok   $1: the lint ${4}ed"
    else
        echo "FAIL $1: the lint ${outcome}ed, not ${4}ed"
        sed 's/^/    /' "$work/lint.log"
        status=1
    fi
}

check "release, debian/ of a packager" tarball debian/rules pass
check "release, dh's build tree" tarball obj-x86_64-linux-gnu/CMakeFiles/stray.cpp pass
check "release, a file of the sources" tarball settle/Stray.cpp fail
check "checkout, untracked build tree" git obj-x86_64-linux-gnu/CMakeFiles/stray.cpp pass
check "checkout, untracked debian/" git debian/rules pass
check "checkout, a file added to the sources" git+add settle/Stray.cpp fail
exit $status
