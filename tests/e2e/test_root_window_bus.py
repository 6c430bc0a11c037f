# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""An accessibility bus that only the root window names (its AT_SPI_BUS property, as a desktop
started as another user, or after its launcher has gone, leaves it) and whose daemon is stopped
with SIGSTOP, while the session bus runs without an org.a11y.Bus: Qt's bridge connects to it
on X11 all the same. The window still appears under openbox and answers, started plainly and
with a screen reader's variable, and one line says that the program runs without
accessibility. With that bus running nothing is said."""
import pytest

from buses import SessionBus

SILENT = ("velmora: the accessibility bus did not answer within 1 s; starting without accessibility, "
          "so screen readers cannot read the window")

# name, the program's own environment, whether the bus is stopped, what standard error says.
CASES = [
    ("plain", {}, True, [SILENT]),
    ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, True, [SILENT]),
    ("running", {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, False, []),
]


@pytest.mark.parametrize("name, env, stopped, said", CASES, ids=[c[0] for c in CASES])
def test_a_bus_named_on_the_root_window(x11, tmp_path, velmora, program_env, bus, name, env, stopped, said):
    # Any bus daemon stands in for the accessibility bus: the program only connects to it.
    (tmp_path / "root").mkdir()
    named = SessionBus(tmp_path / "root")
    try:
        x11.tool("xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", named.address)
        if stopped:
            named.stop()
        program = x11.start([velmora], dict(program_env, **bus.env, **env), name="velmora")
        sheet = x11.window(program, timeout=10).settled()
        assert sheet.close() == 0
        assert [line for line in program.stderr.splitlines() if "accessib" in line] == said
    finally:
        named.close()
