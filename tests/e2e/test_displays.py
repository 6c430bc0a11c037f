# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""VELMORA_DISPLAYS keeps the harness's X servers inside a range of display numbers, as on a
machine that several runs share: a session takes the first free number of the range, the next
session the next one, and a session that finds the whole range taken fails saying so, rather
than take a display outside it."""
from pathlib import Path

import pytest

from xsession import XSession, display_numbers


def free(n):
    return not Path(f"/tmp/.X11-unix/X{n}").exists() and not Path(f"/tmp/.X{n}-lock").exists()


def two_free_displays():
    """The first of two free display numbers in a row: from the top of the run's own range where
    one is set (its sessions take numbers from the bottom), else high above those taken."""
    own = display_numbers() or range(900, 1000)
    first = next((n for n in reversed(own[:-1]) if free(n) and free(n + 1)), None)
    if first is None:
        pytest.skip(f"no two free display numbers in a row in {own.start} ... {own.stop - 1}")
    return first


def test_sessions_keep_inside_the_range(tmp_path, monkeypatch):
    first = two_free_displays()
    monkeypatch.setenv("VELMORA_DISPLAYS", f"{first}-{first + 1}")
    sessions = []
    try:
        for name in ("first", "second"):
            (tmp_path / name).mkdir()
            sessions.append(XSession(tmp_path / name))
        assert [s.display_name for s in sessions] == [f":{first}", f":{first + 1}"]
        (tmp_path / "third").mkdir()
        with pytest.raises(pytest.fail.Exception, match=f"no display free in VELMORA_DISPLAYS={first}-{first + 1}"):
            sessions.append(XSession(tmp_path / "third"))
    finally:
        for session in sessions:
            session.close()
