#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: ends the test with status 77, which CTest reports as
# skipped, naming the first tool that is missing.
# Usage: source e2e_tools.sh; e2e_require TOOL...; e2e_require_atspi

e2e_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
    done
}

# The accessibility bus read from Python: the system's python3 with pyatspi.
e2e_require_atspi() {
    [[ -x /usr/bin/python3 ]] || { echo "SKIPPED: /usr/bin/python3 is not installed"; exit 77; }
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }
}
