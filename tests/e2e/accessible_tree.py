# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Reads the running program's controls through the accessibility bus (AT-SPI)
and fails when a control a screen reader reaches has no name, or when an
overlay picture is unnamed or the help picture's legend is not told in words.
Usage: accessible_tree.py APPLICATION_NAME"""
import sys
import time

import pyatspi

INTERACTIVE = {"push button", "text", "radio button"}


def find_application(name, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("the program did not appear on the accessibility bus")
        return 1
    failures = []
    interactive = 0
    for node in nodes(app):
        if node.getRoleName() in INTERACTIVE:
            interactive += 1
            if not node.name.strip():
                failures.append(f"an unnamed {node.getRoleName()}")
    # An overlay is the panel that holds a "Вернуться" button; its picture is
    # the label that comes first in it.
    overlays = [n for n in nodes(app) if any(c is not None and c.name == "Вернуться" for c in n)]
    if len(overlays) != 2:
        failures.append(f"{len(overlays)} overlays found, not 2")
    pictures = [next(c for c in overlay if c is not None) for overlay in overlays]
    for picture in pictures:
        if not picture.name.strip():
            failures.append("an overlay picture without a name")
    described = [p for p in pictures if p.description]
    if len(described) != 1:
        failures.append("the help picture has no description")
    else:
        legend = described[0].description
        missing = [str(n) for n in range(1, 10) if f"{n} —" not in legend]
        if missing:
            failures.append("the help picture's description lacks items " + ", ".join(missing))
    print(f"{interactive} controls a screen reader reaches; pictures: " + "; ".join(p.name for p in pictures))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


sys.exit(main())
