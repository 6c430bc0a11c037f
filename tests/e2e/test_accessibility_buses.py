# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""The accessibility bus (the second D-Bus daemon at-spi-bus-launcher starts) stopped with
SIGSTOP while the session bus runs: the window still appears under openbox and answers, and one
line on standard error says that the program runs without accessibility and why. Started plainly
(Qt's bridge then asks for the bus's address at once: on the root window, or of the session bus),
and with a screen reader on (Qt's variable, or the desktop's setting, which Qt reads later in the
event loop). With the bus running nothing is said."""
import os
import re
import signal
from pathlib import Path

import pytest
from buses import SessionBus
from processes import run
from waiting import require

SILENT = ("velmora: the accessibility bus did not answer within 1 s; starting without accessibility, "
          "so screen readers cannot read the window")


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


# name, the program's own environment ({address}: the accessibility bus's), whether the desktop's screen reader setting is on, whether
# the root window names the bus (as at-spi-bus-launcher does on an X11 desktop), whether the bus is
# stopped, and what standard error says of accessibility.
CASES = [
    ("plain", {}, False, True, True, [SILENT]),
    ("plain, bus found on the session bus", {}, False, False, True, [SILENT]),
    ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, False, True, True, [SILENT]),
    # The bus named to the program itself, which Qt then takes without asking the session bus.
    ("AT_SPI_BUS_ADDRESS", {"AT_SPI_BUS_ADDRESS": "{address}"}, False, False, True, [SILENT]),
    ("screen reader on", {}, True, False, True, [SILENT]),
    ("screen reader on, bus running", {}, True, True, False, []),
]


@pytest.mark.parametrize("name, env, reader, on_root, stopped, said", CASES, ids=[c[0] for c in CASES])
def test_accessibility_bus(x11, tmp_path, velmora, program_env, name, env, reader, on_root, stopped, said):
    require("dbus-send")
    if not Path("/usr/share/dbus-1/services/org.a11y.Bus.service").exists():
        pytest.skip("not installed: at-spi2-core (/usr/share/dbus-1/services/org.a11y.Bus.service)")
    bus = SessionBus(tmp_path)
    daemon = None
    try:
        address, daemon = accessibility_daemon(bus)
        if on_root:
            x11.tool("xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address)
        if reader:
            bus_send(bus, "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                     "string:ScreenReaderEnabled", "variant:boolean:true")
        if stopped:
            os.kill(daemon, signal.SIGSTOP)
        own = {name: value.format(address=address) for name, value in env.items()}
        program = x11.start([velmora], dict(program_env, **bus.env, **own), name="velmora")
        sheet = x11.window(program, timeout=10).settled()
        # The window answers: "Х" ends the program.
        assert sheet.close() == 0
        assert [line for line in program.stderr.splitlines() if "accessib" in line] == said
    finally:
        if daemon is not None:
            os.kill(daemon, signal.SIGCONT)
        bus.close()
