#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# The hardening the project adds to an optimised build, against the flags a caller brings (a
# distribution's, as dh passes dpkg-buildflags' CXXFLAGS, CPPFLAGS and LDFLAGS): each flag comes
# once, the caller's where it chose one, and the core builds with warnings as errors (a second,
# different _FORTIFY_SOURCE warns in every file).
# Usage: caller_flags.sh SOURCE_DIR CXX_COMPILER
set -uo pipefail
source=$1 cxx=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# Occurrences of the pattern in the text.
occurrences() { grep -o -- "$2" <<<"$1" | wc -l; }

# NAME CXXFLAGS LDFLAGS then PATTERN=COUNT... for the core's compile command (c:) and the
# program's link command (l:).
check() {
    local name=$1 cxxflags=$2 ldflags=$3 build=$work/$RANDOM
    shift 3
    if ! CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$source" -B "$build" -G "Unix Makefiles" \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_WERROR=ON \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log" 2>&1; then
        echo "FAIL $name: configure failed:"
        sed 's/^/    /' "$work/configure.log"
        status=1
        return
    fi
    local compile link expectation what pattern count actual
    compile=$(grep -m1 -o '"command": "[^"]*settle/Settlement.cpp"' "$build/compile_commands.json")
    # clang spells the linker's options -Xlinker -z -Xlinker now, GCC -Wl,-z,now.
    link=$(sed 's/-Xlinker -z -Xlinker /-Wl,-z,/g' "$build/app/CMakeFiles/velmora.dir/link.txt")
    for expectation in "$@"; do
        what=${expectation%%:*} pattern=${expectation#*:} count=${pattern##*=} pattern=${pattern%=*}
        if [[ $what == c ]]; then actual=$(occurrences "$compile" "$pattern"); else actual=$(occurrences "$link" "$pattern"); fi
        if ((actual != count)); then
            echo "FAIL $name: '$pattern' $actual times in the $([[ $what == c ]] && echo compile || echo link) command, not $count:"
            echo "    $([[ $what == c ]] && echo "$compile" || echo "$link")"
            status=1
            return
        fi
    done
    if ! cmake --build "$build" --target settle >"$work/build.log" 2>&1; then
        echo "FAIL $name: the core does not build with warnings as errors:"
        grep -m5 -E 'error|warning' "$work/build.log" | sed 's/^/    /'
        status=1
        return
    fi
    echo "ok   $name"
}

check "no flags of the caller" "" "" \
    c:-D_FORTIFY_SOURCE=2=1 c:-fstack-protector-strong=1 l:-z,relro=1 l:-z,now=1
check "dpkg-buildflags (hardening=+all)" \
    "-g -O2 -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2" \
    "-Wl,-z,relro -Wl,-z,now" \
    c:_FORTIFY_SOURCE=1 c:-fstack-protector-strong=1 l:-z,relro=1 l:-z,now=1
check "fortify 3, no stack protector, lazy binding" \
    "-O2 -Wp,-D_FORTIFY_SOURCE=3 -fno-stack-protector" "-Wl,-z,relro,-z,lazy" \
    c:_FORTIFY_SOURCE=1 c:-D_FORTIFY_SOURCE=3=1 c:stack-protector=1 l:relro=1 l:-z,now=0
exit $status
