#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests before they start anything. Each check ends
# the test with status 77, which CTest reports as skipped, and names what is
# missing; scripts/setup installs all of it.
#   require COMMAND...          programs on PATH
#   require_python PYTHON MODULE...  modules that interpreter imports
#   require_file PATH...        files that must exist

require_skip() {
    echo "SKIPPED: not installed: $* (scripts/setup installs it)"
    exit 77
}

require() {
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || require_skip "${missing[@]}"
}

require_python() {
    local python=$1 missing=() module
    shift
    require "$python"
    for module in "$@"; do
        "$python" -c "import $module" >/dev/null 2>&1 || missing+=("$python module $module")
    done
    ((${#missing[@]} == 0)) || require_skip "${missing[@]}"
}

require_file() {
    local missing=() file
    for file in "$@"; do
        [[ -e $file ]] || missing+=("$file")
    done
    ((${#missing[@]} == 0)) || require_skip "${missing[@]}"
}
