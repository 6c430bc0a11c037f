#!/usr/bin/env bash
# Sourced by the end-to-end tests: starts a private X server with the openbox
# window manager and exports DISPLAY. Both end when the sourcing script exits.
# Usage: [XSESSION_SCREEN=WIDTHxHEIGHT] source xsession.sh   (default 1280x1024)

xsession_screen=${XSESSION_SCREEN:-1280x1024}
# Xvfb picks a free display itself and tells its number, so tests may run
# side by side.
xsession_fifo=$(mktemp -u)
mkfifo "$xsession_fifo"
Xvfb -displayfd 3 -screen 0 "${xsession_screen}x24" -nolisten tcp 3>"$xsession_fifo" >/dev/null 2>&1 &
xsession_xvfb=$!
read -r -t 10 xsession_number <"$xsession_fifo" || true
rm -f "$xsession_fifo"
[[ -n ${xsession_number:-} ]] || { echo "Xvfb did not start"; exit 1; }
xsession_display=":$xsession_number"
xsession_wm=""
xsession_home=$(mktemp -d) # openbox's, so it reads no user's configuration
xsession_cleanup() {
    [[ -n $xsession_wm ]] && kill "$xsession_wm" 2>/dev/null || true
    kill "$xsession_xvfb" 2>/dev/null || true
    rm -rf "$xsession_home"
}
trap xsession_cleanup EXIT
export DISPLAY=$xsession_display
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY"; exit 1; }

HOME=$xsession_home openbox --sm-disable >/dev/null 2>&1 &
xsession_wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "openbox did not start"; exit 1; }
