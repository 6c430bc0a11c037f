# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""A session bus that does not answer (its daemon stopped) must not keep the window from
appearing under openbox: the program says in one line that it starts without accessibility,
and "Х" still ends it. With the same bus running there is no such line."""
import pytest

WARNING = "starting without accessibility"


@pytest.mark.parametrize("stopped, warnings", [(False, 0), (True, 1)], ids=["answers", "stopped"])
def test_window_with_a_silent_bus(x11, velmora, program_env, bus, stopped, warnings):
    if stopped:
        bus.stop()
    program = x11.start([velmora], dict(program_env, **bus.env))
    assert x11.window(program).settled().close() == 0
    assert program.stderr.count(WARNING) == warnings, program.stderr
