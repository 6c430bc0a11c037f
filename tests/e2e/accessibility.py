# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The accessibility bus (AT-SPI), read as a screen reader reads it."""
import os

import pytest

from waiting import expect, require_file, require_module


class Accessibility:
    """The accessibility bus (AT-SPI) of a session bus, read from this process with pyatspi."""

    def __init__(self, bus):
        require_file("/usr/share/dbus-1/services/org.a11y.Bus.service", "at-spi2-core")
        # pyatspi finds its bus through the environment when first imported.
        os.environ.update(bus.env)
        require_module("pyatspi", "python3-pyatspi")
        import pyatspi

        self.pyatspi = pyatspi
        self.bus = bus
        # What the program needs to be read: the bus, and Qt's bridge on without a desktop asking.
        self.env = dict(bus.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def application(self, process, timeout=20.0):
        """The running program's accessible tree, once it is on the bus."""

        def found():
            if not process.running():
                pytest.fail(f"the program ended; it said:\n{process.stderr}", pytrace=False)
            for app in self.pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == process.pid and app.childCount:
                        return app
                except Exception:
                    continue
            return None

        return Application(self, expect(found, "the program did not appear on the accessibility bus", timeout))


# Roles of the controls a user works.
INTERACTIVE = {"push button", "text", "radio button"}


class Application:
    """A running program as a screen reader reads it: its controls by accessible name."""

    def __init__(self, atspi, app):
        self.pyatspi, self.app = atspi.pyatspi, app

    def nodes(self, node=None):
        node = self.app if node is None else node
        yield node
        for child in node:
            if child is not None:
                yield from self.nodes(child)

    def all_named(self, name, node=None):
        return [n for n in self.nodes(node) if n.name == name]

    def named(self, name):
        found = self.all_named(name)
        if not found:
            pytest.fail(f"no control named {name!r} on the accessibility bus", pytrace=False)
        return found[0]

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self, node):
        return node.getState().contains(self.pyatspi.STATE_FOCUSED)

    @staticmethod
    def extents(node):
        """A control's place (x, y, width, height), in the program's own pixels."""
        e = node.queryComponent().getExtents(0)  # DESKTOP_COORDS
        return (e.x, e.y, e.width, e.height)

    @staticmethod
    def text(node):
        return node.queryText().getText(0, -1)

    @staticmethod
    def set_text(node, value):
        node.queryEditableText().setTextContents(value)

    @staticmethod
    def press(node):
        """The control's own action: Press for a button, Toggle for a radio button."""
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Toggle" if "Toggle" in names else "Press"))
