#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Started without a reachable desktop, the program says so in one line on
# standard error and exits with status 1, without Qt's abort. Named on the
# command line or in the environment, a platform still starts, and Qt's
# messages of its start-up still reach standard error. The Wayland case needs
# Qt's Wayland platform plugin (qt6-wayland); without it, it is skipped, naming it.
# Usage: no_desktop.sh VELMORA WAYLAND_PLUGIN
set -uo pipefail
velmora=$1 wayland_plugin=$2
failures=0
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
line='velmora needs a graphical desktop'

# A display number nobody serves.
absent=""
for n in $(seq 200 299); do
    [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]] && { absent=":$n"; break; }
done

refused() { # NAME COMMAND...: expects the plain line and status 1
    local name=$1 stderr status
    shift
    stderr=$(ulimit -c 0; "$@" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$stderr" | grep -c .)
    if [[ $status -ne 1 || $lines -ne 1 || $stderr != "$line"* ]]; then
        echo "FAIL $name: status $status, $lines line(s) on stderr:"
        printf '%s\n' "$stderr" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

started() { # NAME COMMAND...: expects the program still running after 3 s
    local name=$1 status stderr
    shift
    stderr=$(timeout 3 "$@" 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 124 ]]; then
        echo "FAIL $name: ended with status $status instead of running"
        failures=$((failures + 1))
    elif [[ $stderr != *"invalid style override 'none'"* ]]; then
        # Qt's messages of a start-up that succeeds are held, then passed on.
        echo "FAIL $name: Qt's warning about the style was lost:"
        printf '%s\n' "$stderr" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
refused "nothing named" "${bare[@]}" "$velmora"
refused "unreachable DISPLAY" "${bare[@]}" DISPLAY="$absent" "$velmora"
refused "QT_QPA_PLATFORM=xcb without DISPLAY" "${bare[@]}" QT_QPA_PLATFORM=xcb "$velmora"
refused "-platform xcb without DISPLAY" "${bare[@]}" "$velmora" -platform xcb
if [[ -e $wayland_plugin ]]; then
    refused "QT_QPA_PLATFORM=wayland without WAYLAND_DISPLAY" "${bare[@]}" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" "$velmora"
else
    echo "skip QT_QPA_PLATFORM=wayland without WAYLAND_DISPLAY: not installed: $wayland_plugin (qt6-wayland)"
fi
# A style that does not exist: Qt warns while the application object is built.
started "QT_QPA_PLATFORM=offscreen" "${bare[@]}" QT_QPA_PLATFORM=offscreen "$velmora" -style none
started "-platform offscreen" "${bare[@]}" "$velmora" -platform offscreen -style none

exit $((failures > 0))
