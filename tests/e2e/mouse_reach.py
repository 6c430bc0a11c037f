# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Reaches every control of the running program with the mouse alone, as a
user on a small or scaled screen would: reads the controls' places through
the accessibility bus (AT-SPI, in the program's own pixels, which the scale
factor turns into the screen's), rolls the real mouse wheel (xdotool) to
bring each into view, opens both overlays with a click, closes each with a
click on its "Вернуться", and ends the program with a click on "Х".
Fails naming every control the mouse cannot reach.
Usage: mouse_reach.py APPLICATION_NAME SCALE_FACTOR"""
import subprocess
import sys
import time


from sheet_bus import extents, find_application, nodes, showing

INTERACTIVE = {"push button", "text", "radio button"}
WHEEL = {"up": 4, "down": 5, "left": 6, "right": 7}


def contains(outer, inner):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def middle(rect):
    x, y, w, h = rect
    return (x + w / 2, y + h / 2)


class Sheet:
    def __init__(self, app, factor):
        self.factor = factor
        # The controls are made once, with the window: the tree is read once.
        everything = list(nodes(app))
        # The sheet is the area that holds the panels; what of it is seen is its parent.
        self.client = next(n for n in everything if any(c is not None and c.getRoleName() == "frame" for c in n))
        self.viewport = self.client.parent
        self.window = next(n for n in everything if n.name == "Velmora")
        self.sheet = list(nodes(self.client))
        self.bars = [n for n in everything if n.getRoleName() == "scroll bar"]

    def controls(self):
        return [n for n in self.sheet if n.getRoleName() in INTERACTIVE and showing(n)]

    def named(self, name):
        return [n for n in self.sheet if n.name == name and showing(n)]

    def scroll_bars(self):
        bars = {}
        for n in self.bars:
            if showing(n):
                _, _, w, h = extents(n)
                bars["vertical" if h > w else "horizontal"] = n
        return bars

    def in_view(self, node):
        view = extents(self.viewport)
        place = extents(node)
        if place[2] > view[2] or place[3] > view[3]:
            x, y = middle(place)
            return contains(view, (x, y, 0, 0))
        return contains(view, place)

    def screen_point(self, rect):
        x, y = middle(rect)
        return round(x * self.factor), round(y * self.factor)

    def click(self, node):
        x, y = self.screen_point(extents(node))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def roll(self, direction):
        """One notch of the wheel over the middle of the seen sheet; False at the end."""
        bar = self.scroll_bars().get("vertical" if direction in ("up", "down") else "horizontal")
        if bar is None:
            return False
        value = bar.queryValue()
        before = value.currentValue
        limit = value.maximumValue if direction in ("down", "right") else value.minimumValue
        if before == limit:
            return False
        x, y = self.screen_point(extents(self.viewport))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(WHEEL[direction])], check=True)
        for _ in range(100):
            if bar.queryValue().currentValue != before:
                return True
            time.sleep(0.1)
        raise RuntimeError(f"the wheel ({direction}) does not move the sheet")

    def visit(self, look):
        """Calls look() at every place the wheel brings the sheet to; stops when it returns True."""
        while self.roll("up") or self.roll("left"):
            pass
        while True:
            if look():
                return True
            while self.roll("right"):
                if look():
                    return True
            while self.roll("left"):
                pass
            if not self.roll("down"):
                return False


def open_and_close(sheet, opener, failures):
    """Clicks the opener where it comes into view, then the overlay's "Вернуться"."""

    def open_it():
        buttons = sheet.named(opener)
        if buttons and sheet.in_view(buttons[0]):
            sheet.click(buttons[0])
            for _ in range(100):
                if sheet.named("Вернуться"):
                    return True
                time.sleep(0.1)
            failures.append(f"a click on {opener} opens no overlay")
            return True
        return False

    before = len(failures)
    if not sheet.visit(open_it):
        failures.append(f"the mouse cannot reach {opener}")
    if len(failures) > before:
        return

    def close_it():
        back = sheet.named("Вернуться")
        if len(back) != 1:
            failures.append(f"{len(back)} overlays open after {opener}")
            return True
        if sheet.in_view(back[0]):
            sheet.click(back[0])
            for _ in range(100):
                if not sheet.named("Вернуться"):
                    return True
                time.sleep(0.1)
            failures.append(f"a click on the overlay's Вернуться ({opener}) does not close it")
            return True
        return False

    if not sheet.visit(close_it):
        failures.append(f"the mouse cannot reach the Вернуться of the overlay of {opener}")


def main():
    app = find_application(sys.argv[1])
    factor = float(sys.argv[2])
    if app is None:
        print("the program did not appear on the accessibility bus")
        return 1
    sheet = Sheet(app, factor)
    failures = []

    # A vertical scroll bar only where the sheet (721 px high) does not fit the window.
    inside = extents(sheet.window)
    bars = sheet.scroll_bars()
    print(f"inside {inside[2]} x {inside[3]}, scroll bars: {', '.join(sorted(bars)) or 'none'}")
    if ("vertical" in bars) != (inside[3] < 721):
        failures.append(f"a vertical scroll bar {'shown' if 'vertical' in bars else 'missing'} at {inside[3]} px")

    controls = sheet.controls()
    reached = set()

    def look():
        for i, control in enumerate(controls):
            if i not in reached and sheet.in_view(control):
                reached.add(i)
        return len(reached) == len(controls)

    sheet.visit(look)
    for i, control in enumerate(controls):
        if i not in reached:
            failures.append(f"the mouse cannot reach {control.getRoleName()} '{control.name}'")
    print(f"{len(reached)} of {len(controls)} controls reached by the wheel")

    for opener in ("Справка", "О программе"):
        open_and_close(sheet, opener, failures)

    def close_program():
        button = sheet.named("Закрыть программу")
        if button and sheet.in_view(button[0]):
            sheet.click(button[0])
            return True
        return False

    if not sheet.visit(close_program):
        failures.append("the mouse cannot reach Х")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


sys.exit(main())
