#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: starts a private X server with the openbox
# window manager and exports DISPLAY. Both end when the sourcing script exits.
# Usage: [XSESSION_SCREEN=WIDTHxHEIGHT] source xsession.sh   (default 1280x1024)
# Without the session's own tools the test is skipped (e2e_tools.sh).

source "$(dirname "${BASH_SOURCE[0]}")/e2e_tools.sh"
e2e_require Xvfb openbox xprop

xsession_screen=${XSESSION_SCREEN:-1280x1024}
# Xvfb picks a free display itself and writes its number once it takes clients, so sessions
# started at the same time (by several test runs on one machine) never share a server.
xsession_number=$(mktemp)
xsession_home=$(mktemp -d)
# -noreset: by default the server resets whenever its last client leaves, and drops a client
# whose connection it is still setting up then (openbox, or the program, as a poll leaves).
Xvfb -displayfd 3 -screen 0 "${xsession_screen}x24" -nolisten tcp -noreset 3>"$xsession_number" \
    >"$xsession_home/xvfb.log" 2>&1 &
xsession_xvfb=$!
xsession_wm=""
# The server is waited for: one still ending removes the socket of the next session's server
# that took its display, whose openbox then finds no display.
xsession_cleanup() {
    [[ -n $xsession_wm ]] && kill "$xsession_wm" 2>/dev/null || true
    kill "$xsession_xvfb" 2>/dev/null || true
    wait "$xsession_xvfb" 2>/dev/null || true
    rm -rf "$xsession_number" "$xsession_home"
}
trap xsession_cleanup EXIT
for _ in $(seq 100); do
    [[ -s $xsession_number ]] && break
    kill -0 "$xsession_xvfb" 2>/dev/null || break
    sleep 0.1
done
[[ -s $xsession_number ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$xsession_number")"

# A home of its own, so openbox reads no user's configuration.
HOME=$xsession_home openbox --sm-disable >"$xsession_home/openbox.log" 2>&1 &
xsession_wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null \
    || {
        echo "openbox did not start on $DISPLAY: $(cat "$xsession_home/openbox.log")"
        kill -0 "$xsession_xvfb" 2>/dev/null && echo "Xvfb is running" || echo "Xvfb has ended"
        echo "Xvfb said: $(cat "$xsession_home/xvfb.log")"
        exit 1
    }

# Waits up to ten seconds for window $1's property $2 to match the pattern $3:
# what a window manager or a program sets, it sets in its own time.
# Under pipefail, xprop | grep -q fails whenever grep's early exit cuts
# xprop off in mid-write (SIGPIPE), so grep here, and in the tests, reads
# all of its input.
xsession_wait_property() {
    for _ in $(seq 100); do
        xprop -id "$1" "$2" 2>/dev/null | grep -- "$3" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}
