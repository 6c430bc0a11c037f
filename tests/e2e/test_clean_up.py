# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""What an X session of the harness starts ends with it, so that runs leave nothing behind: the
program, killed as a failing test's teardown kills it, is on the session's own bus (not on one
libdbus would launch for it, which would outlive it), and that bus ends with the session, with
the accessibility bus it started as a desktop does, also when a test left that one stopped."""
import os
import signal
from pathlib import Path

import pytest

from processes import run
from waiting import expect, require, require_file, wait_for
from xsession import XSession


def environment(pid):
    try:
        return dict(entry.split("=", 1) for entry in Path(f"/proc/{pid}/environ").read_text(errors="replace")
                    .split("\0") if "=" in entry)
    except OSError:
        return {}


def started_for(folder):
    """The running processes (not zombies) whose environment or command line names the folder."""
    found = []
    for proc in Path("/proc").iterdir():
        try:
            if not proc.name.isdigit() or proc.name == str(os.getpid()):
                continue
            if (proc / "stat").read_text().rsplit(")", 1)[1].split()[0] == "Z":
                continue
            said = (proc / "environ").read_bytes() + (proc / "cmdline").read_bytes()
            if str(folder).encode() in said:
                found.append(f"{proc.name} {(proc / 'comm').read_text().strip()}")
        except OSError:
            continue
    return found


def accessibility_daemon(session):
    """The accessibility bus's daemon, which at-spi-bus-launcher starts on the session's bus."""
    daemons = [int(n.split()[0]) for n in started_for(session.folder) if n.endswith(" dbus-daemon")]
    return next((pid for pid in daemons if pid != session.bus.pid), None)


@pytest.mark.parametrize("stopped", [False, True], ids=["running", "accessibility bus stopped"])
def test_an_x_session_leaves_nothing_running(tmp_path, velmora, stopped):
    require("dbus-send")
    require_file("/usr/share/dbus-1/services/org.a11y.Bus.service", "at-spi2-core")
    session = XSession(tmp_path)
    try:
        status, _, err = run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"], session.env, timeout=20)
        assert status == 0, f"the accessibility bus did not start: {err}"
        program = session.start([velmora], {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                                name="velmora")
        session.window(program).settled()
        assert environment(program.pid).get("DBUS_SESSION_BUS_ADDRESS") == session.bus.address, \
            "the program is not on the session's own bus"
        daemon = expect(lambda: accessibility_daemon(session), "no accessibility bus runs")
        if stopped:
            os.kill(daemon, signal.SIGSTOP)
        program.stop()
    finally:
        session.close()
    left = [None]

    def gone():
        left[0] = started_for(tmp_path)
        return not left[0]

    wait_for(gone, 10)
    assert not left[0], f"left running after the session: {left[0]}"
