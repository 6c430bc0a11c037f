#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests before they start anything: each check ends
# the test with status 77, which CTest reports as skipped, naming everything
# that is missing (scripts/setup test installs it all).
# Usage: source e2e_tools.sh
#   e2e_require TOOL...         programs on PATH (or given by their path)
#   e2e_require_file PATH...    files that must exist
#   e2e_require_atspi           the accessibility bus, read from the system's python3

e2e_skip() {
    echo "SKIPPED: not installed: $*"
    exit 77
}

e2e_require() {
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || e2e_skip "${missing[@]}"
}

e2e_require_file() {
    local missing=() file
    for file in "$@"; do
        [[ -e $file ]] || missing+=("$file")
    done
    ((${#missing[@]} == 0)) || e2e_skip "${missing[@]}"
}

# A session bus, the AT-SPI bus it starts by D-Bus activation (at-spi2-core),
# and pyatspi for the system's python3.
e2e_require_atspi() {
    e2e_require dbus-run-session dbus-daemon /usr/bin/python3
    e2e_require_file /usr/share/dbus-1/services/org.a11y.Bus.service
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_skip "pyatspi for /usr/bin/python3 (python3-pyatspi)"
}

# Runs the test itself ("$0" "$@") again inside a session bus of its own and
# ends with its status; inside, it returns at once. The bus gets a runtime
# directory of its own: the AT-SPI bus that it starts on demand puts its
# socket there (else in ~/.cache/at-spi/, shared by every test running at the
# same time). The bus daemons' own chatter is left out.
e2e_in_session_bus() {
    [[ -z ${E2E_IN_SESSION_BUS:-} ]] || return 0
    e2e_require dbus-run-session
    local runtime status
    runtime=$(mktemp -d)
    E2E_IN_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" 2>&1 \
        | { grep -v '^dbus-daemon\[\|SpiRegistry daemon' || true; }
    status=${PIPESTATUS[0]}
    rm -rf "$runtime"
    exit "$status"
}
