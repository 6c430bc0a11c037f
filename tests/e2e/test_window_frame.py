# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The outer frame of the real program's window under openbox, on screens of several sizes and
scale factors, read from the X server: the client window's place and size widened by the frame
extents the window manager reports. The designed frame is 916 x 773 at 218, 146; where that
does not fit the available area, all of the frame must lie inside it, and fill it but for
rounding in each direction the designed frame does not fit."""
import math

import pytest

WITHIN = None
# screen, QT_SCALE_FACTOR, the frame (x, y, width, height), or WITHIN the available area
FRAMES = [
    ("1280x1024", "1", (218, 146, 916, 773)),
    ("1024x768", "1", (108, 0, 916, 768)),
    ("800x600", "1", (0, 0, 800, 600)),
    ("1280x720", "1", (218, 0, 916, 720)),
    ("1366x768", "1", (218, 0, 916, 768)),
    ("1280x1024", "2", WITHIN),
    ("1024x768", "2", WITHIN),
    ("1280x720", "1.25", WITHIN),
    ("1280x720", "1.5", WITHIN),
    ("1280x720", "2", WITHIN),
    ("1366x768", "1.25", WITHIN),
    ("1920x1080", "1.25", WITHIN),
    ("1920x1080", "1.5", WITHIN),
    ("1366x768", "1.75", WITHIN),
    ("1920x1080", "1.75", WITHIN),
    ("1366x768", "2.25", WITHIN),
    ("1920x1080", "2.25", WITHIN),
    ("2560x1440", "1.5", WITHIN),
    ("2560x1440", "2", WITHIN),
]


@pytest.mark.parametrize("screen, factor, expected", FRAMES, ids=[f"{s}@{f}" for s, f, _ in FRAMES])
def test_frame(x11, sheet, factor, expected):
    frame, area = sheet.frame(), x11.workarea()
    if expected is not WITHIN:
        assert frame == expected, f"frame {frame}, available area {area}"
        return
    fx, fy, fw, fh = frame
    ax, ay, aw, ah = area
    assert fx >= ax and fy >= ay and fx + fw <= ax + aw and fy + fh <= ay + ah, \
        f"the frame {frame} runs off the available area {area}"
    # Frame extents are known to the program only in whole scaled pixels, and at a fractional
    # factor it keeps one more in hand on each side: up to four scaled pixels short.
    f = float(factor)
    rounding = math.ceil(4 * f)
    assert int(916 * f) <= aw or fw >= aw - rounding, f"the frame {frame} is narrower than it need be in {area}"
    assert int(773 * f) <= ah or fh >= ah - rounding, f"the frame {frame} is lower than it need be in {area}"
