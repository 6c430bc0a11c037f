#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Sourced by the package tests before they start anything: ends the test with
# status 77, which CTest reports as skipped, naming every program that is
# missing (scripts/setup test installs them all).
# Usage: source require.sh; e2e_require TOOL...

e2e_require() {
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if ((${#missing[@]} > 0)); then
        echo "SKIPPED: not installed: ${missing[*]}"
        exit 77
    fi
}
