# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""What the end-to-end tests read of the running program on the
accessibility bus (AT-SPI): the program, its tree of controls, their state,
places and texts."""
import time

import pyatspi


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


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def extents(node):
    """The place of a control as (x, y, width, height), in the program's own pixels."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def text(node):
    return node.queryText().getText(0, -1)


def wait_for(condition, timeout=10.0):
    """Polls until the condition holds; False when it never does."""
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return False
