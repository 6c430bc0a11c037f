# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""On small and scaled screens, the real program under openbox is worked with the mouse alone,
as a user would: every control is brought into view with the real wheel, both overlays are
opened and closed by clicks, and a click on "Х" ends the program. The controls' places are read
through the accessibility bus, in the program's own pixels, which the scale factor turns into
the screen's."""
import pytest

from accessibility import INTERACTIVE
from waiting import expect, wait_for

WHEEL = {"up": 4, "down": 5, "left": 6, "right": 7}
# The sheet's designed height: a vertical scroll bar only where the window's inside is lower.
SHEET_HEIGHT = 721


def contains(outer, inner):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def centre(rect):
    x, y, w, h = rect
    return (x + w / 2, y + h / 2)


class Mouse:
    """The sheet as the mouse reaches it: what is in view, the wheel, clicks."""

    def __init__(self, x11, reader, factor):
        self.x11, self.reader, self.factor = x11, reader, factor
        # The controls are made once, with the window: the tree is read once.
        everything = list(reader.nodes())
        # The sheet is the area that holds the panels; what of it is seen is its parent.
        self.client = next(n for n in everything if any(c is not None and c.getRoleName() == "frame" for c in n))
        self.viewport = self.client.parent
        self.window = next(n for n in everything if n.name == "Velmora")
        self.sheet = list(reader.nodes(self.client))
        self.by_name = {}
        for node in self.sheet:
            self.by_name.setdefault(node.name, []).append(node)
        self.bars = [n for n in everything if n.getRoleName() == "scroll bar"]
        # The window keeps its size: the bars shown now are shown throughout.
        self.shown_bars = self.scroll_bars()

    def controls(self):
        return [n for n in self.sheet if n.getRoleName() in INTERACTIVE and self.reader.showing(n)]

    def named(self, name):
        return [n for n in self.by_name.get(name, []) if self.reader.showing(n)]

    def scroll_bars(self):
        bars = {}
        for n in self.bars:
            if self.reader.showing(n):
                _, _, w, h = self.reader.extents(n)
                bars["vertical" if h > w else "horizontal"] = n
        return bars

    def in_view(self, node, view=None):
        view = view or self.reader.extents(self.viewport)
        place = self.reader.extents(node)
        if place[2] > view[2] or place[3] > view[3]:
            return contains(view, (*centre(place), 0, 0))
        return contains(view, place)

    def click(self, node):
        x, y = centre(self.reader.extents(node))
        self.x11.click_at(round(x * self.factor), round(y * self.factor))

    def roll(self, direction):
        """One notch of the wheel over the middle of the seen sheet; False at the end."""
        bar = self.shown_bars.get("vertical" if direction in ("up", "down") else "horizontal")
        if bar is None:
            return False
        value = bar.queryValue()
        before = value.currentValue
        if before == (value.maximumValue if direction in ("down", "right") else value.minimumValue):
            return False
        x, y = centre(self.reader.extents(self.viewport))
        self.x11.click_at(round(x * self.factor), round(y * self.factor), WHEEL[direction])
        if not wait_for(lambda: bar.queryValue().currentValue != before, 10, 0.01):
            pytest.fail(f"the wheel ({direction}) does not move the sheet", pytrace=False)
        return True

    def visit(self, look):
        """Calls look() at every place the wheel brings the sheet to, row by row and to and fro
        along each; stops when it returns True."""
        while self.roll("up") or self.roll("left"):
            pass
        along = "right"
        while True:
            if look():
                return True
            while self.roll(along):
                if look():
                    return True
            if not self.roll("down"):
                return False
            along = "left" if along == "right" else "right"

    def click_when_in_view(self, name, then=None):
        """Brings the control into view and clicks it; then() is waited for after the click."""

        def look():
            found = self.named(name)
            if found and self.in_view(found[0]):
                self.click(found[0])
                return True
            return False

        assert self.visit(look), f"the mouse cannot reach {name}"
        if then is not None:
            expect(then, f"a click on {name} did not do its work")


SCREENS = [("1280x1024", "1"), ("1280x720", "1"), ("1366x768", "1"), ("1280x720", "1.25"), ("1920x1080", "1.25"),
           ("1280x720", "1.5"), ("1920x1080", "1.5"), ("1280x720", "2"), ("2560x1440", "2")]


@pytest.mark.parametrize("screen, factor", SCREENS, ids=[f"{s}@{f}" for s, f in SCREENS])
def test_mouse_alone(x11, sheet, reader, factor):
    mouse = Mouse(x11, reader, float(factor))
    inside = reader.extents(mouse.window)
    bars = mouse.shown_bars
    assert ("vertical" in bars) == (inside[3] < SHEET_HEIGHT), \
        f"a vertical scroll bar {'shown' if 'vertical' in bars else 'missing'} at {inside[3]} px"

    controls, reached = mouse.controls(), set()

    def look():
        view = reader.extents(mouse.viewport)
        reached.update(i for i, control in enumerate(controls) if i not in reached and mouse.in_view(control, view))
        return len(reached) == len(controls)

    mouse.visit(look)
    unreached = [f"{c.getRoleName()} {c.name!r}" for i, c in enumerate(controls) if i not in reached]
    assert not unreached, f"the mouse cannot reach {unreached}"

    for opener in ("Справка", "О программе"):
        mouse.click_when_in_view(opener, then=lambda: mouse.named("Вернуться"))
        assert len(mouse.named("Вернуться")) == 1, f"more than one overlay open after {opener}"
        mouse.click_when_in_view("Вернуться", then=lambda: not mouse.named("Вернуться"))
    mouse.click_when_in_view("Закрыть программу")
    assert sheet.process.wait(10) == 0
