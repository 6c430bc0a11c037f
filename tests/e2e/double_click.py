# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Double-clicks button 1 where the pointer is, and confirms from the X
server's own times that the two presses make a double click.

xdotool sends each press and release on its own with a pause between
them; on a busy machine the server can stamp the second press more than a
double-click interval after the first, and the program then rightly sees
two single clicks. Here the four events go to the server in one write, so
it stamps them together. The presses' times are read back as raw input
events (which any client may watch on the root window); when they lie an
interval or more apart, what was sent was no double click: that is said,
and the status is 2, never taken for the program's fault.
Usage: double_click.py (on $DISPLAY)"""
import sys

from Xlib import X, display
from Xlib.ext import ge, xinput, xtest
from Xlib.protocol import rq

# Qt's double-click interval on X11 when no desktop settings say otherwise.
INTERVAL_MS = 400

# The head of every raw input event: who, when, which button.
RawEventHead = rq.Struct(
    rq.Card16("deviceid"),
    rq.Card32("time"),
    rq.Card32("detail"),
)


def main():
    d = display.Display()
    opcode = d.query_extension("XInputExtension").major_opcode
    for raw in (xinput.RawButtonPress, xinput.RawButtonRelease):
        d.ge_add_event_data(opcode, raw, RawEventHead)
    d.screen().root.xinput_select_events([(xinput.AllMasterDevices, xinput.RawButtonPressMask)])
    d.sync()
    for _ in range(2):
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    presses = []
    while len(presses) < 2:
        event = d.next_event()
        if event.type == ge.GenericEventCode and event.extension == opcode and event.evtype == xinput.RawButtonPress:
            presses.append(event.data.time)
    gap = (presses[1] - presses[0]) & 0xFFFFFFFF
    if gap >= INTERVAL_MS:
        print(f"the double click's presses came {gap} ms apart, not within {INTERVAL_MS} ms: no double click was sent")
        return 2
    return 0


sys.exit(main())
