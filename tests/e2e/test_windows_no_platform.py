# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""On Windows, under Wine in Xvfb with openbox: the portable ZIP unpacked without its platforms
folder. The program must say so in one box of its own, titled "Velmora" (not Qt's "reinstall"
box, titled "velmora"), and end with status 1 once it is answered. The host's fonts stay
visible here: Wine draws its own boxes only in a system font."""
import pytest

from harness import unpack_portable


@pytest.mark.host_fonts
def test_missing_platform_plugin(x11, wine, given, shots):
    program = unpack_portable(given("portable_zip"), wine.folder)
    for plugin in (program / "platforms").iterdir():
        plugin.unlink()
    (program / "platforms").rmdir()
    process = wine.start(["velmora.exe"], cwd=program)
    box = x11.window(process, name="^[Vv]elmora$", timeout=60, by_pid=False)
    expected = lambda: box.text("_NET_WM_NAME") == "Velmora"  # noqa: E731
    box.settled(icon=False)
    x11.screenshot(shots / "box-no-platform.png")
    assert expected(), f"not the program's own box: {box.text('_NET_WM_NAME')!r}"
    box.activate()
    box.key("Return")
    assert process.wait(20) == 1
    assert not x11.windows(name="^velmora$"), "Qt's own box is left"
