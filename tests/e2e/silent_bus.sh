#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: a session bus that does not answer (its daemon stopped with SIGSTOP) must not keep
# the window from appearing under openbox. The program says in one line that it starts without
# accessibility, and "Х" still ends it. With the same bus running there is no such line.
# Usage: silent_bus.sh VELMORA
set -uo pipefail
velmora=$1
source "$(dirname "$0")/e2e_tools.sh"
e2e_require xdotool dbus-daemon
source "$(dirname "$0")/xsession.sh"
bus=""
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; [[ -n $bus ]] && kill -CONT "$bus" && kill "$bus"; xsession_cleanup' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
warning='starting without accessibility'

started=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 \
    --address="unix:path=$xsession_home/bus" 2>/dev/null)
address=$(sed -n 1p <<<"$started")
bus=$(sed -n 2p <<<"$started")
[[ -n $address && -n $bus ]] || { echo "the session bus did not start"; exit 1; }

# Starts the program on the bus, waits for its window, ends it with "Х"; prints what it said.
run() { # WHAT
    local stderr=$xsession_home/stderr window status=0
    said=0
    DBUS_SESSION_BUS_ADDRESS=$address QT_QPA_PLATFORM=xcb "$velmora" 2>"$stderr" &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -1)
    if [[ -z $window ]]; then
        fail "$1: no window in 20 s"
        return
    fi
    echo "ok   $1: the window is up"
    xdotool mousemove --window "$window" 856 444 click 1 # "Х" at 824, 168, 65 x 553
    timeout 10 tail --pid="$app" -f /dev/null || { fail "$1: the program did not end on \"Х\""; return; }
    wait "$app" || status=$?
    app=""
    ((status == 0)) || fail "$1: the program ended with status $status"
    said=$(grep -c "$warning" "$stderr")
}

run "a bus that answers"
((said == 0)) || fail "a bus that answers: the program said it starts without accessibility"

kill -STOP "$bus"
run "a stopped bus"
((said == 1)) || fail "a stopped bus: $said lines say that the program starts without accessibility, not 1"
grep "$warning" "$xsession_home/stderr"
exit $((failures > 0))
