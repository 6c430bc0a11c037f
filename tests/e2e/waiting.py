# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT

"""Waiting for what the program, the X server or the compositor does in its own time, and
skipping a test whose tool is missing, naming it."""
import shutil
import time
from pathlib import Path

import pytest


def wait_for(condition, timeout=10.0, interval=0.1):
    """Polls until condition() returns something true and returns it; its last value at the
    deadline. The program, the X server and the window manager each act in their own time."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= end:
            return value
        time.sleep(interval)


def expect(condition, what, timeout=10.0):
    """wait_for, failing the test with `what` (a text, or a function of the last value)."""
    value = wait_for(condition, timeout)
    if not value:
        pytest.fail(what(value) if callable(what) else what, pytrace=False)
    return value


def require(*tools):
    """Skips the test unless every program is on PATH (or at the path given)."""
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        pytest.skip("not installed: " + ", ".join(missing))


def require_module(module, package):
    try:
        __import__(module)
    except ImportError:
        pytest.skip(f"not installed: {package} (python module {module})")


def require_file(path, what):
    if not Path(path).exists():
        pytest.skip(f"not installed: {what} ({path})")
