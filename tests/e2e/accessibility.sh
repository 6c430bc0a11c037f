#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: the real program under openbox, read through the accessibility
# bus (AT-SPI) of a session bus of its own, as a screen reader reads it.
# Usage: accessibility.sh VELMORA
set -euo pipefail
velmora=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/e2e_tools.sh"
e2e_require Xvfb openbox xprop
e2e_require_atspi

e2e_in_session_bus "$@"

source "$here/xsession.sh"
export XDG_RUNTIME_DIR=$xsession_home
app=""
trap '[[ -n $app ]] && kill "$app" 2>/dev/null; xsession_cleanup' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$velmora" &
app=$!
/usr/bin/python3 "$here/accessible_tree.py" "$(basename "$velmora")"
