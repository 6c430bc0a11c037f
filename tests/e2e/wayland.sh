#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
# End-to-end on Wayland: a headless weston (software rendering, a socket and a runtime folder of
# its own) runs the real program natively (QT_QPA_PLATFORM=wayland); wayland.py checks the
# sheet in weston's own screenshots, settles it through the accessibility bus of a session bus
# of its own and closes it with "Х", which must end the program with status 0.
# Usage: wayland.sh VELMORA PIXELCOUNT QT_WAYLAND_PLUGIN OUTDIR
#        wayland.sh --shoot FILE   (within the test: weston's screenshot of its output)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ $1 == --shoot ]]; then
    # weston-screenshooter names its file itself, in the current folder.
    shots=$(mktemp -d)
    (cd "$shots" && weston-screenshooter >/dev/null 2>&1)
    mv "$shots"/*.png "$2"
    rm -rf "$shots"
    exit 0
fi

velmora=$1 pixelcount=$2 plugin=$3 outdir=$4
source "$here/e2e_tools.sh"
e2e_require weston weston-screenshooter dbus-run-session
e2e_require_atspi
[[ -e $plugin ]] || { echo "SKIPPED: Qt's Wayland platform plugin (qt6-wayland) is not installed"; exit 77; }
mkdir -p "$outdir"

e2e_in_session_bus "$@"

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=velmora-wayland
weston="" app=""
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null
    [[ -n $weston ]] && kill "$weston" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
# --debug lets weston-screenshooter take screenshots.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --debug --no-config --log="$runtime/weston.log" &
weston=$!
for _ in $(seq 100); do
    [[ -S $runtime/$WAYLAND_DISPLAY ]] && break
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.1
done
[[ -S $runtime/$WAYLAND_DISPLAY ]] || { echo "weston did not start:"; cat "$runtime/weston.log"; exit 1; }

# Mesa unloads its EGL driver before a sanitized build's leak check, which then sees the driver's
# allocations only in full stacks, where the suppressions (tests/support/SanitizerOptions.cpp) find libEGL_mesa.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0 \
    LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland "$velmora" 2>"$runtime/velmora.log" &
app=$!
/usr/bin/python3 "$here/wayland.py" "$(basename "$velmora")" "$0" "$pixelcount" "$outdir" \
    || { echo "the program's messages:"; cat "$runtime/velmora.log"; exit 1; }
status=0 # the last press was on "Х"
timeout 10 tail --pid="$app" -f /dev/null || { echo "the program did not end"; exit 1; }
wait "$app" || status=$?
app=""
echo "exit code $status"
((status == 0)) || cat "$runtime/velmora.log"
exit "$status"
