# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""On Windows, under Wine in Xvfb with openbox: the portable ZIP unpacked without its platforms
folder. Qt says so in its own box ("no Qt platform plugin could be initialized", titled
"velmora"); once it is answered the program ends with status 1, without Qt's abort and without
a second box. The host's fonts stay visible here: Wine draws its own boxes only in a system
font."""
import pytest

from wine import unpack_portable


@pytest.mark.host_fonts
def test_missing_platform_plugin(x11, wine, given, shots):
    program = unpack_portable(given("portable_zip"), wine.folder)
    for plugin in (program / "platforms").iterdir():
        plugin.unlink()
    (program / "platforms").rmdir()
    process = wine.start(["velmora.exe"], cwd=program)
    box = x11.window(process, name="^velmora$", timeout=60, by_pid=False).settled(icon=False)
    x11.screenshot(shots / "box-no-platform.png")
    box.key("Return")
    assert process.wait(20) == 1
    assert not x11.windows(name="^[Vv]elmora$"), "a box is left"
