# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""The harness's fixtures and hooks, for every module here (the usage note is in harness.py)."""
from pathlib import Path

import pytest

from accessibility import Accessibility
from buses import SessionBus
from waiting import require_file
from wayland import Weston
from wine import Wine
from xsession import XSession


# What CMake passes: option, help.
GIVEN = {
    "velmora": "the program under test",
    "velmora_version": "the program's version, as --version prints it",
    "shots": "where screenshots are saved (else each test's temporary folder)",
    "window_picture": "the program's start-up saving its first frame (tests/e2e/WindowPicture.cpp)",
    "wayland_plugin": "Qt's Wayland platform plugin",
    "installer": "the Windows installer (NSIS .exe)",
    "portable_zip": "the Windows portable ZIP",
    "label_fonts": "the Windows build's label measuring tool (label_fonts.exe)",
    "run_command_line": "runs a Windows command line as written, as a package manager does (run_command_line.exe)",
}


def pytest_addoption(parser):
    group = parser.getgroup("velmora", "the program and its builds")
    for name, help_text in GIVEN.items():
        group.addoption("--" + name.replace("_", "-"), dest=name, help=help_text)
    group.addoption("--shard", help="I/N: run only every Nth case, from the Ith (0-based): one CTest entry each")


def pytest_configure(config):
    config.addinivalue_line("markers", "host_fonts: the wine fixture lets Wine see the host's fonts")
    config.velmora_outcomes = {"passed": 0, "skipped": 0, "failed": 0}


def pytest_collection_modifyitems(config, items):
    shard = config.getoption("shard")
    if not shard:
        return
    index, total = (int(n) for n in shard.split("/"))
    kept = [item for i, item in enumerate(items) if i % total == index]
    config.hook.pytest_deselected(items=[item for item in items if item not in kept])
    items[:] = kept


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    outcomes = item.config.velmora_outcomes
    if report.failed:
        outcomes["failed"] += 1
    elif report.skipped:
        outcomes["skipped"] += 1
    elif report.when == "call" and report.passed:
        outcomes["passed"] += 1


def pytest_sessionfinish(session, exitstatus):
    # Every case skipped: CTest reports the module as skipped (its SKIP_RETURN_CODE).
    outcomes = session.config.velmora_outcomes
    if exitstatus == 0 and outcomes["passed"] == 0 and outcomes["skipped"] > 0 and not outcomes["failed"]:
        session.exitstatus = 77


@pytest.fixture
def given(request):
    """given(name): the path or value CMake passed as --name; the test is skipped without it."""

    def value(name):
        found = request.config.getoption(name)
        if not found:
            pytest.skip(f"not given: --{name.replace('_', '-')} ({GIVEN[name]})")
        return found

    return value


@pytest.fixture
def velmora(given):
    path = given("velmora")
    require_file(path, "the program")
    return path


@pytest.fixture
def shots(request, tmp_path):
    folder = request.config.getoption("shots")
    path = Path(folder) if folder else tmp_path / "shots"
    path.mkdir(parents=True, exist_ok=True)
    return path


@pytest.fixture
def screen():
    """The X server's (or weston's) screen, WIDTHxHEIGHT; parametrize "screen" for others."""
    return "1280x1024"


@pytest.fixture
def factor():
    """The program's QT_SCALE_FACTOR; parametrize "factor" for others."""
    return "1"


@pytest.fixture
def x11(tmp_path, screen):
    session = XSession(tmp_path, screen)
    yield session
    session.close()


@pytest.fixture
def program_env(request, factor):
    """What the program's environment adds to the session's: the scale factor, and the
    accessibility bus where the test reads it."""
    env = {"QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8"}
    if factor != "1":
        env["QT_SCALE_FACTOR"] = factor
    if "atspi" in request.fixturenames:
        env.update(request.getfixturevalue("atspi").env)
    return env


@pytest.fixture
def program(x11, velmora, program_env):
    return x11.start([velmora], program_env, name="velmora")


@pytest.fixture
def sheet(x11, program, factor):
    return x11.window(program, factor=float(factor)).settled()


@pytest.fixture
def bus(tmp_path):
    """A session bus of the test's own, for a program the test starts with bus.env."""
    own = SessionBus(tmp_path)
    yield own
    own.close()


@pytest.fixture(scope="session")
def session_bus(tmp_path_factory):
    bus = SessionBus(tmp_path_factory.mktemp("bus"))
    yield bus
    bus.close()


@pytest.fixture(scope="session")
def atspi(session_bus):
    # One for the whole run: pyatspi stays with the bus it first finds.
    return Accessibility(session_bus)


@pytest.fixture
def reader(atspi, sheet):
    """The sheet's program as a screen reader reads it (an Application)."""
    return atspi.application(sheet.process)


@pytest.fixture
def output_scale():
    """weston's output scale; parametrize "output_scale" for others."""
    return "1"


@pytest.fixture
def weston(tmp_path, screen, output_scale):
    compositor = Weston(tmp_path, screen, output_scale)
    yield compositor
    compositor.close()


@pytest.fixture
def wine(request, tmp_path, x11):
    prefix = Wine(tmp_path, x11, host_fonts=request.node.get_closest_marker("host_fonts") is not None)
    yield prefix
    prefix.close()
