#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end: with a desktop running (Xvfb and openbox), a platform Qt has no plugin for is named
# in one line on standard error, with status 1, not taken for a missing desktop: a misspelt name
# and a Wayland plugin that is not installed. Without the Wayland plugin, a Wayland session that
# also offers X11 still starts the program there.
# Usage: platform_plugins.sh VELMORA
set -uo pipefail
velmora=$1
source "$(dirname "$0")/e2e_tools.sh"
e2e_require xdotool qtpaths6
source "$(dirname "$0")/xsession.sh"
failures=0

# A copy of the program that finds only the X11 and offscreen platform plugins, as on a system
# without Qt's Wayland plugin.
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
mkdir -p "$xsession_home/bin/plugins/platforms"
cp "$velmora" "$xsession_home/bin/velmora"
ln -s "$qt_plugins/platforms/libqxcb.so" "$qt_plugins/platforms/libqoffscreen.so" "$xsession_home/bin/plugins/platforms/"
printf '[Paths]\nPlugins = plugins\n' >"$xsession_home/bin/qt.conf"
no_wayland=$xsession_home/bin/velmora

refused() { # NAME PLUGIN COMMAND...: expects one line naming PLUGIN and status 1
    local name=$1 plugin=$2 stderr status lines
    shift 2
    stderr=$(ulimit -c 0; timeout 20 "$@" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$stderr" | grep -c .)
    if [[ $status -ne 1 || $lines -ne 1 || $stderr != "velmora: the Qt platform plugin \"$plugin\" is not installed"* ]]; then
        echo "FAIL $name: status $status, $lines line(s) on stderr:"
        printf '%s\n' "$stderr" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name: $stderr"
    fi
}

refused "QT_QPA_PLATFORM=bogus" bogus env QT_QPA_PLATFORM=bogus "$velmora"
refused "-platform bogus" bogus env -u QT_QPA_PLATFORM "$velmora" -platform bogus
refused "QT_QPA_PLATFORM=wayland without the plugin" wayland \
    env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$xsession_home" "$no_wayland"

# Qt tries Wayland first in a Wayland session, then X11.
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$xsession_home" \
    "$no_wayland" 2>/dev/null &
app=$!
trap 'kill "$app" 2>/dev/null; xsession_cleanup' EXIT
if timeout 20 xdotool search --sync --onlyvisible --pid "$app" >/dev/null; then
    echo "ok   a Wayland session without the plugin: the window is up on X11"
else
    echo "FAIL a Wayland session without the plugin: no window on X11"
    failures=$((failures + 1))
fi
exit $((failures > 0))
