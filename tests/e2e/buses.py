# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""D-Bus session buses of the harness's own."""
import os
import signal
from pathlib import Path

import pytest

from processes import run
from waiting import require


class SessionBus:
    """A D-Bus session bus of its own, with a runtime folder of its own (where the accessibility
    bus it starts on demand puts its socket). .stop() and .resume() freeze and thaw it; .close()
    ends it with every service it started (they share its process group)."""

    def __init__(self, folder):
        require("dbus-daemon")
        self.runtime = Path(folder) / "runtime"
        self.runtime.mkdir(mode=0o700, parents=True, exist_ok=True)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(self.runtime))
        # The bus starts the accessibility bus with its own environment: without a display, so
        # that it never holds on to one test's X server.
        env.pop("DISPLAY", None)
        status, out, err = run(["dbus-daemon", "--session", "--fork", "--nopidfile", "--print-address=1",
                                "--print-pid=1", f"--address=unix:path={self.runtime}/bus"], env, timeout=20)
        lines = out.split()
        if status != 0 or len(lines) < 2:
            pytest.fail(f"the session bus did not start: {err}", pytrace=False)
        self.address, self.pid = lines[0], int(lines[1])
        self.env = {"DBUS_SESSION_BUS_ADDRESS": self.address}

    def stop(self):
        os.kill(self.pid, signal.SIGSTOP)

    def resume(self):
        os.kill(self.pid, signal.SIGCONT)

    def close(self):
        # Continued first: a stopped daemon (this bus, or an accessibility bus a test stopped)
        # would not act on SIGTERM, and would stay.
        for sent in (signal.SIGCONT, signal.SIGTERM):
            try:
                os.killpg(self.pid, sent)
            except ProcessLookupError:
                pass
