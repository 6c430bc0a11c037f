# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""A bus that does not answer (its daemon stopped with SIGSTOP) must not keep the window from
appearing under openbox: the window still appears and answers, and one line on standard error
says that the program runs without accessibility and which bus was silent. The session bus
stopped; or the accessibility bus (the second D-Bus daemon at-spi-bus-launcher starts) stopped
while the session bus runs, with the program started plainly (Qt's bridge then asks for the bus's
address at once: on the root window, or of the session bus), and with a screen reader on (Qt's
variable, or the desktop's setting, which Qt reads later in the event loop); or a bus that only
the root window names, the session bus having no org.a11y.Bus (a program started as another user,
or after the launcher has gone), which Qt's bridge connects to on X11 all the same. With every bus
running nothing is said."""
import os
import re
import signal
from dataclasses import dataclass, field
from pathlib import Path

import pytest

from buses import SessionBus
from processes import run
from waiting import require, require_file


def silent(bus):
    return (f"velmora: {bus} did not answer within 1 s; starting without accessibility, so screen readers cannot "
            "read the window")


@dataclass
class Case:
    name: str
    said: list  # the lines of standard error that speak of accessibility
    stopped: str = None  # "session" or "accessibility": that bus's daemon stopped before the program starts
    accessibility_bus: bool = True  # started on the session bus first, as a desktop starts it
    env: dict = field(default_factory=dict)  # the program's own ({address}: the accessibility bus's)
    reader: bool = False  # the desktop's screen reader setting on
    on_root: bool = False  # the root window names the bus, as at-spi-bus-launcher does on an X11 desktop
    # (without the session bus's accessibility bus: a daemon of its own, which only the root window names)


CASES = [
    Case("session bus answers", [], accessibility_bus=False),
    Case("session bus stopped", [silent("the session bus")], stopped="session", accessibility_bus=False),
    Case("plain", [silent("the accessibility bus")], stopped="accessibility", on_root=True),
    Case("plain, bus found on the session bus", [silent("the accessibility bus")], stopped="accessibility"),
    Case("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", [silent("the accessibility bus")], stopped="accessibility",
         env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, on_root=True),
    # The bus named to the program itself, which Qt then takes without asking the session bus.
    Case("AT_SPI_BUS_ADDRESS", [silent("the accessibility bus")], stopped="accessibility",
         env={"AT_SPI_BUS_ADDRESS": "{address}"}),
    Case("screen reader on", [silent("the accessibility bus")], stopped="accessibility", reader=True),
    Case("screen reader on, bus running", [], reader=True, on_root=True),
    Case("root window only, plain", [silent("the accessibility bus")], stopped="accessibility",
         accessibility_bus=False, on_root=True),
    Case("root window only, QT_LINUX_ACCESSIBILITY_ALWAYS_ON", [silent("the accessibility bus")],
         stopped="accessibility", accessibility_bus=False, on_root=True,
         env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}),
    Case("root window only, bus running", [], accessibility_bus=False, on_root=True,
         env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}),
]


def bus_send(bus, *arguments):
    status, out, err = run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", *arguments],
                           dict(os.environ, **bus.env), timeout=20)
    assert status == 0, f"dbus-send {' '.join(arguments)}: {err}"
    return out


def accessibility_daemon(bus):
    """Starts the accessibility bus on the session bus: its address and its daemon's pid."""
    address = re.search(r'string "([^"]*)"', bus_send(bus, "/org/a11y/bus", "org.a11y.Bus.GetAddress")).group(1)
    launcher = int(re.search(r"uint32 (\d+)", run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
         "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.a11y.Bus"],
        dict(os.environ, **bus.env))[1]).group(1))
    children = [int(p.name) for p in Path("/proc").iterdir() if p.name.isdigit()
                and _parent(p) == launcher and (p / "comm").read_text().strip() == "dbus-daemon"]
    assert len(children) == 1, f"at-spi-bus-launcher {launcher} has {len(children)} bus daemons"
    return address, children[0]


def _parent(proc):
    try:
        return int((proc / "stat").read_text().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return None


@pytest.mark.parametrize("case", CASES, ids=[c.name for c in CASES])
def test_a_silent_bus(x11, velmora, program_env, bus, tmp_path, case):
    address, daemon, own_daemon = "", None, None
    try:
        if case.accessibility_bus:
            require("dbus-send")
            require_file("/usr/share/dbus-1/services/org.a11y.Bus.service", "at-spi2-core")
            address, daemon = accessibility_daemon(bus)
        elif case.on_root:
            # Any bus daemon stands in for the accessibility bus: the program only connects to it.
            (tmp_path / "root").mkdir()
            own_daemon = SessionBus(tmp_path / "root")
            address, daemon = own_daemon.address, own_daemon.pid
        if case.on_root:
            x11.tool("xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address)
        if case.reader:
            bus_send(bus, "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                     "string:ScreenReaderEnabled", "variant:boolean:true")
        if case.stopped == "session":
            bus.stop()
        elif case.stopped == "accessibility":
            os.kill(daemon, signal.SIGSTOP)
        own = {name: value.format(address=address) for name, value in case.env.items()}
        program = x11.start([velmora], dict(program_env, **bus.env, **own), name="velmora")
        # The window answers: "Х" ends the program.
        assert x11.window(program, timeout=10).settled().close() == 0
        assert [line for line in program.stderr.splitlines() if "accessib" in line] == case.said, program.stderr
        if case.on_root:
            # Read, not taken: the desktop's later programs still find their bus there.
            found = x11.root_property("AT_SPI_BUS")
            assert (found.decode() if isinstance(found, bytes) else found) == address
    finally:
        if daemon is not None:
            os.kill(daemon, signal.SIGCONT)
        if own_daemon is not None:
            own_daemon.close()
