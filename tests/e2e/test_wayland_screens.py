# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The window on Wayland screens, in a headless weston with its desktop shell's panel: all of
it lies on the output below the panel, as weston's own scene graph places it, so that the
title bar and the sheet's bottom (row 7, the overlays' "Вернуться") can be reached. Wayland
tells a program no work area: where the designed window does not fit, the program asks to be
maximized, and the compositor fits it; where it fits, it keeps its designed size."""
import pytest

from waiting import expect, require_file

WINDOW = "top-level window 'Velmora'"

# weston's output and scale, the program's own scale factor, and whether the designed window
# (916 x 773 with its frame) fits the output below the panel.
SCREENS = [
    ("1280x720", "1", "1", False),
    ("800x600", "1", "1", False),
    ("1920x1080", "1", "1.5", False),
    ("1280x720", "2", "1", False),
    ("1280x1024", "1", "1", True),
]


@pytest.mark.parametrize("screen, output_scale, factor, fits", SCREENS,
                         ids=[f"{s}@{o}x{f}" for s, o, f, _ in SCREENS])
def test_the_window_lies_below_the_panel(weston, velmora, given, shots, screen, output_scale, factor, fits):
    require_file(given("wayland_plugin"), "Qt's Wayland platform plugin (qt6-wayland)")
    width, height = (int(n) for n in screen.split("x"))
    program = weston.start([velmora], {"QT_SCALE_FACTOR": factor, "LANG": "C.UTF-8"}, name="velmora")
    last = [None]

    def placed():
        # The same place twice in a row: the first configure may be followed by another.
        views = weston.views(WINDOW)
        same = bool(views) and views == last[0]
        last[0] = views
        return same

    expect(placed, lambda _: f"no window placed by weston; the program said:\n{program.stderr}", 20)
    weston.screenshot(shots / f"wayland-{screen}-scale{output_scale}-factor{factor}.png")
    (x, y, x2, y2), = weston.views(WINDOW)
    (_, _, _, panel), = weston.views("panel")
    print(f"{screen} at {output_scale}, factor {factor}: the window at {x},{y} to {x2},{y2}, the panel to {panel}")
    # Qt rounds its surface to whole pixels of its own scale factor: at 1.5, one weston pixel.
    rounding = 0 if float(factor).is_integer() else 1
    assert x >= 0 and y >= panel and x2 <= width + rounding and y2 <= height + rounding, \
        f"the window at {x},{y} to {x2},{y2} is not all on the {screen} output below the panel"
    if fits:
        assert x2 - x < width and y2 - y < height - panel, "a window that fits is not to be maximized"
    else:
        assert (x, y, x2) == (0, panel, width) and y2 >= height - rounding, "not fitted to the work area"
    assert program.running()
