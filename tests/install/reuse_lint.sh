#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Every file the project ships names its copyright and licence, in a header or in .reuse/dep5,
# and LICENSES/ holds the text of every licence named, and no other (reuse lint). What it ships:
# in a git checkout, the tracked files; elsewhere (an unpacked release), the tree without what a
# build adds to it: build trees (a CMakeCache.txt marks one) and a packager's debian/. Exits 77,
# which CTest reports as skipped, where reuse is not installed.
# Usage: reuse_lint.sh SOURCE_DIR
set -uo pipefail
command -v reuse >/dev/null || { echo "SKIPPED: not installed: reuse"; exit 77; }
cd "$1" || exit 1
shipped=$(mktemp -d)
trap 'rm -rf "$shipped"' EXIT
if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$PWD" ]]; then
    # A file deleted but not yet committed is not shipped either.
    git ls-files -z -- ':(exclude)debian' | while IFS= read -r -d '' file; do
        [[ -e $file ]] && printf '%s\0' "$file"
    done | tar -c --null --no-recursion -T - | tar -x -C "$shipped"
else
    tar -c --exclude-tag-all=CMakeCache.txt --exclude=./debian . | tar -x -C "$shipped"
fi
cd "$shipped" && reuse lint
